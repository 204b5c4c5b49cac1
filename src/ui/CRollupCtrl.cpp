/*
 * Stacks page widgets, each tied to a header button and a group box, all of them children of the
 * control, in m_aSeiten display order. Every change (open, enable, insert, removal, resize,
 * scroll) ends in OrdneSeitenAn. It sums the heights, clamps m_nScrollPos and places every widget,
 * then updates the hand cursors. Three inputs write m_nScrollPos: dragging the strip through the
 * mouse handlers, dragging a page through the event filter installed on each page, and the wheel.
 * A page's destroyed signal removes its entry.
 */
#include "ui/CRollupCtrl.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>

namespace zeva {

namespace {

// Property name marking children that received the arrow cursor from this control, so only those
// are reset later.
const char* const PfeilMarke = "zevaRollupPfeil";

} // namespace

CRollupCtrl::CRollupCtrl(QWidget* parent) : QWidget(parent)
{
    // A click anywhere in the control gives it the keyboard focus.
    setFocusPolicy(Qt::ClickFocus);
}

CRollupCtrl::~CRollupCtrl()
{
    for (auto& s : m_aSeiten) {
        // The destroyed connection is cut first, so deleting a page here does not re-enter
        // SeiteZerstoert while m_aSeiten is being iterated.
        disconnect(s->zerstoert);
        delete s->kopf;
        delete s->rahmen;
        if (s->autoZerstoeren)
            delete s->seite.data();
        else
            LasseLos(*s);
    }
    m_aSeiten.clear();
}

void CRollupCtrl::LasseLos(RollupSeite& s)
{
    // The guarded pointer is null once the page is gone; nothing is left to restore then.
    if (!s.seite)
        return;
    // Hand cursors are undone before the filter is removed, so a kept page leaves with its own
    // cursors.
    AktualisiereCursor(s, false);
    s.seite->removeEventFilter(this);
}

int CRollupCtrl::FuegeSeiteEin(const QString& titel, QWidget* seite, bool autoZerstoeren, int index)
{
    if (seite == nullptr)
        return -1;
    if (index >= Seitenanzahl())
        index = -1;
    if (seite->parentWidget() != this)
        seite->setParent(this);

    auto s = std::make_unique<RollupSeite>();
    s->seite = seite;
    s->autoZerstoeren = autoZerstoeren;
    s->rahmen = new QGroupBox(this);
    // Full-size geometry is only a placeholder until OrdneSeitenAn places the widget.
    s->rahmen->setGeometry(rect());
    // The frame lies under header and page and lets the mouse through.
    s->rahmen->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->rahmen->lower();
    s->kopf = new QPushButton(titel, this);
    s->kopf->setGeometry(rect());
    s->kopf->setFlat(true);
    s->kopf->setCheckable(true);
    s->kopf->setFocusPolicy(Qt::NoFocus); // headers never take the focus
    s->kopf->show();
    s->rahmen->show();
    // New pages start hidden and are raised above their group box.
    seite->hide();
    seite->raise();
    // The filter lets dragging a page's background scroll the stack.
    seite->installEventFilter(this);
    // The lambda captures the header, not an index, because indices shift on insert and removal;
    // the current index is looked up at each click.
    connect(s->kopf, &QPushButton::clicked, this, [this, kopf = s->kopf] {
        const int i = IndexVonKopf(kopf);
        if (i >= 0)
            OeffneSeite(i, !IstSeiteOffen(i));
    });
    // The connection is kept so the destructor can cut it.
    s->zerstoert = connect(seite, &QObject::destroyed, this, [this](QObject* o) { SeiteZerstoert(o); });

    if (index < 0) {
        m_aSeiten.push_back(std::move(s));
        index = Seitenanzahl() - 1;
    } else {
        m_aSeiten.insert(m_aSeiten.begin() + index, std::move(s));
    }
    OrdneSeitenAn();
    return index;
}

void CRollupCtrl::SeiteZerstoert(QObject* seite)
{
    for (auto it = m_aSeiten.begin(); it != m_aSeiten.end(); ++it) {
        // Matches an entry whose guarded pointer is null or equals the object, so the page is
        // found either way. Only the first match is removed, and the loop stops because erase
        // invalidates the iterator.
        if ((*it)->seite.data() == nullptr || (*it)->seite.data() == seite) {
            delete (*it)->kopf;
            delete (*it)->rahmen;
            m_aSeiten.erase(it);
            break;
        }
    }
    OrdneSeitenAn();
}

int CRollupCtrl::IndexVon(const QWidget* seite) const
{
    for (int i = 0; i < Seitenanzahl(); ++i)
        if (seite != nullptr && m_aSeiten[i]->seite == seite)
            return i;
    return -1;
}

int CRollupCtrl::IndexVonKopf(const QObject* kopf) const
{
    for (int i = 0; i < Seitenanzahl(); ++i)
        if (m_aSeiten[i]->kopf == kopf)
            return i;
    return -1;
}

QWidget* CRollupCtrl::Seite(int index) const
{
    return index >= 0 && index < Seitenanzahl() ? m_aSeiten[index]->seite.data() : nullptr;
}

QPushButton* CRollupCtrl::Kopf(int index) const
{
    return index >= 0 && index < Seitenanzahl() ? m_aSeiten[index]->kopf : nullptr;
}

QGroupBox* CRollupCtrl::Rahmen(int index) const
{
    return index >= 0 && index < Seitenanzahl() ? m_aSeiten[index]->rahmen : nullptr;
}

void CRollupCtrl::SetzeOffen(RollupSeite& s, bool offen)
{
    // A disabled page cannot be opened or closed. The page is shown or hidden here, and the caller
    // lays out afterwards.
    if (s.offen == offen || !s.aktiv)
        return;
    s.offen = offen;
    if (s.seite)
        s.seite->setVisible(offen);
}

void CRollupCtrl::SetzeAktiv(RollupSeite& s, bool aktiv)
{
    if (s.aktiv == aktiv)
        return;
    s.aktiv = aktiv;
    // offen is cleared directly because SetzeOffen refuses disabled pages. Re-enabling does not
    // reopen the page.
    if (s.offen)
        s.offen = false; // the next layout hides it
}

void CRollupCtrl::OeffneAlleSeiten(bool offen)
{
    // All flags change first and one layout follows.
    for (auto& s : m_aSeiten)
        SetzeOffen(*s, offen);
    OrdneSeitenAn();
}

void CRollupCtrl::AktiviereAlleSeiten(bool aktiv)
{
    for (auto& s : m_aSeiten)
        SetzeAktiv(*s, aktiv);
    OrdneSeitenAn();
}

void CRollupCtrl::OeffneSeite(int index, bool offen)
{
    if (index < 0 || index >= Seitenanzahl())
        return;
    SetzeOffen(*m_aSeiten[index], offen);
    OrdneSeitenAn();
    // An opened page scrolls into view only when it overflows the control.
    if (offen)
        ZeigeSeite(index, false);
}

void CRollupCtrl::AktiviereSeite(int index, bool aktiv)
{
    if (index < 0 || index >= Seitenanzahl())
        return;
    SetzeAktiv(*m_aSeiten[index], aktiv);
    OrdneSeitenAn();
}

bool CRollupCtrl::IstSeiteOffen(int index) const
{
    return index >= 0 && index < Seitenanzahl() && m_aSeiten[index]->offen;
}

bool CRollupCtrl::IstSeiteAktiv(int index) const
{
    return index >= 0 && index < Seitenanzahl() && m_aSeiten[index]->aktiv;
}

void CRollupCtrl::ZeigeSeite(int index, bool erzwingen)
{
    if (index < 0 || index >= Seitenanzahl())
        return;
    const RollupSeite& s = *m_aSeiten[index];
    const QRect seite = s.seite ? s.seite->geometry() : s.kopf->geometry();
    if (erzwingen || seite.top() + seite.height() > height() || seite.top() < 0) {
        // Moves the header to y 0: with scroll −10 and header y 120, scroll becomes −130. The
        // clamp in OrdneSeitenAn may pull back near the end.
        m_nScrollPos -= s.kopf->y();
        OrdneSeitenAn();
    }
}

void CRollupCtrl::OrdneSeitenAn()
{
    const int H = height();
    const int W = width();
    // The total follows the pages' present heights, so a page that changed
    // its height while open never leaves a gap or an overlap behind.
    m_nGesamtHoehe = 0;
    for (const auto& s : m_aSeiten) {
        m_nGesamtHoehe += KopfHoehe + Abstand;
        if (s->offen && s->aktiv && s->seite)
            m_nGesamtHoehe += s->seite->height();
    }
    // The stack may not end above the bottom, and the offset may not be positive, so a short stack
    // sits at the top. With H 200, total 150 and scroll −40, scroll goes to 50 and then 0. With H
    // 200, total 300 and scroll −150, scroll becomes −100.
    if (m_nGesamtHoehe + m_nScrollPos < H)
        m_nScrollPos = H - m_nGesamtHoehe;
    if (m_nScrollPos > 0)
        m_nScrollPos = 0;

    // Decided after the total is known, since the cursors depend on it.
    const bool rollbar = KannRollen();
    int y = m_nScrollPos;
    for (auto& s : m_aSeiten) {
        // A header reads as checked only while its page is both open and enabled.
        s->kopf->setChecked(s->offen && s->aktiv);
        s->kopf->setEnabled(s->aktiv);
        if (s->offen && s->aktiv && s->seite) {
            const int P = s->seite->height();
            // The open frame spans the header, the page and 2 pixels more. The closed frame is 16
            // high, under the header's 18.
            s->rahmen->setGeometry(2, y, W - 9, P + 20);
            s->seite->setGeometry(6, y + KopfHoehe, W - 18, P);
            s->kopf->setGeometry(6, y, W - 18, KopfHoehe);
            s->seite->show();
            y += KopfHoehe + P;
        } else {
            s->rahmen->setGeometry(2, y, W - 9, 16);
            if (s->seite)
                s->seite->hide();
            s->kopf->setGeometry(6, y, W - 18, KopfHoehe);
            y += KopfHoehe;
        }
        y += Abstand;
        AktualisiereCursor(*s, rollbar);
    }
    // Only the strip is repainted, because the thumb depends on scroll and total.
    update(StreifenRechteck());
}

void CRollupCtrl::AktualisiereCursor(RollupSeite& s, bool rollbar)
{
    // Returning when the state already matches keeps the saved cursor from being overwritten by
    // the hand.
    if (!s.seite || s.hand == rollbar)
        return;
    QWidget* seite = s.seite;
    s.hand = rollbar;
    if (rollbar) {
        // WA_SetCursor tells whether the page had its own cursor to restore later.
        s.eigenerCursor = seite->testAttribute(Qt::WA_SetCursor);
        if (s.eigenerCursor)
            s.gemerkterCursor = seite->cursor();
        seite->setCursor(Qt::PointingHandCursor);
        // The hand belongs to the page's background only; its controls keep
        // the arrow unless they have a cursor of their own.
        for (QWidget* kind : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!kind->testAttribute(Qt::WA_SetCursor)) {
                kind->setCursor(Qt::ArrowCursor);
                kind->setProperty(PfeilMarke, true);
            }
        }
    } else {
        if (s.eigenerCursor)
            seite->setCursor(s.gemerkterCursor);
        else
            seite->unsetCursor();
        // Only children this control marked are reset; children with their own cursors keep them.
        for (QWidget* kind : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (kind->property(PfeilMarke).toBool()) {
                kind->unsetCursor();
                kind->setProperty(PfeilMarke, QVariant());
            }
        }
    }
}

CRollupCtrl::Griff CRollupCtrl::BerechneGriff() const
{
    Griff griff;
    const int H = height();
    // The strip loses 2 pixels at each end to its border.
    griff.g = H - 4;
    if (m_nGesamtHoehe > H) {
        // The thumb is g scaled by the visible share and offset by the scrolled share. With H 204,
        // total 400 and scroll −100: g is 200, c = 200 − 196 × 200 / 400 = 102, and t = 100 × 200
        // / 400 = 50.
        griff.c = griff.g - (m_nGesamtHoehe - H) * griff.g / m_nGesamtHoehe;
        griff.t = -(m_nScrollPos * griff.g / m_nGesamtHoehe);
    } else {
        griff.c = griff.g;
        griff.t = 0;
    }
    return griff;
}

void CRollupCtrl::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const QRect streifen = StreifenRechteck();
    const Griff griff = BerechneGriff();
    const int x = streifen.left() + 2;
    const int breite = streifen.width() - 4;
    // The track above the thumb, the thumb in the highlight colour and the track below are filled
    // from y 2; then a sunken frame is drawn around the strip.
    maler.fillRect(QRect(x, 2, breite, griff.t), palette().color(QPalette::Button));
    maler.fillRect(QRect(x, griff.t + 2, breite, griff.c), palette().color(QPalette::Active, QPalette::Highlight));
    maler.fillRect(QRect(x, griff.t + griff.c + 2, breite, height() - 2 - (griff.t + griff.c + 2)),
                   palette().color(QPalette::Button));
    qDrawShadePanel(&maler, streifen, palette(), true, 1);
}

QSize CRollupCtrl::minimumSizeHint() const
{
    int breite = 0;
    for (const auto& s : m_aSeiten) {
        breite = std::max(breite, s->kopf->minimumSizeHint().width());
        if (s->seite)
            breite = std::max(breite, s->seite->minimumSizeHint().width());
    }
    // Pages sit at x 6 with width W − 18, so the control needs 18 more than the widest header or
    // page. No least height is asked.
    return {breite + 18, 0};
}

bool CRollupCtrl::event(QEvent* ereignis)
{
    // A page asks for another size (its figures changed): the bar around
    // the control hears of it through the control's own request.
    if (ereignis->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(ereignis);
}

void CRollupCtrl::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    OrdneSeitenAn();
}

void CRollupCtrl::mousePressEvent(QMouseEvent* ereignis)
{
    // Without scrolling, presses are not passed on to the base either.
    if (!KannRollen())
        return;
    const QPoint p = ereignis->position().toPoint();
    if (ereignis->button() == Qt::LeftButton && StreifenRechteck().contains(p)) {
        const Griff griff = BerechneGriff();
        const int y = p.y();
        // The offset keeps the grab point. Inside the thumb it follows the cursor without jumping;
        // above it the thumb's top jumps to the cursor, and below it the thumb's bottom does.
        if (griff.t < y && y < griff.t + griff.c)
            m_nGriffVersatz = griff.t - y + 1;
        else if (y <= griff.t)
            m_nGriffVersatz = 0;
        else
            m_nGriffVersatz = -griff.c;
        m_bStreifenZiehen = true;
        if (griff.g > 0) {
            // The inverse of the thumb-offset formula in BerechneGriff; the g > 0 test avoids
            // dividing by zero.
            m_nScrollPos = -((y + m_nGriffVersatz) * m_nGesamtHoehe / griff.g);
            OrdneSeitenAn();
        }
    }
    QWidget::mousePressEvent(ereignis);
}

void CRollupCtrl::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (!KannRollen())
        return;
    if (m_bStreifenZiehen && (ereignis->buttons() & Qt::LeftButton) && height() > 4) {
        const int y = ereignis->position().toPoint().y();
        // Uses the same inverse mapping as the press, with height() − 4 as g.
        m_nScrollPos = -((y + m_nGriffVersatz) * m_nGesamtHoehe / (height() - 4));
        OrdneSeitenAn();
    }
    QWidget::mouseMoveEvent(ereignis);
}

void CRollupCtrl::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (!KannRollen()) {
        // A release ends a strip drag even when scrolling is no longer possible.
        m_bStreifenZiehen = false;
        return;
    }
    if (ereignis->button() == Qt::LeftButton)
        m_bStreifenZiehen = false;
    QWidget::mouseReleaseEvent(ereignis);
}

void CRollupCtrl::wheelEvent(QWheelEvent* ereignis)
{
    // One notch (120) moves 30 pixels; away from the user toward the top.
    m_nScrollPos += static_cast<short>(ereignis->angleDelta().y()) / 4;
    OrdneSeitenAn();
    ereignis->accept();
}

std::unique_ptr<QMenu> CRollupCtrl::ErzeugeKontextMenue()
{
    auto menue = std::make_unique<QMenu>(this);
    auto eintrag = [this, &menue](const QString& text, int id) {
        QAction* aktion = menue->addAction(text);
        // Each action stores its id and runs OnCommand when triggered. Page entries use
        // ID_ERSTE_SEITE + index and are checked when their page is open.
        aktion->setData(id);
        connect(aktion, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return aktion;
    };
    eintrag(QStringLiteral("Alle öffnen"), ID_ALLE_OEFFNEN);
    eintrag(QStringLiteral("Alle schließen"), ID_ALLE_SCHLIESSEN);
    menue->addSeparator();
    for (int i = 0; i < Seitenanzahl(); ++i) {
        QAction* aktion = eintrag(m_aSeiten[i]->kopf->text(), ID_ERSTE_SEITE + i);
        aktion->setCheckable(true);
        aktion->setChecked(m_aSeiten[i]->offen);
    }
    return menue;
}

void CRollupCtrl::OnCommand(int id)
{
    if (id == ID_ALLE_OEFFNEN)
        OeffneAlleSeiten(true);
    else if (id == ID_ALLE_SCHLIESSEN)
        OeffneAlleSeiten(false);
    else if (id >= ID_ERSTE_SEITE && id < ID_ERSTE_SEITE + Seitenanzahl())
        OeffneSeite(id - ID_ERSTE_SEITE, !IstSeiteOffen(id - ID_ERSTE_SEITE));
}

void CRollupCtrl::contextMenuEvent(QContextMenuEvent* ereignis)
{
    std::unique_ptr<QMenu> menue = ErzeugeKontextMenue();
    // exec blocks until the menu closes; the unique_ptr deletes the menu afterwards.
    menue->exec(ereignis->globalPos());
    ereignis->accept();
}

bool CRollupCtrl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* seite = qobject_cast<QWidget*>(objekt);
    // Events of non-pages, or any event while the stack cannot scroll, pass through. A release on
    // the dragged page still ends its drag.
    if (seite == nullptr || IndexVon(seite) < 0 || !KannRollen()) {
        if (ereignis->type() == QEvent::MouseButtonRelease && objekt == m_seiteZiehen)
            m_seiteZiehen = nullptr;
        return QWidget::eventFilter(objekt, ereignis);
    }
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Left or middle presses that reach the page start a drag and are consumed, so the page
        // does not see them.
        if (maus->button() != Qt::LeftButton && maus->button() != Qt::MiddleButton)
            break;
        m_nLetztesY = qRound(maus->globalPosition().y());
        m_seiteZiehen = seite;
        return true;
    }
    case QEvent::MouseMove: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (m_seiteZiehen != seite || (maus->buttons() != Qt::LeftButton && maus->buttons() != Qt::MiddleButton))
            break;
        // Global coordinates are used because the page moves under the cursor while scrolling,
        // which would skew local ones. Moving down raises the offset, so the stack follows the
        // cursor.
        const int y = qRound(maus->globalPosition().y());
        m_nScrollPos += y - m_nLetztesY;
        OrdneSeitenAn();
        m_nLetztesY = y;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Only the release of the button that belongs to the dragged page ends the drag, and that
        // release is consumed.
        if (m_seiteZiehen != seite || (maus->button() != Qt::LeftButton && maus->button() != Qt::MiddleButton))
            break;
        m_seiteZiehen = nullptr;
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace zeva
