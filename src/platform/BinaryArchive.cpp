/*
 * Reads a byte buffer through one cursor, m_pos, and hands out numbers, UTF-8 strings and object
 * headers in the order the file stores them. Every read first passes Need, which compares the
 * request with the bytes left and throws BinaryArchiveError with the offset, so the cursor never
 * moves past the end. Classes and objects share one index map: ReadObjectHeader resolves a tag to
 * a class name, adds new classes through ReadNewClass, and then gives the object its own
 * placeholder entry. ObjectScope pushes the class of the object being read onto m_klassen, which
 * bounds the nesting and gives ReadDouble the path it records for numbers that are not finite.
 */
#include "platform/BinaryArchive.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace zeva {

namespace {

// Tags of an object reference.
constexpr std::uint16_t NullTag = 0x0000;
// A tag of 0xFFFF introduces a class written in place. A tag with bit 0x8000 set names a known
// class by the map index in its low 15 bits. A tag of 0x7FFF is followed by a 32-bit tag whose top
// bit marks a class reference.
constexpr std::uint16_t NewClassTag = 0xFFFF;
constexpr std::uint16_t ClassTagBit = 0x8000;
constexpr std::uint16_t BigObjectTag = 0x7FFF;
constexpr std::uint32_t BigClassTagBit = 0x80000000u;

// The only schema number the model's classes ever had.
constexpr std::uint16_t ModelSchema = 1;
// Longest runtime-class name the format allows is 63 characters.
constexpr std::size_t MaxClassNameLength = 63;

// Windows code page 1252, bytes 0x80 to 0x9F. The five bytes the code page
// leaves undefined map to the control characters of the same number, as
// Windows itself converts them.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point in 1 to 4 bytes, for example 0xE9 as 0xC3 0xA9. Callers pass at most
// 0x10FFFF: FromCp1252 yields values up to 0xFFFF, and the surrogate join yields at most 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t FromCp1252(std::uint8_t b)
{
    // Only 0x80 to 0x9F need the table, so b - 0x80 stays within its 32 entries.
    if (b >= 0x80 && b <= 0x9F)
        return Cp1252High[b - 0x80];
    return b; // ASCII, and 0xA0-0xFF equal Latin-1
}

std::string CorruptMessage(const std::string& what, std::size_t offset)
{
    return "Die Datei ist beschädigt (Byte " + std::to_string(offset) + "): " + what;
}

} // namespace

BinaryArchiveError::BinaryArchiveError(const std::string& what, std::size_t offset)
    : std::runtime_error(CorruptMessage(what, offset))
    , m_offset(offset)
{
}

BinaryArchiveError::BinaryArchiveError(WholeMessage, const std::string& message, std::size_t offset)
    : std::runtime_error(message)
    , m_offset(offset)
{
}

BinaryArchive::BinaryArchive(std::vector<std::uint8_t> data)
    : m_data(std::move(data))
    , m_map(1) // index 0 stands for null
{
}

// Any FileReadError becomes a WholeMessage error at offset 0, so the user sees the path instead of
// a damaged-file message.
BinaryArchive BinaryArchive::FromFile(const std::filesystem::path& path)
{
    std::string bytes;
    try {
        bytes = ReadRegularFile(path, MaxFileBytes);
    } catch (const FileReadError&) {
        throw BinaryArchiveError(BinaryArchiveError::WholeMessage{},
                                 "Die Datei „" + path.string() + "“ kann nicht gelesen werden.", 0);
    }
    return BinaryArchive(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void BinaryArchive::Need(std::size_t n, const char* what) const
{
    // Written as n > size - pos instead of pos + n > size, so a huge n cannot overflow. The
    // subtraction cannot wrap because every advance of m_pos follows a check like this one.
    if (n > m_data.size() - m_pos)
        throw BinaryArchiveError(std::string("Die Datei endet mitten in ") + what + ".", m_pos);
}

std::uint64_t BinaryArchive::ReadLittleEndian(std::size_t n, const char* what)
{
    Need(n, what);
    std::uint64_t value = 0;
    // Byte i is shifted by 8*i, so the bytes 0x34 0x12 give 0x1234.
    for (std::size_t i = 0; i < n; ++i)
        value |= std::uint64_t(m_data[m_pos + i]) << (8 * i);
    m_pos += n;
    return value;
}

std::uint8_t BinaryArchive::ReadByte()
{
    return static_cast<std::uint8_t>(ReadLittleEndian(1, "einem Byte"));
}

std::uint16_t BinaryArchive::ReadWord()
{
    return static_cast<std::uint16_t>(ReadLittleEndian(2, "einer 16-Bit-Zahl"));
}

std::int16_t BinaryArchive::ReadShort()
{
    // The unsigned value is converted to a signed one, so 0xFFFF reads as -1.
    return static_cast<std::int16_t>(ReadLittleEndian(2, "einer 16-Bit-Zahl"));
}

std::int32_t BinaryArchive::ReadInt()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4, "einer ganzen Zahl")));
}

std::uint32_t BinaryArchive::ReadDWord()
{
    return static_cast<std::uint32_t>(ReadLittleEndian(4, "einer ganzen Zahl"));
}

float BinaryArchive::ReadFloat()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4, "einer Gleitkommazahl")));
}

// A value that is not finite leaves the member unchanged. It is recorded once per member name and
// class path, with a count of every time it occurs. The first rejected value and the kept value
// are stored only when that record is made.
void BinaryArchive::ReadDouble(double& member, const char* name)
{
    const double wert = std::bit_cast<double>(ReadLittleEndian(8, "einer Gleitkommazahl"));
    if (std::isfinite(wert)) {
        member = wert;
        return;
    }
    std::string pfad;
    // Joins the classes of the enclosing scopes with '/' and skips scopes opened without a class,
    // so {"A", "", "B"} gives "A/B".
    for (const std::string& klasse : m_klassen) {
        if (klasse.empty())
            continue;
        if (!pfad.empty())
            pfad += '/';
        pfad += klasse;
    }
    auto it = std::find_if(m_nichtEndlich.begin(), m_nichtEndlich.end(),
                           [&](const NichtEndlich& n) { return n.name == name && n.pfad == pfad; });
    if (it == m_nichtEndlich.end())
        it = m_nichtEndlich.insert(m_nichtEndlich.end(), NichtEndlich{pfad, name, wert, member, 0});
    ++it->anzahl;
}

std::uint32_t BinaryArchive::ReadCount(std::size_t minBytesPerElement)
{
    // The offset is taken before the count is read, so an error points at the start of the count.
    const std::size_t at = m_pos;
    std::uint32_t count = ReadWord();
    if (count == 0xFFFF)
        count = ReadDWord();
    // Division avoids overflowing count * minBytesPerElement. With 10 bytes left and 2 bytes per
    // element, any count above 5 is rejected.
    if (minBytesPerElement > 0 && count > (m_data.size() - m_pos) / minBytesPerElement)
        throw BinaryArchiveError("Die Anzahl " + std::to_string(count)
                                     + " ist größer, als der Rest der Datei fassen kann.",
                                 at);
    return count;
}

// The length prefix of a string: u8; 0xFF then u16; 0xFFFF then u32. The
// u16 0xFFFE marks UTF-16 text, whose own length prefix follows in the same
// form (where 0xFFFE is then a plain length).
std::size_t BinaryArchive::ReadStringLength(bool& wide)
{
    wide = false;
    const std::uint8_t b = ReadByte();
    if (b < 0xFF)
        return b;
    std::uint16_t w = ReadWord();
    // After the 0xFFFE marker the length is read again from its byte form. The bytes FF FE FF 05
    // therefore give a wide string of 5 units.
    if (w == 0xFFFE) {
        wide = true;
        const std::uint8_t wb = ReadByte();
        if (wb < 0xFF)
            return wb;
        w = ReadWord();
    }
    // 0xFFFF leads on to a 32-bit length. A 32-bit value of 0xFFFFFFFF is refused.
    if (w < 0xFFFF)
        return w;
    const std::size_t at = m_pos;
    const std::uint32_t d = ReadDWord();
    if (d == 0xFFFFFFFFu)
        throw BinaryArchiveError("Die Länge einer Zeichenkette ist ungültig.", at);
    return d;
}

std::string BinaryArchive::ReadString()
{
    bool wide = false;
    const std::size_t length = ReadStringLength(wide);
    const std::size_t charSize = wide ? 2 : 1;
    // Bounding the length by the bytes left before reserve keeps the reservation within the file
    // size. It also makes length * charSize, used to advance the cursor, fit in the buffer.
    if (length > (m_data.size() - m_pos) / charSize)
        throw BinaryArchiveError("Die Datei endet mitten in einer Zeichenkette von " + std::to_string(length)
                                     + " Zeichen.",
                                 m_pos);

    std::string text;
    text.reserve(length);
    const std::uint8_t* p = m_data.data() + m_pos;
    if (!wide) {
        for (std::size_t i = 0; i < length; ++i)
            AppendUtf8(text, FromCp1252(p[i]));
    } else {
        for (std::size_t i = 0; i < length; ++i) {
            char32_t unit = char32_t(p[2 * i]) | (char32_t(p[2 * i + 1]) << 8);
            // The check i + 1 < length keeps the look-ahead inside the string. For example, D83D
            // followed by DE00 joins to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) {
                const char32_t low = char32_t(p[2 * i + 2]) | (char32_t(p[2 * i + 3]) << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    ++i;
                    continue;
                }
            }
            if (unit >= 0xD800 && unit <= 0xDFFF)
                unit = 0xFFFD; // an unpaired half of a surrogate pair
            AppendUtf8(text, unit);
        }
    }
    m_pos += length * charSize;
    return text;
}

void BinaryArchive::NumberObject()
{
    // The object gets its index before its body is read, so objects nested in
    // it are numbered after it.
    m_map.emplace_back(std::nullopt);
}

std::optional<std::string> BinaryArchive::ReadNewClass()
{
    // The schema number is read first but checked only after the name, so the error message can
    // name the class.
    const std::size_t schemaAt = m_pos;
    const std::uint16_t schema = ReadWord();
    const std::size_t lengthAt = m_pos;
    const std::uint16_t length = ReadWord();
    // The length is checked before Need, so a length of 0 or one longer than 63 is refused even
    // when enough bytes remain.
    if (length == 0 || length > MaxClassNameLength)
        throw BinaryArchiveError("Ein Klassenname hat die ungültige Länge " + std::to_string(length) + ".",
                                 lengthAt);
    Need(length, "einem Klassennamen");
    std::string name(reinterpret_cast<const char*>(m_data.data() + m_pos), length);
    // Only printable ASCII without spaces, 0x21 to 0x7E, is accepted. The error offset is the
    // start of the name.
    for (const unsigned char c : name)
        if (c < 0x21 || c > 0x7E)
            throw BinaryArchiveError("Ein Klassenname enthält ungültige Zeichen.", m_pos);
    m_pos += length;
    if (schema != ModelSchema)
        throw BinaryArchiveError("Die Klasse „" + name + "“ hat die unbekannte Schemanummer "
                                     + std::to_string(schema) + ".",
                                 schemaAt);
    // The class takes the next map index. The object that follows takes the one after it, through
    // NumberObject.
    m_map.emplace_back(std::move(name));
    return m_map.back();
}

const std::string& BinaryArchive::ClassAt(std::uint32_t index, std::size_t tagOffset) const
{
    // Index 0 (null), indexes beyond the map and object slots (nullopt) are all refused, so a tag
    // cannot use an object as a class.
    if (index == 0 || index >= m_map.size() || !m_map[index])
        throw BinaryArchiveError("Der Verweis auf die Klasse Nr. " + std::to_string(index) + " ist ungültig.",
                                 tagOffset);
    return *m_map[index];
}

std::optional<std::string> BinaryArchive::ReadObjectHeader()
{
    const std::size_t at = m_pos;
    const std::uint16_t tag = ReadWord();
    std::optional<std::string> name;
    if (tag == NullTag)
        return std::nullopt;
    // The order of the tests matters. 0xFFFF also has bit 0x8000 set, so it must be tested before
    // ClassTagBit. 0x7FFF lacks that bit and so reaches its own test.
    if (tag == NewClassTag) {
        name = ReadNewClass();
    } else if (tag & ClassTagBit) {
        name = ClassAt(tag & ~ClassTagBit, at);
    } else if (tag == BigObjectTag) {
        const std::uint32_t big = ReadDWord();
        // A 32-bit tag without its top bit refers to an earlier object and is refused like a short
        // back-reference.
        if (!(big & BigClassTagBit))
            throw BinaryArchiveError("Ein Verweis auf das frühere Objekt Nr. " + std::to_string(big)
                                         + " wird nicht unterstützt.",
                                     at);
        name = ClassAt(big & ~BigClassTagBit, at);
    } else {
        // Back-references would share one object between two owners; the
        // model never writes them.
        throw BinaryArchiveError("Ein Verweis auf das frühere Objekt Nr. " + std::to_string(tag)
                                     + " wird nicht unterstützt.",
                                 at);
    }
    // Every non-null object takes one index, however its class was named.
    NumberObject();
    return name;
}

BinaryArchive::ObjectScope::ObjectScope(BinaryArchive& ar, const std::string& klasse)
    : m_ar(ar)
{
    // The depth is checked before the push. The destructor pops the entry, so scopes must nest
    // strictly, which holding them as locals ensures.
    if (m_ar.m_klassen.size() >= static_cast<std::size_t>(MaxObjectDepth))
        throw BinaryArchiveError("Die Objekte sind zu tief ineinander verschachtelt.", m_ar.m_pos);
    m_ar.m_klassen.push_back(klasse);
}

void BinaryArchive::Skip(std::size_t n)
{
    Need(n, "übersprungenen Daten");
    m_pos += n;
}

} // namespace zeva
