// The judging of the pages a survey of a damaged file found (Seitenleser),
// rule by rule: where each page stands in each tree that reaches it, and
// whether it gives its rows there.
#include "platform/Seitenleser.h"

#include "platform/Datenbankbeziehungen.h"
#include "platform/SeitenleserFormat.h"

#include <algorithm>
#include <map>
#include <set>

namespace zeva {

using namespace seitenformat;

namespace {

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

// The layers of one build-up counted by their places, as the rule of a
// whole build-up asks for them: how many, how many different places, the
// least and the greatest, and how many stand without a place.
class Platzzaehlung {
public:
    void Nimm(const SqlValue& platz)
    {
        ++m_zaehlung.anzahl;
        if (const auto* p = std::get_if<long long>(&platz)) {
            m_zaehlung.kleinster = m_verschieden.empty() ? *p : std::min(m_zaehlung.kleinster, *p);
            m_zaehlung.groesster = m_verschieden.empty() ? *p : std::max(m_zaehlung.groesster, *p);
            m_verschieden.insert(*p);
        } else {
            ++m_zaehlung.ohneZahl;
        }
    }

    Schichtzaehlung Ergebnis() const
    {
        Schichtzaehlung z = m_zaehlung;
        z.plaetze = static_cast<long long>(m_verschieden.size());
        return z;
    }

private:
    Schichtzaehlung m_zaehlung;
    std::set<long long> m_verschieden;
};


} // namespace

// What the rules of the judging learn of each reference while they run.
struct Seitenleser::Lage {
    explicit Lage(std::size_t n)
        : abgelehnt(n, false), beiseite(n, false), kopie(n, false), doppelt(n, false), zaehlt(n, true),
          abgehaengt(n, false), zeugnis(n, {-1, 0})
    {
    }
    std::vector<bool> abgelehnt; // its page gives no rows here
    std::vector<bool> beiseite;  // the page stands here in another's place: it reaches nothing
    std::vector<bool> kopie;     // set aside as the copy of a page that stands in place elsewhere
    std::vector<bool> doppelt;   // the same tree reaches its page in place elsewhere
    std::vector<bool> zaehlt;    // it reaches its page: it is not set aside, and the page above it is reached
    std::vector<bool> abgehaengt; // reached only through a page that stands in another's place: no place at all
    std::vector<std::pair<int, std::uint32_t>> zeugnis; // asked once: what the template's rows say, and of which tree
};

void Seitenleser::Beurteile()
{
    Lage lage(m_verweise.size());
    BestimmeStand();
    SetzeVerwaisteEin(lage);
    WaehleUnterKopien(lage);
    FolgeDerVorlage(lage);
    ZaehleErreichte(lage);
    LehneMehrdeutigeAb(lage);
    WaehleUnterMehrfachen(lage);
    PruefeAusserhalb(lage);
    LehneStoerendeSchichtenAb(lage);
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
    for (auto& v : m_verweise)
        v.stand = StandAmPlatz(v);
}

Seitenleser::Stand Seitenleser::StandAmPlatz(const Verweis& v)
{
    if (v.seite == 0 || v.seite > m_seitenzahl || !m_baeume[v.baum].tabelle)
        return Stand::Leer;
    const Seite& s = m_seiten[v.seite];
    Stand stand = Stand::Leer;
    if (s.typ == InnereTabellenseite)
        stand = Stand::Innen;
    else if (s.typ != Tabellenblatt)
        stand = Stand::Leer;
    else if (v.tiefe == 0)
        stand = Stand::Wurzel;
    else if (s.zeilen == 0 || (v.unten < s.kleinste && s.groesste <= v.oben))
        stand = Stand::Voll;
    else if (s.groesste <= v.unten || s.kleinste > v.oben)
        stand = Stand::Aus;
    else
        stand = Teil(v) ? Stand::Teil : Stand::Aus;
    if ((stand == Stand::Voll || stand == Stand::Teil || stand == Stand::Wurzel) && !HaeltVorlagenplatz(v))
        stand = Stand::Aus;
    return stand;
}

// A leaf that nothing reached lost the pointer that named it: a child or
// right-most pointer of its parent flipped onto another page. Where its
// numbers lie wholly within the keys of one place of a table's tree that
// misses its own page there, and of no other such place, and no other such
// leaf fits that place, it is that place's page: where its records fit the
// table, the template's rows on it show it no other table's and are there
// where they belong in that place, and no other page of the tree holds its
// numbers. The page the flipped pointer names instead no longer stands
// there, nor anything reached through it: it keeps its rows where it is in
// place.
void Seitenleser::SetzeVerwaisteEin(Lage& lage)
{
    if (m_verwaiste.empty())
        return;
    // Where each page stands in place: in a table's tree within its
    // parent's keys or as its root, its records fitting the table and the
    // template's rows on it showing it no other table's. A page on the free
    // list stands nowhere: a pointer that names it was flipped.
    const auto AmPlatz = [&](std::size_t i) {
        const Verweis& v = m_verweise[i];
        const Baum& baum = m_baeume[v.baum];
        return (v.stand == Stand::Voll || v.stand == Stand::Teil || v.stand == Stand::Wurzel) &&
               baum.aufbau != nullptr && PasstZu(v.seite, *baum.aufbau) && ZeugnisFuer(lage, i).first <= 1;
    };
    std::map<std::uint32_t, int> plaetzeDerSeite;
    for (std::size_t i = 0; i < m_verweise.size(); ++i)
        if (m_verweise[i].stand != Stand::Leer && m_verweise[i].stand != Stand::Innen && AmPlatz(i))
            ++plaetzeDerSeite[m_verweise[i].seite];
    std::set<std::uint32_t> freie;
    for (const auto& n : m_nebenwege)
        if (n.baum == Freiliste)
            freie.insert(n.seite);
    // A place below an inner page of a table's tree that stands in place
    // with every cell read and is no copy, where no page stands in place
    // that stands in place nowhere else and is not free.
    const auto Offen = [&](std::size_t i) {
        const Verweis& v = m_verweise[i];
        const Baum& baum = m_baeume[v.baum];
        if (!baum.tabelle || baum.aufbau == nullptr || v.tiefe == 0 || v.eltern == KeinVerweis)
            return false;
        const Verweis& eltern = m_verweise[v.eltern];
        // An inner page with the bytes of another (one copied over the
        // other) shows no tree its own: the leaves below the page it took
        // the place of have no place left.
        if (eltern.stand != Stand::Innen || !ImRahmen(eltern) || m_seiten[eltern.seite].luecken ||
            m_seiten[eltern.seite].kopie)
            return false;
        if (v.stand == Stand::Leer || v.stand == Stand::Innen)
            return true;
        return !AmPlatz(i) || plaetzeDerSeite[v.seite] > 1 || freie.contains(v.seite);
    };
    // What is reached through a page in a place that misses its own is
    // no place of that tree: the leaf belongs in the place above.
    std::vector<bool> offen(m_verweise.size(), false);
    std::vector<bool> darunter(m_verweise.size(), false);
    std::vector<std::vector<std::size_t>> plaetze(m_verwaiste.size());
    std::map<std::size_t, int> anwaerter;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.eltern != KeinVerweis)
            darunter[i] = offen[v.eltern] || darunter[v.eltern];
        offen[i] = Offen(i);
        if (!offen[i] || darunter[i])
            continue;
        for (std::size_t o = 0; o < m_verwaiste.size(); ++o) {
            const Seite& s = m_seiten[m_verwaiste[o]];
            if (v.unten < s.kleinste && s.groesste <= v.oben) {
                plaetze[o].push_back(i);
                ++anwaerter[i];
            }
        }
    }
    for (std::size_t o = 0; o < m_verwaiste.size(); ++o) {
        if (plaetze[o].size() != 1 || anwaerter[plaetze[o][0]] != 1)
            continue;
        const std::size_t i = plaetze[o][0];
        const std::uint32_t nr = m_verwaiste[o];
        const Baum& baum = m_baeume[m_verweise[i].baum];
        Verweis probe = m_verweise[i];
        probe.seite = nr;
        m_seiten[nr].unten = probe.unten;
        m_seiten[nr].oben = probe.oben;
        if (!AllePassen(nr, *baum.aufbau) || Zeugnis(probe).first > 1 || !HaeltVorlagenplatz(probe))
            continue;
        const Seite& blatt = m_seiten[nr];
        const std::size_t ende = UnterbaumEnde(i);
        bool frei = true;
        for (std::size_t k = baum.ersterVerweis; k < baum.letzterVerweis && frei; ++k) {
            const Verweis& w = m_verweise[k];
            if ((k >= i && k < ende) || w.stand == Stand::Leer || w.stand == Stand::Innen)
                continue;
            const Seite& s = m_seiten[w.seite];
            frei = s.zeilen == 0 || s.groesste < blatt.kleinste || s.kleinste > blatt.groesste;
        }
        if (!frei)
            continue;
        for (std::size_t k = i + 1; k < ende; ++k) {
            m_verweise[k].seite = 0;
            m_verweise[k].stand = Stand::Leer;
            lage.abgehaengt[k] = true;
        }
        lage.zeugnis[i] = {-1, 0};
        Verweis& v = m_verweise[i];
        v.seite = nr;
        // Read again as a page of its tree, within the keys of its place.
        m_seiten[nr].zeilen = 0;
        VermissSeite(nr, v.baum, v.unten, v.oben, v.tiefe, static_cast<std::uint32_t>(i));
        v.stand = StandAmPlatz(v);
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
// its table's own, else the leaf whose build-ups show it; where no single
// one stands in place, none of them shows its rows belong.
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
        std::set<std::uint32_t> gekannt; // in a tree of a table whose columns are known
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
            if (m_baeume[v.baum].aufbau != nullptr && !b.keine)
                gekannt.insert(v.seite);
        }
        // A page whose records fit the columns of its tree's table stands
        // in place before one in the tree of a table whose columns nothing
        // tells (a table of SQLite's own).
        if (inPlatz.size() > 1 && eigene.size() == 1)
            inPlatz = eigene;
        else if (inPlatz.size() > 1 && eigene.empty() && gekannt.size() == 1)
            inPlatz = gekannt;
        else if (inPlatz.size() > 1 && eigene.empty()) {
            // One of the pages is the source, in its own place; the others
            // are its copies. Its rows are another kind's only where they
            // would be the kind's of a tree that holds a copy.
            std::set<std::uint32_t> baeume;
            for (const std::size_t i : verweise)
                baeume.insert(m_verweise[i].baum);
            std::set<std::uint32_t> gezeigt;
            for (const std::size_t i : verweise)
                if (inPlatz.contains(m_verweise[i].seite) && AufbautenZeigen(lage, i, &baeume))
                    gezeigt.insert(m_verweise[i].seite);
            if (gezeigt.size() == 1)
                inPlatz = gezeigt;
        }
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
        // A leaf below of which the template's rows say nothing may still be
        // shown this table's by the build-ups: then only the leaves that
        // are another's were swapped, not the subtree.
        const auto Gezeigt = [&] {
            for (std::size_t k = i + 1; k < ende; ++k)
                if (zeugnis[k] == 0 && !lage.beiseite[k] && AufbautenZeigen(lage, k))
                    return true;
            return false;
        };
        // A leaf of another's rows that does not end at the key of its
        // place, while that other's tree holds, below an inner page and not
        // ending at its key either, a leaf this table's template rows show
        // its own: two leaves were swapped, not the subtrees. The foreign
        // leaf costs only the place it took.
        const auto BlaetterGetauscht = [&] {
            bool getauscht = false;
            for (std::size_t k = i + 1; k < ende; ++k) {
                if (zeugnis[k] < 2)
                    continue;
                if (zeugnis[k] != 2 || EndetAmSchluessel(m_verweise[k]))
                    return false;
                const Baum& andere = m_baeume[lage.zeugnis[k].second];
                bool gegenstueck = false;
                for (std::size_t g = andere.ersterVerweis; g < andere.letzterVerweis && !gegenstueck; ++g)
                    gegenstueck = zeugnis[g] == 2 && lage.zeugnis[g].second == v.baum && m_verweise[g].tiefe > 0 &&
                                  !EndetAmSchluessel(m_verweise[g]);
                if (!gegenstueck)
                    return false;
                getauscht = true;
            }
            return getauscht;
        };
        if (!lage.beiseite[i] && fremd && !eigen && (!innen || (Stimmig(i) && !Gezeigt() && !BlaetterGetauscht()))) {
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

// Whether a leaf's numbers end at the key of its place: the highest of them
// is its parent's key, or it is its parent's last child (no key after it).
bool Seitenleser::EndetAmSchluessel(const Verweis& v) const
{
    if (v.eltern == KeinVerweis)
        return true;
    const Seite& s = m_seiten[v.seite];
    return v.oben == m_verweise[v.eltern].oben || (s.zeilen > 0 && s.groesste == v.oben);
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
            const bool zaehlt = !lage.beiseite[i] && !lage.abgehaengt[i] &&
                                (v.eltern == KeinVerweis || erreicht[m_verweise[v.eltern].seite]);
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
    // A tree reaches a page only as a page of its kind: a pointer of a
    // table's tree that names an overflow page, or one of an index that
    // names a table's leaf, takes that page from no chain and no tree.
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (!lage.zaehlt[i] || v.seite == 0 || v.seite > m_seitenzahl)
            continue;
        const std::uint8_t typ = m_seiten[v.seite].typ;
        const bool seinerArt = m_baeume[v.baum].tabelle ? typ == InnereTabellenseite || typ == Tabellenblatt
                                                        : typ == InnereIndexseite || typ == Indexblatt;
        if (seinerArt)
            Erreiche(v.seite, Als::Baumseite, v.baum);
    }
    for (const auto& n : m_nebenwege)
        if (n.zaehlt && (n.von == 0 || erreicht[n.von]))
            Erreiche(n.seite, n.als, n.baum);
}

// A page reached from two trees, or as another kind of page too, belongs
// nowhere that can be shown; so do the pages below it. But a leaf that
// stands in its own tree's place, within its parent's keys, with records of
// its table that the template's rows show no other's, keeps its rows
// whatever else points at it (a flipped child or overflow pointer naming
// it): the other places miss their own page.
void Seitenleser::LehneMehrdeutigeAb(Lage& lage)
{
    std::map<std::uint32_t, std::vector<std::size_t>> mehrdeutig;
    for (std::size_t i = 0; i < m_verweise.size(); ++i) {
        const Verweis& v = m_verweise[i];
        if (v.stand != Stand::Leer && lage.zaehlt[i] && m_seiten[v.seite].fremd)
            mehrdeutig[v.seite].push_back(i);
    }
    for (const auto& [seite, verweise] : mehrdeutig) {
        std::vector<std::size_t> amPlatz;
        for (const std::size_t i : verweise) {
            const Verweis& v = m_verweise[i];
            const Baum& baum = m_baeume[v.baum];
            if (v.stand == Stand::Voll && v.tiefe > 0 && !lage.abgelehnt[i] && baum.aufbau != nullptr &&
                PasstZu(v.seite, *baum.aufbau) && ZeugnisFuer(lage, i).first <= 1)
                amPlatz.push_back(i);
        }
        for (const std::size_t i : verweise) {
            if (amPlatz.size() != 1) {
                LehneUnterbaumAb(lage, i);
            } else if (amPlatz[0] != i) {
                lage.doppelt[i] = true;
                m_verweise[i].fremdBelegt = m_verweise[i].tiefe > 0;
            }
        }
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

// A leaf of layers that stands where its numbers fit, whose layers would
// join build-ups of its kind that the layers of the other pages taken make
// whole already, and that makes none whole itself, is no page of that
// table there (a leaf of another kind's layers swapped into the place):
// rows that cannot be shown to belong never cost rows that can. In a sound
// file no build-up whole without a page has layers on it.
void Seitenleser::LehneStoerendeSchichtenAb(Lage& lage)
{
    const auto Genommen = [&](std::size_t i) {
        const Verweis& v = m_verweise[i];
        return lage.zaehlt[i] && !lage.abgelehnt[i] && !lage.doppelt[i] && !lage.kopie[i] &&
               (v.stand == Stand::Voll || v.stand == Stand::Teil || v.stand == Stand::Aus || v.stand == Stand::Wurzel);
    };
    // The whole rows of the pages of a tree that are taken, each with its
    // page (of pages with the same bytes, the first).
    const auto Zeilen = [&](std::size_t index, const std::function<void(std::uint32_t, const Datensatz&)>& nimm) {
        const Baum& baum = m_baeume[index];
        std::set<std::uint32_t> gelesen;
        for (std::size_t k = baum.ersterVerweis; k < baum.letzterVerweis; ++k) {
            const Verweis& v = m_verweise[k];
            if (!Genommen(k) || !gelesen.insert(m_seiten[v.seite].original).second)
                continue;
            bool verloren = false;
            for (auto& satz : Datensaetze(v.seite, verloren)) {
                if (satz.nummer == 0 || !satz.ganz || satz.umstritten || !AlsZeile(satz, *baum.aufbau) ||
                    (v.stand == Stand::Teil && !(v.unten < satz.nummer && satz.nummer <= v.oben)))
                    continue;
                nimm(m_seiten[v.seite].original, satz);
            }
        }
    };
    for (const Bauteil& b : m_vorlage.bauteile) {
        const auto schichtbaum = m_tabellen.find(b.schichten);
        const auto bauteilbaum = m_tabellen.find(b.bauteil);
        if (schichtbaum == m_tabellen.end() || bauteilbaum == m_tabellen.end() ||
            m_baeume[schichtbaum->second].aufbau == nullptr || m_baeume[bauteilbaum->second].aufbau == nullptr)
            continue;
        // The count each build-up names (-1 where two rows name one).
        std::map<long long, long long> anzahl;
        Zeilen(bauteilbaum->second, [&](std::uint32_t, const Datensatz& satz) {
            const auto* n = b.anzahl < satz.werte.size() ? std::get_if<long long>(&satz.werte[b.anzahl]) : nullptr;
            const auto [it, neu] = anzahl.try_emplace(satz.nummer, n != nullptr ? *n : -1);
            if (!neu)
                it->second = -1;
        });
        // Per build-up its layers' places, each with its page and its number.
        struct Schicht {
            std::uint32_t seite;
            SqlValue platz;
            long long nummer;
        };
        std::map<long long, std::vector<Schicht>> schichten;
        std::map<std::uint32_t, std::set<long long>> aufSeite;
        Zeilen(schichtbaum->second, [&](std::uint32_t seite, const Datensatz& satz) {
            const auto* n = b.verweis < satz.werte.size() ? std::get_if<long long>(&satz.werte[b.verweis]) : nullptr;
            if (n == nullptr)
                return;
            schichten[*n].push_back({seite, b.platz < satz.werte.size() ? satz.werte[b.platz] : SqlValue{}, satz.nummer});
            aufSeite[seite].insert(*n);
        });
        // Whether build-up n is whole by the layers of the pages taken, with
        // or without those of page `seite`.
        const auto Ganz = [&](long long n, std::uint32_t seite, bool mit) {
            const auto it = anzahl.find(n);
            if (it == anzahl.end() || it->second <= 0)
                return false;
            Platzzaehlung zaehlung;
            for (const auto& [wo, platz, nummer] : schichten[n])
                if (mit || wo != seite)
                    zaehlung.Nimm(platz);
            return AufbauGanz(zaehlung.Ergebnis(), SqlValue{it->second}, true);
        };
        const Baum& baum = m_baeume[schichtbaum->second];
        for (std::size_t i = baum.ersterVerweis; i < baum.letzterVerweis; ++i) {
            const Verweis& v = m_verweise[i];
            if (!Genommen(i) || v.stand == Stand::Wurzel)
                continue;
            const std::uint32_t seite = m_seiten[v.seite].original;
            const auto it = aufSeite.find(seite);
            if (it == aufSeite.end())
                continue;
            bool stoert = false;
            bool zeigt = false;
            for (const long long n : it->second) {
                stoert = stoert || Ganz(n, seite, false);
                zeigt = zeigt || Ganz(n, seite, true);
            }
            if (stoert && !zeigt) {
                lage.abgelehnt[i] = true;
                continue;
            }
            // A leaf that shows build-ups of its kind keeps its rows, but a
            // layer on it whose build-up the layers on the other pages make
            // whole already strayed there (its number of the build-up
            // flipped): it joins none.
            for (const long long n : it->second) {
                if (!Ganz(n, seite, false))
                    continue;
                for (const auto& schicht : schichten[n])
                    if (schicht.seite == seite)
                        m_fremdeSchichten.emplace(seite, schicht.nummer);
            }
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
        if (lage.abgehaengt[i]) {
            v.urteil = Urteil::Nichts;
            continue;
        }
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

// The build-ups tell where a leaf belongs that its place and the template's
// rows leave open: its rows are the build-ups of its tree's table, each with
// its layers as many as it names at the places 1 to n, or its layers
// complete such build-ups, and the rows would not be those of another table
// of the same columns. Whole rows only: a page that lost one shows nothing.
bool Seitenleser::AufbautenZeigen(Lage& lage, std::size_t i, const std::set<std::uint32_t>* kopienIn)
{
    const Verweis& v = m_verweise[i];
    const Baum& baum = m_baeume[v.baum];
    if (baum.aufbau == nullptr || (v.stand != Stand::Voll && v.stand != Stand::Teil && v.stand != Stand::Wurzel))
        return false;
    bool verloren = false;
    std::vector<Datensatz> zeilen;
    for (auto& satz : Datensaetze(v.seite, verloren)) {
        if (satz.nummer == 0)
            continue;
        if (satz.umstritten || (satz.ganz && !AlsZeile(satz, *baum.aufbau)))
            return false;
        zeilen.push_back(std::move(satz));
    }
    if (verloren || zeilen.empty())
        return false;
    bool eigen = false;
    for (const auto& b : m_vorlage.bauteile) {
        for (const bool alsSchichten : {false, true}) {
            const std::string& name = alsSchichten ? b.schichten : b.bauteil;
            if (name == baum.name) {
                if (!ZeigtAufbau(lage, b, alsSchichten, zeilen, v.seite, true))
                    return false;
                eigen = true;
                continue;
            }
            const auto andere = m_tabellen.find(name);
            if (andere == m_tabellen.end() || m_baeume[andere->second].aufbau == nullptr ||
                !Gleichartig(*m_baeume[andere->second].aufbau, *baum.aufbau))
                continue;
            // Of a page copied over another, the rows are the source's
            // where they complete its kind's build-ups and not those of
            // the kind whose place the copy took.
            if (kopienIn != nullptr) {
                if (kopienIn->contains(static_cast<std::uint32_t>(andere->second)) &&
                    ZeigtAufbau(lage, b, alsSchichten, zeilen, v.seite, true))
                    return false;
                continue;
            }
            // Layers could be another kind's where they fit its build-ups
            // beside the layers its template's rows show its own: the rest
            // of its layers may stand in the very place this page took.
            if (ZeigtAufbau(lage, b, alsSchichten, zeilen, v.seite, !alsSchichten))
                return false;
        }
    }
    return eigen;
}

bool Seitenleser::ZeigtAufbau(Lage& lage, const Bauteil& b, bool alsSchichten, std::vector<Datensatz>& zeilen,
                              std::uint32_t ohne, bool ganz)
{
    const auto Zahl = [](const std::vector<SqlValue>& werte, std::size_t spalte) -> const long long* {
        return spalte < werte.size() ? std::get_if<long long>(&werte[spalte]) : nullptr;
    };
    // Per build-up: the count it names (0 while unknown, -1 where two rows
    // name one) and the places of its layers.
    std::map<long long, std::pair<long long, std::vector<SqlValue>>> aufbau;
    const auto Schicht = [&](const Datensatz& satz, bool neu) {
        const long long* verweis = Zahl(satz.werte, b.verweis);
        if (verweis == nullptr || *verweis <= 0) {
            return !neu;
        }
        const auto it = neu ? aufbau.try_emplace(*verweis).first : aufbau.find(*verweis);
        if (it != aufbau.end())
            it->second.second.push_back(b.platz < satz.werte.size() ? satz.werte[b.platz] : SqlValue{});
        return true;
    };
    if (alsSchichten) {
        for (const auto& satz : zeilen)
            if (!Schicht(satz, true))
                return false;
        ZeilenAmPlatz(lage, b.bauteil, 0, false, [&](Datensatz& satz) {
            const auto it = aufbau.find(satz.nummer);
            if (it == aufbau.end())
                return;
            const long long* n = Zahl(satz.werte, b.anzahl);
            it->second.first = it->second.first != 0 || n == nullptr ? -1 : *n;
        });
    } else {
        for (const auto& satz : zeilen) {
            const long long* n = Zahl(satz.werte, b.anzahl);
            if (n == nullptr || *n <= 0 || !aufbau.try_emplace(satz.nummer, *n, std::vector<SqlValue>{}).second)
                return false;
        }
    }
    ZeilenAmPlatz(lage, b.schichten, alsSchichten ? ohne : 0, !ganz, [&](Datensatz& satz) { Schicht(satz, false); });
    for (const auto& [nummer, teile] : aufbau) {
        const auto& [anzahl, plaetze] = teile;
        if (anzahl <= 0)
            return false;
        Platzzaehlung zaehlung;
        for (const auto& platz : plaetze)
            zaehlung.Nimm(platz);
        const Schichtzaehlung z = zaehlung.Ergebnis();
        // A layer whose place stands behind a long text on overflow pages
        // that two places reach (a page and its copy) shows no place: it
        // takes one the others leave free.
        const bool offen = z.anzahl <= anzahl && z.plaetze + z.ohneZahl == z.anzahl &&
                           (z.plaetze == 0 || (z.kleinster >= 1 && z.groesster <= anzahl));
        if (ganz ? !AufbauGanz(z, SqlValue{anzahl}, true) && !(offen && z.ohneZahl > 0 && z.anzahl == anzahl)
                 : !offen)
            return false;
    }
    return true;
}

void Seitenleser::ZeilenAmPlatz(Lage& lage, const std::string& tabelle, std::uint32_t ohne, bool nurGezeigte,
                                const std::function<void(Datensatz&)>& nimm)
{
    const auto it = m_tabellen.find(tabelle);
    if (it == m_tabellen.end() || m_baeume[it->second].aufbau == nullptr)
        return;
    const Baum& baum = m_baeume[it->second];
    std::set<std::uint32_t> gelesen;
    for (std::size_t k = baum.ersterVerweis; k < baum.letzterVerweis; ++k) {
        const Verweis& v = m_verweise[k];
        if ((v.stand != Stand::Voll && v.stand != Stand::Teil && v.stand != Stand::Wurzel) ||
            ZeugnisFuer(lage, k).first >= 2 || (nurGezeigte && ZeugnisFuer(lage, k).first != 1))
            continue;
        if ((ohne != 0 && m_seiten[v.seite].original == m_seiten[ohne].original) || !gelesen.insert(v.seite).second)
            continue;
        bool verloren = false;
        for (auto& satz : Datensaetze(v.seite, verloren))
            if (satz.nummer != 0 && (!satz.ganz || AlsZeile(satz, *baum.aufbau)))
                nimm(satz);
    }
}

} // namespace zeva
