#pragma once
// What the page reader (Seitenleser) and its judging of pages share of
// SQLite's file format: the kinds of page, the numbers that stand for no
// page or no bound, how bytes read as numbers, and ranges of row numbers.
#include "platform/Seitenleser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether a record of one table could be a row of the other: as many
// columns, and none that holds text in one and numbers in the other.
inline bool Gleichartig(const Seitenleser::Aufbau& a, const Seitenleser::Aufbau& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = a[i].art;
        const auto y = b[i].art;
        if ((x == Seitenleser::Art::Text && y == Seitenleser::Art::Zahl) ||
            (x == Seitenleser::Art::Zahl && y == Seitenleser::Art::Text))
            return false;
    }
    return true;
}

} // namespace seitenformat

// Ranges (unten, oben] of one tree, sorted by their lower end, with the
// highest upper end up to each: which of them meet or hold a range of
// numbers is found by a binary search.
class Seitenleser::Bereiche {
public:
    void Dazu(long long unten, long long oben) { m_bereiche.emplace_back(unten, oben); }
    void Ordne()
    {
        std::sort(m_bereiche.begin(), m_bereiche.end());
        m_hoechste.resize(m_bereiche.size());
        long long hoechste = seitenformat::UnbegrenztUnten;
        for (std::size_t i = 0; i < m_bereiche.size(); ++i)
            m_hoechste[i] = hoechste = std::max(hoechste, m_bereiche[i].second);
    }
    // Whether a range holds one of the numbers from `kleinste` to `groesste`.
    bool Trifft(long long kleinste, long long groesste) const
    {
        // Those with unten < groesste; among them one with oben >= kleinste.
        const auto n = Vor(groesste);
        return n > 0 && m_hoechste[n - 1] >= kleinste;
    }
    // Whether one range holds all the numbers from `kleinste` to `groesste`.
    bool Enthaelt(long long kleinste, long long groesste) const
    {
        const auto n = Vor(kleinste);
        return n > 0 && m_hoechste[n - 1] >= groesste;
    }
    bool Leer() const { return m_bereiche.empty(); }

private:
    std::size_t Vor(long long zahl) const
    {
        return static_cast<std::size_t>(
            std::lower_bound(m_bereiche.begin(), m_bereiche.end(), zahl,
                             [](const std::pair<long long, long long>& b, long long z) { return b.first < z; }) -
            m_bereiche.begin());
    }
    std::vector<std::pair<long long, long long>> m_bereiche;
    std::vector<long long> m_hoechste;
};

} // namespace zeva
