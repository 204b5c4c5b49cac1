/*
 * Sizes and places a window so that it fits, frame included, on its screen's work area.
 * PasseInArbeitsbereich takes the area from Arbeitsbereich and the frame from Fensterrand. If the
 * layout's minimum does not fit, RolleInhalt wraps the content in a scroll area. The minimum and
 * the size are then capped to the room left, and OrtImArbeitsbereich moves the window.
 * GroesseImArbeitsbereich computes the same capped size without changing anything.
 */
#include "ui/Bildschirmplatz.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace zeva {

QRect Arbeitsbereich(const QWidget& bezug)
{
    // Falls back to the primary screen; with no screen at all, the empty rect makes
    // PasseInArbeitsbereich leave the window as it is.
    const QScreen* schirm = bezug.screen() ? bezug.screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

QSize Fensterrand(const QWidget& bezug)
{
    const QWidget* fenster = bezug.window();
    // Outer frame minus client size; for example, 816×639 around 800×600 gives 16×39.
    const QSize rand = fenster->frameGeometry().size() - fenster->size();
    if (rand.width() > 0 && rand.height() > 0)
        return rand;
    return {10, 40};
}

QSize GroesseImArbeitsbereich(const QWidget& fenster, const QRect& frei, QSize rand)
{
    // Per dimension, the larger of minimumSizeHint and an explicit minimumSize.
    const QSize noetig = fenster.minimumSizeHint().expandedTo(fenster.minimumSize());
    if (frei.isEmpty())
        return fenster.sizeHint().expandedTo(noetig);
    // The minimum wins over the cap: hint 900×700, frei 800×600 and rand 10×40 give 790×560 unless
    // the minimum is larger.
    return fenster.sizeHint().boundedTo(frei.size() - rand).expandedTo(noetig);
}

QPoint OrtImArbeitsbereich(const QRect& fenster, const QRect& frei)
{
    if (frei.isEmpty())
        return fenster.topLeft();
    // right() is left + width − 1, hence the + 1. For frei 0..799 and a window at x 700 that is
    // 200 wide, x becomes min(700, 600) = 600; a window too wide is raised to frei.left().
    const int x = std::max(frei.left(), std::min(fenster.left(), frei.right() + 1 - fenster.width()));
    const int y = std::max(frei.top(), std::min(fenster.top(), frei.bottom() + 1 - fenster.height()));
    return {x, y};
}

namespace {

// Everything of a box layout but its last part (the buttons) into an area
// that scrolls, which takes the place of what it holds; false when the
// layout is not one, or holds nothing besides its buttons.
bool RolleInhalt(QWidget& fenster, QSize platz)
{
    auto* haupt = qobject_cast<QBoxLayout*>(fenster.layout());
    if (haupt == nullptr || haupt->count() < 2)
        return false;
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("RollenderInhalt"));
    auto* innen = new QBoxLayout(haupt->direction(), inhalt);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->setSpacing(haupt->spacing());
    // Moves items from the front until only the buttons are left; stretch(0) must be read before
    // takeAt removes the item.
    while (haupt->count() > 1) {
        const int dehnung = haupt->stretch(0);
        QLayoutItem* teil = haupt->takeAt(0);
        if (QWidget* w = teil->widget()) {
            const Qt::Alignment ausrichtung = teil->alignment();
            // The wrapping layout item is deleted and the widget is added again with its stretch
            // and alignment.
            delete teil;
            innen->addWidget(w, dehnung, ausrichtung);
        } else if (QLayout* l = teil->layout()) {
            // A layout that still has a parent would be refused by addLayout.
            l->setParent(nullptr);
            innen->addLayout(l, dehnung);
        } else {
            // Spacers move over as they are; their stretch is not carried over.
            innen->addItem(teil);
        }
    }
    auto* rolle = new QScrollArea(&fenster);
    rolle->setObjectName(QStringLiteral("Rollbereich"));
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setWidgetResizable(true);
    rolle->setWidget(inhalt);
    // As wide as the content where there is room: only what is too high
    // scrolls (or too wide, in a layout across).
    const int leiste = rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize gewuenscht = inhalt->minimumSizeHint();
    const QMargins rand = haupt->contentsMargins();
    if (haupt->direction() == QBoxLayout::TopToBottom || haupt->direction() == QBoxLayout::BottomToTop)
        rolle->setMinimumWidth(std::min(gewuenscht.width() + leiste, platz.width() - rand.left() - rand.right()));
    else
        rolle->setMinimumHeight(std::min(gewuenscht.height() + leiste, platz.height() - rand.top() - rand.bottom()));
    // At the front with stretch 1, the scroll area takes the content's place and any spare space,
    // ahead of the buttons.
    haupt->insertWidget(0, rolle, 1);
    return true;
}

} // namespace

void PasseInArbeitsbereich(QWidget& fenster, const QWidget& bezug)
{
    const QRect frei = Arbeitsbereich(bezug);
    if (frei.isEmpty())
        return;
    const QSize rand = Fensterrand(bezug);
    const QSize platz = frei.size() - rand;
    const QSize gewuenscht = fenster.sizeHint();
    const QSize noetig = fenster.minimumSizeHint().expandedTo(fenster.minimumSize());
    // Wraps the content only once: if a "Rollbereich" child exists, a second call leaves it.
    // activate recomputes the hints the new layout changed.
    if ((noetig.height() > platz.height() || noetig.width() > platz.width()) &&
        fenster.findChild<QScrollArea*>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly) == nullptr &&
        RolleInhalt(fenster, platz))
        fenster.layout()->activate();
    // Lowers an explicit minimum to the room so that resize can shrink the window.
    fenster.setMinimumSize(fenster.minimumSize().boundedTo(platz));
    // Grows toward the size hint without exceeding the room, then rises to the minimum hint capped
    // at the room; a larger current size that fits is kept.
    const QSize groesse = fenster.size().expandedTo(gewuenscht).boundedTo(platz).expandedTo(
        fenster.minimumSizeHint().boundedTo(platz));
    fenster.resize(groesse);
    // The frame is added to the size so that the whole framed window lands inside frei.
    fenster.move(OrtImArbeitsbereich(QRect(fenster.pos(), fenster.size() + rand), frei));
}

} // namespace zeva
