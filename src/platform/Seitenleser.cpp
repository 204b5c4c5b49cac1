#include "platform/Seitenleser.h"

#include <algorithm>
#include <cstring>

namespace zeva {

namespace {

constexpr std::uint8_t InnereTabellenseite = 0x05;
constexpr std::uint8_t Tabellenblatt = 0x0D;
// SQLite never builds a tree deeper than this; a deeper one is damaged and
// would only run the reading down a chain of pages.
constexpr int GroessteTiefe = 20;

std::uint8_t Byte(std::string_view s, std::size_t i)
{
    return static_cast<std::uint8_t>(s[i]);
}

std::uint32_t Vier(std::string_view s, std::size_t i)
{
    return (std::uint32_t{Byte(s, i)} << 24) | (std::uint32_t{Byte(s, i + 1)} << 16) |
           (std::uint32_t{Byte(s, i + 2)} << 8) | Byte(s, i + 3);
}

// SQLite's varint at `i` (seven bits a byte while the high bit is set, the
// ninth byte whole); false when it runs past the end of `s`.
bool Varint(std::string_view s, std::size_t& i, std::uint64_t& wert)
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

// The bytes a value of the record's serial type takes.
std::uint64_t Laenge(std::uint64_t typ)
{
    static constexpr std::uint64_t feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return typ < 12 ? feste[typ] : (typ - 12) / 2;
}

long long Ganzzahl(std::string_view s, std::size_t i, std::size_t laenge)
{
    std::uint64_t wert = (Byte(s, i) & 0x80) != 0 ? ~std::uint64_t{0} : 0; // the sign spreads
    for (std::size_t k = 0; k < laenge; ++k)
        wert = (wert << 8) | Byte(s, i + k);
    return static_cast<long long>(wert);
}

// Decodes a record's payload as far as it goes: the values lying wholly in
// `inhalt`; false when a value is missing or the head and the values do not
// add up to `groesse`, the record's stated size.
bool Dekodiere(std::string_view inhalt, std::uint64_t groesse, Seitenleser::Datensatz& satz)
{
    std::size_t i = 0;
    std::uint64_t kopf = 0;
    if (!Varint(inhalt, i, kopf) || kopf < i || kopf > groesse)
        return false;
    std::uint64_t stelle = kopf;
    while (i < kopf) {
        std::uint64_t typ = 0;
        if (!Varint(inhalt, i, typ) || i > kopf)
            return false;
        if (typ == 10 || typ == 11) {
            satz.fremd = true;
            return false;
        }
        const std::uint64_t laenge = Laenge(typ);
        if (laenge > groesse || stelle > groesse - laenge)
            return false;
        if (laenge > 0 && stelle + laenge > inhalt.size())
            return false; // a NULL, 0 or 1 needs no byte behind the head

        const auto anfang = static_cast<std::size_t>(stelle);
        const auto n = static_cast<std::size_t>(laenge);
        if (typ == 0) {
            satz.werte.emplace_back();
        } else if (typ <= 6) {
            satz.werte.emplace_back(Ganzzahl(inhalt, anfang, n));
        } else if (typ == 7) {
            const auto bits = static_cast<std::uint64_t>(Ganzzahl(inhalt, anfang, 8));
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            satz.werte.emplace_back(d);
        } else if (typ == 8 || typ == 9) {
            satz.werte.emplace_back(static_cast<long long>(typ - 8));
        } else if (typ % 2 == 1) {
            satz.werte.emplace_back(std::string(inhalt.substr(anfang, n)));
        } else {
            // A blob: no column of the program holds one.
            satz.fremd = true;
            satz.werte.emplace_back();
        }
        stelle += laenge;
    }
    return stelle == groesse;
}

} // namespace

Seitenleser::Seitenleser(std::string bytes) : m_bytes(std::move(bytes))
{
    static constexpr char Kennung[] = "SQLite format 3";
    if (m_bytes.size() < 100 || std::memcmp(m_bytes.data(), Kennung, sizeof Kennung) != 0)
        return;
    const std::string_view s(m_bytes);
    std::size_t seite = (std::size_t{Byte(s, 16)} << 8) | Byte(s, 17);
    if (seite == 1)
        seite = 65536;
    const std::size_t reserviert = Byte(s, 20);
    if (seite < 512 || (seite & (seite - 1)) != 0 || seite - reserviert < 480)
        return;
    m_seite = seite;
    m_nutzbar = seite - reserviert;
    m_gelesen.assign((m_bytes.size() + seite - 1) / seite + 1, false);

    bool verloren = false;
    // The schema's records: type, name, table, root page, definition.
    for (const auto& satz : Datensaetze(1, verloren)) {
        if (satz.werte.size() < 4)
            continue;
        const auto* typ = std::get_if<std::string>(&satz.werte[0]);
        const auto* name = std::get_if<std::string>(&satz.werte[1]);
        const auto* wurzel = std::get_if<long long>(&satz.werte[3]);
        if (typ != nullptr && *typ == "table" && name != nullptr && wurzel != nullptr && *wurzel > 1 &&
            *wurzel < static_cast<long long>(m_gelesen.size()))
            m_wurzeln.emplace(*name, static_cast<std::uint32_t>(*wurzel));
    }
}

std::string_view Seitenleser::Seite(std::uint32_t nr) const
{
    const std::size_t anfang = (std::size_t{nr} - 1) * m_seite;
    if (nr == 0 || anfang >= m_bytes.size())
        return {};
    return std::string_view(m_bytes).substr(anfang, m_seite);
}

bool Seitenleser::Nimm(std::uint32_t nr)
{
    if (nr == 0 || nr >= m_gelesen.size() || m_gelesen[nr] || Seite(nr).empty())
        return false;
    m_gelesen[nr] = true;
    return true;
}

std::vector<Seitenleser::Datensatz> Seitenleser::Datensaetze(std::uint32_t wurzel, bool& verloren)
{
    std::vector<Datensatz> saetze;
    if (Lesbar())
        Lies(wurzel, 0, saetze, verloren);
    else
        verloren = true;
    return saetze;
}

void Seitenleser::Lies(std::uint32_t nr, int tiefe, std::vector<Datensatz>& saetze, bool& verloren)
{
    if (tiefe > GroessteTiefe || !Nimm(nr)) {
        verloren = true;
        return;
    }
    const std::string_view seite = Seite(nr);
    const std::size_t kopf = nr == 1 ? 100 : 0;
    if (seite.size() < kopf + 8) {
        verloren = true;
        return;
    }
    const std::uint8_t art = Byte(seite, kopf);
    if (art != InnereTabellenseite && art != Tabellenblatt) {
        verloren = true;
        return;
    }
    const bool blatt = art == Tabellenblatt;
    const std::size_t zeiger = kopf + (blatt ? 8 : 12);
    const std::size_t zellen = (std::size_t{Byte(seite, kopf + 3)} << 8) | Byte(seite, kopf + 4);
    if (seite.size() < zeiger || zeiger + 2 * zellen > m_nutzbar) {
        verloren = true;
        return;
    }
    for (std::size_t z = 0; z < zellen; ++z) {
        const std::size_t p = zeiger + 2 * z;
        if (p + 2 > seite.size()) {
            // The list of cells was cut: the cells it no longer names are lost.
            verloren = true;
            return;
        }
        const std::size_t stelle = (std::size_t{Byte(seite, p)} << 8) | Byte(seite, p + 1);
        if (stelle < zeiger + 2 * zellen || stelle >= m_nutzbar) {
            verloren = true;
            continue;
        }
        if (blatt) {
            LiesZelle(seite, stelle, saetze, verloren);
        } else if (stelle + 4 <= seite.size()) {
            Lies(Vier(seite, stelle), tiefe + 1, saetze, verloren);
        } else {
            verloren = true;
        }
    }
    if (!blatt) {
        if (seite.size() < kopf + 12)
            verloren = true;
        else
            Lies(Vier(seite, kopf + 8), tiefe + 1, saetze, verloren);
    }
}

void Seitenleser::LiesZelle(std::string_view seite, std::size_t stelle, std::vector<Datensatz>& saetze,
                            bool& verloren)
{
    // The cell's size and number must lie in what the page kept: without
    // them nothing says whose row it was.
    std::size_t i = stelle;
    std::uint64_t groesse = 0;
    std::uint64_t nummer = 0;
    const std::string_view nutzbar = seite.substr(0, std::min(seite.size(), m_nutzbar));
    if (!Varint(nutzbar, i, groesse) || !Varint(nutzbar, i, nummer)) {
        verloren = true;
        return;
    }
    Datensatz satz;
    satz.nummer = static_cast<long long>(nummer);
    // A size no file of this length can hold is damage, not a record.
    const bool moeglich = groesse <= m_bytes.size();
    const std::uint64_t u = m_nutzbar;
    const std::uint64_t x = u - 35;
    std::uint64_t lokal = groesse;
    if (moeglich && groesse > x) {
        const std::uint64_t m = ((u - 12) * 32 / 255) - 23;
        const std::uint64_t k = m + ((groesse - m) % (u - 4));
        lokal = k <= x ? k : m;
    }
    std::string inhalt;
    bool ganz = moeglich;
    if (moeglich) {
        const std::size_t da = i < nutzbar.size() ? nutzbar.size() - i : 0;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(lokal, da));
        inhalt.assign(nutzbar.substr(std::min(i, nutzbar.size()), n));
        ganz = n == lokal;
        if (ganz && lokal < groesse) {
            // The rest lies on a chain of overflow pages behind the cell.
            std::uint32_t weiter = i + n + 4 <= nutzbar.size() ? Vier(nutzbar, i + n) : 0;
            while (ganz && inhalt.size() < groesse) {
                if (!Nimm(weiter)) {
                    ganz = false;
                    break;
                }
                const std::string_view ueberlauf = Seite(weiter);
                const auto rest = static_cast<std::size_t>(std::min<std::uint64_t>(groesse - inhalt.size(), u - 4));
                if (ueberlauf.size() < 4 + rest) {
                    inhalt.append(ueberlauf.substr(std::min<std::size_t>(4, ueberlauf.size())));
                    ganz = false;
                    break;
                }
                inhalt.append(ueberlauf.substr(4, rest));
                weiter = Vier(ueberlauf, 0);
            }
        }
    }
    if (!Dekodiere(inhalt, groesse, satz))
        ganz = false;
    satz.ganz = ganz && !satz.fremd;
    if (!satz.ganz)
        verloren = true;
    saetze.push_back(std::move(satz));
}

} // namespace zeva
