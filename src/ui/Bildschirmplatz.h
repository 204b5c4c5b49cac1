#pragma once
// Where a window of its own goes: the step pages, the variant dialogs and
// every other dialog are as large as their layouts want within the work
// area of their screen, and stand on it whole with the frame the window
// system puts around them, down to the smallest screen the program accepts
// (800 × 600). A dialog whose content needs more than that scrolls its
// content; its buttons stay in view.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zeva {

// The work area of the screen `bezug` (a window already shown) is on.
QRect Arbeitsbereich(const QWidget& bezug);
// The frame the window system puts around a window of its own, across and
// down: the one around the window of `bezug`, or, where it says none (the
// window not framed yet, a platform without frames), what Qt's dialogs
// reckon with, 10 pixels across and 40 down.
QSize Fensterrand(const QWidget& bezug);
// The size the window's layout wants, no larger than the work area `frei`
// less the frame `rand` the window system adds, and never below what its
// layout needs.
QSize GroesseImArbeitsbereich(const QWidget& fenster, const QRect& frei, QSize rand);
// The top left of `fenster` (frame included) moved so that it lies within
// `frei`; a window larger than the work area keeps its top left corner on it.
QPoint OrtImArbeitsbereich(const QRect& fenster, const QRect& frei);
// Fits a window of its own (a dialog about to be shown) onto the work area
// of the screen of `bezug` (its opener's window, or itself): where its
// layout needs more than the work area less the frame, everything of its
// layout but the last part, its buttons, goes into an area that scrolls
// (once); then it takes the size its layout wants within that room and is
// moved whole onto the work area.
void PasseInArbeitsbereich(QWidget& fenster, const QWidget& bezug);

} // namespace zeva
