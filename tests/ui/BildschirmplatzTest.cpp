// A dialog larger than its screen (1024 × 768 here), taller, wider or both:
// it lies on the screen whole with the frame the window system puts round
// it, all of its content in one area that scrolls, reachable to its last
// field, its buttons outside that area and in view, and no scroll bar
// across where the content's width fits.
#include "support/Ausgabedatei.h"
#include "ui/SchirmDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace zeva {
namespace {

// Whether the widget lies whole on the work area of the primary screen.
::testing::AssertionResult AufDemSchirm(const QWidget& w)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect r(w.mapToGlobal(QPoint(0, 0)), w.size());
    if (!w.isVisible() || !frei.contains(r))
        return ::testing::AssertionFailure() << w.objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                                             << r.width() << "x" << r.height() << (w.isVisible() ? "" : " hidden");
    return ::testing::AssertionSuccess();
}

TEST(PasseInArbeitsbereich, ADialogLargerThanTheScreenScrollsItsContentAndKeepsItsButtonsInView)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(frei.size(), QSize(1024, 768));
    const struct {
        const char* was;
        QSize inhalt;  // what the content's block needs
        bool quer;     // a scroll bar across needed
        QSize mindest; // the dialog's own least size
    } faelle[] = {
        {"taller", {400, 1320}, false, {}},
        {"wider", {1942, 200}, true, {}},
        {"taller and wider", {1942, 1320}, true, {}},
        {"a least size of its own larger than the screen", {400, 300}, false, {1100, 900}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        SchirmDialog dialog;
        dialog.setMinimumSize(f.mindest);
        auto* haupt = new QVBoxLayout(&dialog);
        auto* oben = new QLineEdit(&dialog);
        oben->setObjectName(QStringLiteral("erstes Feld"));
        haupt->addWidget(oben);
        auto* block = new QLabel(QStringLiteral("Inhalt"), &dialog);
        block->setObjectName(QStringLiteral("Block"));
        block->setMinimumSize(f.inhalt);
        haupt->addWidget(block);
        auto* letztes = new QLineEdit(&dialog);
        letztes->setObjectName(QStringLiteral("letztes Feld"));
        haupt->addWidget(letztes);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        haupt->addWidget(knoepfe);
        QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
        ok->setObjectName(QStringLiteral("OK"));

        dialog.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        test::Foto(&dialog, QStringLiteral("bildschirmplatz-%1x%2-%3.png")
                                .arg(f.inhalt.width())
                                .arg(f.inhalt.height())
                                .arg(f.mindest.width()));

        // The dialog with its frame (10 across, 40 down where the platform
        // tells none) on the work area.
        EXPECT_LE(dialog.width() + 10, frei.width());
        EXPECT_LE(dialog.height() + 40, frei.height());
        EXPECT_TRUE(frei.contains(QRect(dialog.pos(), dialog.size() + QSize(10, 40))))
            << dialog.x() << "," << dialog.y() << " " << dialog.width() << "x" << dialog.height();

        auto* rolle = dialog.findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
        ASSERT_NE(rolle, nullptr) << "the content scrolls";
        EXPECT_EQ(rolle->horizontalScrollBar()->isVisible(), f.quer) << "a scroll bar across as the dialog opens";
        QWidget* inhalt = rolle->widget();
        ASSERT_NE(inhalt, nullptr);
        // Every part of the content in the area that scrolls, to the last
        // field, and the area as large as the content needs.
        for (QWidget* w : {static_cast<QWidget*>(oben), static_cast<QWidget*>(block), static_cast<QWidget*>(letztes)}) {
            // (Qt maps only to a widget's own ancestors.)
            const bool drin = inhalt->isAncestorOf(w);
            EXPECT_TRUE(drin) << w->objectName().toStdString() << " outside the scrolling area";
            if (!drin)
                continue;
            const QRect r(w->mapTo(inhalt, QPoint(0, 0)), w->size());
            EXPECT_TRUE(inhalt->rect().contains(r)) << w->objectName().toStdString() << " beyond the content";
        }
        EXPECT_GE(inhalt->height(), f.inhalt.height());
        EXPECT_GE(inhalt->width(), f.inhalt.width());
        EXPECT_TRUE(rolle->isVisible());
        // Scrolled to its end, the last field shows.
        rolle->verticalScrollBar()->setValue(rolle->verticalScrollBar()->maximum());
        rolle->horizontalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        const QRect sichtbar(QPoint(0, 0), rolle->viewport()->size());
        if (rolle->viewport()->isAncestorOf(letztes)) {
            const QRect feld(letztes->mapTo(rolle->viewport(), QPoint(0, 0)), letztes->size());
            EXPECT_TRUE(sichtbar.intersects(feld) && feld.bottom() <= sichtbar.bottom())
                << "the last field at " << feld.y() << ".." << feld.bottom() << " of " << sichtbar.height();
        }
        EXPECT_EQ(rolle->horizontalScrollBar()->isVisible(), f.quer) << "a scroll bar across";

        // The buttons stay outside the scrolling area, whole on the screen.
        EXPECT_FALSE(rolle->isAncestorOf(ok));
        EXPECT_TRUE(AufDemSchirm(*ok));
        EXPECT_TRUE(AufDemSchirm(*knoepfe->button(QDialogButtonBox::Cancel)));
    }
}

} // namespace
} // namespace zeva
