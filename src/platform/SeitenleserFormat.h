#pragma once
// What the page reader (Seitenleser) and its judging of pages share of
// SQLite's file format: the kinds of page, the numbers that stand for no
// page or no bound, and how bytes read as numbers.
#include <cstdint>
#include <limits>
#include <string_view>

namespace zeva {

namespace seitenformat {

constexpr std::uint8_t InnereIndexseite = 0x02;
constexpr std::uint8_t InnereTabellenseite = 0x05;
constexpr std::uint8_t Indexblatt = 0x0A;
constexpr std::uint8_t Tabellenblatt = 0x0D;
// SQLite never builds a tree deeper than this; a deeper one is damaged and
// would only run the reading down a chain of pages.
constexpr int GroessteTiefe = 20;
// The tree index that stands for the free list.
constexpr std::uint32_t Freiliste = std::numeric_limits<std::uint32_t>::max();
// The parent of a tree's root.
constexpr std::uint32_t KeinVerweis = std::numeric_limits<std::uint32_t>::max();
constexpr long long Unbegrenzt = std::numeric_limits<long long>::max();
constexpr long long UnbegrenztUnten = std::numeric_limits<long long>::min();

inline std::uint8_t Byte(std::string_view s, std::size_t i)
{
    return static_cast<std::uint8_t>(s[i]);
}

inline std::uint16_t Zwei(std::string_view s, std::size_t i)
{
    return static_cast<std::uint16_t>((Byte(s, i) << 8) | Byte(s, i + 1));
}

inline std::uint32_t Vier(std::string_view s, std::size_t i)
{
    return (std::uint32_t{Byte(s, i)} << 24) | (std::uint32_t{Byte(s, i + 1)} << 16) |
           (std::uint32_t{Byte(s, i + 2)} << 8) | Byte(s, i + 3);
}

// SQLite's varint at `i` (seven bits a byte while the high bit is set, the
// ninth byte whole); false when it runs past the end of `s`.
inline bool Varint(std::string_view s, std::size_t& i, std::uint64_t& wert)
{
    wert = 0;
    for (int n = 0; n < 9; ++n) {
        if (i >= s.size())
            return false;
        const std::uint8_t b = Byte(s, i++);
        if (n == 8) {
            wert = (wert << 8) | b;
            return true;
        }
        wert = (wert << 7) | (b & 0x7F);
        if ((b & 0x80) == 0)
            return true;
    }
    return true;
}

} // namespace seitenformat

} // namespace zeva
