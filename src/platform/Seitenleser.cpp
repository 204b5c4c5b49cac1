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
// The parent of a tree's root.
constexpr std::uint32_t KeinVerweis = std::numeric_limits<std::uint32_t>::max();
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
    // The head's text that names an SQLite file is not asked for: a flipped
    // bit in it would cost every row, and a file whose first page reads
    // whole as a page of a tree by some page size is one.
    if (erste.size() < 100)
        return;
    const std::string_view kopf(erste);
    std::size_t imKopf = Zwei(kopf, 16);
    if (imKopf == 1)
        imKopf = 65536;
    std::size_t reserviert = Byte(kopf, 20);
    // The head's count of pages is SQLite's only while the number written
    // beside it matches its change counter.
    const std::uint64_t gezaehlt = Vier(kopf, 92) == Vier(kopf, 24) ? Vier(kopf, 28) : 0;
    // The page size of the head only where the first page reads whole by it
    // and the file's length fits it: whole pages, fewer than the head counts
    // (a file cut short) or a stray write behind them. Two changed bytes of
    // the head would otherwise read every page from the wrong place;
    // another size under which all of that holds is the file's.
    const auto LaengePasst = [&](std::size_t seite) {
        if (seite < 512 || seite > 65536 || (seite & (seite - 1)) != 0 || seite < reserviert + 480)
            return false;
        return m_laenge % seite == 0 ||
               (gezaehlt > 0 && (gezaehlt * seite > m_laenge || gezaehlt * seite == m_laenge - m_laenge % seite));
    };
    const auto Passt = [&](std::size_t seite) { return LaengePasst(seite) && Seite1Ganz(seite, reserviert, erste); };
    const auto Seitengroesse = [&] {
        if (Passt(imKopf))
            return imKopf;
        for (std::size_t s = 512; s <= 65536; s *= 2)
            if (Passt(s))
                return s;
        return std::size_t{0};
    };
    std::size_t seite = Seitengroesse();
    // The program's files keep no bytes at a page's end; a changed count of
    // them in the head would read every page short.
    const std::size_t imKopfReserviert = reserviert;
    if (seite == 0 && reserviert != 0) {
        reserviert = 0;
        seite = Seitengroesse();
    }
    // Where no size reads the first page whole (a cell of it damaged), the
    // head's size is taken when the length fits it: the other pages read by
    // it.
    if (seite == 0) {
        reserviert = imKopfReserviert;
        if (!LaengePasst(imKopf))
            return;
        seite = imKopf;
    }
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
    VermissBaum(1, 0, UnbegrenztUnten, Unbegrenzt, 0, KeinVerweis);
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

void Seitenleser::VermissBaum(std::uint32_t nr, std::uint32_t baum, long long unten, long long oben, int tiefe,
                              std::uint32_t eltern)
{
    Verweis verweis;
    verweis.seite = nr;
    verweis.baum = baum;
    verweis.eltern = eltern;
    verweis.unten = unten;
    verweis.oben = oben;
    verweis.tiefe = static_cast<std::uint8_t>(std::min(tiefe, 255));
    const auto index = static_cast<std::uint32_t>(m_verweise.size());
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
    if (p.size() < kopf + 8)
        return;
    const std::uint8_t typ = Byte(p, kopf);
    const bool innen = typ == InnereTabellenseite || typ == InnereIndexseite;
    const bool tabelle = typ == InnereTabellenseite || typ == Tabellenblatt;
    if ((!innen && typ != Tabellenblatt && typ != Indexblatt) || (innen && p.size() < kopf + 12))
        return;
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
                nummern.push_back(static_cast<long long>(schluessel));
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
            VermissUeberlauf(zelle.ueberlauf, zelle.groesse - zelle.lokal, baum, nr);
    }
    if (zellen > 0)
        Pruefsumme(nr, p);
    s.luecken = nummern.size() < zellen || p.size() < m_seite;
    if (tabelle) {
        // A leaf's rows, or an inner page's keys, that stand in rising order.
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
        s.luecken = s.luecken || s.zeilen < nummern.size();
    }
    if (!innen)
        return;
    const std::uint32_t rechts = Vier(p, kopf + 8);
    // An inner page whose children's numbers no page can have lost cells:
    // the keys around them say nothing of where a page belongs.
    for (const auto& [kind, schluessel] : kinder)
        s.luecken = s.luecken || kind == 0 || kind > m_seitenzahl;
    s.luecken = s.luecken || rechts == 0 || rechts > m_seitenzahl;
    // The key of a cell is the highest number in its child's tree: each
    // child holds the numbers above the key before it, up to its own.
    long long vorher = unten;
    for (const auto& [kind, schluessel] : kinder) {
        if (tabelle) {
            VermissBaum(kind, baum, std::max(vorher, unten), std::min(schluessel, oben), tiefe + 1, index);
            vorher = std::max(vorher, schluessel);
        } else {
            VermissBaum(kind, baum, UnbegrenztUnten, Unbegrenzt, tiefe + 1, index);
        }
    }
    if (tabelle)
        VermissBaum(rechts, baum, std::max(vorher, unten), oben, tiefe + 1, index);
    else
        VermissBaum(rechts, baum, UnbegrenztUnten, Unbegrenzt, tiefe + 1, index);
}

void Seitenleser::VermissUeberlauf(std::uint32_t erste, std::uint64_t rest, std::uint32_t baum, std::uint32_t von)
{
    const std::size_t anfang = m_nebenwege.size();
    std::uint32_t nr = erste;
    while (rest > 0 && nr != 0 && nr <= m_seitenzahl) {
        const bool erstes = m_seiten[nr].erreicht == 0;
        Erreiche(nr, Als::Ueberlauf, baum);
        m_nebenwege.push_back({nr, von, baum, Als::Ueberlauf, true});
        if (erstes) {
            Melde(++m_erledigt);
        } else {
            // A chain that another record reaches too (from a copy of its
            // leaf, which may be set aside later): followed on, so that each
            // page of it shows every leaf it is reached from. Pages read
            // twice are bounded by the file's pages; beyond that the page
            // where the chains meet shows they do.
            if (m_nachgelesen >= m_seitenzahl)
                return;
            ++m_nachgelesen;
        }
        const std::string_view p = LiesSeite(nr, m_ueberlaufpuffer);
        if (p.size() < 4)
            break;
        rest -= std::min<std::uint64_t>(rest, m_nutzbar - 4);
        nr = Vier(p, 0);
    }
    // A chain that does not end where its record does is no record's: it
    // may run into another's pages (an overflow page copied over one of
    // it), which are that other's alone.
    if (rest > 0 || nr != 0)
        for (std::size_t k = anfang; k < m_nebenwege.size(); ++k)
            m_nebenwege[k].zaehlt = false;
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
    std::set<std::uint32_t> staemme;
    while (stamm != 0 && stamm <= m_seitenzahl && staemme.insert(stamm).second) {
        // Only a page that reads as a trunk is one: a pointer to it that
        // changed (in the head or in the trunk before) reaches a page of a
        // tree or of a chain, which would read as a list of free pages.
        const std::string_view p = LiesSeite(stamm, m_puffer);
        if (p.size() < 8)
            return;
        const std::uint32_t naechster = Vier(p, 0);
        const std::size_t blaetter = Vier(p, 4);
        if (naechster > m_seitenzahl || blaetter > hoechstens || 8 + 4 * blaetter > p.size())
            return;
        for (std::size_t k = 0; k < blaetter; ++k) {
            const std::uint32_t blatt = Vier(p, 8 + 4 * k);
            if (blatt == 0 || blatt > m_seitenzahl)
                return;
        }
        Erreiche(stamm, Als::Frei, Freiliste);
        m_nebenwege.push_back({stamm, 0, Freiliste, Als::Frei, true});
        for (std::size_t k = 0; k < blaetter; ++k) {
            const std::uint32_t blatt = Vier(p, 8 + 4 * k);
            Erreiche(blatt, Als::Frei, Freiliste);
            m_nebenwege.push_back({blatt, 0, Freiliste, Als::Frei, true});
        }
        stamm = naechster;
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
        VermissBaum(e.wurzel, baum, UnbegrenztUnten, Unbegrenzt, 0, KeinVerweis);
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

// What the rules of the judging learn of each reference while they run.
struct Seitenleser::Lage {
    explicit Lage(std::size_t n)
        : abgelehnt(n, false), beiseite(n, false), kopie(n, false), doppelt(n, false), zaehlt(n, true),
          zeugnis(n, {-1, 0})
    {
    }
    std::vector<bool> abgelehnt; // its page gives no rows here
    std::vector<bool> beiseite;  // the page stands here in another's place: it reaches nothing
    std::vector<bool> kopie;     // set aside as the copy of a page that stands in place elsewhere
    std::vector<bool> doppelt;   // the same tree reaches its page in place elsewhere
    std::vector<bool> zaehlt;    // it reaches its page: it is not set aside, and the page above it is reached
    std::vector<std::pair<int, std::uint32_t>> zeugnis; // asked once: what the template's rows say, and of which tree
};

void Seitenleser::Beurteile()
{
    Lage lage(m_verweise.size());
    BestimmeStand();
    WaehleUnterKopien(lage);
    FolgeDerVorlage(lage);
    ZaehleErreichte(lage);
    LehneMehrdeutigeAb(lage);
    WaehleUnterMehrfachen(lage);
    PruefeAusserhalb(lage);
    SammleFremdePlaetze();
    Urteile(lage);
}

std::size_t Seitenleser::UnterbaumEnde(std::size_t i) const
{
    const Verweis& v = m_verweise[i];
    std::size_t k = i + 1;
    while (k < m_verweise.size() && m_verweise[k].baum == v.baum && m_verweise[k].tiefe > v.tiefe)
        ++k;
    return k;
}

void Seitenleser::LehneUnterbaumAb(Lage& lage, std::size_t i) const
{
    for (std::size_t k = i, ende = UnterbaumEnde(i); k < ende; ++k)
        lage.abgelehnt[k] = true;
}

std::pair<int, std::uint32_t> Seitenleser::ZeugnisFuer(Lage& lage, std::size_t i)
{
    if (lage.zeugnis[i].first < 0)
        lage.zeugnis[i] = m_vorlage.gleich ? Zeugnis(m_verweise[i]) : std::pair<int, std::uint32_t>{0, 0};
    return lage.zeugnis[i];
}

// Where each page stands where each tree reaches it: a table's leaf whose
// numbers lie within the keys its parent allows (Voll), reach over them on
// one side while most lie within (Teil) or mostly lie outside (Aus), a
// tree's root leaf (Wurzel), an inner page (Innen), or no page of a table's
// tree (Leer). A leaf where the template's rows of its table belong that
// does not hold them stands out of its place too.
void Seitenleser::BestimmeStand()
{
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
        if ((v.stand == Stand::Voll || v.stand == Stand::Teil || v.stand == Stand::Wurzel) && !HaeltVorlagenplatz(v))
            v.stand = Stand::Aus;
    }
}

// Whether a page stands where its tree reaches it: a root, a leaf whose
// numbers lie within its parent's keys, an inner page whose keys do.
bool Seitenleser::ImRahmen(const Verweis& v) const
{
    switch (v.stand) {
    case Stand::Wurzel:
    case Stand::Voll:
        return true;
    case Stand::Innen: {
        // Its last child holds the numbers above its last key, so that key
        // lies below the highest its parent allows.
        const Seite& s = m_seiten[v.seite];
        return v.tiefe == 0 || s.zeilen == 0 || (v.unten < s.kleinste && s.groesste < v.oben);
    }
    default:
        return false;
    }
}

// The program never deletes or renumbers the template's rows of a copy: the
// leaf whose place in a table's tree takes numbers of the template's rows
// holds them (a root leaf all of them). One whose rows meet none of those
// numbers is not the page of that place.
bool Seitenleser::HaeltVorlagenplatz(const Verweis& v) const
{
    const Baum& baum = m_baeume[v.baum];
    const auto it = m_vorlage.nummern.find(baum.name);
    if (!baum.tabelle || it == m_vorlage.nummern.end())
        return true;
    const long long von = std::max(it->second.first, v.unten == UnbegrenztUnten ? it->second.first : v.unten + 1);
    const long long bis = std::min(it->second.second, v.oben);
    if (von > bis)
        return true;
    // A page that lost cells may have lost those rows; a parent that lost
    // cells gives no place.
    const Seite& s = m_seiten[v.seite];
    if (s.luecken || (v.eltern != KeinVerweis && m_seiten[m_verweise[v.eltern].seite].luecken))
        return true;
    return s.zeilen > 0 && s.kleinste <= bis && von <= s.groesste;
}

// Whether an inner page's keys agree with the pages below it, as a tree
// SQLite built has them: each child but the last ends at its key, none
// reaches over it or below the key before it. The page's own keys count,
// not the range the pages above it allow (it may stand in another's tree).
bool Seitenleser::Stimmig(std::size_t i)
{
    const Verweis& v = m_verweise[i];
    const std::string_view p = LiesSeite(v.seite, m_puffer);
    const std::size_t kopf = v.seite == 1 ? 100 : 0;
    if (p.size() < kopf + 12 || Byte(p, kopf) != InnereTabellenseite)
        return false;
    const std::size_t zellen = Zwei(p, kopf + 3);
    std::map<std::uint32_t, std::pair<long long, long long>> schluessel; // child: key before, own key
    long long vorher = UnbegrenztUnten;
    for (std::size_t z = 0; z < zellen && kopf + 12 + 2 * z + 2 <= p.size(); ++z) {
        const std::size_t stelle = Zwei(p, kopf + 12 + 2 * z);
        std::size_t k = stelle + 4;
        std::uint64_t wert = 0;
        if (stelle + 4 > p.size() || !Varint(p.substr(0, std::min(p.size(), m_nutzbar)), k, wert))
            return false;
        const auto key = static_cast<long long>(wert);
        schluessel.emplace(Vier(p, stelle), std::pair{vorher, key});
        vorher = key;
    }
    int stimmt = 0;
    for (std::size_t k = i + 1, ende = UnterbaumEnde(i); k < ende; k = UnterbaumEnde(k)) {
        const auto it = schluessel.find(m_verweise[k].seite);
        if (it == schluessel.end())
            continue; // the last child: no key after it
        long long groesste = UnbegrenztUnten;
        for (std::size_t b = k, bEnde = UnterbaumEnde(k); b < bEnde; ++b) {
            const Verweis& blatt = m_verweise[b];
            if (blatt.stand != Stand::Leer && blatt.stand != Stand::Innen && m_seiten[blatt.seite].zeilen > 0)
                groesste = std::max(groesste, m_seiten[blatt.seite].groesste);
        }
        if (groesste == UnbegrenztUnten)
            continue;
        const auto [unten, oben] = it->second;
        if (groesste > oben || groesste <= unten)
            return false;
        stimmt += groesste == oben ? 1 : 0;
    }
    return stimmt > 0;
}

// Of pages of a tree with the same bytes (one copied over another), the one
// that stands in place keeps its rows; the others stand in places whose own
// page is lost, and reach nothing. A page stands in place where its kind is
// its tree's (a table's page in a table's tree, an index's in an index's)
// within the keys its parent allows, and its records fit the table and are
// not, by the template's rows on them, another table's (an inner page by
// the leaves below it). Where several do, the one whose template rows are
// its table's own; where no single one stands in place, none of them shows
// its rows belong.
void Seitenleser::WaehleUnterKopien(Lage& lage)
{
    std::map<std::uint32_t, std::vector<std::size_t>> gruppen;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.seite != 0 && v.seite <= m_seitenzahl && m_seiten[v.seite].kopie)
            gruppen[m_seiten[v.seite].original].push_back(i);
    }
    // What the leaves at and below reference i say: whether one fits the
    // table, one is shown the table's own, one another's.
    struct Blaetter {
        bool passt = false;
        bool eigen = false;
        bool fremd = false;
        bool keine = true;
    };
    const auto BlaetterBei = [&](std::size_t i) {
        Blaetter b;
        const Baum& baum = m_baeume[m_verweise[i].baum];
        for (std::size_t k = i, ende = UnterbaumEnde(i); k < ende; ++k) {
            const Verweis& v = m_verweise[k];
            if (v.stand == Stand::Leer || v.stand == Stand::Innen)
                continue;
            b.keine = false;
            b.passt = b.passt || baum.aufbau == nullptr || PasstZu(v.seite, *baum.aufbau);
            const int zeugnis = ZeugnisFuer(lage, k).first;
            b.eigen = b.eigen || zeugnis == 1;
            b.fremd = b.fremd || zeugnis >= 2;
        }
        return b;
    };
    for (const auto& [original, verweise] : gruppen) {
        std::set<std::uint32_t> seiten;
        for (const std::size_t i : verweise)
            seiten.insert(m_verweise[i].seite);
        // A copy that no tree reaches (over a free page) takes no place.
        if (seiten.size() < 2)
            continue;
        std::set<std::uint32_t> inPlatz;
        std::set<std::uint32_t> eigene;
        for (const std::size_t i : verweise) {
            const Verweis& v = m_verweise[i];
            const std::uint8_t typ = m_seiten[v.seite].typ;
            if (!m_baeume[v.baum].tabelle) {
                if (typ == InnereIndexseite || typ == Indexblatt)
                    inPlatz.insert(v.seite);
                continue;
            }
            if (!ImRahmen(v))
                continue;
            const Blaetter b = BlaetterBei(i);
            if (b.fremd || (!b.keine && !b.passt))
                continue;
            inPlatz.insert(v.seite);
            if (b.eigen)
                eigene.insert(v.seite);
        }
        if (inPlatz.size() > 1 && eigene.size() == 1)
            inPlatz = eigene;
        for (const std::size_t i : verweise) {
            Verweis& v = m_verweise[i];
            if (inPlatz.size() != 1) {
                LehneUnterbaumAb(lage, i);
            } else if (!inPlatz.contains(v.seite)) {
                lage.abgelehnt[i] = lage.beiseite[i] = lage.kopie[i] = true;
                v.fremdBelegt = v.tiefe > 0;
            }
        }
    }
}

// A subtree belongs to one table. A leaf whose template rows show it is
// another table's is that table's; so is an inner page whose keys agree
// with the pages below it as one tree's and whose leaves show another
// table's rows and none of this one's, with all below it. Each stands in a
// place whose own page is lost.
void Seitenleser::FolgeDerVorlage(Lage& lage)
{
    if (!m_vorlage.gleich)
        return;
    std::vector<int> zeugnis(m_verweise.size(), 0);
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (!lage.beiseite[i] && v.stand != Stand::Leer && v.stand != Stand::Innen)
            zeugnis[i] = ZeugnisFuer(lage, i).first;
    }
    for (std::size_t i = 0; i < m_verweise.size();) {
        const std::size_t ende = UnterbaumEnde(i);
        const Verweis& v = m_verweise[i];
        bool eigen = false;
        bool fremd = false;
        for (std::size_t k = i; k < ende; ++k) {
            eigen = eigen || zeugnis[k] == 1;
            fremd = fremd || zeugnis[k] >= 2;
        }
        const bool innen = v.stand == Stand::Innen;
        if (!lage.beiseite[i] && fremd && !eigen && (!innen || Stimmig(i))) {
            // A page another tree reaches as well stays that one's; one
            // reached here alone keeps its overflow pages, so that its rows
            // are counted.
            for (std::size_t k = i; k < ende; ++k) {
                lage.abgelehnt[k] = true;
                const std::uint32_t seite = m_verweise[k].seite;
                lage.beiseite[k] = seite != 0 && seite <= m_seitenzahl && m_seiten[seite].erreicht > 1;
            }
            m_verweise[i].fremdBelegt = v.tiefe > 0;
            i = ende;
        } else {
            i += innen ? 1 : ende - i;
        }
    }
}

// How often each page is reached, and from where, by the references that
// still count: not set aside, below a page that is reached itself. A record's
// overflow pages count as reached from its leaf where the leaf is.
void Seitenleser::ZaehleErreichte(Lage& lage)
{
    std::vector<bool> erreicht(std::size_t{m_seitenzahl} + 1, false);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::size_t i = 0; i < m_verweise.size(); ++i) {
            const Verweis& v = m_verweise[i];
            const bool zaehlt = !lage.beiseite[i] && (v.eltern == KeinVerweis || erreicht[m_verweise[v.eltern].seite]);
            lage.zaehlt[i] = zaehlt;
            if (zaehlt && v.seite != 0 && v.seite <= m_seitenzahl && !erreicht[v.seite]) {
                erreicht[v.seite] = true;
                weiter = true;
            }
        }
    }
    for (auto& s : m_seiten) {
        s.erreicht = 0;
        s.fremd = false;
    }
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (lage.zaehlt[i] && v.seite != 0 && v.seite <= m_seitenzahl)
            Erreiche(v.seite, Als::Baumseite, v.baum);
    }
    for (const auto& n : m_nebenwege)
        if (n.zaehlt && (n.von == 0 || erreicht[n.von]))
            Erreiche(n.seite, n.als, n.baum);
}

// A page reached from two trees, or as another kind of page too, belongs
// nowhere that can be shown; so do the pages below it.
void Seitenleser::LehneMehrdeutigeAb(Lage& lage) const
{
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.stand != Stand::Leer && lage.zaehlt[i] && m_seiten[v.seite].fremd)
            LehneUnterbaumAb(lage, i);
    }
}

// A page one tree reaches twice stands where it is in place; the other
// places miss their own page. Where it is in place nowhere, or in more than
// one, it belongs nowhere.
void Seitenleser::WaehleUnterMehrfachen(Lage& lage) const
{
    std::map<std::uint32_t, std::vector<std::size_t>> mehrfach;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.stand != Stand::Leer && lage.zaehlt[i] && !lage.abgelehnt[i] && m_seiten[v.seite].erreicht > 1)
            mehrfach[v.seite].push_back(i);
    }
    for (const auto& [seite, verweise] : mehrfach) {
        std::vector<std::size_t> amPlatz;
        for (const std::size_t i : verweise)
            if (m_verweise[i].stand == Stand::Voll || m_verweise[i].stand == Stand::Wurzel)
                amPlatz.push_back(i);
        for (const std::size_t i : verweise) {
            if (amPlatz.size() == 1 && amPlatz[0] == i)
                continue;
            if (amPlatz.size() == 1)
                lage.doppelt[i] = true;
            else
                lage.abgelehnt[i] = true;
        }
    }
}

// Per tree: the numbers the pages in place may hold. A page out of place
// whose numbers meet none of them is one of the tree's own that lost its
// place (two leaves swapped); one whose numbers do is another's, and the
// place it took misses its own page, which may stand elsewhere. Two such
// pages of one tree whose numbers meet: neither shows which rows are its
// own.
void Seitenleser::PruefeAusserhalb(Lage& lage)
{
    std::vector<Bereiche> amPlatz(m_baeume.size());
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (lage.zaehlt[i] && !lage.abgelehnt[i] && !lage.doppelt[i] && (v.stand == Stand::Voll || v.stand == Stand::Teil))
            amPlatz[v.baum].Dazu(v.unten, v.oben);
    }
    for (auto& b : amPlatz)
        b.Ordne();
    std::vector<std::vector<std::size_t>> ausserhalb(m_baeume.size());
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        Verweis& v = m_verweise[i];
        if (!lage.zaehlt[i] || lage.abgelehnt[i] || lage.doppelt[i] || v.stand != Stand::Aus)
            continue;
        const Seite& s = m_seiten[v.seite];
        if (amPlatz[v.baum].Trifft(s.kleinste, s.groesste)) {
            lage.abgelehnt[i] = true;
            v.fremdBelegt = true;
        } else {
            ausserhalb[v.baum].push_back(i);
        }
    }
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
                lage.abgelehnt[liste[k]] = true;
        }
    }
}

// The places in each tree that a page of another took.
void Seitenleser::SammleFremdePlaetze()
{
    m_fremdePlaetze.assign(m_baeume.size(), {});
    for (const auto& v : m_verweise)
        if (v.fremdBelegt)
            m_fremdePlaetze[v.baum].Dazu(v.unten, v.oben);
    for (auto& b : m_fremdePlaetze)
        b.Ordne();
}

// The verdicts. A root leaf has no parent's keys that show it in place; it
// is taken unless a tree of a table of the same columns misses a page there
// that a page of another took (the two were swapped). So is a page of the
// tree's own out of place. A page that belongs nowhere gives its rows as
// not whole, counted once: where the first of its copies and places shows
// rows of the table. A copy set aside leaves its place empty; what is
// reached only through it, or through a page that gives nothing, is not
// read there.
void Seitenleser::Urteile(Lage& lage)
{
    std::set<std::uint32_t> gezaehlt;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        Verweis& v = m_verweise[i];
        const Baum& baum = m_baeume[v.baum];
        if (v.stand == Stand::Leer || lage.kopie[i] || lage.doppelt[i]) {
            v.urteil = Urteil::Luecke;
            continue;
        }
        if (v.stand == Stand::Innen) {
            v.urteil = Urteil::Nichts;
            continue;
        }
        if (!lage.zaehlt[i] && !lage.beiseite[i]) {
            v.urteil = Urteil::Stumm;
            continue;
        }
        if (!lage.abgelehnt[i] && ZeugnisFuer(lage, i).first != 1 &&
            (v.stand == Stand::Wurzel || v.stand == Stand::Aus) && InFremderLuecke(v))
            lage.abgelehnt[i] = true;
        if (!lage.abgelehnt[i]) {
            v.urteil = Urteil::Nehmen;
            continue;
        }
        v.urteil = Urteil::Stumm;
        if (baum.aufbau != nullptr && !gezaehlt.contains(m_seiten[v.seite].original) && PasstZu(v.seite, *baum.aufbau)) {
            gezaehlt.insert(m_seiten[v.seite].original);
            v.urteil = Urteil::Zaehlen;
        }
    }
}

std::pair<int, std::uint32_t> Seitenleser::Zeugnis(const Verweis& v)
{
    const Baum& baum = m_baeume[v.baum];
    if (baum.aufbau == nullptr)
        return {0, 0};
    const Seite& s = m_seiten[v.seite];
    // The tables whose template rows the page's numbers could meet.
    const auto Trifft = [&](const std::string& tabelle) {
        const auto it = m_vorlage.nummern.find(tabelle);
        return it != m_vorlage.nummern.end() && s.zeilen > 0 && it->second.first <= s.groesste &&
               s.kleinste <= it->second.second;
    };
    std::vector<std::pair<const std::string*, std::uint32_t>> andere;
    for (const auto& [name, index] : m_tabellen) {
        const Baum& b = m_baeume[index];
        if (index != v.baum && b.aufbau != nullptr && Gleichartig(*b.aufbau, *baum.aufbau) && Trifft(name))
            andere.emplace_back(&name, static_cast<std::uint32_t>(index));
    }
    if (!Trifft(baum.name) && andere.empty())
        return {0, 0};
    // Only a row that is the template's in one of the tables tells: the
    // templates of two tables may hold the same row under the same number.
    // Rows under numbers of the template's rows of the tree's table that are
    // not those rows say the page is not the table's: the program never
    // changes them. (One alone may be a row of the table whose value a
    // flipped bit changed.)
    bool eigen = false;
    bool fremd = false;
    int gegen = 0;
    std::uint32_t wessen = 0;
    bool verloren = false;
    for (auto& satz : Datensaetze(v.seite, verloren)) {
        if (!satz.ganz || satz.nummer == 0 || !AlsZeile(satz, *baum.aufbau))
            continue;
        const bool hier = m_vorlage.gleich(baum.name, satz);
        std::uint32_t anderswo = 0;
        for (const auto& [name, index] : andere)
            if (anderswo == 0 && m_vorlage.gleich(*name, satz))
                anderswo = index;
        eigen = eigen || (hier && anderswo == 0);
        // A text with a NUL byte is what zeros written over the page left of
        // a row, not a row of another.
        const bool nullzeichen = std::any_of(satz.werte.begin(), satz.werte.end(), [](const SqlValue& w) {
            const auto* text = std::get_if<std::string>(&w);
            return text != nullptr && text->find('\0') != std::string::npos;
        });
        gegen += !hier && !nullzeichen && m_vorlage.hat && m_vorlage.hat(baum.name, satz.nummer) ? 1 : 0;
        if (anderswo != 0 && !hier) {
            fremd = true;
            wessen = anderswo;
        }
    }
    if (eigen == fremd)
        return {!eigen && gegen > 1 ? 3 : 0, 0};
    return eigen ? std::pair<int, std::uint32_t>{1, 0} : std::pair<int, std::uint32_t>{2, wessen};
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
        // Reached from this record alone. Two records may end in the same
        // bytes (an entry copied with its long text), so equal bytes tell
        // nothing of an overflow page.
        if (nr == 0 || nr > m_seitenzahl || m_seiten[nr].erreicht != 1 || m_seiten[nr].fremd)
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
    // A number out of order costs only its row; one that two records claim
    // leaves both to the rows that refer to it.
    const auto drin = Steigend(nummern);
    std::map<long long, int> anzahl;
    for (const long long n : nummern)
        ++anzahl[n];
    for (std::size_t k = 0; k < gezaehlt.size(); ++k) {
        Datensatz& satz = saetze[gezaehlt[k]];
        if (anzahl[satz.nummer] > 1)
            satz.umstritten = true;
        else if (!drin[k])
            satz.ganz = false;
    }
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
