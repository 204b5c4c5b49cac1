// The main frame on a 1024 × 768 screen: placement, bars and pages, the bars
// following the window's width, tool bar and menus, the saved-view stack,
// the "Grafiken" tabs, the step 0 panel, File New, the start page's links,
// the recent projects, drops and the damaged document.
#include "RahmenTestHilfen.h"

#include "shell/Befehle.h"
#include "shell/CAnsichtDlg.h"
#include "shell/CIntroDlg.h"
#include "shell/CObjektDlg.h"
#include "shell/CZEVAView.h"
#include "shell/Dateiauswahl.h"
#include "shell/LetzteDateien.h"
#include "shell/StartseitenLinks.h"
#include "shell/Vorschaufabrik.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Zahlentext.h"
#include "shell/QtProfil.h"
#include "ui/CHideBar.h"
#include "ui/CRollupCtrl.h"
#include "ui/CWertButton.h"
#include "ui/QtAusgabe.h"
#include "ui/SteuerelementId.h"
#include "support/Ausgabedatei.h"

#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zeva {
namespace {

// The screen is set up once for the whole run, before any test starts. GoogleTest owns the
// environment that AddGlobalTestEnvironment receives. Keeping the result in a static initializer
// makes the registration happen at program load, so every frame below is laid out on a 1024 × 768
// work area.
static testing::Environment* const bildschirm =
    testing::AddGlobalTestEnvironment(new test::Bildschirm("ui/bildschirm-1024x768.json"));

// Each test gets a program that is already running, with a frame in rahmen and a document behind
// Dok(). The fixture adds shortcuts for the document's house, for writing project files and for
// clicking start-page links by their text.
class Hauptfenster : public test::GestartetesProgramm {
protected:
    Haus& H() const { return Dok().HausRef(); }

    // A project written to the working folder.
    QString Projekt(const QString& name, const QString& beschreibung, int phase, int baujahr = 1955)
    {
        // The file is written before the caller opens it, so OpenDocumentFile reads a real project
        // whose description, phase and build year are known. The phase decides which step or page
        // the frame shows afterwards.
        const QString pfad = test::Datei(name);
        test::SchreibeDatei(pfad, test::ProjektXml(beschreibung, phase, baujahr).toUtf8());
        return pfad;
    }

    void KlickeLink(const QString& text) { test::KlickeLink(*rahmen, text); }
};

// The bar width is a quarter of the frame width above 800 pixels, using integer division. So 1024
// gives 256 and 801 gives 200. At 800 and below the width is fixed at 242.
TEST_F(Hauptfenster, CoversTheWorkAreaWithBarsOfAQuarterOfItsWidth)
{
    const QRect arbeit = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(rahmen->geometry(), arbeit);
    EXPECT_EQ(CMainFrame::Balkenbreite(1024), 256);
    EXPECT_EQ(CMainFrame::Balkenbreite(801), 200);
    EXPECT_EQ(CMainFrame::Balkenbreite(800), 242);
    EXPECT_EQ(rahmen->LinkerBalken()->width(), 256);
    EXPECT_EQ(rahmen->RechterBalken()->width(), 256);
    EXPECT_EQ(rahmen->LinkerBalken()->BalkenStil(), CSizingControlBar::SB_KINDER_FUELLEN);
    EXPECT_EQ(rahmen->dockWidgetArea(rahmen->LinkerBalken()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(rahmen->dockWidgetArea(rahmen->RechterBalken()), Qt::RightDockWidgetArea);
    EXPECT_EQ(rahmen->LinkerBalken()->objectName(), QStringLiteral("id59646"));
    EXPECT_EQ(rahmen->RechterBalken()->objectName(), QStringLiteral("id59645"));
    // The view area lies between the bars.
    const QRect bereich = rahmen->AnsichtsRechteck();
    // The bars are docked left and right. The central view rectangle must start at or after the
    // left bar's right edge and end at or before the right bar's left edge, leaving more than 400
    // pixels.
    EXPECT_GE(bereich.left(), rahmen->LinkerBalken()->geometry().right());
    EXPECT_LE(bereich.right(), rahmen->RechterBalken()->geometry().left());
    EXPECT_GT(bereich.width(), 400);
    // The right bar's button is only active once the input phase is over. The later width test
    // checks it as active for a project at phase 19.
    EXPECT_FALSE(rahmen->RechterBalken()->IstKnopfAktiv()) << "inactive until the input ends";
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Unbenannt - Vyk-ZEVA"));
}

TEST_F(Hauptfenster, ToolBarIsHiddenUntilSwitchedOnAndHoldsItsButtons)
{
    // The tool bar starts hidden. Triggering the checkable ID_VIEW_TOOLBAR action both shows it
    // and checks the action, so menu state and visibility stay in step.
    QToolBar* leiste = rahmen->Symbolleiste();
    EXPECT_FALSE(leiste->isVisible());
    EXPECT_FALSE(rahmen->Aktion(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_EQ(rahmen->Aktion(ID_VIEW_TOOLBAR)->text(), QStringLiteral("&Symbolleiste "));
    rahmen->Aktion(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(leiste->isVisible());
    EXPECT_TRUE(rahmen->Aktion(ID_VIEW_TOOLBAR)->isChecked());

    // Separators are recorded as 0, and other actions by the command id stored in their data. The
    // expected list therefore checks both the order of the buttons and where the groups break.
    QList<int> ids;
    for (QAction* a : leiste->actions())
        ids << (a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(ids, (QList<int>{57600, 57601, 0, 57603, 0, 57607, 57664, 0, 32812, 32817}));
    EXPECT_EQ(rahmen->Aktion(32812)->toolTip(), QStringLiteral("Eingabephase"));
    EXPECT_EQ(rahmen->Aktion(32812)->statusTip(), QStringLiteral("Zurück zur Eingabe"));
    EXPECT_EQ(rahmen->Aktion(32817)->toolTip(), QStringLiteral("Bildschirmfoto"));
}

TEST_F(Hauptfenster, MenusAndAcceleratorsFollowTheMainMenu)
{
    QStringList titel;
    for (QAction* a : rahmen->menuBar()->actions())
        titel << a->text();
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Berechnung"), QStringLiteral("&Sanierung"),
                                  QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}));
    // Without a project past the input, the Berechnung and Sanierung menus are disabled, while
    // Datei and Extras stay usable.
    const QList<QAction*> menues = rahmen->menuBar()->actions();
    EXPECT_TRUE(menues[0]->isEnabled());
    EXPECT_FALSE(menues[1]->isEnabled());
    EXPECT_FALSE(menues[2]->isEnabled());
    EXPECT_TRUE(menues[3]->isEnabled());

    struct Case {
        int id;
        QKeySequence taste;
    };
    // Each command id is paired with the key sequence its action must carry. The id is streamed
    // into the failure message so a mismatch names the command.
    const Case cases[] = {{57600, QKeySequence(Qt::CTRL | Qt::Key_N)}, {57601, QKeySequence(Qt::CTRL | Qt::Key_O)},
                          {57607, QKeySequence(Qt::CTRL | Qt::Key_P)}, {57603, QKeySequence(Qt::CTRL | Qt::Key_S)},
                          {57604, QKeySequence(Qt::Key_F12)}};
    for (const Case& c : cases)
        EXPECT_EQ(rahmen->Aktion(c.id)->shortcut(), c.taste) << c.id;
    EXPECT_EQ(rahmen->Aktion(32779)->statusTip(),
              QStringLiteral("Fügt eine neue Sanierungsvariante hinzu und führt eine automatische Sanierung durch."));
    EXPECT_EQ(rahmen->Aktion(32794)->statusTip(), QStringLiteral("Öffnet das Berechnungsfenster für das bestehende Gebäude"));

    // Ctrl+S sent to the frame reaches the save command through the action's shortcut. The spy
    // sees exactly one befehlAusgefuehrt with that id. A new project has no path, so saving asks
    // for a file name once; the scripted chooser has no answer and so cancels.
    QSignalSpy befehle(rahmen, &CMainFrame::befehlAusgefuehrt);
    test::SkriptDateiauswahl auswahl; // Save of a new project asks for a name: cancelled
    QTest::keyClick(rahmen, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(befehle.count(), 1);
    EXPECT_EQ(befehle[0][0].toInt(), 57603);
    EXPECT_EQ(auswahl.Gefragt(), 1);
}

TEST_F(Hauptfenster, OnlyTheMainWindowCarriesTheProgramsName)
{
    // A display name of the application would make the window system add
    // " — Vyk-ZEVA" to every dialog's caption; the frame's title names the
    // program itself.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_TRUE(rahmen->windowTitle().endsWith(QStringLiteral(" - Vyk-ZEVA")));
}

TEST_F(Hauptfenster, LeftBarHoldsTheFourPagesAllOpen)
{
    // The roll-up control in the left bar holds four pages, in this order, and all of them start
    // open. Pages 0 and 3 are the frame's own object and view pages.
    CRollupCtrl* rollup = rahmen->Rollup();
    ASSERT_EQ(rollup->Seitenanzahl(), 4);
    const QStringList erwartet{QStringLiteral("Objekt"), QStringLiteral("Geometrische Kenngrößen"),
                               QStringLiteral("Heizung"), QStringLiteral("Grafiken")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rollup->Kopf(i)->text(), erwartet[i]);
        EXPECT_TRUE(rollup->IstSeiteOffen(i)) << i;
    }
    EXPECT_EQ(rollup->Seite(0), rahmen->ObjektSeite());
    EXPECT_EQ(rollup->Seite(3), rahmen->AnsichtSeite());
    EXPECT_EQ(rollup->objectName(), QStringLiteral("id2"));

    // The figure panes replace the empty pages in their places.
    auto* geo = new QLabel(QStringLiteral("Kennwerte"));
    geo->resize(100, 60);
    rahmen->SetzeGeoKGSeite(geo);
    ASSERT_EQ(rollup->Seitenanzahl(), 4);
    EXPECT_EQ(rollup->Seite(1), geo);
    EXPECT_EQ(rollup->Kopf(1)->text(), erwartet[1]);
    EXPECT_TRUE(rollup->IstSeiteOffen(1));
    EXPECT_EQ(rahmen->GeoKGSeite(), geo);
}

// A figure page that counts how often the frame has it re-read the
// document: the heating page computes a copy of the house each time.
class Zaehlseite : public QWidget, public AktualisierbareSeite {
public:
    // The counter only goes up. The test resets it before each case and expects exactly one call.
    void Aktualisiere(CZEVADoc&) override { ++aufrufe; }
    int aufrufe = 0;
};

// Both refresh paths, the one after a successful read and the one that shows a new project after a
// failed read, must re-read each figure page exactly once. The heating page is replaced by the
// counting page first, then a project is opened.
TEST_F(Hauptfenster, ARefreshAfterReadingOrAFailedReadReadsTheFigurePagesOnce)
{
    auto* seite = new Zaehlseite;
    rahmen->SetzeHeizungSeite(seite);
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Gelesen.vza"), QStringLiteral("Gelesen"), 5)));

    struct Fall {
        const char* name;
        void (CMainFrame::*auffrischen)();
    };
    // The cases hold pointers to member functions of the frame, called through ->*. One loop then
    // checks both refresh paths in the same way.
    for (const Fall& fall : {Fall{"after reading", &CMainFrame::AktualisiereMenue},
                             Fall{"after a failed read", &CMainFrame::ZeigeNeuesProjekt}}) {
        seite->aufrufe = 0;
        (rahmen->*fall.auffrischen)();
        EXPECT_EQ(seite->aufrufe, 1) << fall.name;
    }
}

TEST_F(Hauptfenster, ObjektPageShowsTitleThenHouseData)
{
    // A page of its own before any refresh.
    CObjektDlg neu;
    // A page created alone, with no refresh yet, shows the file name with its extension. The
    // frame's own page, already refreshed for the untitled document, shows the title without it.
    neu.Create();
    EXPECT_EQ(neu.Dateiname()->Wert(), QStringLiteral("Unbenannt.vza"));
    EXPECT_EQ(neu.Dateiname()->Beschriftung(), QStringLiteral("Dateiname"));
    EXPECT_EQ(neu.Baujahr()->objectName(), QStringLiteral("id1125"));

    CObjektDlg* seite = rahmen->ObjektSeite();
    EXPECT_EQ(seite->Dateiname()->Wert(), QStringLiteral("Unbenannt"));
    EXPECT_EQ(seite->Baujahr()->Wert(), QStringLiteral("1955"));

    // Opening a project refills the page. The build year 2024 must come out as "2024", not grouped
    // into thousands.
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Villa.vza"), QStringLiteral("Villa Sonnenschein"), 3, 2024)));
    EXPECT_EQ(seite->Dateiname()->Wert(), QStringLiteral("Villa.vza"));
    EXPECT_EQ(seite->Projektname()->Wert(), QStringLiteral("Villa Sonnenschein"));
    EXPECT_EQ(seite->Baujahr()->Wert(), QStringLiteral("2024")) << "no thousands grouping";
    // The year button is right-aligned, because WB_LINKS is not set. The project name is
    // left-aligned.
    EXPECT_FALSE(seite->Baujahr()->StilBits() & CWertButton::WB_LINKS) << "right-aligned";
    EXPECT_TRUE(seite->Projektname()->StilBits() & CWertButton::WB_LINKS);
}

TEST_F(Hauptfenster, StartPageShowsTheRecentProjectsAfterStartUp)
{
    // At start-up the start view is the active view in page mode 1. No step is shown (-1) and no
    // intro panel has been created yet.
    EXPECT_EQ(rahmen->AngezeigterSchritt(), -1) << "no step is shown on the start page";
    EXPECT_TRUE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->Startansicht()->Seitenmodus(), 1);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Startseite);
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Startansicht());
    EXPECT_EQ(rahmen->Intro(), nullptr);
}

TEST_F(Hauptfenster, SavedViewStackRestoresViewsAndPanes)
{
    // The pane visibilities set before each push are what a later close brings back. The pane
    // handed in together with a view is hidden again when that view closes.
    QWidget* varianten = rahmen->Variantenfenster();
    QWidget* report = rahmen->ReportGenerator();
    auto* bedarf = new QWidget;
    rahmen->SetzeBedarfsfenster(bedarf);
    // isVisibleTo the parent checks the widget's own show state, so the answer does not depend on
    // whether the frame itself is on screen.
    auto sichtbar = [](QWidget* w) { return w && w->isVisibleTo(w->parentWidget()); };
    varianten->show();
    bedarf->hide();

    // The heat-demand page with its pane; then the report with the generator.
    QPointer<QWidget> seite = new QWidget;
    bedarf->show();
    EXPECT_TRUE(rahmen->SchalteAnsichtEin(seite, bedarf));
    varianten->hide();
    report->hide();
    EXPECT_EQ(rahmen->AktiveAnsicht(), seite.data());
    EXPECT_FALSE(rahmen->Startansicht()->isVisible());

    QPointer<QWidget> bericht = new QWidget;
    // The report is pushed with the generator as its pane. The stack then holds two entries, one
    // per special view.
    EXPECT_TRUE(rahmen->SchalteAnsichtEin(bericht, report));
    varianten->hide();
    report->show();
    bedarf->hide();
    EXPECT_EQ(rahmen->Stapel().Anzahl(), 2);

    // Closing the top view deletes it, reactivates the view below, and brings back the panes as
    // they were when the report was pushed. So bedarf is visible and the report pane is hidden.
    rahmen->SchliesseAnsicht(bericht);
    EXPECT_TRUE(bericht.isNull()) << "a closed special view is deleted";
    EXPECT_EQ(rahmen->AktiveAnsicht(), seite.data());
    EXPECT_TRUE(sichtbar(bedarf));
    EXPECT_FALSE(sichtbar(report));

    // Closing the last special view returns to the start view with an empty stack. Varianten is
    // visible again, as before the first push, and bedarf, the closed view's pane, is hidden.
    rahmen->SchliesseAnsicht(seite);
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Startansicht());
    EXPECT_TRUE(rahmen->Startansicht()->isVisible());
    EXPECT_TRUE(sichtbar(varianten));
    EXPECT_FALSE(sichtbar(bedarf));
    EXPECT_FALSE(sichtbar(report));
    EXPECT_TRUE(rahmen->Stapel().IstLeer());
}

TEST_F(Hauptfenster, SavedViewStackRefusesThe65thEntryButShowsTheView)
{
    std::vector<QPointer<QWidget>> ansichten;
    // The stack is filled to its limit. Each push must succeed, and the index in the message shows
    // which one failed.
    for (int i = 0; i < Ansichtsstapel::MaxEintraege; ++i) {
        ansichten.emplace_back(new QWidget);
        ASSERT_TRUE(rahmen->SchalteAnsichtEin(ansichten.back(), nullptr)) << i;
    }
    QPointer<QWidget> zuviel = new QWidget;
    // One push too many returns false, yet the view is still activated and shown. The stack count
    // stays at its limit.
    EXPECT_FALSE(rahmen->SchalteAnsichtEin(zuviel, nullptr));
    EXPECT_EQ(rahmen->AktiveAnsicht(), zuviel.data());
    EXPECT_TRUE(zuviel->isVisible());
    EXPECT_EQ(rahmen->Stapel().Anzahl(), Ansichtsstapel::MaxEintraege);

    // Closing the oldest view closes every later one first. The view whose
    // entry the refused push left on top is skipped over: the refused view's
    // close restored the one below it.
    rahmen->SchliesseAnsicht(ansichten.front());
    EXPECT_TRUE(rahmen->Stapel().IstLeer());
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Startansicht());
    EXPECT_TRUE(zuviel.isNull());
    for (std::size_t i = 0; i + 1 < ansichten.size(); ++i)
        EXPECT_TRUE(ansichten[i].isNull()) << i;
    EXPECT_FALSE(ansichten.back()->isVisible());
}

TEST_F(Hauptfenster, PlanAnd3DViewsCoverTheViewAreaAfterEveryResize)
{
    auto* plan = new QWidget;
    auto* raum = new QWidget;
    // Both input views are reparented into the central widget and made to fill its rectangle. The
    // 3D view stays hidden until it is asked for.
    rahmen->SetzeEingabeansichten(plan, raum);
    plan->show();
    QWidget* bereich = rahmen->centralWidget();
    EXPECT_EQ(plan->parentWidget(), bereich);
    EXPECT_EQ(plan->geometry(), bereich->rect());
    EXPECT_FALSE(raum->isVisible()) << "created hidden";

    // The resize is only delivered once events are processed. After that, both views must again
    // cover the central widget exactly, and the view rectangle must match its geometry.
    rahmen->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(plan->geometry(), bereich->rect());
    EXPECT_EQ(raum->geometry(), bereich->rect());
    EXPECT_EQ(rahmen->AnsichtsRechteck(), bereich->geometry());

    // Hiding the step windows hides both views; they stay alive.
    rahmen->VerbergeSchrittfenster();
    EXPECT_FALSE(plan->isVisible());
    EXPECT_EQ(rahmen->Ansicht2D(), plan);
}

TEST_F(Hauptfenster, BetweenPageComesInModeTwo)
{
    // Leaving the start page hides the start view and puts it in mode 0 on the empty page. The
    // between page brings it back in mode 2.
    rahmen->VerlasseStartseite();
    EXPECT_FALSE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->Startansicht()->Seitenmodus(), 0);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Leerseite);
    rahmen->ZeigeZwischenseite();
    EXPECT_TRUE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->Startansicht()->Seitenmodus(), 2);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);

    // The start page message at a later step changes nothing.
    HausAnbindung::SetzePhase(H(), 5);
    rahmen->Startseite(false);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
}

TEST_F(Hauptfenster, AreasPageOpensFromTheLinkAndClosesWithMinusOne)
{
    QPointer<QWidget> flaechen;
    // The frame builds the areas page through this creator and passes the parent. The QPointer
    // lets the test see both when it is created and when it is deleted.
    rahmen->SetzeFlaechenansichtErzeuger([&flaechen](QWidget* eltern) {
        flaechen = new QLabel(QStringLiteral("Flächen"), eltern);
        return flaechen.data();
    });
    // The link is handled through the event queue, so nothing exists until processEvents runs. The
    // page then becomes the active view with one stack entry, and the report generator is hidden.
    rahmen->Startansicht()->BearbeiteLink(QUrl(QStringLiteral("zeva:///#flaechen")));
    EXPECT_TRUE(flaechen.isNull()) << "queued";
    QCoreApplication::processEvents();
    ASSERT_FALSE(flaechen.isNull());
    EXPECT_EQ(rahmen->AktiveAnsicht(), flaechen.data());
    EXPECT_TRUE(rahmen->ReportGenerator()->isHidden());
    EXPECT_EQ(rahmen->Stapel().Anzahl(), 1);

    // ANSICHT_SCHLIESSEN closes the areas page, deletes it, and returns to the start view with the
    // stack empty.
    rahmen->Flaechenansicht(ANSICHT_SCHLIESSEN);
    EXPECT_TRUE(flaechen.isNull());
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Startansicht());
    EXPECT_TRUE(rahmen->Stapel().IstLeer());
}

TEST_F(Hauptfenster, GrafikenTabsFollowTheStep)
{
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    // Reads the current tab captions in order, so a whole list of tabs is compared at once.
    auto reiter = [seite] {
        QStringList texte;
        for (int i = 0; i < seite->Tab()->count(); ++i)
            texte << seite->Tab()->tabText(i);
        return texte;
    };
    const QString g = QStringLiteral("Grundriß"), d = QStringLiteral("3D-Ansicht"), s = QStringLiteral("Sankey");
    // The tabs grow with the step. Step 14 shows the plan only, step 15 adds 3D, and step 19 adds
    // Sankey.
    seite->AktualisiereSchritt(14);
    EXPECT_EQ(reiter(), QStringList{g});
    seite->AktualisiereSchritt(15);
    EXPECT_EQ(reiter(), (QStringList{g, d}));
    seite->AktualisiereSchritt(19);
    EXPECT_EQ(reiter(), (QStringList{g, d, s}));

    // Sankey selected, then a project at step 15: the 3D tab is selected.
    seite->Tab()->setCurrentIndex(2);
    EXPECT_TRUE(seite->Sankey()->isVisible());
    seite->AktualisiereSchritt(15);
    EXPECT_EQ(reiter(), (QStringList{g, d}));
    EXPECT_EQ(seite->Tab()->currentIndex(), 1);
    ASSERT_NE(seite->Vorschau3D(), nullptr);
    EXPECT_TRUE(seite->Vorschau3D()->isVisible());
    EXPECT_FALSE(seite->Sankey()->isVisible());

    // Sankey selected, then a project at step 10: only the plan stays.
    seite->AktualisiereSchritt(19);
    seite->Tab()->setCurrentIndex(2);
    seite->AktualisiereSchritt(10);
    EXPECT_EQ(reiter(), QStringList{g});
    EXPECT_EQ(seite->Tab()->currentIndex(), 0);
    ASSERT_NE(seite->Vorschau2D(), nullptr);
    EXPECT_TRUE(seite->Vorschau2D()->isVisible());
    // The 2D preview fills the page's display area. In this offscreen test run it is a placeholder
    // widget rather than an OpenGL view.
    EXPECT_EQ(seite->Vorschau2D()->geometry(), seite->Anzeigebereich());
    EXPECT_TRUE(Vorschaufabrik::IstPlatzhalter(seite->Vorschau2D())) << "no OpenGL offscreen";
}

TEST_F(Hauptfenster, CollapsingGrafikenDestroysThePreviewsAndOpeningMakesThemAgain)
{
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    ASSERT_NE(seite->Vorschau2D(), nullptr);
    QPointer<QWidget> vorher = seite->Vorschau2D();
    // Collapsing page 3 destroys both previews, and the QPointer confirms the old widget is gone.
    // Opening the page again creates a visible 2D preview.
    rahmen->Rollup()->OeffneSeite(3, false);
    EXPECT_TRUE(vorher.isNull());
    EXPECT_EQ(seite->Vorschau2D(), nullptr);
    EXPECT_EQ(seite->Vorschau3D(), nullptr);
    rahmen->Rollup()->OeffneSeite(3, true);
    ASSERT_NE(seite->Vorschau2D(), nullptr);
    EXPECT_TRUE(seite->Vorschau2D()->isVisible());
}

TEST_F(Hauptfenster, FileNewShowsTheIntroAndItsBackButtonTheStartPage)
{
    // File New on an unchanged project asks nothing. It shows the intro panel in place of the
    // start view at step 0, and printing is disabled there.
    rahmen->Befehl(ID_FILE_NEW);
    EXPECT_TRUE(meldungen.Anfragen().empty()) << "an unchanged project is not asked about";
    ASSERT_NE(rahmen->Intro(), nullptr);
    EXPECT_TRUE(rahmen->Intro()->isVisible());
    EXPECT_FALSE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->AngezeigterSchritt(), 0);
    // The labels and buttons are found by control id. The version text and the button captions are
    // checked as shown.
    EXPECT_EQ(FindeId<QLabel>(rahmen->Intro(), 1328)->text(), QStringLiteral("Vyk-ZEVA Version Nr.: 1.3"));
    EXPECT_EQ(FindeId<QPushButton>(rahmen->Intro(), 1285)->text(), QStringLiteral("Intro"));
    EXPECT_EQ(FindeId<QPushButton>(rahmen->Intro(), 1284)->text(), QStringLiteral("Projekt (1)"));
    EXPECT_FALSE(rahmen->Aktion(ID_FILE_PRINT)->isEnabled());

    // Enter and Escape do not close the panel.
    QTest::keyClick(rahmen->Intro(), Qt::Key_Escape);
    QTest::keyClick(rahmen->Intro(), Qt::Key_Return);
    EXPECT_TRUE(rahmen->Intro()->isVisible());

    // The back button hides the intro and returns to the start view in mode 1.
    QTest::mouseClick(rahmen->Intro()->Zurueck(), Qt::LeftButton);
    EXPECT_FALSE(rahmen->Intro()->isVisible());
    EXPECT_TRUE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->Startansicht()->Seitenmodus(), 1);
}

// "Neu" asks about a changed project as closing does: "Abbrechen" keeps
// it, "Nein" lets it go unsaved, "Ja" saves it first.
TEST_F(Hauptfenster, FileNewOnAChangedProjectAsksAsClosingAndReadsTheProfileOnlyWhenItGoes)
{
    QtProfil profil;
    // A fuel price is stored in the profile while the frame holds a different one. This shows
    // whether File New reads the profile: it should only do so after the old project is let go.
    ASSERT_TRUE(SchreibeProfilDouble(profil, "Optionen", "mk_Preis0", 0.09));
    rahmen->Optionen().Brennstoffkosten1 = 0.05;
    HausAnbindung::SetzeAngaben(H(), {"Alt", "", "", 1955});
    Dok().SetModifiedFlag(true);
    const Haus* vorher = &H();

    // Cancel at the save question keeps the same house object (same address), its data and its
    // modified flag. The options are not re-read either.
    meldungen.Antworte(QMessageBox::Cancel);
    rahmen->Befehl(ID_FILE_NEW);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    const Meldung::Anfrage& frage = meldungen.Anfragen()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Änderungen in Unbenannt speichern?"));
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(frage.vorgabe, QMessageBox::Yes);
    EXPECT_EQ(frage.symbol, Meldung::Symbol::Frage);
    EXPECT_EQ(&H(), vorher);
    EXPECT_EQ(H().Beschreibung, "Alt");
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, 0.05) << "the profile is read only when the project goes";
    EXPECT_TRUE(rahmen->Startansicht()->isVisible()) << "the start page comes back at step 0";

    // "Nein" drops the changes, empties the house and clears the flag. The options are re-read, so
    // mk_Preis0 from the profile arrives as Brennstoffkosten1 = 0.09, and the intro appears.
    meldungen.Antworte(QMessageBox::No);
    rahmen->Befehl(ID_FILE_NEW);
    EXPECT_EQ(meldungen.Anfragen().size(), 2u);
    EXPECT_EQ(H().Beschreibung, "");
    EXPECT_FALSE(Dok().IsModified());
    EXPECT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, 0.09);
    ASSERT_NE(rahmen->Intro(), nullptr);
    EXPECT_TRUE(rahmen->Intro()->isVisible());

    // "Ja" saves the changed project under the name the user gives, then
    // starts the new one.
    HausAnbindung::SetzeAngaben(H(), {"Zweites", "", "", 1960});
    Dok().SetModifiedFlag(true);
    const QString datei = test::Datei(QStringLiteral("Zweites.vza"));
    // "Ja" first runs the save dialog, which is answered with a path. The file must exist
    // afterwards, and then the new, unmodified project is started.
    test::SkriptDateiauswahl auswahl;
    auswahl.Antworte(datei);
    meldungen.Antworte(QMessageBox::Yes);
    rahmen->Befehl(ID_FILE_NEW);
    EXPECT_EQ(meldungen.Anfragen().size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(H().Beschreibung, "");
    EXPECT_FALSE(Dok().IsModified());
}

// "Datei → Neu" starts from the program's defaults and then from what the
// profile stores as defaults: nothing of a project opened before (its fuel
// prices, its optimiser settings) reaches the new one.
TEST_F(Hauptfenster, FileNewStartsFromTheDefaultsNotFromThePreviousProject)
{
    struct Fall {
        const char* was;
        std::function<void()> profil;
        std::function<void(DOptionen&)> erwartet;
    };
    // Each case sets up the profile, opens a filled project whose gas price is 0.035, then runs
    // File New. An empty profile must give exactly the defaults, and a stored gas price must give
    // the defaults with only that price changed to 0.09.
    const Fall faelle[] = {
        {"leeres Profil", [] {}, [](DOptionen&) {}},
        {"gespeicherter Gaspreis",
         [] {
             QtProfil profil;
             ASSERT_TRUE(SchreibeProfilDouble(profil, "Optionen", "mk_Preis0", 0.09));
         },
         [](DOptionen& o) { o.Brennstoffkosten1 = 0.09; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The profile is emptied before each case, so the gas price stored in the second case
        // cannot reach the first.
        test::LeeresProfil();
        f.profil();
        ASSERT_TRUE(app->OpenDocumentFile(QStringLiteral(ZEVA_TEST_DATA_DIR "/projektkorpus/befuellt.vza")));
        ASSERT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, 0.035) << "the project's gas price";
        ASSERT_FALSE(rahmen->Optionen() == DOptionen());
        // The flag is cleared so File New goes straight on without a save question.
        Dok().SetModifiedFlag(false);
        rahmen->Befehl(ID_FILE_NEW);
        DOptionen erwartet; // the program's defaults
        f.erwartet(erwartet);
        // The whole options object is compared first. The single fields are compared too, so a
        // failure names the field that differs.
        EXPECT_TRUE(rahmen->Optionen() == erwartet);
        EXPECT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, erwartet.Brennstoffkosten1);
        EXPECT_EQ(rahmen->Optionen().Sanierungsalgorithmus, erwartet.Sanierungsalgorithmus);
        EXPECT_EQ(rahmen->Optionen().Grenze, erwartet.Grenze);
    }
}

// A finished project whose climate tables cannot be read (an empty climate
// folder) opens with one message that names the file, keeps its zone, and
// saves it.
TEST_F(Hauptfenster, AProjectWithoutItsClimateTablesOpensWithOneMessageAndKeepsItsZone)
{
    const QString pfad = test::Datei(QStringLiteral("zone7.vza"));
    QString xml = test::ProjektXml(QStringLiteral("Zone 7"), 19);
    // The zone element is put right after the build year in the generated XML, so the project
    // carries zone 7. The project is at step 19, finished.
    xml.replace(QStringLiteral("</Baujahr>"), QStringLiteral("</Baujahr><Klimazone>7</Klimazone>"));
    test::SchreibeDatei(pfad, xml.toUtf8());
    // The climate folder is set to a new, empty directory, so the tables for zone 7 cannot be
    // read.
    const std::filesystem::path leer = std::filesystem::path(QDir::currentPath().toStdU16String()) / "klima-leer";
    std::filesystem::create_directories(leer);
    SetzeKlimaOrdner(leer);
    ASSERT_TRUE(app->OpenDocumentFile(pfad));
    // Exactly one message is expected. On failure, every message text is joined into the output.
    ASSERT_EQ(meldungen.Anfragen().size(), 1u) << meldungen.Texte().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(meldungen.Anfragen()[0].text.startsWith(
        QStringLiteral("Die Klimadaten der Klimaregion 7 konnten nicht gelesen werden. Die Datei „")));
    EXPECT_EQ(H().Klimazone, 7);
    // Saving must write the zone back as 7, even though its tables were missing.
    ASSERT_TRUE(rahmen->OnFileSave());
    EXPECT_TRUE(test::LiesDatei(pfad).contains("<Klimazone>7</Klimazone>"));
}

TEST_F(Hauptfenster, StartPageLinksOpenProjectsWithAnyCharacters)
{
    // These names contain a space, non-ASCII letters, '#' and a percent sign followed by digits.
    // All of them need escaping in a link URL. Each project must open with exactly the path it was
    // written to.
    const QStringList namen{QStringLiteral("Mein Haus.vza"), QStringLiteral("Grüne Straße.vza"),
                            QStringLiteral("Haus #2.vza"), QStringLiteral("100%41.vza")};
    QStringList pfade;
    for (int i = 0; i < namen.size(); ++i) {
        pfade << Projekt(namen[i], QStringLiteral("Projekt %1").arg(i), 0);
        // Each file is added to the recent list, which is what the start page turns into links.
        app->LetzteDateienListe().Hinzufuegen(pfade.back());
    }
    rahmen->Startseite(false);
    for (int i = 0; i < namen.size(); ++i) {
        // Opening a project leaves the start page, so it is shown again before each click. The
        // link text is the file name without its extension.
        rahmen->Startseite(false);
        KlickeLink(QFileInfo(namen[i]).completeBaseName());
        EXPECT_EQ(Dok().GetPathName(), pfade[i]);
        EXPECT_EQ(H().Beschreibung, QStringLiteral("Projekt %1").arg(i).toStdString());
        EXPECT_TRUE(meldungen.Anfragen().empty());
    }
}

TEST_F(Hauptfenster, StartPageButtonsReachTheirCommandsQueued)
{
    QSignalSpy befehle(rahmen, &CMainFrame::befehlAusgefuehrt);
    test::SkriptDateiauswahl auswahl; // File Open is cancelled
    // The open link runs ID_FILE_OPEN, and the chooser is offered the three filters in this order.
    // Cancelling at step 0 leaves the start page in place.
    KlickeLink(QStringLiteral("Projekt öffnen"));
    ASSERT_EQ(befehle.count(), 1);
    EXPECT_EQ(befehle[0][0].toInt(), ID_FILE_OPEN);
    EXPECT_EQ(auswahl.Filter(), (QStringList{QStringLiteral("Vyk-ZEVA Dokument (*.vza)"),
                                             QStringLiteral("ZEVA Dokument (*.zva)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_TRUE(rahmen->Startansicht()->isVisible()) << "Cancel at step 0 shows the start page again";

    KlickeLink(QStringLiteral("Neues Projekt"));
    ASSERT_EQ(befehle.count(), 2);
    EXPECT_EQ(befehle[1][0].toInt(), ID_FILE_NEW);
    EXPECT_TRUE(rahmen->Intro()->isVisible());

    // The status bar shows the plain path of a recent project.
    emit rahmen->Startansicht()->highlighted(QUrl(QStringLiteral("zeva:///%2Fp%2FMein%20Haus.vza")));
    EXPECT_EQ(rahmen->statusBar()->currentMessage(), QStringLiteral("/p/Mein Haus.vza"));
}

// Every page of the main pane: no two things the window shows answer the
// same Alt key (the menus, the page's links, the bars), each link underlines
// the key it answers, and Alt with that letter reaches the link, not a menu.
TEST_F(Hauptfenster, EveryPageAnswersEachAltKeyOnceAndTheKeyItShows)
{
    QStringList pfade;
    for (int i = 0; i < LetzteDateien::MaxEintraege; ++i) {
        // prepend puts the newest file at pfade[0], the order in which the start page is expected
        // to list and number the recent projects.
        pfade.prepend(Projekt(QStringLiteral("Haus%1.vza").arg(i), QStringLiteral("Haus %1").arg(i), 0));
        app->LetzteDateienListe().Hinzufuegen(pfade.front());
    }
    const QString fertig = Projekt(QStringLiteral("Fertig.vza"), QStringLiteral("Fertig"), 19);
    struct Seite {
        const char* name;
        std::function<void()> zeige;
        CZEVAView::Seite seite;
        std::size_t tasten;
    };
    const Seite seiten[] = {
        {"startseite", [this] { rahmen->Startseite(false); }, CZEVAView::Startseite, 2 + static_cast<std::size_t>(pfade.size())},
        {"zwischenseite",
         [&] {
             ASSERT_TRUE(app->OpenDocumentFile(fertig));
             rahmen->ZeigeZwischenseite();
         },
         CZEVAView::Zwischenseite, 5},
        {"leerseite", [this] { rahmen->VerlasseStartseite(); }, CZEVAView::Leerseite, 0},
    };
    CZEVAView* ansicht = rahmen->Startansicht();
    // Alt shortcuts only reach a window that is active, so the test waits for activation before
    // pressing any key.
    rahmen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rahmen));
    for (const Seite& s : seiten) {
        SCOPED_TRACE(s.name);
        s.zeige();
        QCoreApplication::processEvents();
        ASSERT_EQ(ansicht->AktuelleSeite(), s.seite);
        // A picture of each page is saved so its underlined keys can be looked at when a check
        // fails.
        rahmen->grab().save(test::Ausgabedatei(QStringLiteral("tasten-%1.png").arg(QString::fromLatin1(s.name))));
        EXPECT_TRUE(test::JedeTasteEinmal(rahmen));
        const std::vector<Seitentaste> tasten = ansicht->Zugriffstasten();
        ASSERT_EQ(tasten.size(), s.tasten);

        // The links only tell what they would do; the frame does not act.
        QObject::disconnect(ansicht, &CZEVAView::befehl, rahmen, nullptr);
        QObject::disconnect(ansicht, &CZEVAView::oeffneDatei, rahmen, nullptr);
        QSignalSpy befehle(ansicht, &CZEVAView::befehl);
        QSignalSpy dateien(ansicht, &CZEVAView::oeffneDatei);
        for (const Seitentaste& t : tasten) {
            SCOPED_TRACE(t.text.toStdString());
            if (!t.unterstrichen.isNull()) {
                EXPECT_EQ(t.unterstrichen.toUpper(), t.taste) << "the letter shown is the key";
            }
            // A link with no underlined letter is pressed by the key it reports. Otherwise the
            // underlined letter, in upper case, is pressed.
            const QChar gezeigt = t.unterstrichen.isNull() ? t.taste : t.unterstrichen.toUpper();
            const qsizetype vorher = befehle.count() + dateien.count();
            QTest::keyClick(ansicht, Qt::Key(gezeigt.unicode()), Qt::AltModifier);
            QCoreApplication::processEvents();
            EXPECT_EQ(rahmen->menuBar()->activeAction(), nullptr) << "no menu opens";
            // A menu that opened anyway is closed, so it does not catch the next key.
            if (QMenu* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                offen->close();
            // Each key must produce exactly one signal, counted across both spies. The payload is
            // then checked against what the link's href decodes to: a command id or a file path.
            ASSERT_EQ(befehle.count() + dateien.count(), vorher + 1) << "Alt+" << QString(gezeigt).toStdString();
            const LinkZiel ziel = DeuteZevaLink(t.href);
            if (const auto* b = std::get_if<LinkBefehl>(&ziel))
                EXPECT_EQ(befehle.back()[0].toInt(), b->id);
            else
                EXPECT_EQ(dateien.back()[0].toString(), std::get<LinkDatei>(ziel).pfad);
        }
        // The recent projects answer 0 to 9, the newest first.
        if (s.seite == CZEVAView::Startseite) {
            // The keys were pressed in the order Zugriffstasten lists them. The file signals must
            // therefore match pfade newest first.
            ASSERT_EQ(dateien.count(), pfade.size());
            for (int i = 0; i < LetzteDateien::MaxEintraege; ++i)
                EXPECT_EQ(dateien[i][0].toString(), pfade[i]);
        }
    }
}

TEST_F(Hauptfenster, CancelledOpenAtALaterStepLeavesTheScreen)
{
    // A project at phase 5 is shown at step 5. Cancelling File Open there neither brings back the
    // start view nor changes the open document.
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Schritt5.vza"), QStringLiteral("S"), 5)));
    EXPECT_EQ(rahmen->AngezeigterSchritt(), 5);
    test::SkriptDateiauswahl auswahl;
    rahmen->Befehl(ID_FILE_OPEN);
    EXPECT_EQ(auswahl.Gefragt(), 1);
    EXPECT_FALSE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(Dok().GetTitle(), QStringLiteral("Schritt5.vza"));
}

// Ctrl+O over a modified project after the input, a file chosen,
// "Abbrechen" at the save question: the project stays, and so does its
// between page.
TEST_F(Hauptfenster, OpenCancelledAtTheSaveQuestionKeepsThePage)
{
    // The other project is written first, so the chooser can return it as the file to open.
    const QString anderes = Projekt(QStringLiteral("Anderes.vza"), QStringLiteral("Anderes"), 0);
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Offen.vza"), QStringLiteral("Offen"), 19)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(rahmen->Startansicht()->isVisible());
    ASSERT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
    Dok().SetModifiedFlag(true);
    test::SkriptDateiauswahl auswahl;
    auswahl.Antworte(anderes);
    // The chooser returns a file, and the save question that follows is answered with Cancel.
    meldungen.Antworte(QMessageBox::Cancel);
    const std::size_t vorher = meldungen.Anfragen().size();
    QTest::keyClick(rahmen, Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(auswahl.Gefragt(), 1);
    // Exactly one question is added. The open project, its modified flag and its between page stay
    // in place.
    ASSERT_EQ(meldungen.Anfragen().size(), vorher + 1) << "the save question";
    EXPECT_EQ(Dok().GetTitle(), QStringLiteral("Offen.vza"));
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_TRUE(rahmen->Startansicht()->isVisible()) << "the main view is not blank";
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Startansicht());
    // A modified document would raise the save question again on close, as the closing test shows.
    Dok().SetModifiedFlag(false);
}

// The user makes the window of an open project small and large again: at
// every size both bars have the width and mode of a frame made at that
// width, and the between page keeps a readable width with whole words on its
// lines. A collapsed bar stays collapsed and comes back at the present width.
TEST_F(Hauptfenster, BarsFollowTheFrameWidthAndThePageKeepsItsWords)
{
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Schmal.vza"), QStringLiteral("Schmal"), 19)));
    QCoreApplication::processEvents();
    ASSERT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
    constexpr int fuellen = CSizingControlBar::SB_KINDER_FUELLEN;
    constexpr int rollen = CSizingControlBar::SB_ROLLEN;
    // Up to 800 pixels a frame has bars of 242 that scroll, above it a
    // quarter of its width; where that leaves the page less than 400 pixels
    // (800 and 801: 800 − 400 − 2 separators of 6, halved) the bars give way.
    const struct {
        QSize groesse;
        test::Balkenmass balken;
    } faelle[] = {
        {{800, 600}, {194, rollen}},   {{1600, 1000}, {400, fuellen}}, {{800, 600}, {194, rollen}},
        {{1024, 768}, {256, fuellen}}, {{801, 600}, {194, fuellen}},
    };
    for (const auto& fall : faelle) {
        test::ZieheRahmenAuf(*rahmen, fall.groesse);
        const QString name = QStringLiteral("zeva-rahmen-%1x%2.png").arg(fall.groesse.width()).arg(fall.groesse.height());
        rahmen->grab().save(test::Ausgabedatei(name));
        EXPECT_TRUE(test::HatBalken(*rahmen, fall.balken, 380));
        EXPECT_TRUE(test::BrichtKeinWort(*rahmen->Startansicht()->document())) << name.toStdString();
    }

    CHideBar* rechts = rahmen->RechterBalken();
    ASSERT_TRUE(rechts->IstKnopfAktiv()) << "after the input";
    test::ZieheRahmenAuf(*rahmen, {800, 600});
    // The right bar is collapsed at 800. After the frame grows to 1600 it stays collapsed, 14
    // pixels wide, while the left bar takes 1600/4 = 400.
    rechts->SetzeVersteckt(true);
    test::ZieheRahmenAuf(*rahmen, {1600, 1000});
    EXPECT_TRUE(rechts->IstVersteckt());
    EXPECT_EQ(rechts->width(), 14);
    EXPECT_EQ(rahmen->LinkerBalken()->width(), 400);
    // Expanding again gives the right bar the width for the present frame, 400, not the width it
    // had at 800.
    rechts->SetzeVersteckt(false);
    test::ZieheRahmenAuf(*rahmen, {1600, 1000});
    EXPECT_EQ(rechts->width(), 400);
}

TEST_F(Hauptfenster, RecentListKeepsTenAndIsWrittenAtOnce)
{
    QStringList pfade;
    // Eleven projects are opened, and the list keeps ten. Newest first, it is P11 … P2, and P1
    // drops out.
    for (int i = 1; i <= 11; ++i) {
        pfade << Projekt(QStringLiteral("P%1.vza").arg(i), QStringLiteral("P%1").arg(i), 0);
        ASSERT_TRUE(app->OpenDocumentFile(pfade.back()));
    }
    // Opening again moves it to the top.
    ASSERT_TRUE(app->OpenDocumentFile(pfade[5]));
    const QStringList liste = app->LetzteDateienListe().Pfade();
    ASSERT_EQ(liste.size(), 10);
    EXPECT_EQ(liste.first(), pfade[5]);
    EXPECT_EQ(liste[1], pfade[10]);
    EXPECT_FALSE(liste.contains(pfade[0])) << "the oldest is dropped";

    // The profile already holds the list right after the opens, without an explicit save. A fresh
    // LetzteDateien reads it back unchanged.
    QSettings profil;
    EXPECT_EQ(profil.value(QStringLiteral("Recent File List/File1")).toString(), pfade[5]);
    EXPECT_EQ(profil.value(QStringLiteral("Recent File List/File10")).toString(), pfade[1]);
    EXPECT_FALSE(profil.contains(QStringLiteral("Recent File List/File11")));
    EXPECT_EQ(LetzteDateien().Pfade(), liste) << "a new list reads the same from the profile";

    // The Datei menu lists them with their numbers.
    rahmen->AktualisiereLetzteDateienMenue();
    QAction* erste = rahmen->findChild<QAction*>(IdName(ID_FILE_MRU_FILE1));
    ASSERT_NE(erste, nullptr);
    EXPECT_TRUE(erste->text().startsWith(QStringLiteral("&1 "))) << erste->text().toStdString();
    EXPECT_TRUE(erste->text().endsWith(QStringLiteral("P6.vza")));
}

TEST_F(Hauptfenster, RecentMenuEntryOpensItsProjectAndDropsAMissingOne)
{
    const QString gut = Projekt(QStringLiteral("Gut.vza"), QStringLiteral("Gut"), 0);
    const QString weg = Projekt(QStringLiteral("Weg.vza"), QStringLiteral("Weg"), 0);
    ASSERT_TRUE(app->OpenDocumentFile(gut));
    ASSERT_TRUE(app->OpenDocumentFile(weg));
    ASSERT_TRUE(QFile::remove(weg));
    rahmen->AktualisiereLetzteDateienMenue();

    // Entry 2 is the good project, entry 1 the one that is gone.
    rahmen->findChild<QAction*>(IdName(ID_FILE_MRU_FILE1 + 1))->trigger();
    EXPECT_EQ(Dok().GetPathName(), gut);
    rahmen->findChild<QAction*>(IdName(ID_FILE_MRU_FILE1 + 1))->trigger();
    QCoreApplication::processEvents();
    // One box: what failed, then why and where.
    EXPECT_EQ(meldungen.Texte().value(0), QStringLiteral("Fehler beim Öffnen des Dokuments.\n\nDie Datei „") + weg
                                              + QStringLiteral("“ kann nicht gelesen werden: die Datei oder der Ordner "
                                                               "fehlt."));
    EXPECT_EQ(app->LetzteDateienListe().Pfade(), QStringList{gut});
}

TEST_F(Hauptfenster, DamagedDocumentFromTheMenuReportsAndShowsANewProject)
{
    ASSERT_TRUE(app->OpenDocumentFile(Projekt(QStringLiteral("Gut.vza"), QStringLiteral("Gut"), 5)));
    const QString kaputt = test::Datei(QStringLiteral("Kaputt.vza"));
    // The file ends in the middle of an element, so reading it fails.
    test::SchreibeDatei(kaputt, "<?xml version=\"1.0\"?><VykeZeva><Haus><Beschr");
    test::SkriptDateiauswahl auswahl;
    auswahl.Antworte(kaputt);
    rahmen->Befehl(ID_FILE_OPEN);
    // Two messages come, and only the last one's text is checked. Afterwards the frame shows an
    // untitled empty project at step 0, and the damaged file is not added to the recent list.
    ASSERT_EQ(meldungen.Texte().size(), 2);
    EXPECT_EQ(meldungen.Texte()[1], QStringLiteral("Fehler beim Öffnen des Dokuments."));
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Unbenannt - Vyk-ZEVA"));
    EXPECT_EQ(H().Beschreibung, "");
    EXPECT_EQ(rahmen->ObjektSeite()->Dateiname()->Wert(), QStringLiteral("Unbenannt"));
    EXPECT_EQ(rahmen->ObjektSeite()->Projektname()->Wert(), QString());
    EXPECT_EQ(rahmen->AngezeigterSchritt(), 0) << "everything shows the new project";
    EXPECT_FALSE(app->LetzteDateienListe().Pfade().contains(kaputt));
}

TEST_F(Hauptfenster, DroppedProjectOpensAfterTheSaveQuestion)
{
    const QString pfad = Projekt(QStringLiteral("Gezogen.vza"), QStringLiteral("Gezogen"), 0);
    Dok().SetModifiedFlag(true);
    meldungen.Antworte(QMessageBox::No);

    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad)});
    // The drag-enter event must be accepted, or no drop would follow. The drop then goes through
    // the same save question as an open, answered here with "Nein".
    QDragEnterEvent betreten(QPoint(500, 300), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rahmen, &betreten);
    EXPECT_TRUE(betreten.isAccepted());
    QDropEvent fallen(QPointF(500, 300), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rahmen, &fallen);
    QCoreApplication::processEvents();

    // The one message is the save question for the modified untitled project. The dropped project
    // is then open.
    ASSERT_EQ(meldungen.Texte(), QStringList{QStringLiteral("Änderungen in Unbenannt speichern?")});
    EXPECT_EQ(Dok().GetPathName(), pfad);
    EXPECT_EQ(H().Beschreibung, "Gezogen");
}

TEST_F(Hauptfenster, SaveAsFromTheMenuWritesAndRecordsTheProject)
{
    HausAnbindung::SetzeAngaben(H(), {"Gesichert", "", "", 1990});
    Dok().SetModifiedFlag(true);
    test::SkriptDateiauswahl auswahl;
    // The chooser suggests the untitled name with .vza. An answer ending in .zva is stored as
    // .vza: that file is written and recorded first in the recent list, and no .zva file appears.
    auswahl.Antworte(test::Datei(QStringLiteral("Gesichert.zva")));
    rahmen->Befehl(ID_FILE_SAVE_AS);
    EXPECT_EQ(auswahl.Vorschlag(), QStringLiteral("Unbenannt.vza"));
    EXPECT_EQ(Dok().GetPathName(), test::Datei(QStringLiteral("Gesichert.vza")));
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Gesichert.vza - Vyk-ZEVA"));
    EXPECT_EQ(app->LetzteDateienListe().Pfade().value(0), test::Datei(QStringLiteral("Gesichert.vza")));
    EXPECT_TRUE(test::LiesDatei(test::Datei(QStringLiteral("Gesichert.vza"))).contains("Gesichert"));
    EXPECT_FALSE(QFile::exists(test::Datei(QStringLiteral("Gesichert.zva"))));
}

// The file dialogs open in the project's folder, else in the folder last
// used, else in the user's home, and never in the program's folder, also
// when the program was started there.
TEST_F(Hauptfenster, FileDialogsOpenInTheProjectsFolderElseTheLastElseHome)
{
    const QString heim = test::Datei(QStringLiteral("heim"));
    const QString alt = test::Datei(QStringLiteral("Altbau/Alt.vza"));
    const QString neu = test::Datei(QStringLiteral("Neubau/Neu.vza"));
    test::SchreibeDatei(alt, test::ProjektXml(QStringLiteral("Alt"), 0, 1960).toUtf8());
    ASSERT_TRUE(QDir().mkpath(heim));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(neu).absolutePath()));
    const QString programm = QString::fromStdString(ProgrammOrdner());
    ASSERT_FALSE(programm.isEmpty());
    // The destructor puts HOME and the working folder back when the test leaves this scope,
    // including when an ASSERT ends it early.
    struct Umgebung {
        QByteArray heimVorher = qgetenv("HOME");
        QString ordnerVorher = QDir::currentPath();
        ~Umgebung()
        {
            qputenv("HOME", heimVorher);
            QDir::setCurrent(ordnerVorher);
        }
    } umgebung;
    qputenv("HOME", QFile::encodeName(heim));
    // The test starts in the program's folder, and the folder-choice settings are removed, so at
    // first only home is left as a choice.
    ASSERT_TRUE(QDir::setCurrent(programm)) << "started beside the program";
    QSettings().remove(QStringLiteral("Dateiauswahl"));

    test::SkriptDateiauswahl auswahl;
    struct Schritt {
        const char* was;
        int befehl;
        QString antwort;
        QString ordner;
    };
    // Traced: with no project and no last folder, save and open start in home. With Alt.vza open,
    // saving starts in Altbau. File New shows no dialog, so its folder is left empty. After that,
    // save and open start in Neubau, the last folder used, because both dialogs are cancelled
    // without an answer.
    const Schritt schritte[] = {
        {"a new project saved", ID_FILE_SAVE_AS, QString(), heim},
        {"opened without a project", ID_FILE_OPEN, alt, heim},
        {"the project saved under another name", ID_FILE_SAVE_AS, neu, QFileInfo(alt).absolutePath()},
        {"then a new project saved", ID_FILE_NEW, QString(), QString()},
        {"", ID_FILE_SAVE_AS, QString(), QFileInfo(neu).absolutePath()},
        {"and opened", ID_FILE_OPEN, QString(), QFileInfo(neu).absolutePath()},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        if (!s.antwort.isEmpty())
            auswahl.Antworte(s.antwort);
        const int vorher = auswahl.Gefragt();
        rahmen->Befehl(s.befehl);
        QCoreApplication::processEvents();
        if (s.ordner.isEmpty())
            continue;
        ASSERT_EQ(auswahl.Gefragt(), vorher + 1);
        EXPECT_EQ(auswahl.Ordner(), s.ordner);
        // No step may start in the program's folder, compared by canonical path so links and
        // relative forms cannot hide it.
        EXPECT_NE(QDir(auswahl.Ordner()).canonicalPath(), QDir(programm).canonicalPath());
    }
    EXPECT_EQ(Dok().GetPathName(), QString()) << "the new project";
    EXPECT_TRUE(QFile::exists(neu));

    // A last folder in the program's folder is passed over.
    QSettings().setValue(QStringLiteral("Dateiauswahl/LetzterOrdner"), programm);
    rahmen->Befehl(ID_FILE_SAVE_AS);
    EXPECT_EQ(auswahl.Ordner(), heim);
    EXPECT_EQ(Dateiauswahl::Startordner(programm + QStringLiteral("/Beispiel.vza")), heim)
        << "a project beside the program";
}

TEST_F(Hauptfenster, ClosingAsksTheSaveQuestionAndCancelKeepsTheWindow)
{
    Dok().SetModifiedFlag(true);
    meldungen.Antworte(QMessageBox::Cancel);
    // With Cancel at the save question, close() returns false and the window stays. With "Nein"
    // the close goes ahead, after two questions in total.
    EXPECT_FALSE(rahmen->close());
    EXPECT_TRUE(rahmen->isVisible());
    meldungen.Antworte(QMessageBox::No);
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(meldungen.Anfragen().size(), 2u);
}

TEST_F(Hauptfenster, TheTemporaryBitmapGoesWithTheFrame)
{
    // A bitmap file in the frame's start folder is deleted when the program is reset. A frame made
    // where no such file exists uses the current folder as its start folder.
    const QString bmp = QDir(rahmen->Startordner()).filePath(QStringLiteral("Unben.bmp"));
    test::SchreibeDatei(bmp, "bmp");
    app.reset();
    EXPECT_FALSE(QFile::exists(bmp));
    // No error when it is missing.
    CMainFrame leer;
    EXPECT_EQ(leer.Startordner(), QDir::currentPath());
}

TEST_F(Hauptfenster, AboutBoxShowsTheVersion)
{
    QString titel, text;
    // The callback runs while the modal dialog is open. It reads the caption and the version
    // label, then clicks the button with id 1, so the dialog's loop ends and Befehl returns.
    test::BeiModalemDialog([&](QDialog* dialog) {
        titel = dialog->windowTitle();
        if (auto* feld = FindeId<QLabel>(dialog, 1328))
            text = feld->text();
        QTest::mouseClick(FindeId<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    rahmen->Befehl(ID_APP_ABOUT);
    EXPECT_EQ(titel, QStringLiteral("Info über ZEVA"));
    EXPECT_EQ(text, QStringLiteral("Vyk-ZEVA Version Nr.: 1.3"));
}

TEST(ReportOrdner, IsTheProgramFolderAndStaysTheSame)
{
    // The report folder comes from the application's own folder, not the working folder. Changing
    // the working folder to the temp folder leaves it the same.
    const QString erst = ReportOrdner();
    EXPECT_EQ(erst, QCoreApplication::applicationDirPath() + QStringLiteral("/Report"));
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(ReportOrdner(), erst);
    QDir::setCurrent(vorher);
}

class MitBefehlszeile : public test::GestartetesProgramm {
protected:
    void VorDemStart() override
    {
        // The project is written before the program starts. It is then passed on the command line
        // by bare file name, and the document's full path must equal the path written here.
        pfad = test::Datei(QStringLiteral("Flachdach.vza"));
        test::SchreibeDatei(pfad, test::ProjektXml(QStringLiteral("Flachdach"), 5).toUtf8());
    }
    QStringList Argumente() const override { return {QStringLiteral("zeva"), QStringLiteral("Flachdach.vza")}; }
    QString pfad;
};

TEST_F(MitBefehlszeile, TheNamedProjectOpensAtItsStepWithoutTheStartPage)
{
    // A project named on the command line opens at its own step, 5. The start page and intro are
    // not shown and no message appears.
    EXPECT_EQ(Dok().GetPathName(), pfad);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Flachdach.vza - Vyk-ZEVA"));
    EXPECT_EQ(rahmen->AngezeigterSchritt(), 5);
    EXPECT_FALSE(rahmen->Startansicht()->isVisible());
    EXPECT_EQ(rahmen->Intro(), nullptr);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

class MitFehlenderDatei : public test::GestartetesProgramm {
protected:
    // The command line names a file that does not exist.
    QStringList Argumente() const override { return {QStringLiteral("zeva"), QStringLiteral("gibtsnicht.vza")}; }
};

TEST_F(MitFehlenderDatei, AMissingProjectIsReportedAndTheProgramGoesOn)
{
    // The program reports one message that names the file and the reason. It then goes on with an
    // untitled document and a visible window.
    ASSERT_EQ(meldungen.Texte().size(), 1);
    EXPECT_TRUE(meldungen.Texte()[0].startsWith(QStringLiteral("Fehler beim Öffnen des Dokuments.\n\nDie Datei „")))
        << meldungen.Texte()[0].toStdString();
    EXPECT_TRUE(meldungen.Texte()[0].endsWith(QStringLiteral("gibtsnicht.vza“ kann nicht gelesen werden: die Datei oder "
                                                             "der Ordner fehlt.")))
        << meldungen.Texte()[0].toStdString();
    EXPECT_EQ(Dok().GetTitle(), QStringLiteral("Unbenannt"));
    EXPECT_TRUE(rahmen->isVisible());
}

} // namespace
} // namespace zeva
