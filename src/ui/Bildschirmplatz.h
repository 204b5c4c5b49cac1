#pragma once
// Where a window of its own goes: the step pages and the variant dialogs
// are as large as their layouts want within the work area of their screen,
// and stand on it whole, down to the smallest screen the program accepts.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zeva {

// The work area of the screen `bezug` (a window already shown) is on.
QRect Arbeitsbereich(const QWidget& bezug);
// The size the window's layout wants, no larger than the work area `frei`
// less the frame `rand` the window system adds, and never below what its
// layout needs.
QSize GroesseImArbeitsbereich(const QWidget& fenster, const QRect& frei, QSize rand);
// The top left of `fenster` (frame included) moved so that it lies within
// `frei`; a window larger than the work area keeps its top left corner on it.
QPoint OrtImArbeitsbereich(const QRect& fenster, const QRect& frei);

} // namespace zeva
