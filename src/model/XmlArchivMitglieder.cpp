// The member tables' values as text and back (locale-free numbers, texts
// cut to their buffers), and the limits a reading keeps for arrays.
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace zeva {

using namespace archivintern;

namespace {

// Strips only the four XML white-space characters (space, tab, line feed, carriage return) from
// both ends, so " 12\n" reads as "12". Text made only of these characters gives an empty view,
// which every parser below refuses.
std::string_view TrimXmlSpace(std::string_view s)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Without a precision, std::to_chars gives the shortest text that reads back to the same value.
// Zero and magnitudes from 1e-4 up to below 1e15 are written fixed, so 0.5 gives "0.5"; all others
// use an exponent, so 1e20 gives "1E+20" after the 'e' is raised. Only finite values reach it.
template <class F>
std::string FloatText(F value)
{
    // Shortest text that reads back to the same value; plain decimals in the
    // usual range, an exponent only for very large and very small magnitudes.
    char buf[64];
    const F magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= F(1e-4) && magnitude < F(1e15));
    const auto r = std::to_chars(buf, buf + sizeof buf, value,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buf, r.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// Infinity as XML Schema's double writes it; the only non-finite numbers
// a document holds.
constexpr std::string_view PlusUnendlich = "INF";
constexpr std::string_view MinusUnendlich = "-INF";

// Finite values become decimal text. An infinity becomes "INF" or "-INF" only when the member's
// flags carry Unendlich. NaN, and an infinity without that flag, give no text at all.
template <class F>
std::optional<std::string> FloatMemberText(F value, short flags)
{
    if (std::isfinite(value))
        return FloatText(value);
    if (std::isinf(value) && (flags & XmlMember::Unendlich) != 0)
        return std::string(value > 0 ? PlusUnendlich : MinusUnendlich);
    return std::nullopt;
}

template <class I>
std::string IntText(I value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// The trimmed text is read as a long long and must be used up entirely, then checked against the
// range of I. So " -7 " gives -7, while "300" into int8_t, "+5", "0x10" and "7 8" all fail. `out`
// is written only on success.
template <class I>
bool ParseInt(std::string_view text, I& out)
{
    text = TrimXmlSpace(text);
    if (text.empty())
        return false;
    long long value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return false;
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max())
        return false;
    out = static_cast<I>(value);
    return true;
}

// "INF" and "-INF" are taken only under the Unendlich flag. Otherwise the text may be fixed or
// carry an exponent, must be used up entirely, and must give a finite value. So "nan", "inf" and
// overflowing text such as "1e999" fail, and `out` is left as it was.
template <class F>
bool ParseFloat(std::string_view text, F& out, short flags)
{
    text = TrimXmlSpace(text);
    if (text.empty())
        return false;
    if ((flags & XmlMember::Unendlich) != 0 && (text == PlusUnendlich || text == MinusUnendlich)) {
        out = text == PlusUnendlich ? std::numeric_limits<F>::infinity() : -std::numeric_limits<F>::infinity();
        return true;
    }
    F value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}


} // namespace

// Infinity is always allowed here, so a NaN is the only value that yields an empty string.
std::string ZahlImDokument(double wert)
{
    return FloatMemberText(wert, XmlMember::Unendlich).value_or(std::string());
}

// A one-byte member is read as unsigned (200 gives 200). Integer sizes other than 1, 2 or 4,
// floating sizes other than 4 or 8, and every other kind give no number.
std::optional<double> archivintern::MemberZahl(const XmlMember& m)
{
    if (m.kind == XmlMember::Integer) {
        switch (m.size) {
        case 1: return *static_cast<const std::uint8_t*>(m.member);
        case 2: return *static_cast<const std::int16_t*>(m.member);
        case 4: return *static_cast<const std::int32_t*>(m.member);
        default: return std::nullopt;
        }
    }
    if (m.kind == XmlMember::Floating) {
        if (m.size == 4)
            return *static_cast<const float*>(m.member);
        if (m.size == 8)
            return *static_cast<const double*>(m.member);
    }
    return std::nullopt;
}

// For Text, a size of zero or less means the member is a std::string. Otherwise it is a char
// buffer of `size` bytes, read up to its first zero and never past `size`. Either way the text
// goes through XmlSafeText. Unknown kinds or sizes give no text.
std::optional<std::string> archivintern::MemberText(const XmlMember& m)
{
    switch (m.kind) {
    case XmlMember::Integer:
        switch (m.size) {
        case 1:
            // A byte is written as a signed 8-bit number: 200 becomes "-56".
            return IntText(static_cast<int>(static_cast<std::int8_t>(*static_cast<const std::uint8_t*>(m.member))));
        case 2:
            return IntText(*static_cast<const std::int16_t*>(m.member));
        case 4:
            return IntText(*static_cast<const std::int32_t*>(m.member));
        default:
            return std::nullopt;
        }
    case XmlMember::Floating:
        if (m.size == 4)
            return FloatMemberText(*static_cast<const float*>(m.member), m.flags);
        if (m.size == 8)
            return FloatMemberText(*static_cast<const double*>(m.member), m.flags);
        return std::nullopt;
    case XmlMember::Text:
        if (m.size <= 0)
            return XmlSafeText(*static_cast<const std::string*>(m.member));
        return XmlSafeText(std::string_view(static_cast<const char*>(m.member),
                                            ::strnlen(static_cast<const char*>(m.member),
                                                      static_cast<std::size_t>(m.size))));
    default:
        return std::nullopt;
    }
}

// A missing text makes number members fail, while a text member stores it as empty. On a failed
// number parse the member keeps its old value, because the parsers write only on success.
bool archivintern::StoreText(const XmlMember& m, const std::optional<std::string_view>& text)
{
    switch (m.kind) {
    case XmlMember::Integer: {
        if (!text)
            return false;
        switch (m.size) {
        case 1: {
            // Through a signed and then an unsigned byte: only 0 to 127 pass.
            std::int8_t v = 0;
            if (!ParseInt(*text, v) || v < 0)
                return false;
            *static_cast<std::uint8_t*>(m.member) = static_cast<std::uint8_t>(v);
            return true;
        }
        case 2:
            return ParseInt(*text, *static_cast<std::int16_t*>(m.member));
        case 4:
            return ParseInt(*text, *static_cast<std::int32_t*>(m.member));
        default:
            return false;
        }
    }
    case XmlMember::Floating:
        if (!text)
            return false;
        if (m.size == 4)
            return ParseFloat(*text, *static_cast<float*>(m.member), m.flags);
        if (m.size == 8)
            return ParseFloat(*text, *static_cast<double*>(m.member), m.flags);
        return false;
    case XmlMember::Text: {
        // An element without content is an empty text (that is how an empty
        // string is written).
        const std::string_view value = text.value_or(std::string_view());
        if (m.size <= 0) {
            *static_cast<std::string*>(m.member) = value;
            return true;
        }
        auto* buffer = static_cast<char*>(m.member);
        // The last byte is kept for the terminating zero, so a buffer of size 4 holds at most 3
        // bytes of text.
        const auto capacity = static_cast<std::size_t>(m.size) - 1; // room for the terminating zero
        std::size_t n = std::min(value.size(), capacity);
        // Never cut a multi-byte character in half.
        while (n > 0 && n < value.size() && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80)
            --n;
        // Zeroing the whole buffer first terminates the copied text and leaves no bytes of an
        // earlier value after it.
        std::memset(buffer, 0, static_cast<std::size_t>(m.size));
        std::memcpy(buffer, value.data(), n);
        // Reports false whenever the text was cut, even though the shortened text is stored.
        return n == value.size();
    }
    default:
        return false;
    }
}

// Tells whether `text` would give the member's current value. The text is stored into a scratch
// copy of the member of the same kind and size, and both are then written as the document writes
// them. A float holding 1.5 matches "1.50", since both write "1.5". A text that cannot be stored
// never matches.
bool archivintern::GleicherWert(const XmlMember& m, const std::optional<std::string_view>& text)
{
    if (m.kind != XmlMember::Integer && m.kind != XmlMember::Floating && m.kind != XmlMember::Text)
        return false;
    // Stored into a member of the same kind and size, then both written
    // as the document writes them.
    alignas(8) char zahl[8] = {};
    std::string zeichenkette;
    std::vector<char> puffer;
    XmlMember probe = m;
    if (m.kind == XmlMember::Text) {
        if (m.size <= 0) {
            probe.member = &zeichenkette;
        } else {
            puffer.resize(static_cast<std::size_t>(m.size));
            probe.member = puffer.data();
        }
    } else {
        probe.member = zahl;
    }
    return StoreText(probe, text) && MemberText(probe) == MemberText(m);
}

CXmlArchiveFile::CXmlArchiveFile(std::filesystem::path path, bool storing)
    : m_path(std::move(path))
    , m_storing(storing)
{
}

CXmlArchiveFile::CXmlArchiveFile(CXmlArchiveFile&&) noexcept = default;
CXmlArchiveFile& CXmlArchiveFile::operator=(CXmlArchiveFile&&) noexcept = default;
CXmlArchiveFile::~CXmlArchiveFile() = default;

// Gives how many records to make room for when an array claims `size` records and `vorhanden` are
// already there; 0 means nothing is to be added. The full claim is granted only if the records
// still to come, at `satzgroesse` bytes each (at least 1), fit in what remains of the file.
// Otherwise the room grows stepwise, to the larger of ErsterArrayPlatz and twice `vorhanden`, but
// never beyond `size`.
std::size_t CXmlArchiveFile::ArrayPlatz(std::int32_t size, std::size_t vorhanden, std::size_t satzgroesse) const
{
    if (size <= 0 || static_cast<std::size_t>(size) <= vorhanden)
        return 0;
    const auto claim = static_cast<std::uint64_t>(size);
    if ((claim - vorhanden) * std::max<std::size_t>(satzgroesse, 1) <= RestDerDatei())
        return static_cast<std::size_t>(claim);
    return std::min(static_cast<std::size_t>(size), std::max(ErsterArrayPlatz, 2 * vorhanden));
}

// Each array name has one entry. A second call replaces its bound and keeps the count already
// noted.
void CXmlArchiveFile::BegrenzeArray(const std::string& array, std::size_t hoechstens)
{
    for (ArrayGrenzwert& g : m_grenzen)
        if (g.array == array) {
            g.hoechstens = hoechstens;
            return;
        }
    m_grenzen.push_back({array, hoechstens, 0});
}

// An array without an entry has no bound, given as the largest size_t.
std::size_t CXmlArchiveFile::ArrayGrenze(std::string_view array) const
{
    for (const ArrayGrenzwert& g : m_grenzen)
        if (g.array == array)
            return g.hoechstens;
    return std::numeric_limits<std::size_t>::max();
}

// Counts are noted only for arrays with an entry, and only the first nonzero count sticks. A count
// of 0 leaves room for a later call to set it.
void CXmlArchiveFile::MerkeArrayAnzahl(std::string_view array, std::size_t anzahl)
{
    for (ArrayGrenzwert& g : m_grenzen)
        if (g.array == array && g.gezaehlt == 0)
            g.gezaehlt = anzahl;
}

// Gives 0 both for an array without an entry and for one whose count was never noted.
std::size_t CXmlArchiveFile::GezaehlteAnzahl(const std::string& array) const
{
    for (const ArrayGrenzwert& g : m_grenzen)
        if (g.array == array)
            return g.gezaehlt;
    return 0;
}

} // namespace zeva
