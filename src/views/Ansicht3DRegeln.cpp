/*
 * Computes the parts of the 3D view's logic that need no OpenGL. These are the extra geometry
 * drawn for older documents (zone tops and attic floor, at heights derived from the house's storey
 * figures), the scene framing from plan width and house height, and the choice of the nearest
 * surface from a selection buffer. They also cover mapping a picked plane ID to an action or popup
 * and matching typed keys against a fixed table of sequences. Only Tastenfolgen keeps state
 * between calls; the free functions read their arguments and return values.
 */
#include "views/Ansicht3DRegeln.h"

#include "model/Dokumentversion.h"
#include "model/GeometrieToleranzen.h"
#include "model/Haus.h"
#include "model/PlaneID.h"

#include <cmath>
#include <limits>

namespace zeva::ansicht3d {

namespace {

// The house's storeys above its basement: the eaves without the knee wall.
double Geschosshoehe(const Haus& h)
{
    // Example: 2 storeys of 2.75 over a basement of 2.5 give 8.0.
    return h.Stockwerkszahl * h.Stockwerkshoehe + h.Kellerhoehe;
}

} // namespace

bool ZonendeckenUnterDach(const Haus& h)
{
    // True only for a document whose planes predate ceilings, with a pitched roof that is not
    // heated.
    return dokumentversion::FlaechenOhneDecken(h.Flaechenversion) && h.Steildach != 0 && h.DachBeheizt == 0;
}

double HoeheZonendeckeUnterDach(const Haus& h)
{
    return Geschosshoehe(h);
}

std::vector<Punkt3D> Dachboden(const Haus& h)
{
    std::vector<Punkt3D> punkte;
    // Nothing is drawn when the document has ceiling planes, the roof is not pitched or not
    // heated, or the attic height equals knee wall plus roof height.
    if (!dokumentversion::FlaechenOhneDecken(h.Flaechenversion) || h.Steildach == 0 || h.DachBeheizt == 0 ||
        h.Drempelhoehe + h.Dachhoehe == h.Dachgeschosshoehe)
        return punkte;
    const double traufe = Geschosshoehe(h) + h.Drempelhoehe;
    const double dachboden = Geschosshoehe(h) + h.Dachgeschosshoehe;
    for (const Plane& p : h.m_aPlane) {
        const int art = ArtAusID(p.ID);
        if (art != flaechenart::DachGeometrie && art != flaechenart::DachSenkrecht)
            continue;
        const double steigung = p.lo.y - p.lu.y;
        // Only planes whose lower point lies at the eaves within Punkt3DGleich and that rise by
        // more than Horizontal are cut; a flat edge would make the division below blow up.
        if (std::fabs(p.lu.y - traufe) > toleranz::Punkt3DGleich || std::fabs(steigung) <= toleranz::Horizontal)
            continue;
        // Linear parameter along lu to lo: eaves at 6.0, edge rising by 3.0, attic height 7.5
        // gives t = 0.5, the middle of the edge.
        const double t = (dachboden - p.lu.y) / steigung;
        punkte.push_back(p.lu + (p.lo - p.lu) * t);
        if (punkte.size() == MaxDachbodenpunkte)
            break;
    }
    return punkte;
}

Rahmung BerechneRahmung(double realAreaWidth, double haushoehe)
{
    Rahmung r;
    r.mitteX = realAreaWidth / 2;
    r.mitteY = haushoehe / 2;
    // Example: width 20 and height 8: half the width, 10, is not below 8, so d0 = 200 and fern =
    // 1000.
    r.d0 = realAreaWidth / 2 < haushoehe ? 10 * haushoehe : 10 * realAreaWidth;
    r.fern = 5 * r.d0;
    return r;
}

int NaechsteFlaeche(std::span<const std::uint32_t> puffer, int treffer)
{
    // A first record with no names ends the search at once, even if later records hold hits.
    if (treffer <= 0 || puffer.empty() || puffer[0] == 0)
        return -1;
    constexpr std::uint32_t leer = std::numeric_limits<std::uint32_t>::max();
    std::array<std::uint32_t, 10> tiefe;
    std::array<std::int64_t, 10> name;
    tiefe.fill(leer);
    name.fill(-1);
    std::size_t i = 0;
    for (int t = 0; t < treffer; ++t) {
        // Each record needs its name count and two depths; a truncated tail stops the scan.
        if (i + 3 > puffer.size())
            break;
        const std::uint32_t namen = puffer[i];
        const std::uint32_t zmin = puffer[i + 1];
        // A record without names, or whose names run past the buffer, is stepped over by its
        // declared length; in the overrun case the next check then ends the loop.
        if (namen == 0 || i + 3 + namen > puffer.size()) {
            i += 3 + namen;
            continue;
        }
        // The top of the name stack is the drawn piece's name.
        const std::uint32_t n = puffer[i + 2 + namen];
        i += 3 + namen;
        std::size_t slot = 0;
        // Finds the first slot deeper than zmin, so a hit of equal depth goes after the earlier
        // one.
        while (slot < tiefe.size() && !(tiefe[slot] > zmin))
            ++slot;
        // A hit no nearer than all ten ranked ones, or a name below the surface range, is dropped
        // without shifting anything.
        if (slot == tiefe.size() || n < KleinsterFlaechenname)
            continue;
        // Moves the entries from slot onward down by one; the tenth falls off.
        for (std::size_t k = tiefe.size() - 1; k > slot; --k) {
            tiefe[k] = tiefe[k - 1];
            name[k] = name[k - 1];
        }
        tiefe[slot] = zmin;
        name[slot] = n;
    }
    // A name still at -1 means no surface was ranked; a name beyond int cannot be returned either.
    if (name[0] < 0 || name[0] > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(name[0]);
}

namespace {
Popup PopupMit(bool flaeche)
{
    // Editing is always enabled; placing a dormer only on a roof face, and editing or deleting one
    // only on a dormer face.
    return {Popupeintrag{BefehlFlaecheEditieren, "Fläche editieren", true},
            Popupeintrag{BefehlGaubePlazieren, "Gaube plazieren", flaeche},
            Popupeintrag{BefehlGaubeBearbeiten, "Gaube bearbeiten", !flaeche},
            Popupeintrag{BefehlGaubeLoeschen, "Gaube löschen", !flaeche}};
}
} // namespace

Auswahl Verteile(int id)
{
    Auswahl a;
    a.id = id;
    // A negative id is a pick of nothing: Aktion::Nichts with the id kept.
    if (id < 0)
        return a;
    using namespace flaechenart;
    switch (ArtAusID(id)) {
    case KellerBoden:
    case Bodenplatte: a.aktion = Aktion::Boden; break;
    case KellerWand:
    case Geschosswand:
    case Drempel:
    case Giebelwand: a.aktion = Aktion::Wand; break;
    case DeckeUnterDach: a.aktion = Aktion::Decke; break;
    case flaechenart::Flachdach: a.aktion = Aktion::Flachdach; break;
    case flaechenart::Steildach:
        a.aktion = Aktion::Popup;
        a.popup = PopupMit(true);
        break;
    case GaubenDach:
    case GaubenFront:
    case GaubenLinks:
    case GaubenRechts:
    case GaubenDecke:
        a.aktion = Aktion::Popup;
        a.popup = PopupMit(false);
        break;
    default: break;
    }
    return a;
}

Auswahl FlaecheEditieren(int id, int deckenID)
{
    Auswahl a;
    a.id = id;
    if (id < 0)
        return a;
    switch (ArtAusID(id)) {
    case flaechenart::Steildach:
    case flaechenart::GaubenDach: a.aktion = Aktion::Steildach; break;
    case flaechenart::GaubenFront:
    case flaechenart::GaubenLinks:
    case flaechenart::GaubenRechts: a.aktion = Aktion::Wand; break;
    case flaechenart::GaubenDecke:
        // Without an attic ceiling the action stays Nichts and the dormer ceiling's own id is
        // returned.
        if (deckenID >= 0) {
            a.aktion = Aktion::Decke;
            a.id = deckenID;
        }
        break;
    default: break;
    }
    return a;
}

Folge Tastenfolgen::Taste(char buchstabe)
{
    // From the twentieth key on nothing is counted or matched until Leere empties the keys.
    if (m_anzahl >= MaxTasten)
        return Folge::Keine;
    ++m_anzahl;
    // Every key is counted but only letters are stored, so a non-letter makes the count run ahead
    // of the stored text and no sequence can match afterwards.
    if (buchstabe >= 'A' && buchstabe <= 'Z')
        m_tasten += buchstabe;
    static constexpr std::pair<const char*, Folge> folgen[] = {
        {"WUXTOR", Folge::AllesAn},      {"WUXHOLMEN", Folge::Kanten},   {"WUXSEDA", Folge::Nordpfeil},
        {"WUXPIRTEL", Folge::Normalen},  {"WUXFALMO", Folge::Boeden},    {"WUXQUIRE", Folge::Zonendecken},
        {"WUXBRANTIL", Folge::Flaechen}, {"WUXGORVAN", Folge::Keller},   {"WUXMELT", Folge::Dach},
        {"QOVINTA", Folge::GLFehler},    {"ZEPHAK", Folge::Explosion},
    };
    for (const auto& [text, folge] : folgen) {
        const std::string f(text);
        // Both must hold: after five letters that begin a six-letter sequence, the count 5 differs
        // from its length 6 and nothing matches yet.
        if (static_cast<std::size_t>(m_anzahl) == f.size() && m_tasten.starts_with(f)) {
            // Emptying on a match lets the next sequence be typed from scratch.
            Leere();
            return folge;
        }
    }
    return Folge::Keine;
}

void Tastenfolgen::Leere()
{
    m_tasten.clear();
    m_anzahl = 0;
}

} // namespace zeva::ansicht3d
