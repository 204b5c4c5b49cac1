// The main frame on an 800 × 600 screen: both bars in scroll mode, their
// content 242 pixels wide under a horizontal scroll bar (the left bar's
// narrowed to its visible width where its figures fit), the bars as narrow
// as the page between them needs; made larger, the bars grow to what a frame
// made at that width has.
#include "RahmenTestHilfen.h"

#include "model/Haus.h"
#include "shell/Befehle.h"
#include "shell/Schrittplatzhalter.h"
#include "ui/CHideBar.h"
#include "ui/CRollupCtrl.h"
#include "ui/CWertButton.h"
#include "ui/SteuerelementId.h"
#include "support/Ausgabedatei.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace zeva {
namespace {

static testing::Environment* const bildschirm =
    testing::AddGlobalTestEnvironment(new test::Bildschirm("shell/bildschirm-800x600.json"));

class SchmalerSchirm : public test::GestartetesProgramm {};

TEST_F(SchmalerSchirm, BarsScrollTheirContentOf242Pixels)
{
    EXPECT_EQ(rahmen->geometry(), QRect(0, 0, 800, 600));
    for (CHideBar* balken : {rahmen->LinkerBalken(), rahmen->RechterBalken()}) {
        EXPECT_EQ(balken->BalkenStil(), CSizingControlBar::SB_ROLLEN);
        ASSERT_NE(balken->Rollbalken(), nullptr);
        EXPECT_TRUE(balken->Rollbalken()->isVisible());
        EXPECT_EQ(balken->InhaltsBreite(), 242);
    }
    // 800 − 400 for the page − 2 separators of 6, halved.
    EXPECT_EQ(rahmen->LinkerBalken()->width(), 194);
    // The left bar's pages take its visible width, where their figures fit.
    EXPECT_EQ(rahmen->Rollup()->width(), rahmen->LinkerBalken()->Rollbereich()->viewport()->width());
    EXPECT_EQ(rahmen->RechterBalken()->Inhalt()->width(), 242);
    EXPECT_TRUE(meldungen.Anfragen().empty()) << "800 × 600 is enough";
}

// The start page in the middle keeps a readable width with whole words on
// its lines at 800 × 600; the window made larger and small again gives the
// bars the width and mode of a frame made at each size.
TEST_F(SchmalerSchirm, BarsFollowTheWindowAndThePageKeepsItsWords)
{
    const struct {
        QSize groesse;
        test::Balkenmass balken;
    } faelle[] = {
        {{800, 600}, {194, CSizingControlBar::SB_ROLLEN}},
        {{1600, 1000}, {400, CSizingControlBar::SB_KINDER_FUELLEN}},
        {{800, 600}, {194, CSizingControlBar::SB_ROLLEN}},
    };
    ASSERT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Startseite);
    for (const auto& fall : faelle) {
        test::ZieheRahmenAuf(*rahmen, fall.groesse);
        const QString name = QStringLiteral("zeva-schmal-%1x%2.png").arg(fall.groesse.width()).arg(fall.groesse.height());
        rahmen->grab().save(test::Ausgabedatei(name));
        EXPECT_TRUE(test::HatBalken(*rahmen, fall.balken, 380));
        EXPECT_TRUE(test::BrichtKeinWort(*rahmen->Startansicht()->document())) << name.toStdString();
    }
}

// Whether the control lies whole on the screen its window is on.
::testing::AssertionResult AufDemSchirm(const QWidget* w, const char* name)
{
    if (w == nullptr)
        return ::testing::AssertionFailure() << name << " missing";
    const QRect schirm = w->screen()->availableGeometry();
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!w->isVisible() || !schirm.contains(r))
        return ::testing::AssertionFailure() << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                             << r.height() << (w->isVisible() ? "" : " hidden") << ", the screen "
                                             << schirm.width() << "x" << schirm.height();
    return ::testing::AssertionSuccess();
}

// On the smallest screen the program accepts, the heating page and a
// variant dialog lie on the screen with every button and field the user
// needs to go on.
TEST_F(SchmalerSchirm, TheHeatingPageAndTheVariantDialogFitTheScreen)
{
    Haus& h = rahmen->AktuellesHaus();
    // Every step page, each with its buttons.
    for (const auto& [phase, panel] : {std::pair{1, Schrittplatzhalter::Panel::Projekt},
                                       {2, Schrittplatzhalter::Panel::Wand}, {3, Schrittplatzhalter::Panel::Fenster},
                                       {4, Schrittplatzhalter::Panel::Steildach},
                                       {5, Schrittplatzhalter::Panel::Flachdach},
                                       {6, Schrittplatzhalter::Panel::Decke}, {7, Schrittplatzhalter::Panel::Boden},
                                       {17, Schrittplatzhalter::Panel::Heizung},
                                       {18, Schrittplatzhalter::Panel::Projekt}}) {
        SCOPED_TRACE(phase);
        h.Phase = phase;
        rahmen->ZeigeSchritt();
        QDialog* seite = rahmen->Schrittpanel(panel);
        ASSERT_NE(seite, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(AufDemSchirm(seite, "step page"));
        EXPECT_TRUE(AufDemSchirm(FindeId<QPushButton>(seite, Schrittplatzhalter::Ids(panel).weiter), "Weiter >>"));
        EXPECT_TRUE(AufDemSchirm(FindeId<QPushButton>(seite, Schrittplatzhalter::Ids(panel).zurueck), "<< Zurück"));
    }
    h.Phase = 17;
    rahmen->ZeigeSchritt();
    QDialog* heizung = rahmen->Schrittpanel(Schrittplatzhalter::Panel::Heizung);
    ASSERT_NE(heizung, nullptr);
    QCoreApplication::processEvents();
    heizung->grab().save(test::Ausgabedatei(QStringLiteral("zeva-schmal-heizung.png")));
    EXPECT_TRUE(AufDemSchirm(heizung, "heating page"));
    EXPECT_TRUE(AufDemSchirm(FindeId<QPushButton>(heizung, 1281), "Weiter >>"));
    EXPECT_TRUE(AufDemSchirm(FindeId<QPushButton>(heizung, 1282), "<< Zurück"));
    EXPECT_TRUE(AufDemSchirm(FindeId<QComboBox>(heizung, 1006), "Energieträger"));
    EXPECT_TRUE(AufDemSchirm(FindeId<QComboBox>(heizung, 1154), "Art der Wärmeerzeugung"));
    EXPECT_TRUE(AufDemSchirm(FindeId<QComboBox>(heizung, 1144), "Wärmeerzeuger"));

    // A variant with a wall, a window and the boiler to renovate.
    h.m_aWand.Add(DWand());
    h.m_aWand[0].Flaeche = 20;
    h.m_aWand[0].kWert = 1.4;
    h.m_aWand[0].SanbarAussen = 1;
    h.m_aFenster.Add(DFenster());
    h.m_aFenster[0].Flaeche = 2;
    h.m_aFenster[0].kWertGlas = 2.8;
    h.Phase = 19;
    rahmen->ZeigeSchritt();
    rahmen->Befehl(ID_NEU_MANUELL);
    QDialog* variante = rahmen->Variantendialog(h.Varianten);
    ASSERT_NE(variante, nullptr);
    QCoreApplication::processEvents();
    auto* tabs = FindeId<QTabWidget>(variante, 1156);
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE(tabs->tabText(tab).toStdString());
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        if (tab == 3 || tab == 5 || tab == 6)
            variante->grab().save(test::Ausgabedatei(QStringLiteral("zeva-schmal-variante-%1.png").arg(tab)));
        EXPECT_TRUE(AufDemSchirm(variante, "variant dialog"));
        for (int id : {1, 2, 1118, 1119})
            EXPECT_TRUE(AufDemSchirm(FindeId<QPushButton>(variante, id), "button")) << id;
        const QRect letzter = tabs->tabBar()->tabRect(tabs->count() - 1);
        EXPECT_LE(tabs->tabBar()->mapTo(variante, letzter.topRight()).x(), variante->width()) << "every tab shows";
    }
}


// Whether the field shows its label and its figures whole at its width, as
// the field draws them: the label after half a line of frame, a figure
// right-aligned half a line inside the frame, two figures each in its half.
::testing::AssertionResult ZeigtGanz(const CWertButton* feld)
{
    const QFontMetrics fm(feld->font());
    const int b = fm.height() / 2;
    const auto breite = [&](int i) {
        CWertButton::Exponentform form;
        if (!feld->ZerlegeExponent(i, form))
            return fm.horizontalAdvance(QStringLiteral(" %1 %2 ").arg(feld->Wert(i), feld->Einheit(i)));
        return fm.horizontalAdvance(form.mantisse) + QFontMetrics(feld->ExponentSchrift()).horizontalAdvance(form.exponent) +
               fm.horizontalAdvance(form.einheit);
    };
    const int label = fm.horizontalAdvance(QLatin1Char(' ') + feld->Beschriftung() + QLatin1Char(' ')) + 2 * b;
    const int werte = (feld->StilBits() & CWertButton::WB_ZWEI_WERTE)
                          ? b + 2 * std::max(breite(0) + 2 * b, breite(1))
                          : breite(0) + 2 * b;
    const int noetig = std::max(label, (feld->StilBits() & CWertButton::WB_LINKS) ? 0 : werte);
    if (feld->width() < noetig)
        return ::testing::AssertionFailure() << feld->Beschriftung().toStdString() << " \"" << feld->Wert(0).toStdString()
                                             << "\" \"" << feld->Wert(1).toStdString() << "\": " << feld->width()
                                             << " px wide, needs " << noetig;
    return ::testing::AssertionSuccess();
}

// The left bar of a filled project at 800 × 600: every field of its open
// pages lies within the bar's visible part and shows its label and figures
// whole, with nothing to scroll sideways; the bar keeps its width and mode.
TEST_F(SchmalerSchirm, TheLeftBarShowsEveryFigureWithoutScrollingSideways)
{
    ASSERT_TRUE(app->OpenDocumentFile(QStringLiteral(ZEVA_TEST_DATA_DIR "/projektkorpus/befuellt.vza")));
    test::ZieheRahmenAuf(*rahmen, QSize(800, 600));
    rahmen->grab().save(test::Ausgabedatei(QStringLiteral("zeva-schmal-linke-leiste.png")));
    CHideBar* links = rahmen->LinkerBalken();
    EXPECT_EQ(links->width(), 194);
    EXPECT_EQ(links->BalkenStil(), CSizingControlBar::SB_ROLLEN);
    ASSERT_NE(links->Rollbereich(), nullptr);
    const QWidget* sicht = links->Rollbereich()->viewport();
    EXPECT_EQ(links->Rollbalken()->maximum(), 0) << "nothing to scroll sideways";
    EXPECT_EQ(links->RollPos(), 0);
    int felder = 0;
    for (const CWertButton* feld : rahmen->Rollup()->findChildren<CWertButton*>()) {
        if (!feld->isVisible())
            continue;
        ++felder;
        const QRect r(feld->mapTo(sicht, QPoint(0, 0)), feld->size());
        EXPECT_GE(r.left(), 0) << feld->Beschriftung().toStdString();
        EXPECT_LE(r.right(), sicht->width() - 1) << feld->Beschriftung().toStdString() << " ends at " << r.right()
                                                 << ", the visible part at " << sicht->width() - 1;
        EXPECT_TRUE(ZeigtGanz(feld));
    }
    EXPECT_EQ(felder, 5 + 4 + 5) << "Objekt, Geometrische Kenngrößen, Heizung";
    const auto* geo = FindeId<CWertButton>(rahmen->GeoKGSeite(), 1010);
    ASSERT_NE(geo, nullptr);
    EXPECT_NE(geo->Wert(), QStringLiteral("0")) << "the project's figures are shown";
}

} // namespace
} // namespace zeva
