#include "ui/Bildschirmplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zeva {

QRect Arbeitsbereich(const QWidget& bezug)
{
    const QScreen* schirm = bezug.screen() ? bezug.screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

QSize GroesseImArbeitsbereich(const QWidget& fenster, const QRect& frei, QSize rand)
{
    const QSize noetig = fenster.minimumSizeHint().expandedTo(fenster.minimumSize());
    if (frei.isEmpty())
        return fenster.sizeHint().expandedTo(noetig);
    return fenster.sizeHint().boundedTo(frei.size() - rand).expandedTo(noetig);
}

QPoint OrtImArbeitsbereich(const QRect& fenster, const QRect& frei)
{
    if (frei.isEmpty())
        return fenster.topLeft();
    const int x = std::max(frei.left(), std::min(fenster.left(), frei.right() + 1 - fenster.width()));
    const int y = std::max(frei.top(), std::min(fenster.top(), frei.bottom() + 1 - fenster.height()));
    return {x, y};
}

} // namespace zeva
