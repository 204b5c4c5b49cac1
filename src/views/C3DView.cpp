/*
 * Draws the active house's planes as a rotatable, zoomable perspective OpenGL picture from step 15
 * on, and turns right-clicks on a plane into edits of walls, floors, ceilings, roofs and dormers.
 * The whole scene is compiled into one display list; a rebuild is asked for through the house's
 * ListeNeuAufbauen flag, which the first view to paint clears while it flags every other live view
 * for its own rebuild. Letter sequences switch the list's parts, a timer animates the explosion,
 * selection mode finds the plane under the cursor, and the frame buffer can be printed or written
 * as a JPEG.
 */
#include "views/C3DView.h"
#include "views/Ansichtsrahmen.h"

#include "geometry/C3DGenerator.h"
#include "geometry/Gaubeneingabe.h"
#include "model/Haus.h"
#include "model/PlaneID.h"
#include "platform/Meldung.h"
#include "shell/Befehle.h"
#include "shell/CZEVAApp.h"
#include "shell/CZEVADoc.h"
#include "shell/Dateiauswahl.h"
#include "shell/Druckauswahl.h"
#include "shell/Vorschaufabrik.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"
#include "views/Ansicht3DRegeln.h"
#include "views/C2DView.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace zeva {

namespace {

// Holder of the popup chooser that replaces the real context menu when set; null means the QMenu
// is used.
C3DView::Popupwaehler*& AktuellerPopupwaehler()
{
    static C3DView::Popupwaehler* w = nullptr;
    return w;
}
// Holder of the print-device chooser that replaces the print dialog when set; null means the
// dialog is used.
C3DView::Druckwaehler*& AktuellerDruckwaehler()
{
    static C3DView::Druckwaehler* w = nullptr;
    return w;
}
// Every live 3D view: one rebuild request of the house reaches all of them.
std::vector<C3DView*>& Ansichten()
{
    // Each view adds itself on construction and removes itself on destruction, so the list never
    // holds a destroyed view.
    static std::vector<C3DView*> alle;
    return alle;
}

// ----- tessellation of the zone outlines ------------------------------------------

using Ecke = std::array<GLdouble, 3>;

// Vertex data of the tessellated polygons; alive until the list is compiled.
struct Tesselierung {
    // A deque, because push_back leaves earlier elements where they are: GLU keeps pointers to
    // these vertices until the polygon ends.
    std::deque<Ecke> punkte;
    // Set by the error callback; the polygon is tessellated to the end all the same.
    bool fehler = false;
};

extern "C" {
// GLU callbacks: begin, vertex and end pass the tessellated triangles straight into the display
// list being compiled.
static void GLAPIENTRY TessBeginn(GLenum art) { glBegin(art); }
static void GLAPIENTRY TessEcke(void* daten) { glVertex3dv(static_cast<const GLdouble*>(daten)); }
static void GLAPIENTRY TessEnde() { glEnd(); }
// GLU asks for a new vertex where edges cross; it is stored in the polygon data so its pointer
// stays valid after the callback returns.
static void GLAPIENTRY TessVerbinde(GLdouble koord[3], void*[4], GLfloat[4], void** aus, void* daten)
{
    auto* t = static_cast<Tesselierung*>(daten);
    t->punkte.push_back({koord[0], koord[1], koord[2]});
    *aus = t->punkte.back().data();
}
static void GLAPIENTRY TessFehler(GLenum, void* daten) { static_cast<Tesselierung*>(daten)->fehler = true; }
}

// Ambient and diffuse get the same colour; GL_LIGHT0 has zero diffuse and specular, so a face
// shows its colour under ambient light whatever its normal.
void Materialfarbe(double r, double g, double b, GLenum seite = GL_FRONT)
{
    const GLfloat farbe[4] = {static_cast<GLfloat>(r), static_cast<GLfloat>(g), static_cast<GLfloat>(b), 1.0f};
    glMaterialfv(seite, GL_AMBIENT, farbe);
    glMaterialfv(seite, GL_DIFFUSE, farbe);
}

// ----- the parts of the display list -----------------------------------------------

// What every part of the display list shares: the house, its centre (the
// model is mirrored in x and centred), the explosion, the pick names loaded
// so far and the vertices of the tessellated outlines.
struct Listenbau {
    // Holds the house by reference: it must outlive the list build.
    Listenbau(const Haus& h, double mitteX, double mitteY, double explosion)
        : haus(h), cx(mitteX), cy(mitteY), ex(explosion)
    {
    }

    // Emits a vertex with x mirrored about cx and y moved down by cy.
    void Ecke(const Punkt3D& p) const { glVertex3d(cx - p.x, p.y - cy, p.z - cx); }
    // Counts every name loaded, so the selection buffer can be sized from the count when picking.
    void Name(GLuint n)
    {
        glLoadName(n);
        ++namen;
    }
    // Null for an index outside the zone array, so a plane with a stale zone is skipped instead of
    // read out of range.
    const Zone* ZoneVon(int z) const
    {
        return z >= 0 && z < haus.m_aZone.GetSize() ? &haus.m_aZone[static_cast<std::size_t>(z)] : nullptr;
    }
    // Every plane that lies in a zone of the house, last to first.
    template <class F>
    void FuerFlaechen(F&& f) const
    {
        // Only planes whose zone exists reach the callback.
        for (int i = haus.m_aPlane.GetSize() - 1; i >= 0; --i) {
            const Plane& p = haus.m_aPlane[static_cast<std::size_t>(i)];
            if (const Zone* zone = ZoneVon(p.ZoneAusID()))
                f(p, *zone);
        }
    }

    const Haus& haus;
    double cx, cy, ex;
    std::size_t namen = 0;
    Tesselierung tess;
};

// The light and the name stack every list starts with.
void BeginneListe()
{
    // The fourth component of the position is 0: the light is directional, coming from (50, 50,
    // 50).
    const GLfloat umgebung[4] = {0.4f, 0.4f, 0.4f, 0.4f};
    const GLfloat null[4] = {0, 0, 0, 0};
    const GLfloat lage[4] = {50, 50, 50, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, umgebung);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, null);
    glLightfv(GL_LIGHT0, GL_SPECULAR, null);
    glLightfv(GL_LIGHT0, GL_POSITION, lage);
    Materialfarbe(1, 1, 1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // glLoadName replaces the top of the name stack, so one entry must be pushed before any part
    // loads a name.
    glInitNames();
    glPushName(0);
}

// Whether a plane is drawn and in which colour, by its kind: the walls of
// the heated zones, the roofs, dormers and gables only over a heated roof
// space.
struct Flaechenstil {
    bool zeichnen = false;
    double r = 0.95, g = 0.95, b = 0.95;
};

// Example: a pitched-roof plane in a zone with KlimaZone 1 is drawn in (1, 0.5, 0.5) only when
// DachBeheizt is non-zero; with an unheated roof space it is left out of the picture.
Flaechenstil StilDerFlaeche(const Haus& haus, const Plane& p, const Zone& zone)
{
    const bool klima = zone.KlimaZone == 1;
    const bool dach = haus.DachBeheizt != 0 && klima;
    Flaechenstil s;
    switch (ArtAusID(p.ID)) {
    case flaechenart::KellerWand:
        s.zeichnen = haus.KellerBeheizt != 0;
        s.r = s.g = s.b = 0.5;
        break;
    case flaechenart::Geschosswand: s.zeichnen = klima; break;
    // The ceiling under the roof closes the heated zone whether the
    // roof space is heated or not.
    case flaechenart::DeckeUnterDach:
    case flaechenart::GaubenDecke:
        // Both kinds share the grey; a plain ceiling under the roof follows the zone's climate
        // flag, a dormer ceiling the heated roof space.
        s.zeichnen = ArtAusID(p.ID) == flaechenart::DeckeUnterDach ? klima : dach;
        s.r = s.g = s.b = 0.7;
        break;
    case flaechenart::Flachdach:
    case flaechenart::Steildach:
    case flaechenart::GaubenDach:
        s.zeichnen = dach;
        s.r = 1;
        s.g = s.b = 0.5;
        break;
    case flaechenart::Drempel:
    case flaechenart::Giebelwand:
    case flaechenart::GaubenFront:
    case flaechenart::GaubenLinks:
    case flaechenart::GaubenRechts: s.zeichnen = dach; break;
    // Floors and every other kind are not drawn here; floors come from the zone outlines.
    default: break;
    }
    return s;
}

// The mark of a placed window: the plane's middle quarter just in front of it.
void ZeichneFenstermarke(const Listenbau& bau, const Plane& p)
{
    Materialfarbe(0.3, 0.3, 1);
    // The mark sits 0.01 in front of the plane plus the same explosion offset as its plane, so it
    // stays visible as the planes move apart.
    const Plane s = p.Skaliert(0.25);
    const Punkt3D n = s.Normale();
    const Punkt3D v = n * 0.01 + n * bau.ex;
    glBegin(GL_QUADS);
    for (const Punkt3D* q : {&s.lo, &s.lu, &s.ru, &s.ro})
        bau.Ecke(*q + v);
    glEnd();
}

// Planes by kind, last to first, each with its window mark.
void ZeichneFlaechen(Listenbau& bau)
{
    bau.FuerFlaechen([&bau](const Plane& p, const Zone& zone) {
        const Flaechenstil stil = StilDerFlaeche(bau.haus, p, zone);
        if (!stil.zeichnen)
            return;
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        Materialfarbe(stil.r, stil.g, stil.b);
        // The explosion pushes each plane out along its own normal by m_explosion, so a house with
        // ex 1 shows every wall one unit away from its place.
        const Punkt3D versatz = p.Normale() * bau.ex;
        // The pick name is the plane's ID, so a hit in Waehle names the plane directly.
        bau.Name(static_cast<GLuint>(p.ID));
        glBegin(GL_QUADS);
        for (const Punkt3D* q : {&p.lo, &p.ro, &p.ru, &p.lu})
            bau.Ecke(*q + versatz);
        glEnd();
        if (p.FensterAufFlaechePlaziert == 1)
            ZeichneFenstermarke(bau, p);
    });
}

// A polygon of house points, tessellated: an outline may be concave. Its
// points are passed from the last to the first, at most MaxGrundrissPunkte.
void ZeichnePolygon(Listenbau& bau, const std::vector<Punkt3D>& punkte)
{
    // Outlines with fewer than three points give no polygon; longer ones are cut to the
    // generator's maximum.
    const int n = std::min(static_cast<int>(punkte.size()), C3DGenerator::MaxGrundrissPunkte);
    if (n < 3)
        return;
    GLUtesselator* t = gluNewTess();
    if (!t)
        return;
    gluTessCallback(t, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&TessBeginn));
    gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&TessEcke));
    gluTessCallback(t, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&TessEnde));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&TessVerbinde));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&TessFehler));
    // The Tesselierung goes in as polygon data, so the combine and error callbacks reach it.
    gluTessBeginPolygon(t, &bau.tess);
    gluTessBeginContour(t);
    // Each point is stored before it is passed, because GLU keeps the pointer until
    // gluTessEndPolygon.
    for (int k = n - 1; k >= 0; --k) {
        const Punkt3D& q = punkte[static_cast<std::size_t>(k)];
        // The same mapping as Listenbau::Ecke, done here because GLU needs the transformed
        // coordinates in memory.
        bau.tess.punkte.push_back({bau.cx - q.x, q.y - bau.cy, q.z - bau.cx});
        gluTessVertex(t, bau.tess.punkte.back().data(), bau.tess.punkte.back().data());
    }
    gluTessEndContour(t);
    gluTessEndPolygon(t);
    gluDeleteTess(t);
}

// A zone's outline at a height.
void ZeichneUmriss(Listenbau& bau, const Zone& zone, double hoehe)
{
    // Scales outline points from drawing units to the plot's real size; example RealAreaWidth 20
    // and OpenGLWidth 2 give a factor 10. A non-positive OpenGLWidth leaves them unscaled.
    const double massstab = bau.haus.OpenGLWidth > 0 ? bau.haus.RealAreaWidth / bau.haus.OpenGLWidth : 1.0;
    std::vector<Punkt3D> punkte;
    for (const Punkt2D& q : zone.m_a2DGrundrissPunkte)
        punkte.emplace_back(q.x * massstab, hoehe, q.y * massstab);
    ZeichnePolygon(bau, punkte);
}

// Tessellated outlines: zone tops of flat-roof houses, and for the planes of
// an older document the tops under an unheated pitched roof and the attic
// floor, which those planes lack; and the floors.
void ZeichneUmrisse(Listenbau& bau, bool decken, bool boeden)
{
    const Haus& haus = bau.haus;
    // A zone count beyond the array, or below zero, is held to what the array holds.
    const int zonenInGebrauch = std::clamp(haus.Zonen, 0, haus.m_aZone.GetSize());
    const Zone* erste = bau.ZoneVon(0);
    // Without a first zone there is no basement height to measure from, so no outline is drawn.
    if (!erste)
        return;
    if (decken && haus.Steildach == 0) {
        for (int z = 0; z < zonenInGebrauch; ++z) {
            const Zone& zone = haus.m_aZone[static_cast<std::size_t>(z)];
            if (zone.KlimaZone != 1)
                continue;
            // The name joins the zone index and the flat-roof kind by the ID factors, so a pick on
            // a top can tell its zone.
            bau.Name(static_cast<GLuint>(z * IdZoneFaktor + flaechenart::Flachdach * IdArtFaktor));
            Materialfarbe(1, 0.5, 0.5);
            glNormal3d(0, 1, 0);
            ZeichneUmriss(bau, zone,
                          zone.Stockwerkszahl * zone.Stockwerkshoehe + erste->Kellerhoehe + zone.HoeheUeberGrund + bau.ex);
        }
    }
    if (decken && ansicht3d::ZonendeckenUnterDach(haus)) {
        for (int z = 0; z < zonenInGebrauch; ++z) {
            const Zone& zone = haus.m_aZone[static_cast<std::size_t>(z)];
            if (zone.KlimaZone != 1)
                continue;
            bau.Name(ansicht3d::NameDeckeUnterDach);
            Materialfarbe(0.7, 0.7, 0.7);
            glNormal3d(0, 1, 0);
            ZeichneUmriss(bau, zone, ansicht3d::HoeheZonendeckeUnterDach(haus) + bau.ex);
        }
    }
    if (decken) {
        // An empty result means there is no attic floor to draw.
        std::vector<Punkt3D> dachboden = ansicht3d::Dachboden(haus);
        if (!dachboden.empty()) {
            // Lifted by the explosion like the other tops.
            for (Punkt3D& p : dachboden)
                p.y += bau.ex;
            bau.Name(ansicht3d::NameDeckeUnterDach);
            Materialfarbe(0.7, 0.7, 0.7);
            glNormal3d(0, 1, 0);
            ZeichnePolygon(bau, dachboden);
        }
    }
    if (boeden) {
        const bool keller = haus.KellerBeheizt != 0;
        for (int z = 0; z < zonenInGebrauch; ++z) {
            const Zone& zone = haus.m_aZone[static_cast<std::size_t>(z)];
            const int art = keller ? flaechenart::KellerBoden : flaechenart::Bodenplatte;
            // Example: first and zone basement both 2.5, 0 above ground: with a heated basement
            // the floor lies at 0, the basement bottom; otherwise at 2.5, on the basement ceiling.
            const double hoehe = keller ? erste->Kellerhoehe - zone.Kellerhoehe + zone.HoeheUeberGrund
                                        : zone.HoeheUeberGrund + erste->Kellerhoehe;
            bau.Name(static_cast<GLuint>(z * IdZoneFaktor + art * IdArtFaktor));
            // Black on both sides, normal pointing down, and pushed down by the explosion.
            Materialfarbe(0, 0, 0, GL_FRONT_AND_BACK);
            glNormal3d(0, -1, 0);
            ZeichneUmriss(bau, zone, hoehe - bau.ex);
        }
    }
}

// Edges, at 98 % just in front of their planes.
void ZeichneKanten(Listenbau& bau)
{
    // Name 0 for edges, arrow and normals, so they never count as a picked plane.
    bau.Name(0);
    Materialfarbe(0, 0, 0);
    glBegin(GL_LINES);
    // Each plane draws its own four sides, so an edge shared by two planes is drawn twice, each
    // copy offset along its own plane's normal.
    bau.FuerFlaechen([&bau](const Plane& p, const Zone&) {
        const Punkt3D v = p.Normale() * (bau.ex + 0.01);
        const Plane s = p.Skaliert(0.98);
        const std::pair<const Punkt3D*, const Punkt3D*> linien[] = {
            {&s.lu, &s.lo}, {&s.lu, &s.ru}, {&s.lo, &s.ro}, {&s.ru, &s.ro}};
        for (const auto& [a, b] : linien) {
            bau.Ecke(*a + v);
            bau.Ecke(*b + v);
        }
    });
    glEnd();
}

// The north arrow on the ground. Its tip and the "N" beyond it stay inside
// the view at zoom 1 whichever way north lies.
void ZeichneNordpfeil(Listenbau& bau)
{
    bau.Name(0);
    Materialfarbe(0, 0, 1);
    // Degrees to radians.
    constexpr double grad = 0.0174532;
    constexpr double pfeil = 0.5;
    const double W = bau.haus.RealAreaWidth;
    const double A = bau.haus.Ausrichtung;
    // Just below the house's basement height, on the ground the model stands on.
    const double y0 = bau.haus.Kellerhoehe - 0.01;
    // M is the middle of the plot; T lies half a plot width from it in the direction Ausrichtung.
    const Punkt3D M(W / 2, y0, W / 2);
    const Punkt3D T = M + Punkt3D(std::cos(A * grad), 0, std::sin(A * grad)) * (pfeil * W);
    const Punkt3D d = T - M;
    const double laenge = std::sqrt(d.x * d.x + d.z * d.z);
    // The angle of d recovered from its components; the clamp keeps rounding out of acos's domain,
    // and d.z < 0 gives the lower half circle. Example A 90: d is (0, 0, 0.5W), acos(0) gives 90.
    double a = laenge > 0 ? std::acos(std::clamp(d.x / laenge, -1.0, 1.0)) / grad : 0;
    if (d.z < 0)
        a = 360 - a;
    const auto richtung = [](double w) { return Punkt3D(std::cos(w * grad), 0, std::sin(w * grad)); };
    // The factor is 1 + 0.11, so the letter's centre lies 11 % of the arrow's length past the tip:
    // with W 20 the tip is 10 from M and L 11.1.
    const Punkt3D L = M + d * (1 + 0.05 * W * 1.1 / (pfeil * W));
    const double r = 0.05 * W;
    const auto P = [&](double winkel, double faktor) { return L + richtung(a + winkel) * (r * faktor); };
    glBegin(GL_LINES);
    // The shaft, two head strokes of 0.05W at 150 degrees either side, then the "N" as three
    // strokes between four points around L, turned with the arrow.
    const Punkt3D linien[][2] = {{M, T},
                                 {T, T + richtung(a + 150) * (0.05 * W)},
                                 {T, T + richtung(a - 150) * (0.05 * W)},
                                 {P(123, 0.625), P(14, 0.52)},
                                 {P(194, 0.52), P(14, 0.52)},
                                 {P(194, 0.52), P(-47, 0.625)}};
    for (const auto& l : linien) {
        bau.Ecke(l[0]);
        bau.Ecke(l[1]);
    }
    glEnd();
}

// Unit normals from the centroids.
void ZeichneNormalen(Listenbau& bau)
{
    bau.Name(0);
    Materialfarbe(0, 0, 1);
    glBegin(GL_LINES);
    bau.FuerFlaechen([&bau](const Plane& p, const Zone&) {
        // The centroid as the mean of the four corners; the line is one unit long when Normale
        // returns a unit vector.
        const Punkt3D m = (p.lo + p.ro + p.ru + p.lu) * 0.25;
        bau.Ecke(m);
        bau.Ecke(m + p.Normale());
    });
    glEnd();
}

// The program's printer, after the real print dialog.
QPaintDevice* DruckdialogWaehle(QWidget* eltern)
{
    // Null when the dialog is cancelled, which ends the print.
    QPrinter& drucker = Druckauswahl::Drucker();
    if (!Druckauswahl::Frage(drucker, eltern))
        return nullptr;
    return &drucker;
}

// Each action carries its command in its data; a dismissed menu returns 0.
int PopupmenueWaehle(QWidget* ansicht, const QPoint& global, const ansicht3d::Popup& eintraege)
{
    QMenu menue(ansicht);
    for (const ansicht3d::Popupeintrag& e : eintraege) {
        QAction* a = menue.addAction(QString::fromUtf8(e.text));
        a->setData(e.befehl);
        a->setEnabled(e.aktiv);
    }
    QAction* gewaehlt = menue.exec(global);
    return gewaehlt ? gewaehlt->data().toInt() : 0;
}

} // namespace

C3DView::Popupwaehler* C3DView::SetzePopupwaehler(Popupwaehler* waehler)
{
    // Returns the chooser it replaces, so a caller can put it back.
    return std::exchange(AktuellerPopupwaehler(), waehler);
}

C3DView::Druckwaehler* C3DView::SetzeDruckwaehler(Druckwaehler* waehler)
{
    return std::exchange(AktuellerDruckwaehler(), waehler);
}

// The framing is computed before any GL context exists; the list itself waits for the first paint.
C3DView::C3DView(CMainFrame* rahmen, QWidget* eltern, bool vorschau)
    : GLAnsicht(eltern), m_pRahmen(rahmen), m_bVorschau(vorschau)
{
    SetzeId(this, FensterId);
    setWindowTitle(QString::fromUtf8(Fenstertitel));
    setFocusPolicy(Qt::ClickFocus);
    // Each timer tick advances the explosion by one step.
    m_zeitgeber.setInterval(50);
    connect(&m_zeitgeber, &QTimer::timeout, this, &C3DView::Zeitschritt);
    Ansichten().push_back(this);
    Rahme();
}

C3DView::~C3DView()
{
    auto& alle = Ansichten();
    // Leaves the registry first, so a rebuild request from another view never reaches this one.
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
    if (QOpenGLContext* k = context()) {
        // The aboutToBeDestroyed handler captures this, so it must be cut before the view goes.
        disconnect(k, nullptr, this, nullptr);
        if (m_liste) {
            // Display lists can only be deleted with their context current.
            GLAktiv aktiv(*this);
            LoescheListe();
        }
    }
}

CMainFrame* C3DView::Rahmen() const
{
    // Resolves the frame from the stored pointer or, for previews without one, from where the view
    // lies.
    return RahmenDerAnsicht(this, m_pRahmen.data());
}

Haus* C3DView::AktuellesHaus() const
{
    return HausDesRahmens(Rahmen());
}

bool C3DView::DarfZeichnen() const
{
    const Haus* haus = AktuellesHaus();
    // 3D is drawn only from step 15 on; earlier steps get a white picture.
    return haus && haus->Phase >= 15;
}

void C3DView::MarkiereAndereNeu()
{
    // A preview on show must not keep the old picture until something else
    // happens to repaint it.
    for (C3DView* v : Ansichten())
        if (v != this) {
            // Only flags and schedules a paint; each view rebuilds in its own context during its
            // own paint.
            v->m_bNeuaufbau = true;
            v->update();
        }
}

// ----- scene ----------------------------------------------------------------------------

void C3DView::Rahme()
{
    const Haus* haus = AktuellesHaus();
    // Without a house a default plot of 20 by 8 is framed, so a preview still has a sensible eye
    // distance.
    m_rahmung = haus ? ansicht3d::BerechneRahmung(haus->RealAreaWidth, haus->Haushoehe)
                     : ansicht3d::BerechneRahmung(20, 8);
    m_startabstand = m_rahmung.d0;
    // Zoom is kept across reframing: the eye distance is always the start distance times the zoom.
    m_augenabstand = m_startabstand * m_zoom;
}

void C3DView::SetzeDrehung(double x, double y)
{
    m_drehungX = x;
    m_drehungY = y;
    update();
}

void C3DView::SetzeProjektion()
{
    // Device pixels, so the viewport fills high-DPI screens.
    const QSize g = GeraetePixel();
    glViewport(0, 0, g.width(), g.height());
    // A zero height would divide by zero; the width itself is used as the ratio then.
    const double seiten = g.height() == 0 ? g.width() : static_cast<double>(g.width()) / g.height();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A narrow 10 degree field of view from a near plane of 1 to the framing's far distance.
    gluPerspective(10.0, seiten, 1.0, m_rahmung.fern);
    glMatrixMode(GL_MODELVIEW);
}

void C3DView::InitSzene(bool kontextAktiv)
{
    Rahme();
    // A rebuild drops any half-typed letter sequence.
    m_tasten.Leere();
    const Haus* haus = AktuellesHaus();
    m_bSzeneMitFlaechen = haus && !haus->m_aPlane.empty() ? 1 : 0;
    // Without a valid context no GL call can be made; the flag makes paintGL build the list later.
    if (!isValid()) {
        // No context yet: the first paint compiles the list.
        m_bNeuaufbau = true;
        return;
    }
    // From paintGL the context is already current (kontextAktiv true); otherwise the guard makes
    // it current for this scope only.
    std::optional<GLAktiv> aktiv;
    if (!kontextAktiv)
        aktiv.emplace(*this);
    glClearColor(1, 1, 1, 1);
    SetzeProjektion();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // A house without planes keeps no list, so paintGL shows white.
    if (m_bSzeneMitFlaechen)
        Baue3DListe();
    else
        LoescheListe();
    m_bNeuaufbau = false;
}

void C3DView::LoescheListe()
{
    if (m_liste)
        glDeleteLists(m_liste, 1);
    m_liste = 0;
    m_namen = 0;
}

void C3DView::Baue3DListe()
{
    const Haus* haus = AktuellesHaus();
    // The old list goes first, so any early return leaves no list rather than a stale one.
    LoescheListe();
    if (!haus)
        return;
    m_liste = glGenLists(1);
    // glGenLists returns 0 when it fails; the view then draws nothing.
    if (!m_liste)
        return;

    Listenbau bau(*haus, m_rahmung.mitteX, m_rahmung.mitteY, m_explosion);
    glNewList(m_liste, GL_COMPILE);
    BeginneListe();
    if (m_bFlaechen) {
        ZeichneFlaechen(bau);
        ZeichneUmrisse(bau, m_bZonendecken != 0, m_bBoeden != 0);
    }
    if (m_bKanten)
        ZeichneKanten(bau);
    if (m_bNordpfeil)
        ZeichneNordpfeil(bau);
    if (m_bNormalen)
        ZeichneNormalen(bau);
    glEndList();
    // Read by Waehle to size the selection buffer.
    m_namen = bau.namen;
}

void C3DView::ZeichneSzene()
{
    // Shared by paint and picking; it sets no projection, so the caller chooses the normal or the
    // pick matrix.
    if (!m_bSzeneMitFlaechen || !m_liste)
        return;
    glClearColor(1, 1, 1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glLineWidth(1);
    // The model is turned about its own centre and then moved back by the eye distance, so
    // rotation never swings it out of view.
    glPushMatrix();
    glTranslated(0, 0, -m_augenabstand);
    glRotated(m_drehungX, 1, 0, 0);
    glRotated(m_drehungY, 0, 1, 0);
    glCallList(m_liste);
    glPopMatrix();
    glFlush();
}

// ----- GL life cycle and paint ----------------------------------------------------------

void C3DView::initializeGL()
{
    // A new context (first show, or the widget moved to another window):
    // the old list went with the old context.
    m_liste = 0;
    // The rebuild runs in the first paint of the new context.
    m_namen = 0;
    m_bNeuaufbau = true;
    if (QOpenGLContext* k = context())
        connect(k, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
            if (!m_liste)
                return;
            GLAktiv aktiv(*this);
            LoescheListe();
        });
    glClearColor(1, 1, 1, 1);
}

void C3DView::resizeGL(int, int)
{
    SetzeProjektion();
}

void C3DView::paintGL()
{
    Haus* haus = AktuellesHaus();
    if (DarfZeichnen()) {
        // A rebuild is needed on a first paint, a house asking for it, a view flagged by another
        // view, or a lost list.
        if (!m_bSzeneMitFlaechen || haus->ListeNeuAufbauen == 1 || m_bNeuaufbau || !m_liste) {
            // The first view to paint clears the house's request and passes it on to the others,
            // which would not see the flag once it is 0.
            if (haus->ListeNeuAufbauen == 1) {
                haus->ListeNeuAufbauen = 0;
                MarkiereAndereNeu();
            }
            InitSzene(true);
        }
    }
    // Checked again because InitSzene may have found no planes or failed to get a list.
    if (!DarfZeichnen() || !m_bSzeneMitFlaechen || !m_liste) {
        // Nothing to show: a frame buffer has no earlier picture to keep.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PruefeGLFehler();
        return;
    }
    SetzeProjektion();
    ZeichneSzene();
    // With the error display on, the title shows the first pending GL error, or a fixed text when
    // there is none.
    if (m_bGLFehler) {
        const GLenum fehler = glGetError();
        const QString text = fehler == GL_NO_ERROR ? QStringLiteral("OpenGL im grünen Bereich") : GLFehlertext(fehler);
        if (!text.isEmpty())
            setWindowTitle(text);
    } else {
        PruefeGLFehler();
    }
}

// ----- mouse and keys -------------------------------------------------------------------

void C3DView::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton)
        return;
    // Gives keys to this view, so zoom and letter sequences follow the last click.
    setFocus();
    // The start point for the first move.
    m_letzte = ereignis->position().toPoint();
    m_bLinks = true;
}

void C3DView::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        m_bLinks = false;
}

void C3DView::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Exactly the left button, no other button and no key.
    if (ereignis->buttons() != Qt::LeftButton || ereignis->modifiers() != Qt::NoModifier)
        return;
    // m_letzte moves on even when the division dropped a pixel, so a drag of one pixel per event
    // never turns the model; three pixels at once give one degree.
    const QPoint p = ereignis->position().toPoint();
    // A degree for every two pixels of each step, the odd pixel dropped: a
    // hand that trembles by a pixel while it holds the button keeps the
    // model where it stands.
    m_drehungX += (p.y() - m_letzte.y()) / 2;
    m_drehungY += (p.x() - m_letzte.x()) / 2;
    m_letzte = p;
    update();
}

void C3DView::keyPressEvent(QKeyEvent* ereignis)
{
    Haus* haus = AktuellesHaus();
    switch (ereignis->key()) {
    case Qt::Key_PageUp:
        // Zoom is held between 0.5 and 2.0; with a start distance of 100 the eye stays between 50
        // and 200.
        m_zoom -= 0.1;
        if (m_zoom < 0.5)
            m_zoom = 0.5;
        m_augenabstand = m_startabstand * m_zoom;
        update();
        return;
    case Qt::Key_PageDown:
        m_zoom += 0.1;
        if (m_zoom > 2.0)
            m_zoom = 2.0;
        m_augenabstand = m_startabstand * m_zoom;
        update();
        return;
    // Stops an explosion under way and puts the planes back, and drops a half-typed sequence.
    case Qt::Key_Pause:
        if (m_zeitgeber.isActive()) {
            m_zeitgeber.stop();
            m_explosion = 0;
        }
        m_tasten.Leere();
        if (haus)
            haus->ListeNeuAufbauen = 1;
        update();
        return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        // A key held with a letter is no key of its own.
        return;
    default: break;
    }
    // Previews take zoom and pause but no letter sequences.
    if (m_bVorschau)
        return;
    const int taste = ereignis->key();
    // Only A to Z become letters; every other key passes 0 to the sequence.
    const char buchstabe = taste >= Qt::Key_A && taste <= Qt::Key_Z ? static_cast<char>('A' + (taste - Qt::Key_A)) : 0;
    const ansicht3d::Folge folge = m_tasten.Taste(buchstabe);
    if (folge == ansicht3d::Folge::Keine)
        return;
    WendeFolgeAn(folge);
    // Every finished sequence rebuilds the list, as the parts to show may have changed.
    if (haus)
        haus->ListeNeuAufbauen = 1;
    update();
}

void C3DView::WendeFolgeAn(ansicht3d::Folge folge)
{
    using ansicht3d::Folge;
    switch (folge) {
    case Folge::AllesAn:
        // Turns every part on but the normals, and turns the error title off.
        m_bFlaechen = m_bZonendecken = m_bBoeden = m_bNordpfeil = m_bKanten = 1;
        m_bNormalen = 0;
        m_bGLFehler = 0;
        break;
    case Folge::Kanten: m_bKanten = !m_bKanten; break;
    case Folge::Nordpfeil: m_bNordpfeil = !m_bNordpfeil; break;
    case Folge::Normalen: m_bNormalen = !m_bNormalen; break;
    case Folge::Boeden: m_bBoeden = !m_bBoeden; break;
    case Folge::Zonendecken: m_bZonendecken = !m_bZonendecken; break;
    case Folge::Flaechen: m_bFlaechen = !m_bFlaechen; break;
    case Folge::Keller:
        if (Haus* haus = AktuellesHaus()) {
            // A heated basement changes the planes themselves, so they are generated again.
            haus->KellerBeheizt = haus->KellerBeheizt ? 0 : 1;
            Regeneriere3D();
        }
        break;
    case Folge::Dach:
        if (Haus* haus = AktuellesHaus()) {
            haus->DachBeheizt = haus->DachBeheizt ? 0 : 1;
            // The surfaces stay as they are; the project has changed all the
            // same, so the figures follow and closing asks to save.
            if (CMainFrame* rahmen = Rahmen())
                if (CZEVADoc* dok = rahmen->GetActiveDocument())
                    dok->SetModifiedFlag(true);
        }
        break;
    case Folge::GLFehler: m_bGLFehler = !m_bGLFehler; break;
    case Folge::Explosion: m_zeitgeber.start(); break;
    case Folge::Keine: break;
    }
}

void C3DView::Zeitschritt()
{
    // Every 50 ms the explosion grows by 0.1 and falls back to 0 once past 3.0, a cycle of about
    // 31 ticks or a second and a half.
    m_explosion += 0.1;
    if (m_explosion > 3.0)
        m_explosion = 0;
    if (Haus* haus = AktuellesHaus())
        haus->ListeNeuAufbauen = 1;
    update();
}

// ----- picking and dispatch --------------------------------------------------------------

int C3DView::Waehle(const QPoint& pixel)
{
    // -1 when there is no context, no planes or no list to pick from.
    if (!isValid() || !m_bSzeneMitFlaechen || !m_liste)
        return -1;
    GLAktiv aktiv(*this);
    const QSize g = GeraetePixel();
    const double seiten = g.height() == 0 ? g.width() : static_cast<double>(g.width()) / g.height();
    // Four values a hit record, one record for every name in the list at
    // most, and room to spare: an overflow would lose the whole click.
    std::vector<GLuint> puffer(4 * (m_namen + 10));
    // Reads the viewport back so gluPickMatrix works in the same device pixels.
    glViewport(0, 0, g.width(), g.height());
    GLint rahmen[4];
    glGetIntegerv(GL_VIEWPORT, rahmen);
    glSelectBuffer(static_cast<GLsizei>(puffer.size()), puffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_DEPTH_TEST);
    glLoadIdentity();
    const double dpr = devicePixelRatioF();
    // Qt counts y down in logical pixels, GL up in device pixels: with ratio 2 and a 600-pixel
    // viewport, logical y 100 becomes 400. The pick region is 5 by 5 device pixels.
    gluPickMatrix(pixel.x() * dpr, rahmen[3] - pixel.y() * dpr, 5, 5, rahmen);
    gluPerspective(10.0, seiten, 1.0, m_rahmung.fern);
    glMatrixMode(GL_MODELVIEW);
    ZeichneSzene();
    // In selection mode nothing is drawn; the call returns the number of hit records, -1 on
    // overflow.
    const GLint treffer = glRenderMode(GL_RENDER);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glFlush();
    // Restores the normal projection for the next paint.
    SetzeProjektion();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // The nearest plane is chosen from the hit records.
    return ansicht3d::NaechsteFlaeche(std::span<const std::uint32_t>(puffer.data(), puffer.size()), treffer);
}

void C3DView::contextMenuEvent(QContextMenuEvent* ereignis)
{
    // Only the main view picks, and only what the mouse points at.
    if (m_bVorschau || ereignis->reason() != QContextMenuEvent::Mouse || !DarfZeichnen())
        return;
    const int id = Waehle(ereignis->pos());
    // Kept for the popup command that follows, which acts on this plane.
    m_gewaehlt = id;
    ansicht3d::Auswahl auswahl = ansicht3d::Verteile(id);
    // A dormer ceiling is edited with the attic ceiling it belongs to.
    if (auswahl.aktion == ansicht3d::Aktion::Popup && ArtAusID(id) == flaechenart::GaubenDecke)
        auswahl.popup[0].aktiv = DeckeZurGewaehltenFlaeche() >= 0;
    Fuehreaus(auswahl, ereignis->globalPos());
}

int C3DView::DeckeZurGewaehltenFlaeche() const
{
    const Haus* haus = AktuellesHaus();
    if (!haus)
        return -1;
    // -1 when there is no house or no ceiling for the picked plane's dormer.
    return DeckeDerGaube(*haus, FindePlane(*haus, m_gewaehlt).GaubenID);
}

void C3DView::Fuehreaus(const ansicht3d::Auswahl& auswahl, const QPoint& global)
{
    CMainFrame* rahmen = Rahmen();
    if (!rahmen)
        return;
    using ansicht3d::Aktion;
    switch (auswahl.aktion) {
    case Aktion::Boden: rahmen->BearbeiteBoden(auswahl.id); break;
    case Aktion::Wand: rahmen->BearbeiteWand(auswahl.id); break;
    case Aktion::Decke: rahmen->BearbeiteDecke(auswahl.id); break;
    case Aktion::Flachdach: rahmen->BearbeiteFlachdach(auswahl.id); break;
    case Aktion::Steildach: rahmen->BearbeiteSteildach(auswahl.id); break;
    case Aktion::Popup: {
        Popupwaehler* w = AktuellerPopupwaehler();
        // A dismissed menu gives 0, which runs nothing unless an entry carries that command.
        const int befehl = w ? w->Waehle(this, global, auswahl.popup) : PopupmenueWaehle(this, global, auswahl.popup);
        // A greyed entry cannot be chosen.
        for (const ansicht3d::Popupeintrag& e : auswahl.popup)
            if (e.befehl == befehl && e.aktiv)
                Popupbefehl(befehl);
        break;
    }
    case Aktion::Nichts: break;
    }
}

void C3DView::Popupbefehl(int befehl)
{
    if (befehl == ansicht3d::BefehlFlaecheEditieren) {
        // A dormer ceiling is edited through its attic ceiling; every other plane passes -1.
        const int decke = ArtAusID(m_gewaehlt) == flaechenart::GaubenDecke ? DeckeZurGewaehltenFlaeche() : -1;
        const ansicht3d::Auswahl a = ansicht3d::FlaecheEditieren(m_gewaehlt, decke);
        // When editing maps to no action the command goes on to the dormer commands.
        if (a.aktion != ansicht3d::Aktion::Nichts) {
            Fuehreaus(a, {});
            return;
        }
    }
    GaubenBefehl(befehl);
}

void C3DView::BeginneGaubeneingabe(const Plane& flaeche, int index)
{
    CMainFrame* rahmen = Rahmen();
    Haus* haus = AktuellesHaus();
    auto* plan = rahmen ? qobject_cast<C2DView*>(rahmen->Ansicht2D()) : nullptr;
    if (!haus || !plan)
        return;
    // The step is set and shown before the plan view sets up the dormer input.
    haus->Phase = 16;
    rahmen->ZeigeSchritt();
    plan->GaubeEinrichten(flaeche, index);
}

void C3DView::GaubenBefehl(int befehl)
{
    Haus* haus = AktuellesHaus();
    CMainFrame* rahmen = Rahmen();
    if (!haus || !rahmen)
        return;
    // Each command looks up what it needs first and stops quietly when it is
    // missing, before anything changes.
    switch (befehl) {
    case ansicht3d::BefehlGaubePlazieren: {
        // Only a roof plane that can carry a dormer opens the input, for a new dormer (-1).
        if (const std::optional<Plane> flaeche = DachflaecheFuerGaube(*haus, m_gewaehlt))
            BeginneGaubeneingabe(*flaeche, -1);
        break;
    }
    case ansicht3d::BefehlGaubeBearbeiten: {
        // The dormer is found by the ID stored on the picked plane.
        const int index = GaubenIndexVon(*haus, FindePlane(*haus, m_gewaehlt).GaubenID);
        if (const std::optional<Plane> flaeche = DachflaecheDerGaube(*haus, index))
            BeginneGaubeneingabe(*flaeche, index);
        break;
    }
    case ansicht3d::BefehlGaubeLoeschen: {
        const int gaube = FindePlane(*haus, m_gewaehlt).GaubenID;
        // A picked plane without a known dormer stops here, before the question is asked.
        if (GaubenIndexVon(*haus, gaube) < 0)
            break;
        if (!Meldung::FrageZerstoerend(QString::fromUtf8(FrageGaubeLoeschen), Meldung::Symbol::Frage, this))
            break;
        // Marked modified before the deletion.
        if (CZEVADoc* dok = rahmen->GetActiveDocument())
            dok->SetModifiedFlag(true);
        // The plan view also clears its own dormer state; without one the house is changed
        // directly.
        if (auto* plan = qobject_cast<C2DView*>(rahmen->Ansicht2D()))
            plan->LoescheGaube(gaube);
        else
            LoescheGaube(*haus, gaube);
        // The envelope and the other figures change with the dormer's parts:
        // the left bar follows the change of the project on its own.
        rahmen->AktualisiereAnsichten();
        update();
        break;
    }
    default: break;
    }
}

// ----- rebuild ------------------------------------------------------------------------------

int C3DView::ErzeugeFlaechen(CMainFrame& rahmen)
{
    Haus& haus = rahmen.AktuellesHaus();
    MeldungsNotifier notifier(&rahmen);
    // The generator reports its messages through the frame; a non-zero result marks the document
    // modified.
    const int ergebnis = C3DGenerator(haus, notifier).Erzeuge3DFlaechen();
    if (ergebnis)
        if (CZEVADoc* dok = rahmen.GetActiveDocument())
            dok->SetModifiedFlag(true);
    return ergebnis;
}

int C3DView::Regeneriere3D()
{
    CMainFrame* rahmen = Rahmen();
    // 0 and no rebuild without a frame or document.
    if (!rahmen || !rahmen->GetActiveDocument())
        return 0;
    const int ergebnis = ErzeugeFlaechen(*rahmen);
    // The context is not current outside paintGL, so InitSzene makes it so itself.
    InitSzene(false);
    return ergebnis;
}

void C3DView::LiesHausNeu()
{
    InitSzene(false);
    update();
}

// ----- show and hide -------------------------------------------------------------------------

void C3DView::Nummeriere()
{
    Haus* haus = AktuellesHaus();
    if (!haus)
        return;
    // Numbers each record list from 1 in array order, so a deleted record leaves no gap.
    const auto zaehle = [](auto& records) {
        std::int32_t n = 0;
        for (auto& r : records)
            r.Nummer = ++n;
    };
    zaehle(haus->m_aWand);
    zaehle(haus->m_aFenster);
    zaehle(haus->m_aFlachdach);
    zaehle(haus->m_aBoden);
    zaehle(haus->m_aDecke);
    zaehle(haus->m_aSteildach);
}

void C3DView::showEvent(QShowEvent* ereignis)
{
    GLAnsicht::showEvent(ereignis);
    // Only the main view renumbers, on both show and hide; previews leave the records alone.
    if (!m_bVorschau)
        Nummeriere();
    update();
}

void C3DView::hideEvent(QHideEvent* ereignis)
{
    GLAnsicht::hideEvent(ereignis);
    if (!m_bVorschau)
        Nummeriere();
}

// ----- printing and pictures -----------------------------------------------------------------

bool C3DView::BearbeiteBefehl(int id)
{
    // True when the command was handled here, false to let others take it.
    if (id == ID_FILE_PRINT) {
        Drucke();
        return true;
    }
    if (id == ID_3D_ALS_JPEG) {
        SpeichereBildschirmfoto();
        return true;
    }
    return false;
}

void C3DView::Drucke()
{
    Druckwaehler* w = AktuellerDruckwaehler();
    QPaintDevice* geraet = w ? w->Waehle(this) : DruckdialogWaehle(this);
    if (!geraet)
        return;
    // The picture is taken before painting starts on the device.
    const QImage bild = grabFramebuffer();
    if (auto* drucker = dynamic_cast<QPrinter*>(geraet))
        drucker->setDocName(QString::fromUtf8(Dokumentname));
    QPainter maler;
    // Without a picture of the view there is nothing to print either.
    if (!Druckauswahl::Beginne(maler, bild.isNull() || bild.width() <= 0 ? nullptr : geraet, this))
        return;
    // Across the printable width, 400 device pixels below the top, in the
    // picture's proportions on paper whatever the device's resolutions.
    const double W = geraet->width();
    const double lx = geraet->logicalDpiX();
    const double ly = geraet->logicalDpiY();
    // Example: an 800 by 600 picture on a device 4800 wide at 600 by 600 dpi gives h 3600; at 600
    // by 300 dpi it gives 1800.
    const double h = bild.height() * ly * W / (bild.width() * lx);
    maler.drawImage(QRect(0, 400, static_cast<int>(W), static_cast<int>(std::lround(h))), bild);
    maler.end();
}

void C3DView::SpeichereBildschirmfoto()
{
    // Cleared first, so a cancelled or rejected choice leaves no file name behind.
    m_strBilddatei.clear();
    const CMainFrame* rahmen = Rahmen();
    const CZEVADoc* dok = rahmen ? rahmen->GetActiveDocument() : nullptr;
    const QString datei = Dateiauswahl::Speichern(
        this, QStringLiteral("*.jpg"), {QStringLiteral("JPEG Files (*.jpg)"), QStringLiteral("All Files (*)")},
        QStringLiteral("jpg"), dok ? dok->GetPathName() : QString());
    if (datei.isEmpty())
        return;
    // Rejects names of four characters or fewer, such as ".jpg" alone; "a.jpg" passes.
    if (QFileInfo(datei).fileName().size() <= 4) {
        Meldung::Zeige(QString::fromUtf8(MeldungDateiname), QMessageBox::Ok, Meldung::Symbol::Vorgabe,
                       QMessageBox::NoButton, this, QStringLiteral("Fehler"));
        return;
    }
    m_strBilddatei = datei;
    // Paints at once, before the frame buffer is read.
    repaint();
    QString fehler;
    if (!RendereInJpeg(m_strBilddatei, &fehler))
        Druckauswahl::MeldeBildfehler(m_strBilddatei, fehler, this);
}

void C3DView::ZuBitmap(const QImage& bild, BitmapKopf& kopf, std::vector<std::uint8_t>& zeilen)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    kopf.breite = rgb.width();
    kopf.hoehe = rgb.height();
    kopf.bitzahl = 32;
    kopf.farbtabelle.clear();
    // Four bytes a pixel make every row a multiple of four, so rows need no padding. Example: 3 by
    // 2 pixels give 24 bytes.
    const std::size_t laenge = static_cast<std::size_t>(rgb.width()) * 4;
    zeilen.resize(laenge * static_cast<std::size_t>(rgb.height()));
    // Bottom-up, B, G, R and an unused byte.
    for (int y = 0; y < rgb.height(); ++y) {
        // The first output row is the image's last one.
        const auto* quelle = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y));
        std::uint8_t* ziel = zeilen.data() + laenge * static_cast<std::size_t>(y);
        for (int x = 0; x < rgb.width(); ++x) {
            ziel[4 * x] = static_cast<std::uint8_t>(qBlue(quelle[x]));
            ziel[4 * x + 1] = static_cast<std::uint8_t>(qGreen(quelle[x]));
            ziel[4 * x + 2] = static_cast<std::uint8_t>(qRed(quelle[x]));
            ziel[4 * x + 3] = 0;
        }
    }
}

bool C3DView::RendereInJpeg(const QString& datei, QString* fehler)
{
    // Rendered into the view's own frame buffer, so a window lying over the
    // view does not show in the picture.
    const QImage bild = grabFramebuffer();
    if (bild.isNull()) {
        if (fehler)
            *fehler = QString::fromUtf8(KeinBildDerAnsicht);
        return false;
    }
    BitmapKopf kopf;
    std::vector<std::uint8_t> zeilen;
    ZuBitmap(bild, kopf, zeilen);
    CJpegBild jpeg;
    // Written at quality 100, with the path in the file system's encoding.
    if (jpeg.SchreibeJpeg(&kopf, zeilen.data(), QFile::encodeName(datei).toStdString(), 100))
        return true;
    if (fehler)
        *fehler = QString::fromLocal8Bit(jpeg.Fehlertext().c_str());
    return false;
}

// ----- installation -------------------------------------------------------------------------

void Installiere3DVorschau()
{
    // Previews are made with no frame and take no letter sequences.
    Vorschaufabrik::SetzeErzeuger(
        Vorschaufabrik::Art::Ansicht3D, [](QWidget* eltern) -> QWidget* { return new C3DView(nullptr, eltern, true); },
        true);
}

} // namespace zeva
