// The plan editor as a user meets it: the started program with its frame,
// the editor shown at 400 × 400 pixels, the mouse driven by QTest, the
// read-outs in the input-assistant pane and the picture read back from the
// frame buffer. Runs under Xvfb with Mesa's software renderer.
#include "views/PlaneditorFixture.h"
#include "support/Ausgabedatei.h"

#include "geometry/C3DGenerator.h"
#include "model/Haus.h"
#include "model/PunktTestHilfen.h"
#include "geometry/DachTestHilfen.h"
#include "model/Notifier.h"
#include "renovation/CSanierungVarianteDlg.h"
#include "platform/GLAnsicht.h"
#include "platform/SkriptMeldungen.h"
#include "shell/CAnsichtDlg.h"
#include "shell/Schrittfolge.h"
#include "shell/Befehle.h"
#include "shell/Schrittplatzhalter.h"
#include "ui/CRollupCtrl.h"
#include "shell/Vorschaufabrik.h"
#include "ui/CHideBar.h"
#include "ui/SteuerelementId.h"
#include "views/C2DView.h"
#include "views/C3DView.h"
#include "views/CEingabeAssistentDlg.h"
#include "views/Planeditoransichten.h"

#include <GL/gl.h>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

namespace zeva {
namespace {

using test::ErwartePunkte;
using test::Planeditor;

TEST_F(Planeditor, TheContextIsACompatibilityProfileAndPaintsWithoutErrors)
{
    // The context must report a compatibility profile, the kind that still accepts glBegin and
    // glEnd; the version string is printed when the check fails, so the failing context can be
    // seen.
    EXPECT_TRUE(ansicht->GLVersion().contains(QLatin1String("Compatibility Profile"))) << ansicht->GLVersion().toStdString();
    EXPECT_EQ(ansicht->objectName(), QStringLiteral("id209"));
    // The window title serves as the error channel: a GL error left after a paint replaces it (see
    // the next test), so an unchanged title after drawing means no error.
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Grundrißeingabe")) << "the step switch names the step";
    // Two clicks give the editor a first edge and a floating point to draw, so the paint checked
    // below does more than clear the background.
    Klicks({{2, 2}, {8, 2}});
    // Grabbing the frame buffer forces a paint of the current state before the title is read
    // again.
    Bild();
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Grundrißeingabe")) << "no GL error";
}

// A view whose paint leaves a GL error behind.
class FehlerhafteAnsicht : public GLAnsicht {
protected:
    void paintGL() override
    {
        glEnd(); // without glBegin: GL_INVALID_OPERATION
        PruefeGLFehler();
    }
};

// GLFehlertext is checked on its own first; then a view that leaves GL_INVALID_OPERATION behind
// shows that the text of that error ends up in the window title.
TEST_F(Planeditor, AGLErrorAfterAPaintBecomesTheWindowTitle)
{
    // The six standard OpenGL error codes with the text each must give; the loop below compares
    // every pair.
    const std::pair<unsigned, const char*> texte[] = {
        {0x500, "OpenGL GL_INVALID_ENUM"},      {0x501, "OpenGL GL_INVALID_VALUE"},
        {0x502, "OpenGL GL_INVALID_OPERATION"}, {0x503, "OpenGL GL_STACK_OVERFLOW"},
        {0x504, "OpenGL GL_STACK_UNDERFLOW"},   {0x505, "OpenGL GL_OUT_OF_MEMORY"}};
    for (const auto& [code, text] : texte)
        EXPECT_EQ(GLAnsicht::GLFehlertext(code), QString::fromLatin1(text));
    // Code 0 means no error and gives an empty text, so a clean paint leaves the title alone.
    EXPECT_TRUE(GLAnsicht::GLFehlertext(0).isEmpty());

    FehlerhafteAnsicht fehlerhaft;
    fehlerhaft.setWindowTitle(QStringLiteral("Test"));
    fehlerhaft.resize(50, 50);
    fehlerhaft.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fehlerhaft));
    // The grab runs paintGL, whose stray glEnd leaves the error that PruefeGLFehler turns into the
    // title, replacing "Test".
    fehlerhaft.grabFramebuffer();
    EXPECT_EQ(fehlerhaft.windowTitle(), QStringLiteral("OpenGL GL_INVALID_OPERATION"));
}

TEST_F(Planeditor, DrawingARectangleByMouse)
{
    // The first click fixes the corner at (2, 2); the move to (12, 2) then drags a 10-metre edge
    // whose values the pane shows with a decimal comma.
    Klick(2, 2);
    Bewege(12, 2);
    // From (2, 2) to the pointer at (12, 2): dx = 10, dy = 0, length 10, so three read-outs give
    // "10,00", "10,00" and "0,00", and two give the pointer's coordinates 12 and 2.
    EXPECT_EQ(Wert(1009), QStringLiteral("10,00"));
    EXPECT_EQ(Wert(1010), QStringLiteral("10,00"));
    EXPECT_EQ(Wert(1011), QStringLiteral("0,00"));
    EXPECT_EQ(Wert(1014), QStringLiteral("12,00"));
    EXPECT_EQ(Wert(1324), QStringLiteral("2,00"));
    // Klick moves before it presses, so each of these clicks adds the corner under the pointer;
    // the rectangle now has three edges and the closing one is only shown.
    Klicks({{12, 2}, {12, 10}, {2, 10}});

    // Open: the closing edge (2,10)–(2,2) is grey.
    const QImage offen = Bild();
    offen.save(test::Ausgabedatei(QStringLiteral("planeditor_offen.png")));
    // The closing edge still to be drawn is mid grey (about 128), while a fixed edge such as
    // (2,2)–(12,2) is black; Grau takes the darker of two neighbouring pixels, since the line may
    // fall on either side.
    EXPECT_NEAR(Grau(offen, 2, 6, true), 128, 1);
    EXPECT_EQ(Grau(offen, 7, 2, false), 0);

    // A click near the first corner, within 0.3 metres of it, snaps onto it and closes the outline
    // instead of adding a fifth corner.
    Klick(2.2, 2.1);
    // The closed outline holds its four corners in reverse click order, with no floating point;
    // the clockwise flag stays 0 for this order.
    ErwartePunkte(Umriss(), {{2, 10}, {12, 10}, {12, 2}, {2, 2}});
    EXPECT_EQ(Haus().m_aZone[0].Geschlossen, 1);
    // Closing adds a second, empty zone: the count and the array both go from 1 to 2.
    EXPECT_EQ(Haus().Zonen, 2);
    EXPECT_EQ(Haus().m_aZone.size(), 2u);
    EXPECT_EQ(Haus().Flag2DEingabeImUZS, 0);
    EXPECT_TRUE(Haus().m_aLinien1.empty());
    EXPECT_TRUE(Haus().m_aLinien2.empty());
    EXPECT_TRUE(Dok().IsModified());
    // With the outline closed the editor stops taking points.
    EXPECT_EQ(ansicht->EingabeAktiv(), 0);

    const QImage zu = Bild();
    zu.save(test::Ausgabedatei(QStringLiteral("planeditor_geschlossen.png")));
    // Once closed, the last edge is drawn black like the others.
    EXPECT_EQ(Grau(zu, 2, 6, true), 0);
}

TEST_F(Planeditor, ACrossingEdgeIsRefusedAndMarkedInRed)
{
    // Two edges (2,2)–(8,2)–(8,6); the click at (5, 0.5) would draw (8,6)–(5,0.5) across the first
    // edge.
    Klicks({{2, 2}, {8, 2}, {8, 6}});
    Klick(5, 0.5);
    // The crossing point is refused: three corners plus the floating point stay four entries.
    EXPECT_EQ(Umriss().size(), 4u);
    EXPECT_EQ(Haus().Flag2DKnotenGrundriss, 1);
    // The crossing lies where (8,6)–(5,0.5) meets y = 2: t = (6 − 2) / 5.5 = 0.72727, x = 8 − 3 ·
    // 0.72727 = 5.8181818.
    EXPECT_NEAR(Haus().m_2DKnotenGrundriss.x, 5.8181818, 1e-6);
    EXPECT_NEAR(Haus().m_2DKnotenGrundriss.y, 2, 1e-9);
    const QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("planeditor_knoten.png")));
    // The marker's left side, 0.3 left of the crossing.
    const QPoint seite = Pixel(5.8181818 - 0.3, 2.15);
    // The marker's edge may fall one pixel either way, so any of three neighbouring pixels that is
    // clearly red is enough.
    bool rot = false;
    for (int dx = -1; dx <= 1; ++dx) {
        const QRgb c = bild.pixel(seite + QPoint(dx, 0));
        rot = rot || (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60);
    }
    EXPECT_TRUE(rot);
    // Moving the pointer away to a point with no crossing edge clears the crossing flag again.
    Bewege(9, 5);
    EXPECT_EQ(Haus().Flag2DKnotenGrundriss, 0);
}

TEST_F(Planeditor, DoubleClicks)
{
    Klicks({{2, 2}, {8, 2}});
    // After two corners a double click at (5, 6) adds that corner and closes at once: three
    // corners, a second zone, and no floating point.
    Doppelklick(5, 6);
    EXPECT_EQ(Haus().Zonen, 2);
    EXPECT_EQ(Umriss().size(), 3u);

    // A new plan: after a single point a double click leaves two points.
    Haus().m_aZone.SetSize(1);
    Haus().m_aZone[0] = Zone();
    Haus().Zonen = 1;
    Klick(2, 2);
    // After one corner a double click cannot close a plan: it leaves two corners and the floating
    // point, three entries, with input still active and one zone.
    Doppelklick(8, 2);
    EXPECT_EQ(Haus().Zonen, 1);
    EXPECT_EQ(ansicht->EingabeAktiv(), 1);
    EXPECT_EQ(Umriss().size(), 3u);
}

TEST_F(Planeditor, RightClicksUndo)
{
    Klick(2, 2);
    // A right click after the first corner takes it back and leaves the outline empty.
    Klick(5, 5, Qt::RightButton);
    EXPECT_TRUE(Umriss().empty());

    Klicks({{2, 2}, {8, 2}, {8, 6}, {2.1, 2.2}});
    ASSERT_EQ(Haus().Zonen, 2);
    // The modified flag is cleared so the check after the right click shows that reopening the
    // outline marks the document as changed.
    Dok().SetModifiedFlag(false);
    Klick(5, 5, Qt::RightButton);
    // On a closed outline a right click reopens it: the zone count falls back to 1 and input
    // resumes, while the closed flag and the size of the zone array stay as they were.
    EXPECT_EQ(Haus().Zonen, 1);
    EXPECT_EQ(ansicht->EingabeAktiv(), 1);
    EXPECT_EQ(Haus().m_aZone[0].Geschlossen, 1);
    EXPECT_EQ(Haus().m_aZone.size(), 2u);
    EXPECT_TRUE(Dok().IsModified());
    // Closing again by double click adds a further empty zone, so the array grows from 2 to 3
    // entries.
    Doppelklick(3, 5);
    EXPECT_EQ(Haus().Zonen, 2);
    EXPECT_EQ(Haus().m_aZone.size(), 3u);
}

TEST_F(Planeditor, TheHundredAndFirstPointIsRefused)
{
    Punkt2DArray zickzack;
    // A zigzag of 100 corners: x runs from 0.5 to 0.5 + 0.15 · 99 = 15.35, y alternates between 1
    // and 3, so no edge crosses another.
    for (int i = 0; i < 100; ++i)
        zickzack.Add(Punkt2D(0.5 + 0.15 * i, i % 2 ? 3 : 1));
    // The last corner is added once more as the floating point, giving 101 entries.
    zickzack.Add(zickzack.back());
    Haus().m_aZone[0].m_a2DGrundrissPunkte = zickzack;
    Klick(10, 3, Qt::RightButton); // the outline floats at its last point
    Klick(10, 3, Qt::RightButton);
    Klick(15.35, 3);               // the 100th point again
    // Before the real check, the outline must hold the 100 corners plus the floating point.
    ASSERT_EQ(Umriss().size(), 101u);
    // The click at (16, 1) would be the 101st corner: it is refused, the size stays 101 and the
    // generator's message for too many points is the only one shown.
    Klick(16, 1);
    EXPECT_EQ(Umriss().size(), 101u);
    ASSERT_EQ(meldungen.Texte(), QStringList{QString::fromUtf8(C3DGenerator::MeldungZuVielePunkte)});
}

TEST_F(Planeditor, NorthDirection)
{
    // Step 10 is the north step; the pane shows only the angle, starting at "0".
    ZeigeSchritt(10);
    EXPECT_EQ(Wert(1283), QStringLiteral("Winkel :"));
    EXPECT_EQ(Wert(1009), QStringLiteral("0"));
    struct Case {
        Punkt2D p;
        double ausrichtung;
        const char* text;
    };
    // Ausrichtung is the angle of the click as seen from the centre (10, 10), counted
    // anticlockwise from east, and the text shows the bearing 90 − Ausrichtung wrapped into 0–360:
    // above gives 90 and "0", right 0 and "90", below 270 and "180", left 180 and "270".
    for (const Case& c : {Case{{10, 15}, 90, "0"}, Case{{15, 10}, 0, "90"}, Case{{10, 5}, 270, "180"},
                          Case{{5, 10}, 180, "270"}}) {
        Klick(c.p.x, c.p.y);
        EXPECT_NEAR(Haus().Ausrichtung, c.ausrichtung, 1e-9);
        EXPECT_EQ(Wert(1009), QString::fromLatin1(c.text));
    }
    // A drag to one pixel left of straight up, 8 above the centre.
    QTest::mousePress(ansicht, Qt::LeftButton, {}, Pixel(10, 15));
    // At 20 pixels a metre the pointer is 160 pixels above the centre and 1 pixel to the left:
    // atan(1/160) = 0.358°, so Ausrichtung is 90.358 while the rounded bearing still reads "0".
    BewegeZu(ansicht, Pixel(10, 18) - QPoint(1, 0), Qt::LeftButton);
    EXPECT_NEAR(Haus().Ausrichtung, 90.358, 1e-3);
    EXPECT_EQ(Wert(1009), QStringLiteral("0"));
    QTest::mouseRelease(ansicht, Qt::LeftButton, {}, Pixel(10, 18) - QPoint(1, 0));

    Klick(10, 15);
    const QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("planeditor_nord.png")));
    // The north arrow points up from the centre; its blue tip near y = 17.2 may fall in this pixel
    // column or the one to its left, so either counts.
    const QRgb spitze = bild.pixel(Pixel(10, 17.2) + QPoint(0, 1));
    const QRgb spitzeL = bild.pixel(Pixel(10, 17.2) + QPoint(-1, 1));
    EXPECT_TRUE((qBlue(spitze) > 200 && qRed(spitze) < 60) || (qBlue(spitzeL) > 200 && qRed(spitzeL) < 60));

    // The centre gives no direction.
    Klick(10, 10);
    // A click on the centre has no angle and keeps the 90 set by the click at (10, 15).
    EXPECT_NEAR(Haus().Ausrichtung, 90, 1e-9);
    EXPECT_EQ(Wert(1009), QStringLiteral("0"));
}

TEST_F(Planeditor, AWideViewShowsMorePlanAndTheGrid)
{
    // At 600 × 400 the scale stays 20 pixels a metre, so the view spans 30 metres across (XMax 30)
    // with an aspect ratio of 600 / 400 = 1.5.
    ansicht->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_NEAR(ansicht->Projektion().XMax(), 30, 1e-9);
    EXPECT_NEAR(ansicht->Seitenverhaeltnis(), 1.5, 1e-9);
    // The drawing square still ends at x = 20, where the border is drawn; a click at 29.5 lies in
    // the extra width outside it and adds no point.
    Klick(29.5, 5);
    EXPECT_TRUE(Umriss().empty());
    const QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("planeditor_breit.png")));
    EXPECT_EQ(bild.width(), 600);
    // The grid is light grey (204), the border mid grey (128) and the space between lines white
    // (255), all checked at the same height y = 7.3.
    EXPECT_EQ(Grau(bild, 5, 7.3, true), 204);     // a grid line
    EXPECT_NEAR(Grau(bild, 20, 7.3, true), 128, 1); // the plot border, two pixels wide
    const QPoint rand = Pixel(20, 7.3);
    // The border is two pixels wide, so the lighter of the two columns is grey as well; a
    // one-pixel line would leave one of them white.
    EXPECT_NEAR(std::max(qGray(bild.pixel(rand)), qGray(bild.pixel(rand - QPoint(1, 0)))), 128, 1);
    EXPECT_EQ(qGray(bild.pixel(Pixel(5.25, 7.3))), 255); // background
}

TEST_F(Planeditor, ReparentedTheViewDrawsTheSamePicture)
{
    Klicks({{2, 2}, {8, 2}, {8, 6}, {2.1, 2.2}});
    const QImage vorher = Bild();
    auto* halter = new QWidget;
    halter->resize(400, 400);
    ansicht->setParent(halter);
    ansicht->setGeometry(0, 0, 400, 400);
    ansicht->show();
    halter->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(halter));
    const QImage nachher = Bild();
    // Both pictures are converted to one format first, so only the pixels are compared.
    EXPECT_EQ(nachher.convertToFormat(QImage::Format_RGB32), vorher.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Grundrißeingabe"));
    // The view is unparented before the holder is deleted, so it survives and TearDown deletes it
    // as in every other test.
    ansicht->setParent(nullptr);
    delete halter;
}

TEST_F(Planeditor, ThePreviewDrawsTheOutlineWithoutGridAndIgnoresTheMouse)
{
    // A closed 10 × 8 rectangle with its second, empty zone is set straight into the house at step
    // 15, and the modified flag is cleared to show that the preview changes nothing.
    Haus().m_aZone[0].m_a2DGrundrissPunkte = {{2, 2}, {2, 10}, {12, 10}, {12, 2}};
    Haus().m_aZone[0].Geschlossen = 1;
    Haus().Zonen = 2;
    Haus().m_aZone.SetSize(2);
    Haus().Phase = 15;
    Dok().SetModifiedFlag(false);
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    rahmen->Rollup()->OeffneSeite(3, true);
    seite->AktualisiereSchritt(15);
    seite->Tab()->setCurrentIndex(CAnsichtDlg::REITER_GRUNDRISS);
    auto* vorschau = qobject_cast<C2DView*>(seite->Vorschau2D());
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(vorschau->IstVorschau());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vorschau));
    const QImage bild = vorschau->grabFramebuffer();
    bild.save(test::Ausgabedatei(QStringLiteral("planeditor_vorschau.png")));
    seite->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_grafiken.png")));

    Punkt2D gitter(5, 15), kante(7, 10);
    vorschau->ModellZuFenster(gitter);
    vorschau->ModellZuFenster(kante);
    // The preview draws no grid: a point on a grid line of the editor is white here.
    EXPECT_EQ(qGray(bild.pixel(QPoint(int(gitter.x), int(gitter.y)) + QPoint(0, 0))), 255);
    const QPoint k(int(std::lround(kante.x)), int(std::lround(kante.y)));
    // The edge at y = 10 is drawn dark, in the row of the point or the one above it.
    EXPECT_LT(std::min(qGray(bild.pixel(k)), qGray(bild.pixel(k - QPoint(0, 1)))), 60);

    // Move, left click and right click on the preview leave the outline, the zone count and the
    // modified flag untouched.
    BewegeZu(vorschau, QPoint(10, 10));
    QTest::mouseClick(vorschau, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(vorschau, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(Umriss().size(), 4u);
    EXPECT_EQ(Haus().Zonen, 2);
    EXPECT_FALSE(Dok().IsModified());
}

// The left bar's plan preview draws the outline of the house: every change
// of the outline in the editor (a point added, taken back, the outline closed)
// reaches it at once, not only at the next step.
TEST_F(Planeditor, ThePreviewFollowsEveryChangeOfTheOutline)
{
    // Three corners plus the floating point: four entries before the preview is opened.
    Klicks({{2, 2}, {8, 2}, {8, 6}});
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    rahmen->Rollup()->OeffneSeite(3, true);
    seite->AktualisiereSchritt(8);
    seite->Tab()->setCurrentIndex(CAnsichtDlg::REITER_GRUNDRISS);
    auto* vorschau = qobject_cast<C2DView*>(seite->Vorschau2D());
    ASSERT_NE(vorschau, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vorschau));
    // Pending events, the preview's first paints among them, are handled before the counter is
    // installed, so it counts only paints caused by the cases.
    QCoreApplication::processEvents();
    test::Bildzaehler zaehler;
    vorschau->installEventFilter(&zaehler);

    struct Fall {
        const char* was;
        std::function<void()> tue;
        std::size_t punkte;
    };
    // The outline holds its corners and the point that floats under the
    // mouse: three corners are four entries.
    const Fall faelle[] = {
        {"the last point taken back", [this] { Klick(5, 5, Qt::RightButton); }, 3},
        {"a point added", [this] { Klick(8, 6); }, 4},
        {"the outline closed", [this] { Doppelklick(2, 6); }, 4},
    };
    // The cases run in order on one outline: the point taken back is added again, and then the
    // outline is closed by the double click.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The counter is reset for each case, so each case must cause a repaint of its own.
        zaehler.bilder = 0;
        f.tue();
        QCoreApplication::processEvents();
        EXPECT_EQ(Umriss().size(), f.punkte);
        EXPECT_GT(zaehler.bilder, 0) << "the preview is drawn anew";
    }
    vorschau->removeEventFilter(&zaehler);
    seite->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_vorschau_folgt.png")));
}

// ----- the input-assistant pane ---------------------------------------------------------

// The editor with the input-assistant pane beside it, as the steps show them.
class Planeditorpane : public Planeditor {};

TEST_F(Planeditorpane, NextLeavesTheFloorPlanOnlyWithAClosedOutline)
{
    QPushButton* weiter = assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER);
    // Weiter on an empty plan stays at step 8.
    weiter->click();
    EXPECT_EQ(Haus().Phase, 8) << "no outline";

    Klicks({{2, 2}, {8, 2}, {8, 6}});
    weiter->click();
    EXPECT_EQ(Haus().Phase, 8) << "a point follows the cursor";

    // An outline saved open: nothing floats after loading.
    ansicht->Eingabe().EingabeAktiv = 0;
    weiter->click();
    EXPECT_EQ(Haus().Phase, 8);
    EXPECT_EQ(Haus().Zonen, 1);

    ansicht->Eingabe().EingabeAktiv = 1;
    // With input back on, a click near the first corner closes the outline, which adds the second
    // zone.
    Klick(2.1, 2.2);
    ASSERT_EQ(Haus().Zonen, 2);
    weiter->click();
    // Leaving step 8 removes the empty zone of the closing and keeps the three corners.
    EXPECT_EQ(Haus().Phase, 10);
    EXPECT_EQ(Haus().Zonen, 1) << "the empty zone of the closing goes";
    EXPECT_EQ(Umriss().size(), 3u);
}

TEST_F(Planeditorpane, BackFromThe3DPhaseAsksAndDeletesTheVariants)
{
    // Two variants at step 15 give the back button something to delete.
    Haus().Phase = 15;
    Haus().NeueVariante(true, rahmen->Optionen());
    Haus().NeueVariante(true, rahmen->Optionen());
    ASSERT_EQ(Haus().Varianten, 2);
    QPushButton* zurueckKnopf = assistent->Knopf(CEingabeAssistentDlg::IDC_ZURUECK);

    // The first answer is No: the question is asked once, with Yes and No offered and No as the
    // default, and the variants and the step stay as they were.
    meldungen.Antworte(QMessageBox::No);
    zurueckKnopf->click();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    const Meldung::Anfrage& frage = meldungen.Anfragen()[0];
    EXPECT_EQ(frage.text,
              QStringLiteral("Warnung:\nRückkehr in den 2D-Editiermodus löscht alle Gauben-, Fenster- sowie "
                             "erweiterte Bauteileingaben.\nZEVA generiert bei erneutem Eintritt in die "
                             "3D-Eingabephase\ndas Gebäude komplett neu aus den Vorgabe-Materialdaten sowie\nden "
                             "Grundriß-, Dachlinien- und Höheneingaben.\nMöchten Sie trotzdem zurück gehen?"));
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.vorgabe, QMessageBox::No);
    EXPECT_EQ(Haus().Varianten, 2);
    EXPECT_EQ(Haus().Phase, 15);

    // With Yes both variants go and the step becomes the one before 15 in the step sequence, which
    // depends on the steep-roof flag.
    meldungen.Antworte(QMessageBox::Yes);
    zurueckKnopf->click();
    EXPECT_EQ(meldungen.Anfragen().size(), 2u);
    EXPECT_EQ(Haus().Varianten, 0);
    EXPECT_EQ(Haus().Phase, Schrittfolge::Vorheriger(15, Haus().Steildach == 1));
}

TEST_F(Planeditorpane, InputOptionsResizeTheDrawingSquare)
{
    // The modified flag is cleared so the options change can be seen to mark the document.
    Dok().SetModifiedFlag(false);
    // The handler runs when the options dialog opens modally: it writes 30 into the field with id
    // 1002 and clicks the button with id 1.
    test::BeiModalemDialog([](QDialog* dialog) {
        auto* breite = FindeId<QLineEdit>(dialog, 1002);
        ASSERT_NE(breite, nullptr);
        breite->setText(QStringLiteral("30"));
        FindeId<QPushButton>(dialog, 1)->click();
    });
    assistent->Knopf(CEingabeAssistentDlg::IDC_OPTIONEN)->click();
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_NEAR(ansicht->Projektion().XMax(), 30, 1e-9);
    // A click at (25, 25) lies outside the old 20-metre square but inside the new one, so the
    // corner and its floating point make two entries.
    Klick(25, 25);
    EXPECT_EQ(Umriss().size(), 2u) << "inside the larger square";
}

TEST_F(Planeditorpane, TheStepInto3DComputesAreaVolumeAndSurfaces)
{
    // A 10 × 8 rectangle, closed by the last click near its first corner.
    Klicks({{2, 2}, {12, 2}, {12, 10}, {2, 10}, {2.1, 2.2}});
    ASSERT_EQ(Haus().Zonen, 2);
    // Steep roof off and the list flag cleared before the step from 14 into 3D.
    Haus().Steildach = 0;
    Haus().Phase = 14;
    Haus().ListeNeuAufbauen = 0;
    Dok().SetModifiedFlag(false);
    assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER)->click();
    // The energy reference area is the floor area of the rectangle: 10 · 8 = 80.
    EXPECT_DOUBLE_EQ(Haus().Energiebezugsflaeche, 80);
    EXPECT_NEAR(Haus().Volumen, 152, 1e-9);
    EXPECT_NEAR(Haus().Huellflaeche(), 250, 1e-9);
    // The 3D view rebuilds its list for the new surfaces (it may have
    // painted already and taken the request).
    auto* raum = qobject_cast<C3DView*>(rahmen->Ansicht3D());
    ASSERT_NE(raum, nullptr);
    EXPECT_TRUE(Haus().ListeNeuAufbauen == 1 || raum->Liste() != 0);
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_EQ(Haus().Phase, 15);
    // A flat plan with no steep roof raises no question on the way into 3D.
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(Planeditorpane, TheStepInto3DStopsWhenTheGeneratorRefuses)
{
    struct Fall {
        const char* name;
        std::function<void(zeva::Haus&)> setze;
        const char* meldung;
    };
    const std::vector<Fall> faelle{
        {"an outline of 101 points",
         [](zeva::Haus& h) {
             Punkt2DArray viele;
             for (int i = 0; i < 101; ++i)
                 viele.Add(Punkt2D(10 + 8 * std::cos(i * 0.0622), 10 + 8 * std::sin(i * 0.0622)));
             h.m_aZone[0].m_a2DGrundrissPunkte = viele;
         },
         C3DGenerator::MeldungZuVielePunkte},
        // Each value one a project may hold, the walls 200 km high.
        {"100 storeys of 2 km",
         [](zeva::Haus& h) {
             h.m_aZone[0].m_a2DGrundrissPunkte = {{2, 2}, {2, 10}, {12, 10}, {12, 2}};
             h.m_aZone[0].Stockwerkszahl = 100;
             h.m_aZone[0].Stockwerkshoehe = 2000;
         },
         C3DGenerator::MeldungZuGross},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Without a roof the user goes on all the same.
        SkriptMeldungen antworten{QMessageBox::Yes};
        // The walls are emptied first, so the check after Weiter shows that this case's refused
        // generation left none behind.
        Haus().m_aWand.RemoveAll();
        f.setze(Haus());
        Haus().m_aZone[0].Geschlossen = 1;
        Haus().m_aZone.SetSize(2);
        Haus().Zonen = 2;
        Haus().Phase = 14;
        assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER)->click();
        // The roof question comes first and the generator's message second; then the step stays 14
        // and no walls exist.
        EXPECT_EQ(antworten.Texte(), (QStringList{QString::fromUtf8(CEingabeAssistentDlg::FrageKeinDach),
                                                   QString::fromUtf8(f.meldung)}));
        EXPECT_EQ(Haus().Phase, 14);
        EXPECT_TRUE(Haus().m_aWand.empty());
    }
}

TEST_F(Planeditorpane, ThePaneOfTheSteps)
{
    // The right bar is shown so the pane can be grabbed with its real layout.
    rahmen->RechterBalken()->show();
    ZeigeSchritt(8);
    Klick(2, 2);
    Bewege(7, 5);
    assistent->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_assistent.png")));
    EXPECT_EQ(Wert(1283), QStringLiteral("Linienlänge :"));
    EXPECT_EQ(Wert(1284), QStringLiteral("m"));
    // The edge from (2, 2) to the pointer at (7, 5) has length √(5² + 3²) = √34 = 5.83.
    EXPECT_EQ(Wert(1009), QStringLiteral("5,83"));
    EXPECT_FALSE(assistent->Feld(1330)->isVisibleTo(assistent));
    EXPECT_TRUE(FindeId<QWidget>(assistent, 1326)->isVisibleTo(assistent));

    // The north step has its angle only: no empty boxes below it.
    ZeigeSchritt(10);
    EXPECT_EQ(Wert(1283), QStringLiteral("Winkel :"));
    EXPECT_TRUE(assistent->Feld(1009)->isVisibleTo(assistent));
    for (int id : {1010, 1011, 1014, 1324})
        EXPECT_FALSE(assistent->Feld(id)->isVisibleTo(assistent)) << id;
    assistent->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_assistent10.png")));

    // Whatever pane the step before left up, the dormer step shows its own.
    for (int vorher : {13, 14, 17}) {
        ZeigeSchritt(vorher);
        ZeigeSchritt(16);
        EXPECT_EQ(rahmen->SichtbaresRechtesFenster(), assistent) << vorher;
    }
    EXPECT_EQ(Wert(1283), QStringLiteral("Höhe Oben :"));
    EXPECT_EQ(Wert(1329), QStringLiteral("Breite :"));
    // The dormer step starts with an empty value field that is still visible.
    EXPECT_EQ(Wert(1009), QString());
    EXPECT_TRUE(assistent->Feld(1009)->isVisibleTo(assistent));
    EXPECT_TRUE(assistent->Feld(1330)->isVisibleTo(assistent));
    EXPECT_FALSE(FindeId<QWidget>(assistent, 1308)->isVisibleTo(assistent));
    assistent->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_assistent16.png")));

    ZeigeSchritt(15);
    EXPECT_FALSE(assistent->Feld(1009)->isVisibleTo(assistent));
    EXPECT_FALSE(assistent->Knopf(CEingabeAssistentDlg::IDC_OPTIONEN)->isVisibleTo(assistent));
    EXPECT_TRUE(assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER)->isVisibleTo(assistent));

    ZeigeSchritt(8);
    EXPECT_TRUE(assistent->Feld(1009)->isVisibleTo(assistent));
    EXPECT_TRUE(FindeId<QWidget>(assistent, 1308)->isVisibleTo(assistent));
    rahmen->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_rahmen.png")));
}

TEST_F(Planeditorpane, TheFrameShowsTheEditorAndItsPaneInTheFloorPlanAndNorthSteps)
{
    // Back over the view area, as the program has it.
    rahmen->SetzeEingabeansichten(ansicht, rahmen->Ansicht3D());
    rahmen->ZeigeSchritt();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_EQ(ansicht->geometry(), rahmen->centralWidget()->rect());
    EXPECT_EQ(rahmen->Eingabeassistent(), assistent.data());
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_TRUE(assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER)->isVisible());
    EXPECT_EQ(Wert(1283), QStringLiteral("Linienlänge :"));
    Klick(2, 2);
    Bewege(7, 5);
    EXPECT_EQ(Wert(1009), QStringLiteral("5,83"));
    rahmen->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_schritt8.png")));

    // A 5 × 3 rectangle closed near (2, 2), so Weiter can leave step 8 for the north step.
    Klicks({{7, 2}, {7, 5}, {2, 5}, {2.1, 2.1}});
    assistent->Knopf(CEingabeAssistentDlg::IDC_WEITER)->click();
    ASSERT_EQ(Haus().Phase, 10);
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_TRUE(assistent->isVisible());
    EXPECT_EQ(Wert(1283), QStringLiteral("Winkel :"));
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Geographische Ausrichtung"));
    rahmen->grab().save(test::Ausgabedatei(QStringLiteral("planeditor_schritt10.png")));
}

TEST_F(Planeditorpane, WithoutOpenGLAPlaceholderStandsInAndThePaneStillWorks)
{
    // OpenGL is switched off only while the other frame builds its views; resetting it to nullopt
    // afterwards restores normal detection for the rest of the run.
    Vorschaufabrik::SetzeOpenGLVerfuegbar(false);
    CMainFrame anderer;
    InstalliereEingabeansichten(anderer);
    anderer.AktuellesHaus().Phase = 8;
    anderer.ZeigeSchritt();
    Vorschaufabrik::SetzeOpenGLVerfuegbar(std::nullopt);
    ASSERT_NE(anderer.Ansicht2D(), nullptr);
    // Without OpenGL the 2D slot holds a placeholder, not a C2DView.
    EXPECT_EQ(qobject_cast<C2DView*>(anderer.Ansicht2D()), nullptr);
    EXPECT_TRUE(Schrittplatzhalter::IstPlatzhalter(anderer.Ansicht2D()));
    auto* pane = qobject_cast<CEingabeAssistentDlg*>(anderer.Eingabeassistent());
    ASSERT_NE(pane, nullptr) << "the pane needs no OpenGL";

    Zone& z = anderer.AktuellesHaus().m_aZone[0];
    z.m_a2DGrundrissPunkte = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
    z.Geschlossen = 1;
    anderer.AktuellesHaus().m_aZone.SetSize(2);
    anderer.AktuellesHaus().Zonen = 2;
    anderer.AktuellesHaus().Steildach = 0;
    anderer.AktuellesHaus().Phase = 14;
    // Step 14 into 3D works from the pane alone: the 10 × 8 plan gives an area of 80.
    pane->Knopf(CEingabeAssistentDlg::IDC_WEITER)->click();
    EXPECT_EQ(anderer.AktuellesHaus().Phase, 15);
    EXPECT_DOUBLE_EQ(anderer.AktuellesHaus().Energiebezugsflaeche, 80);
}

// The step panels are windows of their own: the frame's accelerators reach
// them all the same. Run on the real window system: the offscreen platform
// hands a frame's window shortcuts to any of its windows.
class Schrittpanels : public test::GestartetesProgramm {};

// In a frame of 800 × 600, the smallest screen the program accepts, the pane
// of every drawing step keeps "Weiter >>" and "<< Zurück" whole in view: what
// stands above them scrolls where the bar is lower than the pane. The keys
// of the frame with its pane are each the key of one control.
TEST_F(Schrittpanels, AtEightHundredBySixHundredEveryStepPaneKeepsItsButtonsInView)
{
    Haus& h = rahmen->AktuellesHaus();
    test::GezeichnetesHaus(h);
    StillerNotifier still;
    // The drawn house gets its 3D surfaces first, so steps 13 to 16 have something to show.
    ASSERT_EQ(C3DGenerator(h, still).Erzeuge3DFlaechen(), 1);
    test::ZieheRahmenAuf(*rahmen, {800, 600});
    for (const int phase : {8, 10, 13, 14, 15, 16}) {
        SCOPED_TRACE(phase);
        h.Phase = phase;
        rahmen->ZeigeSchritt();
        // The frame is sized to 800 × 600 again after each step switch, so each pane is measured
        // at that size.
        test::ZieheRahmenAuf(*rahmen, {800, 600});
        QWidget* pane = rahmen->SichtbaresRechtesFenster();
        ASSERT_NE(pane, nullptr);
        rahmen->grab().save(test::Ausgabedatei(QStringLiteral("schritt%1-800x600.png").arg(phase)));
        int knoepfe = 0;
        for (QPushButton* knopf : pane->findChildren<QPushButton*>()) {
            // The '&' of a mnemonic is removed before the text is compared.
            const QString text = knopf->text().remove(QLatin1Char('&'));
            if (!knopf->isVisibleTo(pane) || (text != QStringLiteral("Weiter >>") && text != QStringLiteral("<< Zurück")))
                continue;
            ++knoepfe;
            // A button whose visible region equals its rectangle is not cut by scrolling or by the
            // frame's edge.
            EXPECT_EQ(knopf->visibleRegion().boundingRect(), knopf->rect()) << text.toStdString() << " cut";
            const QRect imRahmen(knopf->mapTo(rahmen, QPoint(0, 0)), knopf->size());
            const QWidget* balken = rahmen->RechterBalken();
            const QRect balkenImRahmen(balken->mapTo(rahmen, QPoint(0, 0)), balken->size());
            EXPECT_TRUE(balkenImRahmen.contains(imRahmen)) << text.toStdString() << " outside the bar";
        }
        // Exactly two buttons, Weiter and Zurück, must be found visible in each pane.
        EXPECT_EQ(knoepfe, 2);
        EXPECT_TRUE(test::JedeTasteEinmal(rahmen));
    }
}

TEST_F(Schrittpanels, TheFileShortcutsWorkFromThePanelsAsFromTheFrame)
{
    struct Fall {
        int phase;
        Schrittplatzhalter::Panel panel;
    };
    for (const Fall& f : {Fall{1, Schrittplatzhalter::Panel::Projekt}, Fall{2, Schrittplatzhalter::Panel::Wand},
                          Fall{3, Schrittplatzhalter::Panel::Fenster}, Fall{17, Schrittplatzhalter::Panel::Heizung},
                          Fall{18, Schrittplatzhalter::Panel::Projekt}}) {
        SCOPED_TRACE(f.phase);
        // Each case starts from a new project, then goes to its step and its panel.
        rahmen->Befehl(ID_FILE_NEW);
        HausAnbindung::SetzePhase(rahmen->AktuellesHaus(), f.phase);
        rahmen->ZeigeSchritt();
        QDialog* panel = rahmen->Schrittpanel(f.panel);
        ASSERT_NE(panel, nullptr);
        // The intro window that the previous case's new project opened may
        // still take the activation back while it hides, later on a busy
        // machine: activate until the panel keeps the activation.
        bool aktiv = false;
        for (int versuch = 0; versuch < 50 && !aktiv; ++versuch) {
            panel->activateWindow();
            if (QTest::qWaitForWindowActive(panel)) {
                QTest::qWait(100);
                aktiv = QApplication::activeWindow() == panel;
            }
        }
        ASSERT_TRUE(aktiv);
        // The keys go to the focused child if there is one, as typing would.
        QWidget* ziel = panel->focusWidget() ? panel->focusWidget() : panel;
        QSignalSpy befehle(rahmen, &CMainFrame::befehlAusgefuehrt);
        // The scripted file selection cancels every file dialog, so save, open and save-as all ask
        // once and change nothing.
        test::SkriptDateiauswahl auswahl; // the file dialogs are cancelled
        QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(ziel, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(ziel, Qt::Key_F12);
        QList<int> ids;
        for (const QList<QVariant>& b : befehle)
            ids << b[0].toInt();
        // Ctrl+S, Ctrl+O and F12 are the frame's save, open and save-as commands, executed in that
        // order from the panel.
        EXPECT_EQ(ids, (QList<int>{ID_FILE_SAVE, ID_FILE_OPEN, ID_FILE_SAVE_AS}));
        EXPECT_EQ(auswahl.Gefragt(), 3);
        // Ctrl+N from the panel starts a new project, which ends at the intro step 0.
        QTest::keyClick(ziel, Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(befehle.count(), 4);
        EXPECT_EQ(befehle[3][0].toInt(), ID_FILE_NEW);
        EXPECT_EQ(rahmen->AktuellesHaus().Phase, 0) << "a new project at the intro";
    }
}

// A variant dialog is a window of its own as well: Strg+S, Strg+N and
// Strg+O typed in it act as typed in the frame, the save taking the dialog's
// entry over and closing it as "Speichern" does.
TEST_F(Schrittpanels, TheFileShortcutsActFromAVariantDialogAsFromTheFrame)
{
    struct Fall {
        Qt::Key taste;
        QMessageBox::StandardButton antwort; // to the save question; none: none comes
        int gefragt;                         // file dialogs
        const char* projekt;                 // the project open afterwards
        const char* massnahme;               // the measure the file holds afterwards
    };
    const Fall faelle[] = {
        {Qt::Key_S, QMessageBox::NoButton, 0, "Shortcut.vza", "Neu"},
        {Qt::Key_N, QMessageBox::No, 0, "Unbenannt", "Alt"},
        {Qt::Key_O, QMessageBox::Yes, 1, "Anderes.vza", "Neu"},
    };
    // A second project for Ctrl+O to open, written before the cases run.
    const QString anderes = test::Datei(QStringLiteral("Anderes.vza"));
    test::SchreibeDatei(anderes, test::ProjektXml(QStringLiteral("Anderes"), 1).toUtf8());
    // The drawn house at the end of the input with a boiler, and variant 1
    // with a wall measure.
    Haus h;
    test::GezeichnetesHaus(h);
    test::Kessel(h);
    StillerNotifier still;
    ASSERT_EQ(C3DGenerator(h, still).Erzeuge3DFlaechen(), 1);
    ASSERT_FALSE(h.m_aWand.empty());
    h.Phase = 19;
    ASSERT_EQ(h.NeueVariante(true, rahmen->Optionen()), 1);
    // Variant 1 holds the measure "Alt" on the first wall; each case saves this house and changes
    // the measure to "Neu" only in the open dialog.
    h.m_aWand[0].m_aSan[1].Name = "Alt";
    h.m_aWand[0].m_aSan[1].Preis = 100;

    const auto aktiviere = [](QWidget* fenster) {
        // A window the case before hid may still take the activation back
        // on a busy machine: activate until this one keeps it.
        for (int versuch = 0; versuch < 50; ++versuch) {
            fenster->activateWindow();
            if (QTest::qWaitForWindowActive(fenster)) {
                QTest::qWait(100);
                if (QApplication::activeWindow() == fenster)
                    return true;
            }
        }
        return false;
    };
    // Every case runs twice, typed in the frame and typed in the dialog, and must give the same
    // result both times.
    for (const bool imDialog : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(imDialog ? "in the variant dialog, Strg+" : "in the frame, Strg+") +
                         static_cast<char>(f.taste));
            const QString pfad = test::Datei(QStringLiteral("Shortcut.vza"));
            // The file is written again for each case, so every case starts from "Alt" on disk.
            HausAnbindung::SpeichereProjekt(pfad.toStdString(), h, rahmen->Optionen());
            ASSERT_TRUE(app->OpenDocumentFile(pfad));
            ASSERT_EQ(rahmen->AktuellesHaus().Varianten, 1);
            auto* dialog = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(1));
            ASSERT_NE(dialog, nullptr);
            QPointer<QDialog> offen = dialog;
            dialog->Arbeitshaus().m_aWand[0].m_aSan[1].Name = "Neu";
            QWidget* fenster = imDialog ? static_cast<QWidget*>(dialog) : rahmen;
            ASSERT_TRUE(aktiviere(fenster));
            QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
            // The key target must lie in the window just activated, or the shortcut would be typed
            // elsewhere.
            ASSERT_EQ(ziel->window(), fenster);

            // Only messages shown after this point belong to the case.
            const qsizetype gemeldet = meldungen.Texte().size();
            test::SkriptDateiauswahl auswahl;
            auswahl.Antworte(anderes);
            if (f.antwort != QMessageBox::NoButton)
                meldungen.Antworte(f.antwort);
            // Ctrl+S saves the dialog's "Neu" without a question; Ctrl+N asks about saving and the
            // answer No keeps "Alt"; Ctrl+O asks, Yes saves "Neu", then the file dialog opens the
            // other project.
            QTest::keyClick(ziel, f.taste, Qt::ControlModifier);
            QCoreApplication::processEvents();

            EXPECT_EQ(meldungen.Texte().mid(gemeldet).join(QLatin1Char('|')).toStdString(),
                      f.antwort == QMessageBox::NoButton ? "" : "Änderungen in Shortcut.vza speichern?");
            EXPECT_EQ(meldungen.Offen(), 0u);
            EXPECT_EQ(auswahl.Gefragt(), f.gefragt);
            EXPECT_EQ(Dok().GetTitle().toStdString(), f.projekt);
            EXPECT_FALSE(Dok().IsModified());
            EXPECT_TRUE(offen.isNull() || !offen->isVisible()) << "the dialog went with the save or the project";
            EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
            // The saved file is read back into a house of its own, so the check sees what reached
            // the disk and not the open document.
            OptionenZeiger optionen = HausAnbindung::NeueOptionen();
            const HausZeiger gespeichert = HausAnbindung::OeffneProjekt(pfad.toStdString(), *optionen, still);
            ASSERT_EQ(gespeichert->Varianten, 1);
            EXPECT_EQ(gespeichert->m_aWand[0].m_aSan[1].Name, f.massnahme);
            QCoreApplication::processEvents();
        }
}

} // namespace
} // namespace zeva
