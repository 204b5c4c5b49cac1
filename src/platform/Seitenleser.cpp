#include "platform/Seitenleser.h"

#include "platform/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

namespace zeva {

namespace {

constexpr std::uint8_t InnereIndexseite = 0x02;
constexpr std::uint8_t InnereTabellenseite = 0x05;
constexpr std::uint8_t Indexblatt = 0x0A;
constexpr std::uint8_t Tabellenblatt = 0x0D;
// SQLite never builds a tree deeper than this; a deeper one is damaged and
// would only run the reading down a chain of pages.
constexpr int GroessteTiefe = 20;
// The tree index that stands for the free list.
constexpr std::uint32_t Freiliste = std::numeric_limits<std::uint32_t>::max();
constexpr long long Unbegrenzt = std::numeric_limits<long long>::max();
constexpr long long UnbegrenztUnten = std::numeric_limits<long long>::min();

std::uint8_t Byte(std::string_view s, std::size_t i)
{
    return static_cast<std::uint8_t>(s[i]);
}

std::uint16_t Zwei(std::string_view s, std::size_t i)
{
    return static_cast<std::uint16_t>((Byte(s, i) << 8) | Byte(s, i + 1));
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

// The bytes of a record of `groesse` that lie on its page, the rest on
// overflow pages: a table leaf keeps more on the page than an index does.
std::uint64_t Lokal(std::uint64_t groesse, std::uint64_t nutzbar, bool tabelle)
{
    const std::uint64_t x = tabelle ? nutzbar - 35 : ((nutzbar - 12) * 64 / 255) - 23;
    if (groesse <= x)
        return groesse;
    const std::uint64_t m = ((nutzbar - 12) * 32 / 255) - 23;
    const std::uint64_t k = m + ((groesse - m) % (nutzbar - 4));
    return k <= x ? k : m;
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
// `inhalt`. False when a value is missing, is of no kind a column of the
// program holds (a blob, a reserved type: it reads as none), or the head and
// the values do not add up to `groesse`, the record's stated size (a length
// in the head that changed).
bool Dekodiere(std::string_view inhalt, std::uint64_t groesse, std::vector<SqlValue>& werte)
{
    std::size_t i = 0;
    std::uint64_t kopf = 0;
    if (!Varint(inhalt, i, kopf) || kopf < i || kopf > groesse)
        return false;
    std::uint64_t stelle = kopf;
    bool ganz = true;
    while (i < kopf) {
        std::uint64_t typ = 0;
        if (!Varint(inhalt, i, typ) || i > kopf)
            return false;
        if (typ == 10 || typ == 11)
            return false;
        const std::uint64_t laenge = Laenge(typ);
        if (laenge > groesse || stelle > groesse - laenge)
            return false;
        if (laenge > 0 && stelle + laenge > inhalt.size())
            return false; // a NULL, 0 or 1 needs no byte behind the head

        const auto anfang = static_cast<std::size_t>(stelle);
        const auto n = static_cast<std::size_t>(laenge);
        if (typ == 0) {
            werte.emplace_back();
        } else if (typ <= 6) {
            werte.emplace_back(Ganzzahl(inhalt, anfang, n));
        } else if (typ == 7) {
            const auto bits = static_cast<std::uint64_t>(Ganzzahl(inhalt, anfang, 8));
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            werte.emplace_back(d);
        } else if (typ == 8 || typ == 9) {
            werte.emplace_back(static_cast<long long>(typ - 8));
        } else if (typ % 2 == 1) {
            werte.emplace_back(std::string(inhalt.substr(anfang, n)));
        } else {
            // A blob: no column of the program holds one.
            werte.emplace_back();
            ganz = false;
        }
        stelle += laenge;
    }
    return ganz && stelle == groesse;
}

// Which of the numbers stand in rising order: the longest run of rising
// numbers (not necessarily adjacent). A row whose number fell out of order
// costs only itself.
std::vector<bool> Steigend(const std::vector<long long>& nummern)
{
    std::vector<std::size_t> enden; // index of the last number of the best run of each length
    std::vector<std::size_t> vorher(nummern.size());
    constexpr std::size_t Keiner = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const auto pos = std::lower_bound(enden.begin(), enden.end(), nummern[i],
                                          [&](std::size_t e, long long n) { return nummern[e] < n; });
        vorher[i] = pos == enden.begin() ? Keiner : *(pos - 1);
        if (pos == enden.end())
            enden.push_back(i);
        else
            *pos = i;
    }
    std::vector<bool> drin(nummern.size(), false);
    for (std::size_t i = enden.empty() ? Keiner : enden.back(); i != Keiner; i = vorher[i])
        drin[i] = true;
    return drin;
}

bool PasstArt(const SqlValue& wert, const Seitenleser::Spalte& spalte)
{
    if (std::holds_alternative<std::monostate>(wert))
        return !spalte.nichtNull;
    switch (spalte.art) {
    case Seitenleser::Art::Zeilennummer:
        return false; // the record holds NULL in its place
    case Seitenleser::Art::Text:
        // SQLite turns a number stored in a column of text into text.
        return std::holds_alternative<std::string>(wert);
    case Seitenleser::Art::Zahl:
        return !std::holds_alternative<std::string>(wert);
    case Seitenleser::Art::Beliebig:
        break;
    }
    return true;
}

// Whether each value a record holds fits its column (the row number's
// column holds NULL); a record of fewer values than columns, cut short, is
// judged by those it has.
bool WertePassen(const std::vector<SqlValue>& werte, const Seitenleser::Aufbau& aufbau)
{
    for (std::size_t c = 0; c < werte.size() && c < aufbau.size(); ++c) {
        const bool passt = aufbau[c].art == Seitenleser::Art::Zeilennummer
                               ? std::holds_alternative<std::monostate>(werte[c])
                               : PasstArt(werte[c], aufbau[c]);
        if (!passt)
            return false;
    }
    return true;
}

// Whether a record of one table could be a row of the other: as many
// columns, and none that holds text in one and numbers in the other.
bool Gleichartig(const Seitenleser::Aufbau& a, const Seitenleser::Aufbau& b)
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

} // namespace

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
        long long hoechste = UnbegrenztUnten;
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

namespace {

std::uint64_t Fnv(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Reads up to n bytes from `anfang` on; how many the file had there (fewer
// at its end or at a read error).
std::size_t LiesAb(int fd, off_t anfang, char* ziel, std::size_t n)
{
    std::size_t gelesen = 0;
    while (gelesen < n) {
        const ssize_t r = ::pread(fd, ziel + gelesen, n - gelesen, anfang + static_cast<off_t>(gelesen));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        gelesen += static_cast<std::size_t>(r);
    }
    return gelesen;
}

} // namespace

Seitenleser::Seitenleser(const std::filesystem::path& datei, std::map<std::string, Aufbau> aufbauten,
                         Fortschritt fortschritt, Vorlage vorlage)
    : m_aufbauten(std::move(aufbauten)), m_fortschritt(std::move(fortschritt)), m_vorlage(std::move(vorlage))
{
    m_fd = OpenRegularFile(datei, std::numeric_limits<std::size_t>::max(), &m_laenge);
    std::string erste;
    {
        // The first page as the largest page size takes it.
        erste.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(m_laenge, 65536)));
        erste.resize(LiesAb(m_fd, 0, erste.data(), erste.size()));
    }
    static constexpr char Kennung[] = "SQLite format 3";
    if (erste.size() < 100 || std::memcmp(erste.data(), Kennung, sizeof Kennung) != 0)
        return;
    const std::string_view kopf(erste);
    std::size_t imKopf = Zwei(kopf, 16);
    if (imKopf == 1)
        imKopf = 65536;
    const std::size_t reserviert = Byte(kopf, 20);
    // The head's count of pages is SQLite's only while the number written
    // beside it matches its change counter.
    const std::uint64_t gezaehlt = Vier(kopf, 92) == Vier(kopf, 24) ? Vier(kopf, 28) : 0;
    // The page size of the head only where the first page reads whole by it
    // and the file's length fits it: whole pages, fewer than the head counts
    // (a file cut short) or a stray write behind them. Two changed bytes of
    // the head would otherwise read every page from the wrong place;
    // another size under which all of that holds is the file's.
    const auto Passt = [&](std::size_t seite) {
        if (seite < 512 || seite > 65536 || (seite & (seite - 1)) != 0 || seite < reserviert + 480)
            return false;
        const bool laenge = m_laenge % seite == 0 ||
                            (gezaehlt > 0 && (gezaehlt * seite > m_laenge || gezaehlt * seite == m_laenge - m_laenge % seite));
        return laenge && Seite1Ganz(seite, reserviert, erste);
    };
    std::size_t seite = 0;
    if (Passt(imKopf)) {
        seite = imKopf;
    } else {
        for (std::size_t s = 512; s <= 65536 && seite == 0; s *= 2)
            if (Passt(s))
                seite = s;
    }
    if (seite == 0)
        return;
    m_seite = seite;
    m_nutzbar = seite - reserviert;
    const std::uintmax_t seiten = (m_laenge + seite - 1) / seite;
    m_seitenzahl = static_cast<std::uint32_t>(std::min<std::uintmax_t>(seiten, std::numeric_limits<std::uint32_t>::max() - 1));
    m_seiten.resize(std::size_t{m_seitenzahl} + 1);
    for (std::uint32_t nr = 0; nr <= m_seitenzahl; ++nr)
        m_seiten[nr].original = nr;
    m_gesamt = std::uint64_t{m_seitenzahl} * 2;
    Melde(0);

    // The schema's own tree first: it names the others.
    m_baeume.push_back({"sqlite_schema", true, nullptr, 0, 0});
    VermissBaum(1, 0, UnbegrenztUnten, Unbegrenzt, 0);
    m_baeume[0].letzterVerweis = m_verweise.size();
    LiesSchema();
    VermissFreiliste();
    FindeKopien();
    Beurteile();
    // From here on the steps are the pages of the tables read.
    m_erledigt = m_seitenzahl;
    m_gesamt = m_erledigt;
    for (const auto& [name, baum] : m_tabellen)
        if (m_baeume[baum].aufbau != nullptr)
            m_gesamt += m_baeume[baum].letzterVerweis - m_baeume[baum].ersterVerweis;
    Melde(m_erledigt);
}

Seitenleser::~Seitenleser()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Seitenleser::Melde(std::uint64_t erledigt)
{
    // Often enough for a bar that moves, seldom enough to cost nothing.
    if (m_fortschritt && (erledigt % 256 == 0 || erledigt >= m_gesamt))
        m_fortschritt(std::min(erledigt, m_gesamt), m_gesamt);
}

std::string_view Seitenleser::LiesSeite(std::uint32_t nr, std::string& puffer) const
{
    if (nr == 0 || nr > m_seitenzahl)
        return {};
    puffer.resize(m_seite);
    const auto anfang = static_cast<off_t>((std::uintmax_t{nr} - 1) * m_seite);
    return std::string_view(puffer).substr(0, LiesAb(m_fd, anfang, puffer.data(), m_seite));
}

// Whether the first page reads whole as a page of `seite` bytes: its cells,
// its free blocks and its fragments cover exactly the bytes from where its
// content begins to the page's usable end. Under a page size twice the right
// one half of it would lie uncovered; under half of it the content begins
// behind the page's end.
bool Seitenleser::Seite1Ganz(std::size_t seite, std::size_t reserviert, const std::string& erste) const
{
    if (erste.size() < seite)
        return false;
    const std::size_t nutzbar = seite - reserviert;
    const std::string_view p = std::string_view(erste).substr(0, nutzbar);
    constexpr std::size_t kopf = 100;
    const std::uint8_t typ = Byte(p, kopf);
    if (typ != Tabellenblatt && typ != InnereTabellenseite)
        return false;
    const bool blatt = typ == Tabellenblatt;
    const std::size_t zellen = Zwei(p, kopf + 3);
    std::size_t inhalt = Zwei(p, kopf + 5);
    if (inhalt == 0)
        inhalt = 65536;
    const std::size_t zeiger = kopf + (blatt ? 8 : 12);
    if (zeiger + 2 * zellen > inhalt || inhalt > nutzbar)
        return false;
    std::size_t belegt = Byte(p, kopf + 7);
    for (std::size_t z = 0; z < zellen; ++z) {
        const std::size_t stelle = Zwei(p, zeiger + 2 * z);
        if (stelle < inhalt || stelle >= nutzbar)
            return false;
        std::size_t i = stelle;
        std::uint64_t groesse = 0;
        std::uint64_t nummer = 0;
        if (blatt) {
            if (!Varint(p, i, groesse) || !Varint(p, i, nummer))
                return false;
            const std::uint64_t lokal = Lokal(groesse, nutzbar, true);
            i += static_cast<std::size_t>(std::min<std::uint64_t>(lokal + (lokal < groesse ? 4 : 0), nutzbar));
        } else {
            i += 4;
            if (!Varint(p, i, nummer))
                return false;
        }
        if (i > nutzbar)
            return false;
        belegt += i - stelle;
    }
    std::size_t frei = Zwei(p, kopf + 1);
    std::size_t vorher = 0;
    while (frei != 0) {
        if (frei < inhalt || frei <= vorher || frei + 4 > nutzbar)
            return false;
        const std::size_t groesse = Zwei(p, frei + 2);
        if (groesse < 4 || frei + groesse > nutzbar)
            return false;
        belegt += groesse;
        vorher = frei;
        frei = Zwei(p, frei);
    }
    return belegt == nutzbar - inhalt;
}

void Seitenleser::Erreiche(std::uint32_t nr, Als als, std::uint32_t baum)
{
    Seite& s = m_seiten[nr];
    if (s.erreicht == 0) {
        s.baum = baum;
        s.als = als;
    } else if (s.baum != baum || s.als != als) {
        s.fremd = true;
    }
    if (s.erreicht < 255)
        ++s.erreicht;
}

void Seitenleser::Pruefsumme(std::uint32_t nr, std::string_view bytes)
{
    m_seiten[nr].vergleichen = true;
    m_seiten[nr].pruefsumme = Fnv(bytes);
}

bool Seitenleser::LiesZelle(std::string_view seite, std::size_t stelle, bool tabelle, Zelle& zelle) const
{
    // The cell's size and number must lie in what the page kept: without
    // them nothing says whose row it was.
    const std::string_view nutzbar = seite.substr(0, std::min(seite.size(), m_nutzbar));
    std::size_t i = stelle;
    std::uint64_t nummer = 0;
    if (!Varint(nutzbar, i, zelle.groesse) || (tabelle && !Varint(nutzbar, i, nummer)))
        return false;
    zelle.nummer = static_cast<long long>(nummer);
    zelle.inhalt = i;
    // A size no file of this length can hold is damage, not a record.
    zelle.moeglich = zelle.groesse <= m_laenge;
    zelle.lokal = zelle.moeglich ? Lokal(zelle.groesse, m_nutzbar, tabelle) : 0;
    zelle.ueberlauf = 0;
    if (zelle.moeglich && zelle.lokal < zelle.groesse && i + zelle.lokal + 4 <= nutzbar.size())
        zelle.ueberlauf = Vier(nutzbar, i + static_cast<std::size_t>(zelle.lokal));
    return true;
}

void Seitenleser::VermissBaum(std::uint32_t nr, std::uint32_t baum, long long unten, long long oben, int tiefe)
{
    Verweis verweis;
    verweis.seite = nr;
    verweis.baum = baum;
    verweis.unten = unten;
    verweis.oben = oben;
    verweis.tiefe = static_cast<std::uint8_t>(std::min(tiefe, 255));
    m_verweise.push_back(verweis);
    if (nr == 0 || nr > m_seitenzahl || tiefe > GroessteTiefe)
        return;
    const bool erstes = m_seiten[nr].erreicht == 0;
    Erreiche(nr, Als::Baumseite, baum);
    // A page is read once, however often it is reached: the reading ends in
    // time bounded by the file's size.
    if (!erstes)
        return;
    Melde(++m_erledigt);
    const std::string_view p = LiesSeite(nr, m_puffer);
    const std::size_t kopf = nr == 1 ? 100 : 0;
    // A page that is no page of a tree may still be the original of a copy
    // that stands elsewhere (an overflow page copied over another); a page
    // of zeros is the copy of nothing.
    const auto KeineBaumseite = [&] {
        if (std::any_of(p.begin(), p.end(), [](char c) { return c != 0; }))
            Pruefsumme(nr, p);
    };
    if (p.size() < kopf + 8) {
        KeineBaumseite();
        return;
    }
    const std::uint8_t typ = Byte(p, kopf);
    const bool innen = typ == InnereTabellenseite || typ == InnereIndexseite;
    const bool tabelle = typ == InnereTabellenseite || typ == Tabellenblatt;
    if ((!innen && typ != Tabellenblatt && typ != Indexblatt) || (innen && p.size() < kopf + 12)) {
        KeineBaumseite();
        return;
    }
    Seite& s = m_seiten[nr];
    s.typ = typ;
    const std::size_t zeiger = kopf + (innen ? 12 : 8);
    const std::size_t zellen = Zwei(p, kopf + 3);
    if (zeiger + 2 * zellen > m_nutzbar)
        return;
    std::vector<std::pair<std::uint32_t, long long>> kinder;
    std::vector<long long> nummern;
    for (std::size_t z = 0; z < zellen; ++z) {
        const std::size_t pos = zeiger + 2 * z;
        if (pos + 2 > p.size())
            break;
        const std::size_t stelle = Zwei(p, pos);
        if (stelle < zeiger + 2 * zellen || stelle >= m_nutzbar)
            continue;
        Zelle zelle;
        if (innen) {
            if (stelle + 4 > p.size())
                continue;
            const std::uint32_t kind = Vier(p, stelle);
            if (tabelle) {
                std::size_t i = stelle + 4;
                std::uint64_t schluessel = 0;
                if (!Varint(p.substr(0, std::min(p.size(), m_nutzbar)), i, schluessel))
                    continue;
                kinder.emplace_back(kind, static_cast<long long>(schluessel));
                continue;
            }
            kinder.emplace_back(kind, 0);
            if (!LiesZelle(p, stelle + 4, false, zelle))
                continue;
        } else if (!LiesZelle(p, stelle, tabelle, zelle)) {
            continue;
        } else if (tabelle && zelle.nummer != 0) {
            nummern.push_back(zelle.nummer);
        }
        if (zelle.ueberlauf != 0)
            VermissUeberlauf(zelle.ueberlauf, zelle.groesse - zelle.lokal, baum);
    }
    if (zellen > 0)
        Pruefsumme(nr, p);
    if (typ == Tabellenblatt) {
        const auto drin = Steigend(nummern);
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            if (!drin[i])
                continue;
            if (s.zeilen == 0 || nummern[i] < s.kleinste)
                s.kleinste = nummern[i];
            if (s.zeilen == 0 || nummern[i] > s.groesste)
                s.groesste = nummern[i];
            ++s.zeilen;
        }
    }
    if (!innen)
        return;
    const std::uint32_t rechts = Vier(p, kopf + 8);
    // The key of a cell is the highest number in its child's tree: each
    // child holds the numbers above the key before it, up to its own.
    long long vorher = unten;
    for (const auto& [kind, schluessel] : kinder) {
        if (tabelle) {
            VermissBaum(kind, baum, std::max(vorher, unten), std::min(schluessel, oben), tiefe + 1);
            vorher = std::max(vorher, schluessel);
        } else {
            VermissBaum(kind, baum, UnbegrenztUnten, Unbegrenzt, tiefe + 1);
        }
    }
    if (tabelle)
        VermissBaum(rechts, baum, std::max(vorher, unten), oben, tiefe + 1);
    else
        VermissBaum(rechts, baum, UnbegrenztUnten, Unbegrenzt, tiefe + 1);
}

void Seitenleser::VermissUeberlauf(std::uint32_t erste, std::uint64_t rest, std::uint32_t baum)
{
    std::uint32_t nr = erste;
    while (rest > 0 && nr != 0 && nr <= m_seitenzahl) {
        const bool erstes = m_seiten[nr].erreicht == 0;
        Erreiche(nr, Als::Ueberlauf, baum);
        if (!erstes)
            return;
        Melde(++m_erledigt);
        const std::string_view p = LiesSeite(nr, m_ueberlaufpuffer);
        if (p.size() < 4)
            return;
        if (std::any_of(p.begin(), p.end(), [](char c) { return c != 0; }))
            Pruefsumme(nr, p);
        rest -= std::min<std::uint64_t>(rest, m_nutzbar - 4);
        nr = Vier(p, 0);
    }
}

void Seitenleser::VermissFreiliste()
{
    std::string kopf;
    const std::string_view erste = LiesSeite(1, kopf);
    if (erste.size() < 40)
        return;
    std::uint32_t stamm = Vier(erste, 32);
    // A trunk page lists at most this many leaves; one that claims more is
    // damaged, and its numbers would mark pages of the trees as free.
    const std::size_t hoechstens = m_nutzbar / 4 - 2;
    while (stamm != 0 && stamm <= m_seitenzahl) {
        const bool erstes = m_seiten[stamm].erreicht == 0;
        Erreiche(stamm, Als::Frei, Freiliste);
        if (!erstes)
            return;
        const std::string_view p = LiesSeite(stamm, m_puffer);
        if (p.size() < 8)
            return;
        const std::size_t blaetter = Vier(p, 4);
        if (blaetter > hoechstens)
            return;
        for (std::size_t k = 0; k < blaetter && 12 + 4 * k <= p.size(); ++k) {
            const std::uint32_t blatt = Vier(p, 8 + 4 * k);
            if (blatt != 0 && blatt <= m_seitenzahl)
                Erreiche(blatt, Als::Frei, Freiliste);
        }
        stamm = Vier(p, 0);
    }
}

void Seitenleser::LiesSchema()
{
    // The schema's records: type, name, table, root page, definition.
    struct Eintrag {
        std::string name;
        std::uint32_t wurzel;
        bool tabelle;
    };
    std::vector<Eintrag> eintraege;
    for (std::size_t i = m_baeume[0].ersterVerweis; i < m_baeume[0].letzterVerweis; ++i) {
        const std::uint32_t nr = m_verweise[i].seite;
        if (nr == 0 || nr > m_seitenzahl || m_seiten[nr].typ != Tabellenblatt)
            continue;
        bool verloren = false;
        for (const auto& satz : Datensaetze(nr, verloren)) {
            if (!satz.ganz || satz.werte.size() < 4)
                continue;
            const auto* typ = std::get_if<std::string>(&satz.werte[0]);
            const auto* name = std::get_if<std::string>(&satz.werte[1]);
            const auto* wurzel = std::get_if<long long>(&satz.werte[3]);
            if (typ == nullptr || name == nullptr || wurzel == nullptr || *wurzel <= 1 ||
                *wurzel > static_cast<long long>(m_seitenzahl) || (*typ != "table" && *typ != "index"))
                continue;
            eintraege.push_back({*name, static_cast<std::uint32_t>(*wurzel), *typ == "table"});
        }
    }
    // Every tree is surveyed, the indexes' too: a page that one of them
    // reaches as well is reached twice.
    for (const auto& e : eintraege) {
        const auto baum = static_cast<std::uint32_t>(m_baeume.size());
        Baum b{e.name, e.tabelle, nullptr, m_verweise.size(), 0};
        if (e.tabelle) {
            const auto aufbau = m_aufbauten.find(e.name);
            if (aufbau != m_aufbauten.end())
                b.aufbau = &aufbau->second;
            m_tabellen.emplace(e.name, baum);
        }
        m_baeume.push_back(b);
        VermissBaum(e.wurzel, baum, UnbegrenztUnten, Unbegrenzt, 0);
        m_baeume.back().letzterVerweis = m_verweise.size();
    }
}

void Seitenleser::FindeKopien()
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> summen;
    for (std::uint32_t nr = 1; nr <= m_seitenzahl; ++nr)
        if (m_seiten[nr].vergleichen)
            summen.emplace_back(m_seiten[nr].pruefsumme, nr);
    std::sort(summen.begin(), summen.end());
    std::string andere;
    for (std::size_t anfang = 0; anfang < summen.size();) {
        std::size_t ende = anfang + 1;
        while (ende < summen.size() && summen[ende].first == summen[anfang].first)
            ++ende;
        // Pages of the same sum, compared with the first of each kind of
        // bytes among them.
        std::vector<std::uint32_t> vertreter;
        for (std::size_t k = anfang; k < ende && ende - anfang > 1; ++k) {
            const std::uint32_t nr = summen[k].second;
            const std::string_view bytes = LiesSeite(nr, m_puffer);
            bool gefunden = false;
            for (const std::uint32_t v : vertreter) {
                if (LiesSeite(v, andere) == bytes) {
                    m_seiten[nr].original = v;
                    m_seiten[nr].kopie = m_seiten[v].kopie = true;
                    gefunden = true;
                    break;
                }
            }
            if (!gefunden)
                vertreter.push_back(nr);
        }
        anfang = ende;
    }
}

void Seitenleser::Beurteile()
{
    // How each page stands where each tree reaches it.
    for (auto& v : m_verweise) {
        if (v.seite == 0 || v.seite > m_seitenzahl || !m_baeume[v.baum].tabelle) {
            v.stand = Stand::Leer;
            continue;
        }
        const Seite& s = m_seiten[v.seite];
        if (s.typ == InnereTabellenseite)
            v.stand = Stand::Innen;
        else if (s.typ != Tabellenblatt)
            v.stand = Stand::Leer;
        else if (v.tiefe == 0)
            v.stand = Stand::Wurzel;
        else if (s.zeilen == 0 || (v.unten < s.kleinste && s.groesste <= v.oben))
            v.stand = Stand::Voll;
        else if (s.groesste <= v.unten || s.kleinste > v.oben)
            v.stand = Stand::Aus;
        else
            v.stand = Teil(v) ? Stand::Teil : Stand::Aus;
    }

    // A page reached from two trees, or as another kind of page too, or
    // whose bytes another page holds, belongs nowhere that can be shown; so
    // do the pages below it.
    std::vector<bool> abgelehnt(m_verweise.size(), false);
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.stand == Stand::Leer)
            continue;
        const Seite& s = m_seiten[v.seite];
        if (!s.fremd && !s.kopie)
            continue;
        abgelehnt[i] = true;
        for (std::size_t k = i + 1;
             k < m_verweise.size() && m_verweise[k].baum == v.baum && m_verweise[k].tiefe > v.tiefe; ++k)
            abgelehnt[k] = true;
    }
    // A page one tree reaches twice stands where it is in place; the other
    // places miss their own page. Where it is in place nowhere, or in more
    // than one, it belongs nowhere.
    std::map<std::uint32_t, std::vector<std::size_t>> mehrfach;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.stand != Stand::Leer && !abgelehnt[i] && m_seiten[v.seite].erreicht > 1)
            mehrfach[v.seite].push_back(i);
    }
    std::vector<bool> doppelt(m_verweise.size(), false);
    for (const auto& [seite, verweise] : mehrfach) {
        std::vector<std::size_t> amPlatz;
        for (const std::size_t i : verweise)
            if (m_verweise[i].stand == Stand::Voll || m_verweise[i].stand == Stand::Wurzel)
                amPlatz.push_back(i);
        for (const std::size_t i : verweise) {
            if (amPlatz.size() == 1 && amPlatz[0] == i)
                continue;
            if (amPlatz.size() == 1)
                doppelt[i] = true;
            else
                abgelehnt[i] = true;
        }
    }

    // A page of a table's tree that holds a row of the template of another
    // table of the same columns, and none of its own table's, is that
    // other's: its place cannot show it where the two trees' roots were
    // swapped. A page that holds one of its own table's is in its tree.
    std::vector<int> zeugnis(m_verweise.size(), 0);
    if (m_vorlage.gleich) {
        for (std::size_t i = 0; i < m_verweise.size(); ++i) {
            Verweis& v = m_verweise[i];
            if (abgelehnt[i] || doppelt[i] || v.stand == Stand::Leer || v.stand == Stand::Innen)
                continue;
            zeugnis[i] = Zeugnis(v);
            if (zeugnis[i] == 2) {
                abgelehnt[i] = true;
                v.fremdBelegt = v.tiefe > 0;
            }
        }
    }

    // Per tree: the numbers the pages in place may hold. A page out of place
    // whose numbers meet none of them is one of the tree's own that lost its
    // place (two leaves swapped); one whose numbers do is another's, and
    // the place it took misses its own page, which may stand elsewhere.
    std::vector<Bereiche> amPlatz(m_baeume.size());
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (!abgelehnt[i] && !doppelt[i] && (v.stand == Stand::Voll || v.stand == Stand::Teil))
            amPlatz[v.baum].Dazu(v.unten, v.oben);
    }
    for (auto& b : amPlatz)
        b.Ordne();
    std::vector<std::vector<std::size_t>> ausserhalb(m_baeume.size());
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        Verweis& v = m_verweise[i];
        if (abgelehnt[i] || doppelt[i] || v.stand != Stand::Aus)
            continue;
        const Seite& s = m_seiten[v.seite];
        if (amPlatz[v.baum].Trifft(s.kleinste, s.groesste)) {
            abgelehnt[i] = true;
            v.fremdBelegt = true;
        } else {
            ausserhalb[v.baum].push_back(i);
        }
    }
    // Two such pages of one tree whose numbers meet: neither shows which
    // rows are its own.
    for (auto& liste : ausserhalb) {
        std::sort(liste.begin(), liste.end(), [&](std::size_t a, std::size_t b) {
            return m_seiten[m_verweise[a].seite].kleinste < m_seiten[m_verweise[b].seite].kleinste;
        });
        long long bisher = UnbegrenztUnten;
        for (std::size_t k = 0; k < liste.size(); ++k) {
            const Seite& s = m_seiten[m_verweise[liste[k]].seite];
            const bool vorne = k > 0 && bisher >= s.kleinste;
            const bool hinten = k + 1 < liste.size() && m_seiten[m_verweise[liste[k + 1]].seite].kleinste <= s.groesste;
            bisher = std::max(bisher, s.groesste);
            if (vorne || hinten)
                abgelehnt[liste[k]] = true;
        }
    }

    // The places in each tree that a page of another took.
    m_fremdePlaetze.assign(m_baeume.size(), {});
    for (const auto& v : m_verweise)
        if (v.fremdBelegt)
            m_fremdePlaetze[v.baum].Dazu(v.unten, v.oben);
    for (auto& b : m_fremdePlaetze)
        b.Ordne();

    // The verdicts. A root leaf has no parent's keys that show it in place;
    // it is taken unless a tree of a table of the same columns misses a page
    // there that a page of another took (the two were swapped). So is a
    // page of the tree's own out of place.
    std::set<std::uint32_t> gezaehlt;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        Verweis& v = m_verweise[i];
        const Baum& baum = m_baeume[v.baum];
        switch (v.stand) {
        case Stand::Leer:
            v.urteil = Urteil::Luecke;
            continue;
        case Stand::Innen:
            v.urteil = Urteil::Nichts;
            continue;
        default:
            break;
        }
        if (doppelt[i]) {
            v.urteil = Urteil::Luecke;
            continue;
        }
        if (!abgelehnt[i] && zeugnis[i] != 1 && (v.stand == Stand::Wurzel || v.stand == Stand::Aus) &&
            InFremderLuecke(v))
            abgelehnt[i] = true;
        if (!abgelehnt[i]) {
            v.urteil = Urteil::Nehmen;
            continue;
        }
        // A page that belongs nowhere gives its rows as not whole, counted
        // once: where the first of its copies and places shows rows of the
        // table.
        v.urteil = Urteil::Stumm;
        if (baum.aufbau != nullptr && !gezaehlt.contains(m_seiten[v.seite].original) && PasstZu(v.seite, *baum.aufbau)) {
            gezaehlt.insert(m_seiten[v.seite].original);
            v.urteil = Urteil::Zaehlen;
        }
    }
}

int Seitenleser::Zeugnis(const Verweis& v)
{
    const Baum& baum = m_baeume[v.baum];
    if (baum.aufbau == nullptr)
        return 0;
    const Seite& s = m_seiten[v.seite];
    // The tables whose template rows the page's numbers could meet.
    const auto Trifft = [&](const std::string& tabelle) {
        const auto it = m_vorlage.nummern.find(tabelle);
        return it != m_vorlage.nummern.end() && s.zeilen > 0 && it->second.first <= s.groesste &&
               s.kleinste <= it->second.second;
    };
    std::vector<const std::string*> andere;
    for (const auto& [name, index] : m_tabellen) {
        const Baum& b = m_baeume[index];
        if (index != v.baum && b.aufbau != nullptr && Gleichartig(*b.aufbau, *baum.aufbau) && Trifft(name))
            andere.push_back(&name);
    }
    if (!Trifft(baum.name) && andere.empty())
        return 0;
    // Only a row that is the template's in one of the tables tells: the
    // templates of two tables may hold the same row under the same number.
    bool eigen = false;
    bool fremd = false;
    bool verloren = false;
    for (auto& satz : Datensaetze(v.seite, verloren)) {
        if (!satz.ganz || satz.nummer == 0 || !AlsZeile(satz, *baum.aufbau))
            continue;
        const bool hier = m_vorlage.gleich(baum.name, satz);
        bool anderswo = false;
        for (const std::string* name : andere)
            anderswo = anderswo || m_vorlage.gleich(*name, satz);
        eigen = eigen || (hier && !anderswo);
        fremd = fremd || (anderswo && !hier);
    }
    return eigen == fremd ? 0 : eigen ? 1 : 2;
}

bool Seitenleser::AlsZeile(Datensatz& satz, const Aufbau& aufbau)
{
    if (satz.werte.size() != aufbau.size() || !WertePassen(satz.werte, aufbau))
        return false;
    for (std::size_t c = 0; c < aufbau.size(); ++c)
        if (aufbau[c].art == Art::Zeilennummer)
            satz.werte[c] = satz.nummer;
    return true;
}

// A leaf whose numbers reach over its parent's keys on one side: when most
// of them lie within, it is in place and those outside cost only themselves
// (a number that changed, a key of the parent that did); when most lie
// outside, it is a page out of place.
bool Seitenleser::Teil(const Verweis& v)
{
    bool verloren = false;
    std::size_t drin = 0;
    std::size_t alle = 0;
    for (const auto& satz : Datensaetze(v.seite, verloren)) {
        if (satz.nummer == 0 || !satz.ganz)
            continue;
        ++alle;
        if (v.unten < satz.nummer && satz.nummer <= v.oben)
            ++drin;
    }
    return 2 * drin > alle;
}

bool Seitenleser::InFremderLuecke(const Verweis& v) const
{
    const Baum& baum = m_baeume[v.baum];
    if (baum.aufbau == nullptr)
        return false;
    const Seite& s = m_seiten[v.seite];
    if (s.zeilen == 0)
        return false;
    for (std::size_t b = 0; b < m_baeume.size(); ++b) {
        if (b == v.baum || m_baeume[b].aufbau == nullptr || !Gleichartig(*m_baeume[b].aufbau, *baum.aufbau))
            continue;
        if (!m_fremdePlaetze[b].Leer() && m_fremdePlaetze[b].Enthaelt(s.kleinste, s.groesste))
            return true;
    }
    return false;
}

bool Seitenleser::PasstZu(std::uint32_t seite, const Aufbau& aufbau)
{
    bool verloren = false;
    for (const auto& satz : Datensaetze(seite, verloren)) {
        if (satz.ganz && satz.werte.size() == aufbau.size() && WertePassen(satz.werte, aufbau))
            return true;
    }
    return false;
}

bool Seitenleser::LiesUeberlauf(std::uint32_t erste, std::uint64_t rest, std::string& inhalt)
{
    std::uint32_t nr = erste;
    while (rest > 0) {
        // Reached from this record alone, and no copy of another page.
        if (nr == 0 || nr > m_seitenzahl || m_seiten[nr].erreicht != 1 || m_seiten[nr].fremd ||
            m_seiten[nr].kopie)
            return false;
        const std::string_view p = LiesSeite(nr, m_ueberlaufpuffer);
        const auto teil = static_cast<std::size_t>(std::min<std::uint64_t>(rest, m_nutzbar - 4));
        if (p.size() < 4 + teil)
            return false;
        inhalt.append(p.substr(4, teil));
        rest -= teil;
        nr = Vier(p, 0);
    }
    // The chain ends where the record does.
    return nr == 0;
}

std::vector<Seitenleser::Datensatz> Seitenleser::Datensaetze(std::uint32_t nr, bool& verloren)
{
    std::vector<Datensatz> saetze;
    const std::string_view p = LiesSeite(nr, m_puffer);
    const std::size_t kopf = nr == 1 ? 100 : 0;
    if (p.size() < kopf + 8 || Byte(p, kopf) != Tabellenblatt) {
        verloren = true;
        return saetze;
    }
    const std::size_t zeiger = kopf + 8;
    const std::size_t zellen = Zwei(p, kopf + 3);
    if (zeiger + 2 * zellen > m_nutzbar) {
        verloren = true;
        return saetze;
    }
    const std::string_view nutzbar = p.substr(0, std::min(p.size(), m_nutzbar));
    std::vector<long long> nummern;
    std::vector<std::size_t> gezaehlt; // the records that take part in the order
    for (std::size_t z = 0; z < zellen; ++z) {
        const std::size_t pos = zeiger + 2 * z;
        if (pos + 2 > p.size()) {
            // The list of cells was cut: the cells it no longer names are lost.
            verloren = true;
            break;
        }
        const std::size_t stelle = Zwei(p, pos);
        Zelle zelle;
        if (stelle < zeiger + 2 * zellen || stelle >= m_nutzbar || !LiesZelle(p, stelle, true, zelle)) {
            verloren = true;
            continue;
        }
        Datensatz satz;
        satz.nummer = zelle.nummer;
        std::string inhalt;
        bool ganz = zelle.moeglich;
        if (ganz) {
            const std::size_t da = zelle.inhalt < nutzbar.size() ? nutzbar.size() - zelle.inhalt : 0;
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(zelle.lokal, da));
            inhalt.assign(nutzbar.substr(std::min(zelle.inhalt, nutzbar.size()), n));
            ganz = n == zelle.lokal;
            // The rest lies on a chain of overflow pages behind the cell.
            if (ganz && zelle.lokal < zelle.groesse)
                ganz = LiesUeberlauf(zelle.ueberlauf, zelle.groesse - zelle.lokal, inhalt);
        }
        if (!Dekodiere(inhalt, zelle.groesse, satz.werte))
            ganz = false;
        satz.ganz = ganz;
        if (satz.nummer != 0) {
            nummern.push_back(satz.nummer);
            gezaehlt.push_back(saetze.size());
        }
        saetze.push_back(std::move(satz));
    }
    const auto drin = Steigend(nummern);
    for (std::size_t k = 0; k < gezaehlt.size(); ++k)
        if (!drin[k])
            saetze[gezaehlt[k]].ganz = false;
    return saetze;
}

bool Seitenleser::HatTabelle(const std::string& tabelle) const
{
    return m_tabellen.contains(tabelle);
}

bool Seitenleser::Lies(const std::string& tabelle, const std::function<void(Datensatz&)>& nimm)
{
    const auto baumIt = m_tabellen.find(tabelle);
    const auto aufbauIt = m_aufbauten.find(tabelle);
    if (baumIt == m_tabellen.end() || aufbauIt == m_aufbauten.end())
        return true;
    const Baum& baum = m_baeume[baumIt->second];
    const Aufbau& aufbau = aufbauIt->second;
    bool verloren = false;
    for (std::size_t i = baum.ersterVerweis; i < baum.letzterVerweis; ++i) {
        const Verweis v = m_verweise[i];
        Melde(++m_erledigt);
        if (v.urteil == Urteil::Nichts)
            continue;
        if (v.urteil != Urteil::Nehmen && v.urteil != Urteil::Zaehlen) {
            verloren = true;
            continue;
        }
        auto saetze = Datensaetze(v.seite, verloren);
        // A record of another kind than its column in a page of the table's
        // records is a row of it with a damaged value; a page of records
        // that none fits holds no rows of the table.
        std::vector<char> passt(saetze.size(), 0);
        bool seitePasst = false;
        for (std::size_t k = 0; k < saetze.size(); ++k) {
            const Datensatz& satz = saetze[k];
            if (satz.werte.size() > aufbau.size() || (satz.ganz && satz.werte.size() != aufbau.size()))
                continue;
            const bool alle = WertePassen(satz.werte, aufbau);
            passt[k] = alle ? 2 : 1;
            seitePasst = seitePasst || (alle && satz.ganz);
        }
        if (v.urteil == Urteil::Zaehlen || v.stand == Stand::Teil || !seitePasst)
            verloren = true;
        for (std::size_t k = 0; k < saetze.size(); ++k) {
            Datensatz& satz = saetze[k];
            if (satz.nummer == 0 || passt[k] == 0 || (passt[k] == 1 && !seitePasst)) {
                verloren = true;
                continue;
            }
            for (std::size_t c = 0; c < satz.werte.size(); ++c) {
                if (aufbau[c].art == Art::Zeilennummer) {
                    if (!std::holds_alternative<std::monostate>(satz.werte[c]))
                        satz.ganz = false;
                    satz.werte[c] = satz.nummer;
                } else if (!PasstArt(satz.werte[c], aufbau[c])) {
                    satz.werte[c] = SqlValue{};
                    satz.ganz = false;
                }
            }
            satz.werte.resize(aufbau.size());
            if (v.urteil == Urteil::Zaehlen) {
                satz.ganz = false;
                satz.amPlatz = false;
            }
            if (v.stand == Stand::Teil && !(v.unten < satz.nummer && satz.nummer <= v.oben))
                satz.ganz = false;
            if (!satz.ganz)
                verloren = true;
            nimm(satz);
        }
    }
    return verloren;
}

} // namespace zeva
