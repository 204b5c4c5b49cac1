// Every dialog of the program on the smallest screen it accepts, 800 × 600:
// each lies whole on the screen with the frame a window system puts around
// it, its closing buttons in view and never in a part that scrolls (a
// dialog whose content is taller than the screen scrolls that content), and
// no two of the controls the user sees at once answer the same Alt key.
#include "RahmenTestHilfen.h"

#include "database/CBauteilSchichtenDlg.h"
#include "database/CBauteilSpeichernDlg.h"
#include "database/CBestandDBDlg.h"
#include "database/CFensterBestandDBDlg.h"
#include "database/CFensterSanDBDlg.h"
#include "database/CHeizkesselBestandDBDlg.h"
#include "database/CHeizkesselSanDBDlg.h"
#include "database/CHeizkesselSpeichernDlg.h"
#include "database/CSanierungDBDlg.h"
#include "database/CSanierungSpeichernDlg.h"
#include "database/CSchichtSpeichernDlg.h"
#include "database/CSchichtenDBDlg.h"
#include "database/XDBFensterSanSet.h"
#include "input/Bauteiltabellen.h"
#include "input/CFensterDetailsDlg.h"
#include "input/CKlimaregionDlg.h"
#include "input/CSchichtDetailsDlg.h"
#include "input/Fenster.h"
#include "input/TabellenTestHaus.h"
#include "model/Haus.h"
#include "renovation/CAutoSanierungDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "results/CEnergiebilanzDlg.h"
#include "results/CGlaserDlg.h"
#include "shell/Befehle.h"
#include "shell/C3DOptionenDlg.h"
#include "shell/CAufloesungDlg.h"
#include "shell/CInfoDlg.h"
#include "shell/CIntroDlg.h"
#include "shell/Optionen.h"
#include "shell/Schrittplatzhalter.h"
#include "support/Ausgabedatei.h"
#include "ui/SteuerelementId.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zeva {
namespace {

// What a window system puts around a window of its own, in all: across
// (the side borders) and down (title bar and bottom border), as Qt's dialogs
// reckon with where the window system does not say.
constexpr int RandQuer = 10;
constexpr int RandHoch = 40;

// Whether the dialog with the frame around it lies on the work area of its
// screen, and its closing buttons whole in view, outside any part that
// scrolls.
::testing::AssertionResult AufDemSchirm(const QWidget* dialog, const std::vector<int>& knoepfe)
{
    const QRect frei = dialog->screen()->availableGeometry();
    // A window's place is that of its frame (QWidget::pos).
    const QRect mitRand(dialog->pos(), dialog->size() + QSize(RandQuer, RandHoch));
    if (!frei.contains(mitRand))
        return ::testing::AssertionFailure() << "the dialog with its frame at " << mitRand.x() << "," << mitRand.y()
                                             << " " << mitRand.width() << "x" << mitRand.height() << ", the screen "
                                             << frei.width() << "x" << frei.height();
    for (const int id : knoepfe) {
        const QWidget* knopf = FindeId(dialog, id);
        if (knopf == nullptr || !knopf->isVisibleTo(dialog))
            return ::testing::AssertionFailure() << "button " << id << " missing";
        const QRect r(knopf->mapTo(dialog, QPoint(0, 0)), knopf->size());
        if (!dialog->rect().contains(r) || knopf->visibleRegion().boundingRect() != knopf->rect())
            return ::testing::AssertionFailure() << SteuerText(knopf).toStdString() << " (" << id << ") cut at "
                                                 << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        for (const QWidget* w = knopf->parentWidget(); w != nullptr && w != dialog; w = w->parentWidget())
            if (qobject_cast<const QScrollArea*>(w) != nullptr)
                return ::testing::AssertionFailure() << SteuerText(knopf).toStdString() << " scrolls";
    }
    return ::testing::AssertionSuccess();
}

class SchmalerSchirmDialoge : public test::GestartetesProgramm {
protected:
    void VorDemStart() override
    {
        // The data-base dialogs list the shipped data bases, copied.
        for (const char* datei : {"Bestand2000.db", "San2kvyke.db"})
            std::filesystem::copy_file(std::filesystem::path(ZEVA_BUILT_DB_DIR) / datei,
                                       std::filesystem::current_path() / datei,
                                       std::filesystem::copy_options::overwrite_existing);
        SetzeBestandsdatenbankdatei(std::filesystem::current_path() / "Bestand2000.db");
        SetzeSanierungsdatenbankdatei(std::filesystem::current_path() / "San2kvyke.db");
    }
    void TearDown() override
    {
        test::GestartetesProgramm::TearDown();
        SetzeSanierungsdatenbankdatei({});
    }
    Haus& H() const { return Dok().HausRef(); }

    // What the user sees is the settled layout: rounds of events until the
    // dialog's parts keep their places, counted, not timed.
    static void Setze(const QWidget* dialog)
    {
        QList<QRect> vorher;
        for (int runde = 0; runde < 20; ++runde) {
            QCoreApplication::processEvents();
            QList<QRect> jetzt{dialog->geometry()};
            for (const QWidget* w : dialog->findChildren<QWidget*>())
                jetzt << w->geometry();
            if (runde > 1 && jetzt == vorher)
                break;
            vorher = jetzt;
        }
    }
    // Looks at a dialog on show: on the screen, its buttons in view, its
    // Alt keys once each (on every tab it has), a picture of each.
    void Pruefe(QWidget* dialog, const QString& name, const std::vector<int>& knoepfe)
    {
        SCOPED_TRACE(name.toStdString());
        Setze(dialog);
        ASSERT_TRUE(dialog->isVisible());
        std::vector<QTabWidget*> reiter;
        for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
            if (tabs->isVisibleTo(dialog))
                reiter.push_back(tabs);
        const int seiten = reiter.empty() ? 1 : reiter.front()->count();
        for (int seite = 0; seite < seiten; ++seite) {
            SCOPED_TRACE(seite);
            if (!reiter.empty()) {
                reiter.front()->setCurrentIndex(seite);
                Setze(dialog);
            }
            EXPECT_TRUE(AufDemSchirm(dialog, knoepfe));
            EXPECT_TRUE(test::JedeTasteEinmal(dialog));
            dialog->grab().save(test::Ausgabedatei(QStringLiteral("dialog-800x600-%1-%2.png").arg(name).arg(seite)));
        }
    }
    // Shows the dialog made as its opener makes it, looks at it, closes it.
    void Zeige(std::unique_ptr<QDialog> dialog, const QString& name, std::vector<int> knoepfe = {1, 2})
    {
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        dialog->show();
        Pruefe(dialog.get(), name, knoepfe);
        dialog->hide();
    }
};

TEST_F(SchmalerSchirmDialoge, EveryDialogFitsTheScreenWithItsButtonsAndItsKeys)
{
    test::TabellenHaus(H());
    test::Kessel(H());
    rahmen->AktualisiereSeiten();
    QWidget* e = rahmen;

    // The shell.
    Zeige(std::make_unique<CAufloesungDlg>(e), QStringLiteral("aufloesung"), {1});
    Zeige(std::make_unique<CInfoDlg>(QStringLiteral("Version"), e), QStringLiteral("info"), {1});
    Zeige(std::make_unique<C3DOptionenDlg>(H(), e), QStringLiteral("3doptionen"));
    Zeige(std::make_unique<Optionen>(H().m_aHeizung[0], e), QStringLiteral("optionen"));

    // The data bases.
    const int jahr = H().Baujahr;
    Zeige(std::make_unique<CBauteilBestandDBDlg<DWand>>(jahr, e), QStringLiteral("bestand-wand"));
    Zeige(std::make_unique<CBauteilBestandDBDlg<DBoden>>(jahr, e), QStringLiteral("bestand-boden"));
    Zeige(std::make_unique<CBauteilBestandDBDlg<DDecke>>(jahr, e), QStringLiteral("bestand-decke"));
    Zeige(std::make_unique<CBauteilBestandDBDlg<DFlachdach>>(jahr, e), QStringLiteral("bestand-flachdach"));
    Zeige(std::make_unique<CBauteilBestandDBDlg<DSteildach>>(jahr, e), QStringLiteral("bestand-steildach"));
    CObjektArray<DSchicht> schichten;
    schichten.Add(DSchicht());
    // Its "Abbrechen" is hidden: Escape and the close box cancel.
    Zeige(std::make_unique<CBauteilSchichtenDlg>(Bauteilart::Wand, schichten, e), QStringLiteral("schichten"), {1});
    Zeige(std::make_unique<CWandSpeichernDlg>(H().m_aWand[0], e), QStringLiteral("speichern-wand"));
    Zeige(std::make_unique<CBodenSpeichernDlg>(DBoden(), e), QStringLiteral("speichern-boden"));
    Zeige(std::make_unique<CDeckeSpeichernDlg>(DDecke(), e), QStringLiteral("speichern-decke"));
    Zeige(std::make_unique<CFlachdachSpeichernDlg>(DFlachdach(), e), QStringLiteral("speichern-flachdach"));
    Zeige(std::make_unique<CSteildachSpeichernDlg>(DSteildach(), e), QStringLiteral("speichern-steildach"));
    Zeige(std::make_unique<CFensterBestandDBDlg>(e), QStringLiteral("bestand-fenster"));
    Zeige(std::make_unique<CHeizkesselBestandDBDlg>(jahr, e), QStringLiteral("bestand-heizkessel"));
    Zeige(std::make_unique<CHeizkesselSpeichernDlg>(H().m_aHeizung[0], e), QStringLiteral("speichern-heizkessel"));
    Zeige(std::make_unique<CSchichtSpeichernDlg>(DSchicht(), e), QStringLiteral("speichern-schicht"));
    Zeige(std::make_unique<CSchichtenDBDlg>(e), QStringLiteral("schichten-db"));
    Zeige(std::make_unique<CWandSanDBDlg>(e), QStringLiteral("san-wand"));
    Zeige(std::make_unique<CBodenSanDBDlg>(e), QStringLiteral("san-boden"));
    Zeige(std::make_unique<CDeckeSanDBDlg>(e), QStringLiteral("san-decke"));
    Zeige(std::make_unique<CFlachdachSanDBDlg>(e), QStringLiteral("san-flachdach"));
    Zeige(std::make_unique<CSteildachSanDBDlg>(e), QStringLiteral("san-steildach"));
    Zeige(std::make_unique<CFensterSanDBDlg>(e), QStringLiteral("san-fenster"));
    Zeige(std::make_unique<CHeizkesselSanDBDlg>(e), QStringLiteral("san-heizkessel"));
    Zeige(std::make_unique<CSanierungSpeichernDlg>(
              std::make_unique<XDBFensterSanSet>(nullptr), "FensterID", "Eigenes Fenster",
              [](const std::string&) { return CSanierungSpeichernDlg::Spalten{}; }, nullptr, e),
          QStringLiteral("speichern-massnahme"));

    // The component input.
    Zeige(std::make_unique<CWandDetailsDlg>(e), QStringLiteral("details-wand"));
    Zeige(std::make_unique<CBodenDetailsDlg>(0, 0.0, e), QStringLiteral("details-boden"));
    Zeige(std::make_unique<CDeckeDetailsDlg>(e), QStringLiteral("details-decke"));
    Zeige(std::make_unique<CFlachdachDetailsDlg>(e), QStringLiteral("details-flachdach"));
    Zeige(std::make_unique<CSteildachDetailsDlg>(e), QStringLiteral("details-steildach"));
    Zeige(std::make_unique<CFensterDetailsDlg>(e), QStringLiteral("details-fenster"));
    Zeige(std::make_unique<CKlimaregionDlg>(e), QStringLiteral("klimaregion"));
    const Tabellenumgebung umgebung{&Dok(), &rahmen->Variantenanzeige(), {}};
    const int wand = test::IndexVon(H().m_aWand, test::TraegerWand);
    ASSERT_GE(wand, 0);
    const Plane traeger = H().m_aWand[static_cast<std::size_t>(wand)].m_plane;
    H().AktuelleTraegerID = traeger.ID;
    Zeige(std::make_unique<Wand>(umgebung, e), QStringLiteral("tabelle-wand"));
    Zeige(std::make_unique<Fenster>(umgebung, H().m_aFenster, traeger, e), QStringLiteral("tabelle-fenster"));
    for (const auto& [name, id] :
         {std::pair{"steildach", H().m_aSteildach.empty() ? 0 : H().m_aSteildach[0].m_plane.ID},
          std::pair{"decke", H().m_aDecke.empty() ? 0 : H().m_aDecke[0].m_plane.ID},
          std::pair{"boden", H().m_aBoden.empty() ? 0 : H().m_aBoden[0].m_plane.ID}}) {
        ASSERT_NE(id, 0) << name;
        H().AktuelleTraegerID = id;
        std::unique_ptr<QDialog> tabelle;
        if (std::string_view(name) == "steildach")
            tabelle = std::make_unique<Steildach>(umgebung, e);
        else if (std::string_view(name) == "decke")
            tabelle = std::make_unique<Decke>(umgebung, e);
        else
            tabelle = std::make_unique<Boden>(umgebung, e);
        Zeige(std::move(tabelle), QStringLiteral("tabelle-%1").arg(QLatin1String(name)));
    }

    // The results and the renovation.
    Zeige(std::make_unique<CEnergiebilanzDlg>(e, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::Sankey),
          QStringLiteral("energiebilanz"), {1015, 1016});
    Zeige(std::make_unique<CGlaserDlg>(e), QStringLiteral("glaser"), {});
    Zeige(std::make_unique<CAutoSanierungDlg>(e), QStringLiteral("optimierung"), {});
    Zeige(std::make_unique<CVarianteLoeschenDlg>(3, 1, e), QStringLiteral("variante-loeschen"));

    // The step pages of the guided input, each a window of its own.
    for (const auto& [phase, panel] :
         {std::pair{1, Schrittplatzhalter::Panel::Projekt}, {2, Schrittplatzhalter::Panel::Wand},
          {3, Schrittplatzhalter::Panel::Fenster}, {4, Schrittplatzhalter::Panel::Steildach},
          {5, Schrittplatzhalter::Panel::Flachdach}, {6, Schrittplatzhalter::Panel::Decke},
          {7, Schrittplatzhalter::Panel::Boden}, {17, Schrittplatzhalter::Panel::Heizung},
          {18, Schrittplatzhalter::Panel::Projekt}}) {
        H().Phase = phase;
        rahmen->ZeigeSchritt();
        QDialog* seite = rahmen->Schrittpanel(panel);
        ASSERT_NE(seite, nullptr) << phase;
        const Schrittplatzhalter::Schrittids ids = Schrittplatzhalter::Ids(panel);
        Pruefe(seite, QStringLiteral("schritt%1").arg(phase), {ids.weiter, ids.zurueck});
        // The same keys lead on and back on every page.
        EXPECT_EQ(QKeySequence::mnemonic(SteuerText(FindeId(seite, ids.weiter))), QKeySequence(Qt::ALT | Qt::Key_W))
            << phase;
        EXPECT_EQ(QKeySequence::mnemonic(SteuerText(FindeId(seite, ids.zurueck))), QKeySequence(Qt::ALT | Qt::Key_Z))
            << phase;
    }
    H().Phase = 0;
    rahmen->ZeigeSchritt();
    ASSERT_NE(rahmen->Intro(), nullptr);
    Pruefe(rahmen->Intro(), QStringLiteral("intro"), {});

    // A variant dialog, on each of its tabs.
    H().Phase = 19;
    rahmen->ZeigeSchritt();
    rahmen->Befehl(ID_NEU_MANUELL);
    QDialog* variante = rahmen->Variantendialog(H().Varianten);
    ASSERT_NE(variante, nullptr);
    Pruefe(variante, QStringLiteral("variante"), {1, 2, 1118, 1119});
    variante->hide();

    // The main window with the panes of its right bar at the end of the
    // input: its menus, the left bar's pages and the pane shown.
    rahmen->ZeigeBedarf(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::JedeTasteEinmal(rahmen)) << "heat-demand pane";
    rahmen->Reportansicht(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::JedeTasteEinmal(rahmen)) << "report";
    rahmen->ZeigeRechtesFenster(rahmen->Variantenfenster());
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::JedeTasteEinmal(rahmen)) << "variant pane";
}

} // namespace
} // namespace zeva
