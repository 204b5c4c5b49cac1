#include "platform/Seitenleser.h"

#include "platform/RegularFile.h"
#include "platform/SeitenleserFormat.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>
#include <tuple>

namespace zeva {

using namespace seitenformat;

namespace {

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
// costs only itself. Of runs as long, the one with most numbers within the
// keys the page's parent allows (above `unten`, up to `oben`): where either of
// two numbers could be the one that changed (the last of a leaf of two rows
// flipped below the first), the place shows which.
std::vector<bool> Steigend(const std::vector<long long>& nummern, long long unten, long long oben)
{
    constexpr std::size_t Keiner = std::numeric_limits<std::size_t>::max();
    std::vector<long long> werte(nummern);
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    // The best run ending at a number of each rank or below (a Fenwick tree
    // of maxima): its length, how many of it lie within the keys, its end.
    struct Lauf {
        std::size_t laenge = 0;
        std::size_t drin = 0;
        std::size_t ende = Keiner;
    };
    const auto Laenger = [](const Lauf& a, const Lauf& b) {
        return a.laenge != b.laenge ? a.laenge > b.laenge : a.drin > b.drin;
    };
    std::vector<Lauf> baum(werte.size() + 1);
    std::vector<std::size_t> vorher(nummern.size(), Keiner);
    Lauf bester;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const auto rang = static_cast<std::size_t>(std::lower_bound(werte.begin(), werte.end(), nummern[i]) - werte.begin());
        Lauf davor; // the best run of numbers below this one
        for (std::size_t k = rang; k > 0; k -= k & (~k + 1))
            if (Laenger(baum[k], davor))
                davor = baum[k];
        const Lauf lauf{davor.laenge + 1, davor.drin + (unten < nummern[i] && nummern[i] <= oben ? 1 : 0), i};
        vorher[i] = davor.ende;
        for (std::size_t k = rang + 1; k < baum.size(); k += k & (~k + 1))
            if (Laenger(lauf, baum[k]))
                baum[k] = lauf;
        // Of runs alike, the later: a number out of order at the end of a
        // page is taken as the one that changed only where the keys say so.
        if (!Laenger(bester, lauf))
            bester = lauf;
    }
    std::vector<bool> drin(nummern.size(), false);
    for (std::size_t i = bester.ende; i != Keiner; i = vorher[i])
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
    // Where the head's count of pages under the head's size gives the
    // file's length, two fields of the head agree with the file: no other
    // size is the file's, though a damaged cell of the first page reads
    // whole only under another (a flipped bit that adds a page's size to a
    // record's).
    const bool kopfStimmt = gezaehlt > 0 && gezaehlt * imKopf == m_laenge && LaengePasst(imKopf);
    const auto Seitengroesse = [&] {
        if (Passt(imKopf))
            return imKopf;
        if (kopfStimmt)
            return std::size_t{0};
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
    FindeVerwaiste();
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
    // The root of a tree the schema names is read by that tree alone, with
    // the pages below it: a pointer of another tree that names it (a
    // flipped child pointer) reaches it, but not its children, which would
    // be read as that other tree's before their own tree comes to them.
    if (tiefe > 0 && m_wurzeln.contains(nr)) {
        Erreiche(nr, Als::Baumseite, baum);
        return;
    }
    VermissSeite(nr, baum, unten, oben, tiefe, index);
}

void Seitenleser::VermissSeite(std::uint32_t nr, std::uint32_t baum, long long unten, long long oben, int tiefe,
                               std::uint32_t index)
{
    const bool erstes = m_seiten[nr].erreicht == 0;
    Erreiche(nr, Als::Baumseite, baum);
    // A page is read as a page of a tree once, however often it is reached:
    // the reading ends in time bounded by the file's size. A chain of
    // overflow pages or the free list that reached it first (a flipped
    // pointer naming it) does not keep it from being read so.
    if (m_seiten[nr].alsBaumGelesen)
        return;
    m_seiten[nr].alsBaumGelesen = true;
    if (erstes)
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
        s.unten = unten;
        s.oben = oben;
        const auto drin = Steigend(nummern, unten, oben);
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

void Seitenleser::FindeVerwaiste()
{
    std::string puffer;
    for (std::uint32_t nr = 2; nr <= m_seitenzahl; ++nr) {
        if (m_seiten[nr].erreicht != 0)
            continue;
        const std::string_view p = LiesSeite(nr, puffer);
        if (p.size() < m_seite || Byte(p, 0) != Tabellenblatt)
            continue;
        // Only a leaf whose every cell reads, in rising order: where its
        // numbers lie tells where it stood.
        const std::size_t zellen = Zwei(p, 3);
        if (zellen == 0 || 8 + 2 * zellen > m_nutzbar)
            continue;
        long long vorher = 0;
        bool ganz = true;
        for (std::size_t z = 0; z < zellen && ganz; ++z) {
            const std::size_t stelle = Zwei(p, 8 + 2 * z);
            Zelle zelle;
            ganz = stelle >= 8 + 2 * zellen && stelle < m_nutzbar && LiesZelle(p, stelle, true, zelle) &&
                   zelle.moeglich && zelle.nummer > vorher;
            if (ganz && z == 0)
                m_seiten[nr].kleinste = zelle.nummer;
            vorher = zelle.nummer;
        }
        if (!ganz)
            continue;
        m_seiten[nr].groesste = vorher;
        m_seiten[nr].zeilen = static_cast<std::uint32_t>(zellen);
        m_verwaiste.push_back(nr);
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
    // A leaf of the schema copied over another names its trees twice, with
    // the same roots: each is one tree, not two that reach every page of it
    // twice.
    std::set<std::tuple<std::uint32_t, std::string, bool>> genannt;
    std::erase_if(eintraege, [&](const Eintrag& e) { return !genannt.emplace(e.wurzel, e.name, e.tabelle).second; });
    // Every tree is surveyed, the indexes' too: a page that one of them
    // reaches as well is reached twice.
    for (const auto& e : eintraege)
        m_wurzeln.insert(e.wurzel);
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

bool Seitenleser::AlsZeile(Datensatz& satz, const Aufbau& aufbau)
{
    if (satz.werte.size() != aufbau.size() || !WertePassen(satz.werte, aufbau))
        return false;
    for (std::size_t c = 0; c < aufbau.size(); ++c)
        if (aufbau[c].art == Art::Zeilennummer)
            satz.werte[c] = satz.nummer;
    return true;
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

bool Seitenleser::AllePassen(std::uint32_t seite, const Aufbau& aufbau)
{
    bool verloren = false;
    bool eine = false;
    for (const auto& satz : Datensaetze(seite, verloren)) {
        if (satz.nummer == 0 || satz.werte.size() > aufbau.size() || (satz.ganz && satz.werte.size() != aufbau.size()) ||
            !WertePassen(satz.werte, aufbau))
            return false;
        eine = true;
    }
    return eine && !verloren;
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
    const auto drin = Steigend(nummern, m_seiten[nr].unten, m_seiten[nr].oben);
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

bool Seitenleser::HatKopiertesBlatt(const std::string& tabelle) const
{
    const auto baumIt = m_tabellen.find(tabelle);
    if (baumIt == m_tabellen.end())
        return false;
    const Baum& baum = m_baeume[baumIt->second];
    for (std::size_t i = baum.ersterVerweis; i < baum.letzterVerweis; ++i) {
        const std::uint32_t nr = m_verweise[i].seite;
        if (nr != 0 && nr <= m_seitenzahl && m_seiten[nr].typ == Tabellenblatt && m_seiten[nr].kopie)
            return true;
    }
    return false;
}

bool Seitenleser::Lies(const std::string& tabelle, const std::function<void(Datensatz&)>& nimm, bool* teileVerloren)
{
    const auto baumIt = m_tabellen.find(tabelle);
    const auto aufbauIt = m_aufbauten.find(tabelle);
    if (baumIt == m_tabellen.end() || aufbauIt == m_aufbauten.end()) {
        if (teileVerloren != nullptr)
            *teileVerloren = true;
        return true;
    }
    const Baum& baum = m_baeume[baumIt->second];
    const Aufbau& aufbau = aufbauIt->second;
    bool verloren = false;   // a page, a cell or a record not handed out
    bool nichtGanz = false;  // a row handed out not whole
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
            if (m_fremdeSchichten.contains({m_seiten[v.seite].original, satz.nummer}))
                satz.amPlatz = false;
            if (!satz.ganz)
                nichtGanz = true;
            nimm(satz);
        }
    }
    if (teileVerloren != nullptr)
        *teileVerloren = verloren;
    return verloren || nichtGanz;
}

} // namespace zeva
