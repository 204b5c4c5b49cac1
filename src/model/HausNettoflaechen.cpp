// Values the house derives from the planes of its component records: the net
// area of every opaque component, the envelope area and the short component
// labels.
#include "model/Arbeitszaehler.h"
#include "model/GeometrieToleranzen.h"
#include "model/Haus.h"
#include "model/PlaneID.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zeva {

namespace {

// The records (by index, in array order) that stand on each carrier ID. One
// pass over the array, so the net areas of a large house stay linear.
using Traegerindex = std::unordered_map<std::int32_t, std::vector<std::size_t>>;

template <class A, class Traeger>
Traegerindex IndexNachTraeger(const A& records, Traeger traeger)
{
    Traegerindex index;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ++arbeitszaehler::nettoflaechenSchritte;
        traeger(records[i].m_plane, [&](std::int32_t id) { index[id].push_back(i); });
    }
    return index;
}

const std::vector<std::size_t>& Getragene(const Traegerindex& index, std::int32_t id)
{
    static const std::vector<std::size_t> keine;
    const auto it = index.find(id);
    return it == index.end() ? keine : it->second;
}

// The area a record keeps of its own plane: minus what the other records of
// its array stand on it (carried), minus the windows in it. The carried
// areas are always plane areas, never stored Flaeche values, so the order in
// which the records are done does not matter; they are taken off in array
// order.
template <class A>
double OhneGetragene(const A& records, std::size_t r, const Traegerindex& getragen, const CDFensterArray& fenster,
                     const Traegerindex& fensterIndex)
{
    const Plane& eigene = records[r].m_plane;
    double a = eigene.Flaeche();
    ++arbeitszaehler::nettoflaechenSchritte;
    for (std::size_t i : Getragene(getragen, eigene.ID)) {
        ++arbeitszaehler::nettoflaechenSchritte;
        if (i != r)
            a -= records[i].m_plane.Flaeche();
    }
    for (std::size_t i : Getragene(fensterIndex, eigene.ID)) {
        ++arbeitszaehler::nettoflaechenSchritte;
        a -= fenster[i].m_plane.Flaeche();
    }
    return a;
}

template <class A>
std::vector<double> NettoJeRecord(const A& records, const Traegerindex& getragen, const CDFensterArray& fenster,
                                  const Traegerindex& fensterIndex)
{
    std::vector<double> flaechen(records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
        flaechen[r] = OhneGetragene(records, r, getragen, fenster, fensterIndex);
    return flaechen;
}

template <class A>
void SetzeFlaechen(A& records, const std::vector<double>& flaechen)
{
    assert(flaechen.size() == records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
        records[r].Flaeche = flaechen[r];
}

// printf-style formatting of one int into a label piece.
std::string Stueck(const char* format, int wert)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

// Storey piece: "EG-" for the ground floor, else the storey.
std::string Geschossstueck(int m)
{
    if (m == 0)
        return "EG-";
    return Stueck(m < 10 ? "0%d-" : "%2d-", m);
}

// The top full storey, which a ceiling or a flat roof at the eaves closes
// from above: the ground floor of a one-storey house, an upper storey of a
// taller one.
std::string OberstesGeschoss(int geschosse)
{
    return geschosse <= 1 ? "EG-" : "OG-";
}

// The heights of the zone a plane ID names; the house's own where the house
// has no such zone (a component entered without a plane).
struct Geschosse {
    int zahl;
    double traufe; // height of the eaves: basement, full storeys and knee wall
};
Geschosse GeschosseDerZone(const Haus& haus, int z)
{
    if (z >= 0 && static_cast<std::size_t>(z) < haus.m_aZone.size()) {
        const Zone& zone = haus.m_aZone[static_cast<std::size_t>(z)];
        return {zone.Stockwerkszahl,
                zone.Kellerhoehe + zone.Stockwerkszahl * zone.Stockwerkshoehe + zone.Drempelhoehe};
    }
    return {haus.Stockwerkszahl, haus.Kellerhoehe + haus.Stockwerkszahl * haus.Stockwerkshoehe + haus.Drempelhoehe};
}

// The storey a ceiling closes: one above the eaves of its zone closes the
// heated attic storey (the attic ceiling of a heated roof, a dormer's
// ceiling), one at the eaves the top full storey. `oben` is the height of
// the ceiling in the house, from the plane the house draws for it: a
// record's own plane of a roof part is only a rectangle of its area.
std::string DeckenGeschoss(const Haus& haus, std::optional<double> oben, int z)
{
    const Geschosse g = GeschosseDerZone(haus, z);
    return oben && *oben > g.traufe + toleranz::InEbene ? "DG-" : OberstesGeschoss(g.zahl);
}

// The highest corner of every ceiling plane the house draws, by ID.
std::unordered_map<std::int32_t, double> Deckenhoehen(const CPlaneArray& planes)
{
    std::unordered_map<std::int32_t, double> hoehen;
    for (const Plane& p : planes) {
        const std::int32_t art = p.ArtAusID() / IdArtFaktor;
        if (art != flaechenart::DeckeUnterDach && art != flaechenart::GaubenDecke)
            continue;
        double oben = p.Ecke(0).y;
        for (int k = 1; k < 4; ++k)
            oben = std::max(oben, p.Ecke(k).y);
        hoehen.try_emplace(p.ID, oben);
    }
    return hoehen;
}

// Zone, index and default number piece share their format.
std::string Zweistellig(int wert) { return Stueck(wert < 10 ? "0%1d-" : "%2d-", wert); }
std::string Nummernstueck(int n) { return Stueck(n < 10 ? "0%1d" : "%2d", n); }

// The five groups of a record's plane ID.
struct IDTeile {
    int z, t, n, m, k;
    explicit IDTeile(const Plane& p)
        : z(p.ZoneAusID()), t(p.ArtAusID() / IdArtFaktor), n(p.NummerAusID()), m(p.GeschossAusID()),
          k(p.IndexAusID())
    {
    }
};

} // namespace

void Haus::BerechneNettoflaechen()
{
    SetzeNettoflaechen(ErmittleNettoflaechen());
}

Nettoflaechen Haus::ErmittleNettoflaechen() const
{
    const auto eins = [](const Plane& p, auto&& nimm) { nimm(p.Traeger1ID); };
    const Traegerindex fenster = IndexNachTraeger(m_aFenster, [](const Plane& p, auto&& nimm) { nimm(p.Traeger2ID); });
    Nettoflaechen netto;

    // Walls carry walls by either carrier field (a dormer wall stands on a
    // roof face by Traeger1ID, a gable part on a wall by Traeger2ID).
    const auto beide = [](const Plane& p, auto&& nimm) {
        nimm(p.Traeger1ID);
        if (p.Traeger2ID != p.Traeger1ID)
            nimm(p.Traeger2ID);
    };
    netto.wand = NettoJeRecord(m_aWand, IndexNachTraeger(m_aWand, beide), m_aFenster, fenster);

    netto.steildach = NettoJeRecord(m_aSteildach, IndexNachTraeger(m_aSteildach, eins), m_aFenster, fenster);
    // A dormer takes from its face only the part of its footprint that lies
    // in the face's heated part: the face's plane among the house's planes
    // (the record holds a rectangle of its area), up to its highest corner.
    // Above it the roof bounds no heated room; the dormer's ceiling there
    // joins the attic ceiling below. A face without such a plane loses the
    // whole footprint.
    Traegerindex gauben;
    for (std::size_t i = 0; i < m_aGaube.size(); ++i)
        gauben[m_aGaube[i].Traeger1ID].push_back(i);
    std::unordered_map<std::int32_t, double> beheiztBis;
    if (!gauben.empty())
        for (const Plane& p : m_aPlane) {
            ++arbeitszaehler::nettoflaechenSchritte;
            if (gauben.count(p.ID) != 0)
                beheiztBis[p.ID] = std::max({p.lo.y, p.ro.y, p.ru.y, p.lu.y});
        }
    for (std::size_t r = 0; r < m_aSteildach.size(); ++r) {
        const std::int32_t id = m_aSteildach[r].m_plane.ID;
        const auto oben = beheiztBis.find(id);
        const double bis = oben != beheiztBis.end() ? oben->second : std::numeric_limits<double>::infinity();
        for (std::size_t i : Getragene(gauben, id))
            netto.steildach[r] -= m_aGaube[i].AuflageBis(bis);
    }

    netto.decke = NettoJeRecord(m_aDecke, IndexNachTraeger(m_aDecke, eins), m_aFenster, fenster);
    // A dormer's ceiling belongs to the attic ceiling of the zone its roof
    // face stands in, and only to that one: added to every ceiling it would
    // be counted once per ceiling. Without such a ceiling it is left out.
    std::unordered_map<int, std::size_t> dachbodendecke;
    for (std::size_t i = m_aDecke.size(); i-- > 0;)
        if (m_aDecke[i].m_plane.ArtAusID() == flaechenart::DeckeUnterDach * IdArtFaktor)
            dachbodendecke[m_aDecke[i].m_plane.ZoneAusID()] = i;
    for (const Gaube& g : m_aGaube)
        if (const auto it = dachbodendecke.find(ZoneAusID(g.Traeger1ID)); it != dachbodendecke.end())
            netto.decke[it->second] += g.m_Deckenflaeche.Flaeche();

    netto.flachdach = NettoJeRecord(m_aFlachdach, IndexNachTraeger(m_aFlachdach, eins), m_aFenster, fenster);
    netto.boden = NettoJeRecord(m_aBoden, IndexNachTraeger(m_aBoden, eins), m_aFenster, fenster);
    return netto;
}

void Haus::SetzeNettoflaechen(const Nettoflaechen& flaechen)
{
    SetzeFlaechen(m_aWand, flaechen.wand);
    SetzeFlaechen(m_aSteildach, flaechen.steildach);
    SetzeFlaechen(m_aDecke, flaechen.decke);
    SetzeFlaechen(m_aFlachdach, flaechen.flachdach);
    SetzeFlaechen(m_aBoden, flaechen.boden);
}

double Haus::Luftvolumenfaktor() const
{
    return Nutzungstyp == 0 && Stockwerkszahl <= 2 ? 0.76 : 0.8;
}

double Haus::Bruttovolumen() const
{
    return Volumen / Luftvolumenfaktor();
}

double Haus::Huellflaeche() const
{
    double summe = 0;
    auto addiere = [&summe](const auto& records) {
        for (const auto& r : records)
            summe += r.Flaeche;
    };
    addiere(m_aFenster);
    addiere(m_aWand);
    addiere(m_aDecke);
    addiere(m_aSteildach);
    addiere(m_aFlachdach);
    addiere(m_aBoden);
    return summe;
}

void Haus::ErzeugeBauteilnamen()
{
    const bool mitZone = Zonen > 1;
    auto zonenstueck = [mitZone](int z) { return mitZone ? Zweistellig(z) : std::string(); };

    for (DWand& w : m_aWand) {
        const IDTeile id(w.m_plane);
        std::string s = "Wa-";
        switch (id.t) {
        case flaechenart::KellerWand: s += "KE-"; break;
        case flaechenart::Drempel: s += "DR-"; break;
        case flaechenart::Giebelwand: s += "DG-"; break;
        case flaechenart::GaubenFront:
        case flaechenart::GaubenLinks:
        case flaechenart::GaubenRechts: s += "GB-"; break;
        default: s += Geschossstueck(id.m); break;
        }
        s += zonenstueck(id.z);
        s += Zweistellig(id.k);
        switch (id.t) {
        case flaechenart::GaubenFront: s += Stueck("M%1d", id.n); break;
        case flaechenart::GaubenLinks: s += Stueck("L%1d", id.n); break;
        case flaechenart::GaubenRechts: s += Stueck("R%1d", id.n); break;
        default: s += Nummernstueck(id.n); break;
        }
        w.Kurzname = s;
    }

    for (DBoden& b : m_aBoden) {
        const IDTeile id(b.m_plane);
        b.Kurzname = std::string("Bo-") + (id.t == flaechenart::KellerBoden ? "KE-" : "EG-") + zonenstueck(id.z)
                     + Zweistellig(id.k) + Nummernstueck(id.n);
    }

    const std::unordered_map<std::int32_t, double> deckenhoehen = Deckenhoehen(m_aPlane);
    for (DDecke& d : m_aDecke) {
        const IDTeile id(d.m_plane);
        const auto hoehe = deckenhoehen.find(d.m_plane.ID);
        d.Kurzname = "De-" +
                     DeckenGeschoss(*this, hoehe == deckenhoehen.end() ? std::nullopt : std::optional(hoehe->second),
                                    id.z) +
                     Zweistellig(id.k) + Nummernstueck(id.n);
    }

    for (DSteildach& d : m_aSteildach) {
        const IDTeile id(d.m_plane);
        d.Kurzname = std::string("Sd-") + (id.t == flaechenart::GaubenDach ? "GB-" : "DG-") + Zweistellig(id.k)
                     + Nummernstueck(id.n);
    }

    for (DFlachdach& d : m_aFlachdach) {
        const IDTeile id(d.m_plane);
        d.Kurzname = "Fd-" + OberstesGeschoss(GeschosseDerZone(*this, id.z).zahl) + zonenstueck(id.z) +
                     Zweistellig(id.k) + Nummernstueck(id.n);
    }

    // Windows by the kind of their carrier (kind 50 + the carrier's kind);
    // their IDs carry zone 0, so they get no zone piece.
    constexpr int F = flaechenart::Fenster;
    const auto fensterlabel = [](const IDTeile& id, const std::string& art, const std::string& zone) {
        std::string s;
        switch (id.t) {
        case F + flaechenart::KellerBoden: s = "FB-KE-"; break;
        case F + flaechenart::Bodenplatte: s = "FB-EG-"; break;
        case F + flaechenart::DeckeUnterDach: s = "FD-DG-"; break;
        case F + flaechenart::Drempel: s = "FW-DR-"; break;
        case F + flaechenart::Flachdach: s = "FF-DG-"; break;
        case F + flaechenart::Steildach: s = "FS-DG-"; break;
        case F + flaechenart::GaubenDach: s = "FS-GB-"; break;
        case F + flaechenart::GaubenFront:
        case F + flaechenart::GaubenLinks:
        case F + flaechenart::GaubenRechts: s = "FG-GB-"; break;
        default: s = "FW-" + (art.empty() ? Geschossstueck(id.m) : art); break;
        }
        s += zone;
        s += Zweistellig(id.k);
        switch (id.t) {
        case F + flaechenart::GaubenFront: s += Stueck("M%1d", id.n); break;
        case F + flaechenart::GaubenLinks: s += Stueck("L%1d", id.n); break;
        case F + flaechenart::GaubenRechts: s += Stueck("R%1d", id.n); break;
        case F + flaechenart::GaubenDach: s += Stueck("S%1d", id.n); break;
        default: s += Nummernstueck(id.n); break;
        }
        return s;
    };
    std::vector<std::string> labels;
    labels.reserve(m_aFenster.size());
    std::unordered_map<std::string, int> gleiche;
    for (const DFenster& f : m_aFenster) {
        labels.push_back(fensterlabel(IDTeile(f.m_plane), std::string(), std::string()));
        ++gleiche[labels.back()];
    }
    // A window's ID tells neither a basement or gable wall from a storey
    // wall nor the zone of its carrier, so two windows can come to one
    // label. Where they do, each window not on a storey wall of the first
    // zone names its wall's kind and its zone as the wall labels do; every
    // label that was a window's own stays as it was.
    for (std::size_t i = 0; i < m_aFenster.size(); ++i) {
        DFenster& f = m_aFenster[i];
        if (gleiche[labels[i]] > 1) {
            const IDTeile id(f.m_plane);
            std::string art;
            if (id.t == F + flaechenart::KellerWand)
                art = "KE-";
            else if (id.t == F + flaechenart::Giebelwand)
                art = "DG-";
            const int zone = ZoneAusID(f.m_plane.Traeger1ID);
            labels[i] = fensterlabel(id, art, zone > 0 ? Zweistellig(zone) : std::string());
        }
        f.Kurzname = labels[i];
    }
}

} // namespace zeva
