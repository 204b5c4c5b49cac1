// The main frame on an 800 × 600 screen: both bars in scroll mode, their
// content 242 pixels wide under a horizontal scroll bar, the bars as narrow
// as the page between them needs; made larger, the bars grow to what a frame
// made at that width has.
#include "RahmenTestHilfen.h"

#include "ui/CHideBar.h"
#include "ui/CRollupCtrl.h"
#include "support/Ausgabedatei.h"

#include <QScrollBar>
#include <gtest/gtest.h>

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
    EXPECT_EQ(rahmen->Rollup()->width(), 242);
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

} // namespace
} // namespace zeva
