/*
 * Adds a collapse button to a sizing control bar. BerechneInnenflaeche cuts a strip of
 * StreifenDicke from the client area on the side away from the docked edge and places the button
 * rectangle in it. ZeichneRahmenTeile paints the button from that rectangle. RahmenMaus tracks
 * presses and toggles the collapsed state on release. WendeZustandAn then resizes the bar. The
 * state these methods share is m_Knopf and m_GroesseGemerkt; FensterGroesse writes
 * m_GroesseGemerkt only while expanded, so expanding returns to the last expanded size.
 */
#include "ui/CHideBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace zeva {

CHideBar::CHideBar(QWidget* parent) : CSizingControlBar(parent) {}

void CHideBar::SetzeKnopfAktiv(bool aktiv)
{
    // Deactivating also drops the pressed look, so a grey button is never painted sunken.
    m_Knopf.aktiv = aktiv;
    if (!aktiv)
        m_Knopf.gedrueckt = false;
    Fenster()->update();
}

void CHideBar::SetzeVersteckt(bool versteckt)
{
    m_Knopf.versteckt = versteckt;
    // The thickness is applied at once, even when the flag did not change.
    WendeZustandAn();
}

QRect CHideBar::BerechneInnenflaeche(const QRect& fenster)
{
    QRect k = fenster.adjusted(3, 3, -3, -3);
    const int s = StreifenDicke;
    if (!IstVertikal()) {
        const int w = std::max(0, k.width());
        // Centres a button one eighth of the length: with w 160, x is left + 80 − 10 = left + 70,
        // and the button spans 20 pixels around the middle at 80.
        const int x = k.left() + w / 2 - w / 16;
        // Docked at the top, the strip lies along the bottom, toward the main pane.
        if (DockSeite() == Qt::TopDockWidgetArea) {
            m_Knopf.nahSeite = true;
            // The old bottom edge is taken before k shrinks. With top 3, height 100 and s 8, k
            // keeps height 92 and the button starts at y 96.
            const int altUnten = k.top() + k.height();
            k.setHeight(k.height() - s);
            m_Knopf.rechteck = QRect(x, altUnten - s + 1, w / 8, s);
        } else {
            // Any other horizontal side puts the strip on top. The button takes the old top before
            // k's top moves down by s.
            m_Knopf.nahSeite = false;
            m_Knopf.rechteck = QRect(x, k.top(), w / 8, s);
            k.setTop(k.top() + s);
        }
    } else {
        const int h = std::max(0, k.height());
        const int y = k.top() + h / 2 - h / 16;
        // Vertical bars mirror the horizontal case: docked left puts the strip on the right, and
        // any other side puts it on the left.
        if (DockSeite() == Qt::LeftDockWidgetArea) {
            m_Knopf.nahSeite = true;
            const int altRechts = k.left() + k.width();
            k.setWidth(k.width() - s);
            m_Knopf.rechteck = QRect(altRechts - s + 1, y, s, h / 8);
        } else {
            m_Knopf.nahSeite = false;
            m_Knopf.rechteck = QRect(k.left(), y, s, h / 8);
            k.setLeft(k.left() + s);
        }
    }
    return k;
}

Qt::ArrowType CHideBar::Pfeilrichtung() const
{
    // Toward the docked side while expanded, away from it while collapsed.
    const bool zurSeite = !m_Knopf.versteckt;
    switch (DockSeite()) {
    case Qt::LeftDockWidgetArea: return zurSeite ? Qt::LeftArrow : Qt::RightArrow;
    case Qt::RightDockWidgetArea: return zurSeite ? Qt::RightArrow : Qt::LeftArrow;
    case Qt::TopDockWidgetArea: return zurSeite ? Qt::UpArrow : Qt::DownArrow;
    case Qt::BottomDockWidgetArea: return zurSeite ? Qt::DownArrow : Qt::UpArrow;
    // Any area other than the four dock sides gets a left arrow, whatever the state.
    default: return Qt::LeftArrow;
    }
}

void CHideBar::ZeichneRahmenTeile(QPainter& maler, const QRect&)
{
    // A subclass that returns false from HatKnopf gets no button drawn.
    if (!HatKnopf())
        return;
    const QRect knopf = m_Knopf.rechteck;
    QStyleOptionButton option;
    option.initFrom(Fenster());
    option.rect = knopf;
    option.features = QStyleOptionButton::Flat;
    option.state = QStyle::State_Raised;
    if (m_Knopf.aktiv)
        option.state |= QStyle::State_Enabled | QStyle::State_On;
    else
        option.state &= ~QStyle::State_Enabled;
    if (m_Knopf.gedrueckt)
        option.state |= QStyle::State_Sunken;
    Fenster()->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &maler, Fenster());

    // The glyphs are inset by 2 and shift 1 pixel down and right while pressed, so they look
    // pushed in.
    QRect innen = knopf.adjusted(2, 2, -2, -2);
    if (m_Knopf.gedrueckt)
        innen.translate(1, 1);
    const QPalette& pal = Fenster()->palette();
    const QColor farbe = m_Knopf.aktiv ? pal.color(QPalette::Active, QPalette::ButtonText)
                                       : pal.color(QPalette::Disabled, QPalette::Text);
    maler.setPen(farbe);
    maler.setBrush(farbe);
    const Qt::ArrowType richtung = Pfeilrichtung();
    // Fills r with a triangle whose tip points in the current arrow direction; the default case
    // draws the down arrow.
    auto dreieck = [&maler, richtung](const QRect& r) {
        QPolygon p;
        const int l = r.left(), o = r.top(), re = r.right(), u = r.bottom();
        switch (richtung) {
        case Qt::LeftArrow: p << QPoint(re, o) << QPoint(re, u) << QPoint(l, (o + u) / 2); break;
        case Qt::RightArrow: p << QPoint(l, o) << QPoint(l, u) << QPoint(re, (o + u) / 2); break;
        case Qt::UpArrow: p << QPoint(l, u) << QPoint(re, u) << QPoint((l + re) / 2, o); break;
        default: p << QPoint(l, o) << QPoint(re, o) << QPoint((l + re) / 2, u); break;
        }
        maler.drawPolygon(p);
    };
    const int w = innen.width();
    const int h = innen.height();
    // A narrower than tall button is a vertical strip. Square triangles of side w sit at both
    // ends, with two 2-pixel grip lines between them 4 pixels clear of each. With w 4 and h 30 the
    // grip runs from top + 8 to top + 22; the loop draws nothing when the button is too short.
    if (w < h) {
        dreieck(QRect(innen.left(), innen.top(), w, w));
        dreieck(QRect(innen.left(), innen.top() + h - w, w, w));
        const int von = innen.top() + w + 4;
        const int bis = innen.top() + h - w - 4;
        for (int i = 0; i < 2 && bis > von; ++i)
            qDrawShadePanel(&maler, innen.left() + 2 * i, von, 2, bis - von, pal, false, 1);
    } else {
        dreieck(QRect(innen.left(), innen.top(), h, h));
        dreieck(QRect(innen.left() + w - h, innen.top(), h, h));
        const int von = innen.left() + h + 4;
        const int bis = innen.left() + w - h - 4;
        for (int i = 0; i < 2 && bis > von; ++i)
            qDrawShadePanel(&maler, von, innen.top() + 2 * i, bis - von, 2, pal, false, 1);
    }
}

bool CHideBar::RahmenMaus(QMouseEvent* ereignis)
{
    // Returning false leaves the event to the base bar's own handling.
    if (!HatKnopf() || !m_Knopf.aktiv)
        return false; // an inactive button is plain bar
    // The sunken look needs the cursor on the button and the left button held. Dragging off the
    // button raises it again, and only the button's rectangle is repainted.
    const bool aufKnopf = m_Knopf.rechteck.contains(ereignis->position().toPoint());
    const bool gedrueckt = aufKnopf && (ereignis->buttons() & Qt::LeftButton);
    if (gedrueckt != m_Knopf.gedrueckt) {
        m_Knopf.gedrueckt = gedrueckt;
        Fenster()->update(m_Knopf.rechteck);
    }
    // The state toggles only on a left release over the button. Any event on the button is
    // consumed, while events elsewhere return false.
    if (ereignis->type() == QEvent::MouseButtonRelease && ereignis->button() == Qt::LeftButton && aufKnopf) {
        m_Knopf.versteckt = !m_Knopf.versteckt;
        WendeZustandAn();
        return true;
    }
    return aufKnopf;
}

void CHideBar::FensterGroesse(const QSize& groesse)
{
    // Sizes seen while collapsed are never remembered, so they cannot replace the size to restore.
    if (!m_Knopf.versteckt)
        m_GroesseGemerkt = groesse;
}

void CHideBar::SetzeAusgeklappteDicke(int dicke)
{
    if (!m_Knopf.versteckt) {
        SetzeDicke(dicke);
        return;
    }
    // With nothing remembered yet, the current window size is the base. Only the thickness axis
    // changes: width when vertical, height when horizontal.
    QSize gemerkt = m_GroesseGemerkt.isValid() ? m_GroesseGemerkt : Fenster()->size();
    if (IstVertikal())
        gemerkt.setWidth(dicke);
    else
        gemerkt.setHeight(dicke);
    m_GroesseGemerkt = gemerkt;
}

void CHideBar::WendeZustandAn()
{
    const QSize gemerkt = m_GroesseGemerkt.isValid() ? m_GroesseGemerkt : Fenster()->size();
    // Collapsed thickness is the button's cross size plus 2 × Kante + 2. A vertical button 8 wide
    // gives 8 + 4 + 2 = 14.
    const int verstecktDicke = (IstVertikal() ? m_Knopf.rechteck.width() : m_Knopf.rechteck.height()) + 2 * Kante + 2;
    const int dicke = m_Knopf.versteckt ? verstecktDicke : (IstVertikal() ? gemerkt.width() : gemerkt.height());
    // A hidden bar becomes visible whenever its state is applied.
    show();
    SetzeDicke(dicke);
    Fenster()->update();
}

} // namespace zeva
