/*
 * Paints a caption strip over the top StreifenHoehe pixels and keeps the top contents margin equal
 * to that height. The height comes from the style's title-bar metric, so a style change recomputes
 * the margin. A title change, whether through SetzeTitel or from outside, shows the pane and
 * repaints only the strip.
 */
#include "ui/CRightBaseDialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace zeva {

CRightBaseDialog::CRightBaseDialog(QWidget* parent) : CBaseDialog(parent)
{
    m_bSchriftAnpassen = false;
    setContentsMargins(0, StreifenHoehe(), 0, 0);
}

int CRightBaseDialog::StreifenHoehe() const
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

QHBoxLayout* CRightBaseDialog::Schrittknoepfe(QPushButton* zurueck, QPushButton* weiter)
{
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(weiter);
    knoepfe->addStretch(1);
    return knoepfe;
}

void CRightBaseDialog::SetzeTitel(const QString& titel)
{
    setWindowTitle(titel);
    show();
    // Repaints only the strip, where the title is drawn.
    update(0, 0, width(), StreifenHoehe());
}

void CRightBaseDialog::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowTitleChange) {
        show();
        update(0, 0, width(), StreifenHoehe());
    } else if (ereignis->type() == QEvent::StyleChange) {
        // A new style may change the title-bar height, so the margin that keeps layouts below the
        // strip is refreshed.
        setContentsMargins(0, StreifenHoehe(), 0, 0);
    }
    CBaseDialog::changeEvent(ereignis);
}

void CRightBaseDialog::paintEvent(QPaintEvent* ereignis)
{
    // The base paints first so the strip is drawn over it.
    CBaseDialog::paintEvent(ereignis);
    QPainter maler(this);
    const QRect streifen(0, 0, width(), StreifenHoehe());
    // The active colours also when the pane is not active.
    maler.fillRect(streifen, palette().color(QPalette::Active, QPalette::Highlight));
    maler.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    maler.setFont(TitelSchrift());
    maler.drawText(streifen, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());
}

} // namespace zeva
