/*
 * Implements the 2D editing window as an OpenGL view whose picture and mouse handling depend on
 * the current house's Phase: outline (8), north arrow (10), height section (13), roofs (14) and
 * dormer face (15, 16). Mouse positions become model points through m_Projektion, optionally
 * snapped to the grid. They go to the outline input m_Eingabe, to the roof functions together with
 * a Dachfenster giving roofs access to this window, or to the dormer input m_Gaube. Results return
 * as read-out texts to a pane of the frame. The frame and house are looked up anew on every call,
 * never kept.
 */
#include "views/C2DView.h"
#include "views/Ansichtsrahmen.h"

#include "geometry/DachEingabe.h"
#include "geometry/Flaechenberechnung.h"
#include "model/Haus.h"
#include "platform/Meldung.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVAApp.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"
#include "views/Ableseanzeige.h"
#include "views/Dachauswahl.h"
#include "views/GLZeichnung.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QCursor>
#include <QMouseEvent>

#include <cmath>

namespace zeva {

// What a roof asks of the editor window while it is placed and edited.
class C2DView::Dachfenster final : public DachAnsicht {
public:
    // Keeps only a reference to the view that creates it in its constructor and passes each
    // request straight on.
    explicit Dachfenster(C2DView& ansicht) : m_ansicht(ansicht) {}
    void FangePunkt(Punkt2D& p) override { m_ansicht.FangePunkt(p); }
    Punkt2D ModellZuFenster(const Punkt2D& p) const override
    {
        Punkt2D q = p;
        m_ansicht.ModellZuFenster(q);
        return q;
    }
    // Sets m_bMausGefangen so that GibMausFrei can release the grab on hide, destruction, a roof
    // change or a new house.
    void FangeMaus() override
    {
        m_ansicht.grabMouse();
        m_ansicht.m_bMausGefangen = true;
    }
    void GibMausFrei() override { m_ansicht.GibMausFrei(); }
    void Neuzeichnen() override { m_ansicht.update(); }
    // Some display servers do not let a program move the cursor; the
    // editing works without the jump.
    void SetzeCursor(int x, int y) override { QCursor::setPos(m_ansicht.mapToGlobal(QPoint(x, y))); }

private:
    C2DView& m_ansicht;
};

namespace {

// The five lines that fix a dormer, to tell whether the user moved one.
std::array<double, 5> GaubenLinien(const Gaubeneingabe& g)
{
    return {g.LinieOben, g.LinieMitte, g.LinieUnten, g.LinieLinks, g.LinieRechts};
}

// Every figure a document stores of the house's roofs, one row per roof.
std::vector<std::vector<double>> Dachstand(const Haus& haus)
{
    // Each row holds eleven fixed figures followed by the roof's points as x,y pairs, so two
    // states are equal only when every roof has the same figures and the same points.
    std::vector<std::vector<double>> stand;
    stand.reserve(haus.m_aDach.size());
    for (const CDach& d : haus.m_aDach) {
        std::vector<double> zeile{static_cast<double>(d.Typ), d.DiagonalWinkel, d.Winkel, d.m_size.x, d.m_size.y,
                                  d.Hoehe, d.GeschossHoehe, d.MansardHoehe, static_cast<double>(d.m_IstBeheizt),
                                  static_cast<double>(d.Sperre), static_cast<double>(d.FirstGedreht)};
        for (const Punkt2D& p : d.m_points) {
            zeile.push_back(p.x);
            zeile.push_back(p.y);
        }
        stand.push_back(std::move(zeile));
    }
    return stand;
}

int Mausflags(const QMouseEvent& e)
{
    // Only left, right and Ctrl are passed on; other buttons and modifiers are dropped.
    int flags = 0;
    if (e.buttons() & Qt::LeftButton)
        flags |= mausflag::Links;
    if (e.buttons() & Qt::RightButton)
        flags |= mausflag::Rechts;
    if (e.modifiers() & Qt::ControlModifier)
        flags |= mausflag::Strg;
    return flags;
}

} // namespace

C2DView::C2DView(CMainFrame* rahmen, QWidget* eltern, bool vorschau)
    : GLAnsicht(eltern), m_pRahmen(rahmen), m_bVorschau(vorschau), m_pDachfenster(std::make_unique<Dachfenster>(*this))
{
    SetzeId(this, FensterId);
    setWindowTitle(QString::fromUtf8(Fenstertitel));
    // Moves without a button drive the floating point and the read-outs.
    setMouseTracking(!vorschau);
    if (const Haus* haus = AktuellesHaus()) {
        const double W = haus->OpenGLWidth;
        const double H = haus->OpenGLHeight;
        // Corners as fractions of the OpenGL extent: for W = 20 and H = 10, the first is (0.5,
        // 9.0) and the last (19.5, 1.0). Without a house they keep their defaults.
        m_Panelecken = {Punkt2D(0.025 * W, 0.9 * H), Punkt2D(0.975 * W, 0.525 * H), Punkt2D(0.025 * W, 0.525 * H),
                        Punkt2D(0.975 * W, 0.1 * H)};
    }
    // Runs without a house too, then with the fallback width.
    Setze2DProjektion();
}

C2DView::~C2DView()
{
    // Releases any mouse grab still held by roof editing.
    GibMausFrei();
}

CMainFrame* C2DView::Rahmen() const
{
    return RahmenDerAnsicht(this, m_pRahmen.data());
}

Haus* C2DView::AktuellesHaus() const
{
    return HausDesRahmens(Rahmen());
}

void C2DView::MarkiereGeaendert()
{
    if (CMainFrame* rahmen = Rahmen())
        if (CZEVADoc* dok = rahmen->GetActiveDocument())
            dok->SetModifiedFlag(true);
}

void C2DView::GrundrissGeaendert()
{
    // An m_bVorschau instance asks no other view to refresh.
    if (m_bVorschau)
        return;
    if (CMainFrame* rahmen = Rahmen())
        rahmen->AktualisiereAnsichten();
}

Ableseanzeige* C2DView::Ablesefenster() const
{
    // The frame makes the pane anew when the input is entered again, so it
    // is looked up at every read-out.
    if (m_bVorschau || !m_pRahmen)
        return nullptr;
    // The roof step shows its read-outs in the roof pane.
    if (m_pRahmen->GetActiveDocument() && m_pRahmen->AktuellesHaus().Phase == 14)
        if (auto* dach = dynamic_cast<Ableseanzeige*>(m_pRahmen->Dacheingabe()))
            return dach;
    return dynamic_cast<Ableseanzeige*>(m_pRahmen->Eingabeassistent());
}

void C2DView::Zeige(const Ablesungen& werte)
{
    Ableseanzeige* fenster = Ablesefenster();
    if (!fenster)
        return;
    for (const auto& [id, text] : werte)
        fenster->SetzeText(id, QString::fromStdString(text));
}

void C2DView::Neuzeichnen()
{
    update();
}

// ----- projection and conversion -------------------------------------------------

void C2DView::Setze2DProjektion()
{
    const Haus* haus = AktuellesHaus();
    // 20.0 is the model width used while no house is open.
    const double W = haus ? haus->OpenGLWidth : 20.0;
    m_Projektion.Setze(width(), height(), W);
    Neuzeichnen();
}

Punkt2D C2DView::FensterZuModell(const QPointF& pixel, bool fangen) const
{
    Punkt2D p = m_Projektion.FensterZuModell(pixel.x(), pixel.y());
    // With fangen, each coordinate is rounded to the house's grid width; callers needing the raw
    // position (dormer press, roof right click, north arrow move) pass false.
    if (fangen)
        if (const Haus* haus = AktuellesHaus()) {
            p.x = RasterRunde(p.x, haus->RealGridWidth);
            p.y = RasterRunde(p.y, haus->RealGridWidth);
        }
    return p;
}

void C2DView::ModellZuFenster(Punkt2D& p) const
{
    p = m_Projektion.ModellZuFenster(p);
}

void C2DView::SetzeZone(int zone)
{
    Schnittzone = zone;
    Neuzeichnen();
}

void C2DView::FangePunkt(Punkt2D& p)
{
    // Without a house the point stays as given.
    if (Haus* haus = AktuellesHaus())
        zeva::FangePunkt(*haus, p, &m_Eingabe.Spur);
}

double C2DView::SchnittflaecheGeschoss(double h, int zone) const
{
    const Haus* haus = AktuellesHaus();
    return haus ? zeva::SchnittflaecheGeschoss(*haus, h, zone) : 0.0;
}

double C2DView::GesamtFlaeche()
{
    Haus* haus = AktuellesHaus();
    return haus ? zeva::GesamtFlaeche(*haus) : 0.0;
}

double C2DView::GesamtVolumen()
{
    Haus* haus = AktuellesHaus();
    return haus ? zeva::GesamtVolumen(*haus) : 0.0;
}

// ----- drawing -------------------------------------------------------------------------

Zeichenliste C2DView::Bild() const
{
    Zeichenliste liste;
    const Haus* haus = AktuellesHaus();
    if (!haus)
        return liste;
    // An m_bVorschau instance always draws as the outline step, and without the grid.
    const int schritt = m_bVorschau ? 8 : haus->Phase;
    const bool aktiv = m_Eingabe.EingabeAktiv != 0;
    switch (schritt) {
    case 8:
        if (!m_bVorschau)
            ZeichneRaster(liste, *haus, Seitenverhaeltnis());
        ZeichneUmrisse(liste, *haus, schritt, aktiv, Schnittzone);
        ZeichneKnoten(liste, *haus, m_Eingabe.Spur);
        break;
    case 10:
        ZeichneRaster(liste, *haus, Seitenverhaeltnis());
        ZeichneUmrisse(liste, *haus, schritt, aktiv, Schnittzone);
        ZeichneNordpfeil(liste, *haus);
        ZeichneKnoten(liste, *haus, m_Eingabe.Spur);
        break;
    case 13:
        ZeichneHoehenschnitt(liste, *haus);
        break;
    case 14:
        ZeichneRaster(liste, *haus, Seitenverhaeltnis());
        ZeichneUmrisse(liste, *haus, schritt, aktiv, Schnittzone);
        // The roof at m_nAktivesDach is drawn marked; -1 marks none.
        for (int i = 0; i < haus->m_aDach.GetSize(); ++i)
            Zeichne2D(liste, haus->m_aDach[static_cast<std::size_t>(i)], i == m_nAktivesDach);
        ZeichneKnoten(liste, *haus, m_Eingabe.Spur);
        break;
    case 15:
    case 16:
        ZeichneGaubenansicht(liste);
        break;
    default:
        break;
    }
    return liste;
}

void C2DView::initializeGL()
{
    // Nothing is kept across paints: a new context (after re-parenting)
    // needs no set-up of its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void C2DView::paintGL()
{
    const QSize pixel = GeraetePixel();
    glViewport(0, 0, pixel.width(), pixel.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Orthographic projection over the projection's extents, so the draw list is played back in
    // its units.
    gluOrtho2D(0, m_Projektion.XMax(), 0, m_Projektion.YMax());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPointSize(1);
    glLineWidth(1);

    if (Haus* haus = AktuellesHaus()) {
        // Outside the height section step the chosen zone is reset, so it cannot outlive the step.
        if (haus->Phase != 13)
            Schnittzone = -1;
        // The dormer read-outs are refreshed before every paint of steps 15 and 16.
        if ((haus->Phase == 15 || haus->Phase == 16) && !m_bVorschau)
            AktualisiereGaube();
        glPushMatrix();
        // The draw list is built anew on every paint; nothing is cached between paints.
        SpieleAb(Bild());
        glPopMatrix();
    }
    glFlush();
    PruefeGLFehler();
}

void C2DView::resizeEvent(QResizeEvent* ereignis)
{
    GLAnsicht::resizeEvent(ereignis);
    // The projection depends on the widget size, so it is rebuilt after every resize.
    Setze2DProjektion();
}

// ----- mouse -----------------------------------------------------------------------------

void C2DView::mousePressEvent(QMouseEvent* ereignis)
{
    // An m_bVorschau instance or a window without a house ignores the event, so Qt passes it to
    // the parent.
    Haus* haus = m_bVorschau ? nullptr : AktuellesHaus();
    const Qt::MouseButton knopf = ereignis->button();
    if (!haus || (knopf != Qt::LeftButton && knopf != Qt::RightButton)) {
        ereignis->ignore();
        return;
    }
    // Moving a dormer's lines changes the house only when it is built; in
    // the roof step the release tells whether a roof changed.
    if (haus->Phase == 14)
        m_DachstandBeimDruck = Dachstand(*haus);
    else if (haus->Phase != 16)
        MarkiereGeaendert();
    // Snapped position; the dormer press below takes the raw one instead.
    const Punkt2D p = FensterZuModell(ereignis->position(), true);
    if (knopf == Qt::LeftButton) {
        // LetzterKlick is the origin of the X and Y offsets shown while a finished roof is
        // dragged.
        LetzterKlick = p;
        if (haus->Phase == 8) {
            // The notifier parents its messages to the top-level window.
            MeldungsNotifier notifier(window());
            m_Eingabe.NeuerGrundrisspunkt(*haus, p, notifier);
            GrundrissGeaendert();
        } else if (haus->Phase == 10) {
            Zeige(m_Eingabe.NordDruck(*haus, p));
        } else if (haus->Phase == 14) {
            DachDruck(*haus, Mausflags(*ereignis), p);
        } else if (haus->Phase == 16) {
            m_Gaube.Druck(FensterZuModell(ereignis->position(), false), haus->OpenGLGrid);
        }
    } else if (haus->Phase == 8) {
        m_Eingabe.Rechtsklick(*haus);
        GrundrissGeaendert();
    } else if (haus->Phase == 14) {
        DachRechtsklick(*haus, FensterZuModell(ereignis->position(), false));
    } else if (haus->Phase == 16) {
        GaubeRechtsklick(*haus);
        // No repaint here: GaubeRechtsklick repaints when it stays in the step and otherwise hands
        // the step back to the frame.
        return;
    }
    Neuzeichnen();
}

void C2DView::mouseReleaseEvent(QMouseEvent* ereignis)
{
    Haus* haus = m_bVorschau ? nullptr : AktuellesHaus();
    if (!haus) {
        ereignis->ignore();
        return;
    }
    if (ereignis->button() == Qt::LeftButton && haus->Phase == 10)
        m_Eingabe.NordLoslassen(*haus, FensterZuModell(ereignis->position(), true));
    else if (ereignis->button() == Qt::LeftButton && haus->Phase == 14) {
        DachLoslassen(*haus, Mausflags(*ereignis), FensterZuModell(ereignis->position(), true));
        // Compared with the state taken at the press, so a click that changed no roof leaves the
        // document unmodified.
        if (Dachstand(*haus) != m_DachstandBeimDruck)
            MarkiereGeaendert();
    }
    else if (ereignis->button() == Qt::LeftButton && haus->Phase == 16) {
        m_Gaube.Loslassen();
        AktualisiereGaube();
    }
    Neuzeichnen();
}

void C2DView::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The base class would treat the double click as another press.
    Haus* haus = m_bVorschau ? nullptr : AktuellesHaus();
    if (!haus || ereignis->button() != Qt::LeftButton) {
        ereignis->ignore();
        return;
    }
    // Only the outline step uses double clicks; the others just repaint.
    if (haus->Phase == 8) {
        MarkiereGeaendert();
        m_Eingabe.Doppelklick(*haus);
        GrundrissGeaendert();
    }
    Neuzeichnen();
}

void C2DView::mouseMoveEvent(QMouseEvent* ereignis)
{
    Haus* haus = m_bVorschau ? nullptr : AktuellesHaus();
    if (!haus) {
        ereignis->ignore();
        return;
    }
    // Outline moves snap to the grid; north arrow moves use the raw position.
    if (haus->Phase == 8)
        Zeige(m_Eingabe.Bewegung(*haus, FensterZuModell(ereignis->position(), true)));
    else if (haus->Phase == 10)
        Zeige(m_Eingabe.NordBewegung(*haus, FensterZuModell(ereignis->position(), false)));
    else if (haus->Phase == 14)
        DachBewegung(*haus, Mausflags(*ereignis), FensterZuModell(ereignis->position(), true));
    else if (haus->Phase == 16 && m_Gaube.EingabeAktiv) {
        m_Gaube.Bewegung(FensterZuModell(ereignis->position(), true));
        AktualisiereGaube();
    }
    Neuzeichnen();
}

void C2DView::hideEvent(QHideEvent* ereignis)
{
    // A hidden window must not keep the mouse of the whole program.
    GibMausFrei();
    GLAnsicht::hideEvent(ereignis);
}

// ----- roofs (step 14) -------------------------------------------------------------------

void C2DView::LiesHausNeu()
{
    // Released first, since a grab belonged to a roof of the old house.
    GibMausFrei();
    m_nAktivesDach = -1;
    // A floating outline point, a north arrow being dragged and the
    // crossing trace all belonged to the house that was there before.
    m_Eingabe = Grundrisseingabe();
    // The face belonged to the house that was there before.
    m_Gaube.Schliesse();
    Setze2DProjektion();
}

void C2DView::GibMausFrei()
{
    // The flag makes releaseMouse run only after a grab this view made, and only once.
    if (!m_bMausGefangen)
        return;
    m_bMausGefangen = false;
    releaseMouse();
}

void C2DView::SetzeAktivesDach(int index)
{
    GibMausFrei();
    // Released first, since a grab belonged to the roof that was active.
    m_nAktivesDach = index;
    Neuzeichnen();
}

void C2DView::DachEntfernt(int index)
{
    // Keeps the active index on the same roof: removing 1 while 3 is active makes it 2; removing
    // the active roof clears it.
    if (index == m_nAktivesDach) {
        GibMausFrei();
        m_nAktivesDach = -1;
    } else if (index < m_nAktivesDach) {
        --m_nAktivesDach;
    }
}

Dachauswahl* C2DView::Dachpane() const
{
    if (m_bVorschau || !m_pRahmen)
        return nullptr;
    return dynamic_cast<Dachauswahl*>(m_pRahmen->Dacheingabe());
}

CDach* C2DView::Dach(int index) const
{
    Haus* haus = AktuellesHaus();
    // The bounds check turns -1 or a stale index into null.
    if (!haus || index < 0 || index >= haus->m_aDach.GetSize())
        return nullptr;
    return &haus->m_aDach[static_cast<std::size_t>(index)];
}

void C2DView::DachDruck(Haus& haus, int flags, const Punkt2D& p)
{
    Dachumfeld umfeld = UmfeldVon(haus, *m_pDachfenster);
    // An unfinished active roof takes every press itself, so picking another roof cannot interrupt
    // its construction.
    if (CDach* aktiv = Dach(m_nAktivesDach); aktiv && !aktiv->IstFertig()) {
        OnLButtonDown(*aktiv, flags, p, umfeld);
        return;
    }
    Dachauswahl* pane = Dachpane();
    if (!pane)
        return;
    int index = pane->WaehleDachAmPunkt(p);
    // With no roof at the point, the pane's ErstesDach(1) chooses one; if that is -1 too, Dach
    // returns null below and nothing happens.
    if (index < 0)
        index = pane->ErstesDach(1);
    m_nAktivesDach = index;
    CDach* dach = Dach(index);
    if (!dach)
        return;
    // A roof neither finished nor started gets its start state before its first press.
    if (!dach->IstFertig() && !dach->HatPunkte())
        BeginneNeu(*dach);
    OnLButtonDown(*dach, flags, p, umfeld);
}

void C2DView::DachBewegung(Haus& haus, int flags, const Punkt2D& p)
{
    CDach* aktiv = Dach(m_nAktivesDach);
    // The read-outs tell what the roof is after this move.
    if (aktiv) {
        Dachumfeld umfeld = UmfeldVon(haus, *m_pDachfenster);
        OnMouseMove(*aktiv, flags, p, umfeld);
    }
    // An unfinished roof shows its size as offsets; a finished one dragged with the left button
    // shows its selected edge's length and the offset from LetzterKlick; otherwise all three stay
    // -1.
    double werte[3] = {-1, -1, -1};
    if (aktiv && !aktiv->IstFertig()) {
        werte[1] = std::fabs(aktiv->GetGroesse().x);
        werte[2] = std::fabs(aktiv->GetGroesse().y);
    } else if (aktiv && (flags & mausflag::Links)) {
        werte[0] = LaengeAuswahlKante(*aktiv);
        werte[1] = std::fabs(p.x - LetzterKlick.x);
        werte[2] = std::fabs(p.y - LetzterKlick.y);
    }
    Zeige({{ablesung::X, Ablesetext(p.x)},
           {ablesung::Y, Ablesetext(p.y)},
           {ablesung::Laenge, Ablesetext(werte[0])},
           {ablesung::XVersatz, Ablesetext(werte[1])},
           {ablesung::YVersatz, Ablesetext(werte[2])}});
    // The pane's buttons are refreshed after every move, since the move may have changed the roof.
    if (Dachauswahl* pane = Dachpane())
        pane->AktualisiereSchalter();
}

void C2DView::DachLoslassen(Haus& haus, int flags, const Punkt2D& p)
{
    if (CDach* aktiv = Dach(m_nAktivesDach)) {
        Dachumfeld umfeld = UmfeldVon(haus, *m_pDachfenster);
        OnLButtonUp(*aktiv, flags, p, umfeld);
        if (Dachauswahl* pane = Dachpane())
            pane->AktualisiereSchalter();
    }
}

void C2DView::DachRechtsklick(Haus& /*haus*/, const Punkt2D& p)
{
    // An unfinished roof ignores the right click, so it cannot be removed half drawn.
    if (CDach* aktiv = Dach(m_nAktivesDach); aktiv && !aktiv->IstFertig())
        return;
    Dachauswahl* pane = Dachpane();
    if (!pane)
        return;
    const int index = pane->WaehleDachAmPunkt(p);
    if (index < 0)
        return;
    pane->EntferneDach(index);
    // Cleared rather than shifted, since the removed roof may have been the active one.
    m_nAktivesDach = -1;
}

// ----- dormers (steps 15 and 16) ----------------------------------------------------------

void C2DView::GaubeEinrichten(const Plane& flaeche, int gaubenIndex)
{
    Haus* haus = AktuellesHaus();
    if (!haus)
        return;
    // Ends any outline input before the dormer face takes over the window.
    m_Eingabe.EingabeAktiv = 0;
    m_Gaube.Einrichten(*haus, flaeche, gaubenIndex);
    // Keeps the lines as set up so UebernimmEingaben can tell whether the user moved any.
    m_GaubeEingerichtet = GaubenLinien(m_Gaube);
    AktualisiereGaube();
    show();
    // repaint draws at once instead of waiting for the event loop as update would.
    repaint();
}

void C2DView::AktualisiereGaube()
{
    const Haus* haus = AktuellesHaus();
    if (!haus || !m_Gaube.Offen())
        return;
    m_Gaube.Aktualisiere();
    Zeige(m_Gaube.Ablesewerte(*haus));
}

void C2DView::ZeichneGaubenansicht(Zeichenliste& liste) const
{
    if (m_Gaube.Offen())
        m_Gaube.Zeichne(liste);
}

void C2DView::Neuzeichnen3D()
{
    if (CMainFrame* rahmen = Rahmen())
        if (QWidget* ansicht = rahmen->Ansicht3D())
            ansicht->update();
}

C2DView::Gaubenuebernahme C2DView::GaubeUebernehmen()
{
    Haus* haus = AktuellesHaus();
    if (!haus || !m_Gaube.Offen())
        return Gaubenuebernahme::Nichts;
    // A drag under way ends here; the lines stay where it left them.
    m_Gaube.Loslassen();
    switch (m_Gaube.Pruefe()) {
    case Gaubeneingabe::Pruefung::RagtHeraus:
        Meldung::Hinweis(QString::fromUtf8(MeldungGaubeRagtHeraus), Meldung::Symbol::Vorgabe, window());
        return Gaubenuebernahme::Verweigert;
    case Gaubeneingabe::Pruefung::Ueberschneidet:
        Meldung::Hinweis(QString::fromUtf8(MeldungGaubeUeberschneidet), Meldung::Symbol::Vorgabe, window());
        return Gaubenuebernahme::Verweigert;
    case Gaubeneingabe::Pruefung::Zulaessig: break;
    }
    // No is the default button; declining discards the dormer without building it.
    if (!Meldung::Frage(QString::fromUtf8(FrageGaubendatenUebernehmen), QMessageBox::No, Meldung::Symbol::Frage,
                        window())) {
        m_Gaube.Schliesse();
        hide();
        Neuzeichnen3D();
        return Gaubenuebernahme::Abgelehnt;
    }
    // Only a built dormer marks the document as changed.
    MarkiereGeaendert();
    m_Gaube.Baue(*haus);
    hide();
    Neuzeichnen3D();
    return Gaubenuebernahme::Gebaut;
}

bool C2DView::UebernimmEingaben()
{
    Haus* haus = AktuellesHaus();
    // Outside step 16 or with no open dormer there is nothing to take over, which counts as
    // success.
    if (!haus || haus->Phase != 16 || !m_Gaube.Offen())
        return true;
    // A new dormer is the user's placing; an edited one counts once a line
    // moved.
    m_Gaube.Loslassen();
    // An existing dormer (GaubenID >= 0) left as set up needs no check and no rebuild.
    if (m_Gaube.GaubenID >= 0 && GaubenLinien(m_Gaube) == m_GaubeEingerichtet)
        return true;
    switch (m_Gaube.Pruefe()) {
    case Gaubeneingabe::Pruefung::RagtHeraus:
        Meldung::Hinweis(QString::fromUtf8(MeldungGaubeRagtHeraus), Meldung::Symbol::Vorgabe, window());
        return false;
    case Gaubeneingabe::Pruefung::Ueberschneidet:
        Meldung::Hinweis(QString::fromUtf8(MeldungGaubeUeberschneidet), Meldung::Symbol::Vorgabe, window());
        return false;
    case Gaubeneingabe::Pruefung::Zulaessig: break;
    }
    // The save question that follows is the user's one question: the
    // dormer's own comes only when he leaves the step himself.
    MarkiereGeaendert();
    m_Gaube.Baue(*haus);
    hide();
    // Back to the 3D editing, as after a confirmed dormer: the file then
    // holds the step that shows it.
    haus->Phase = 15;
    if (CMainFrame* rahmen = Rahmen())
        rahmen->ZeigeSchritt();
    Neuzeichnen3D();
    return true;
}

void C2DView::GaubeRechtsklick(Haus& haus)
{
    const Gaubenuebernahme ergebnis = GaubeUebernehmen();
    // A refused check keeps the step open so the user can correct the lines.
    if (ergebnis == Gaubenuebernahme::Verweigert || ergebnis == Gaubenuebernahme::Nichts) {
        Neuzeichnen();
        return;
    }
    // Taken over or discarded: back to the 3D editing, as with the buttons.
    haus.Phase = 15;
    if (CMainFrame* rahmen = Rahmen())
        rahmen->ZeigeSchritt();
}

void C2DView::LoescheGaube(int gaubenID)
{
    Haus* haus = AktuellesHaus();
    if (!haus)
        return;
    // The open face is closed first if it shows this dormer, so it cannot refer to a deleted one.
    if (m_Gaube.GaubenID == gaubenID)
        m_Gaube.Schliesse();
    zeva::LoescheGaube(*haus, gaubenID);
}

Plane C2DView::FindePlane(int id) const
{
    const Haus* haus = AktuellesHaus();
    // Without a house a default Plane is returned.
    return haus ? zeva::FindePlane(*haus, id) : Plane();
}

} // namespace zeva
