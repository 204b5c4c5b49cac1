/*
 * Builds a dock widget whose window (BalkenFenster) holds a content area (FuellBereich). The
 * content sits either directly in the window's client rectangle or inside a horizontally scrolling
 * area, and the dock's thickness is capped so the main window's central widget keeps at least 2
 * pixels. Resize and child events from the window, the scroll viewport, the central widget and the
 * main window all lead into OrdneKlientAn, PasseInhaltAn or PlaneZiehGrenze. PlaneZiehGrenze
 * merges repeated requests through a flag and a queued call, so AktualisiereZiehGrenze runs once
 * after control returns to the event loop. SetzeDicke and the drag limit do nothing until Create
 * has set the main window.
 */
#include "ui/CSizingControlBar.h"

#include "ui/SteuerelementId.h"

#include <QChildEvent>
#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace zeva {

// The bar's window: the client area plus the margin around it.
class CSizingControlBar::BalkenFenster : public QWidget {
public:
    explicit BalkenFenster(CSizingControlBar* balken) : QWidget(balken), m_balken(balken)
    {
        // The auto-filled background paints the margin wherever ZeichneRahmenTeile draws nothing.
        setAutoFillBackground(true);
    }

    QSize minimumSizeHint() const override
    {
        // Only the thickness gets a minimum, MindestDicke (33 for a plain bar); the length has
        // none, so the dock can shrink along it.
        const int d = m_balken->MindestDicke();
        return m_balken->IstVertikal() ? QSize(d, 0) : QSize(0, d);
    }
    QSize sizeHint() const override
    {
        // The preferred thickness is the content width, so a vertical bar with m_inhaltsBreite 200
        // prefers 200×200.
        const int d = m_balken->m_inhaltsBreite;
        return m_balken->IstVertikal() ? QSize(d, 200) : QSize(200, d);
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        // The client is placed before FensterGroesse hears of the new size; the drag limit is only
        // scheduled, since the main pane may not have its new size yet.
        m_balken->OrdneKlientAn();
        m_balken->FensterGroesse(size());
        m_balken->PlaneZiehGrenze();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        // Derived bars get the client rectangle so they can paint only around it.
        m_balken->ZeichneRahmenTeile(maler, m_balken->KlientRechteck());
    }
    // A click or double-click in the bar never floats it or starts a drag.
    void mousePressEvent(QMouseEvent* e) override { Maus(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Maus(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Maus(e); }
    // A double-click is swallowed without reaching RahmenMaus.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

    void Maus(QMouseEvent* e)
    {
        // Whatever RahmenMaus returns, the event is accepted, so it never reaches the dock
        // widget's own handling.
        m_balken->RahmenMaus(e);
        e->accept();
    }

private:
    CSizingControlBar* m_balken;
};

// Inhalt(): every direct child widget fills it, at once when added and at
// every resize.
class CSizingControlBar::FuellBereich : public QWidget {
public:
    FuellBereich(CSizingControlBar* balken, QWidget* eltern) : QWidget(eltern), m_balken(balken) {}

    void Fuelle()
    {
        // Top-level children are skipped, since setGeometry would move them on screen rather than
        // inside the area.
        for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!kind->isWindow())
                kind->setGeometry(rect());
    }

protected:
    bool event(QEvent* ereignis) override
    {
        // Handling both ChildAdded and ChildPolished sets the child's geometry when it is added
        // and again once it is polished.
        if (ereignis->type() == QEvent::ChildAdded || ereignis->type() == QEvent::ChildPolished) {
            auto* kind = qobject_cast<QWidget*>(static_cast<QChildEvent*>(ereignis)->child());
            if (kind != nullptr && !kind->isWindow())
                kind->setGeometry(rect());
        }
        // A child asks for another least width (its figures changed).
        if (ereignis->type() == QEvent::LayoutRequest)
            m_balken->PasseInhaltAn();
        return QWidget::event(ereignis);
    }
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        Fuelle();
    }

private:
    CSizingControlBar* m_balken;
};

namespace {

// The empty title bar: no height, nothing to drag or double-click.
class LeererTitel : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace

CSizingControlBar::CSizingControlBar(QWidget* parent) : QDockWidget(parent)
{
    // Without dock features the bar cannot be closed, moved or floated, and the zero-sized title
    // widget replaces the default title bar.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new LeererTitel(this));
    m_fenster = new BalkenFenster(this);
    m_inhalt = new FuellBereich(this, m_fenster);
    setWidget(m_fenster);
    connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea seite) {
        // NoDockWidgetArea is not stored, so IstVertikal keeps answering for the last real side.
        if (seite != Qt::NoDockWidgetArea)
            m_seite = seite;
        AktualisiereRahmen();
    });
}

CSizingControlBar::~CSizingControlBar() = default;

bool CSizingControlBar::Create(QMainWindow* rahmen, Qt::DockWidgetArea bereich, int dicke, int id, int stil)
{
    if (rahmen == nullptr)
        return false;
    m_rahmen = rahmen;
    m_rahmenObjekt = rahmen;
    m_seite = bereich;
    m_inhaltsBreite = dicke;
    SetzeId(this, id);
    SetzeBalkenStil(stil);
    // Only the creation side is allowed, so the bar cannot be docked anywhere else.
    setAllowedAreas(bereich);
    rahmen->addDockWidget(bereich, this);
    // The filter on the main window lets child changes, showing and resizing reschedule the drag
    // limit.
    rahmen->installEventFilter(this);
    // Comes after addDockWidget because resizeDocks acts only on docks already in the layout.
    SetzeDicke(dicke);
    return true;
}

QWidget* CSizingControlBar::Fenster() const
{
    return m_fenster;
}

QWidget* CSizingControlBar::Inhalt() const
{
    return m_inhalt;
}

void CSizingControlBar::SetzeBalkenStil(int stil)
{
    m_nBalkenStil = stil;
    if (stil & SB_ROLLEN) {
        // The scroll area is made once; setting SB_ROLLEN again only refits the content.
        if (m_rollbereich == nullptr) {
            m_rollbereich = new QScrollArea(m_fenster);
            m_rollbereich->setFrameShape(QFrame::NoFrame);
            // Not widget-resizable: PasseInhaltAn sets the content size itself, so it can be wider
            // than the viewport and scroll.
            m_rollbereich->setWidgetResizable(false);
            m_rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // The content height follows the viewport height, so only the horizontal bar is ever
            // needed.
            m_rollbereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_rollbereich->horizontalScrollBar()->setSingleStep(1);
            m_rollbereich->setWidget(m_inhalt);
            // Viewport resizes reach eventFilter, which refits the content.
            m_rollbereich->viewport()->installEventFilter(this);
            m_rollbereich->show();
        }
        PasseInhaltAn();
    } else if (m_rollbereich != nullptr) {
        // The scroll area goes before it is destroyed: its viewport reports
        // to the event filter until then.
        QScrollArea* rollbereich = m_rollbereich;
        m_rollbereich = nullptr;
        rollbereich->viewport()->removeEventFilter(this);
        // takeWidget frees m_inhalt so deleting the scroll area leaves it alive; reparenting hides
        // a widget, hence the show() afterwards.
        rollbereich->takeWidget();
        m_inhalt->setParent(m_fenster);
        delete rollbereich;
        m_inhalt->show();
    }
    OrdneKlientAn();
}

QScrollBar* CSizingControlBar::Rollbalken() const
{
    return m_rollbereich ? m_rollbereich->horizontalScrollBar() : nullptr;
}

int CSizingControlBar::RollPos() const
{
    // Fill mode reports position 0.
    return m_rollbereich ? m_rollbereich->horizontalScrollBar()->value() : 0;
}

void CSizingControlBar::SetzeInhaltsBreite(int breite)
{
    m_inhaltsBreite = breite;
    PasseInhaltAn();
}

void CSizingControlBar::SetzeInhaltSchmiegsam(bool schmiegsam)
{
    m_schmiegsam = schmiegsam;
    PasseInhaltAn();
}

void CSizingControlBar::PasseInhaltAn()
{
    // In fill mode OrdneKlientAn sizes the content, so there is nothing to do.
    if (m_rollbereich == nullptr)
        return;
    const QWidget* sicht = m_rollbereich->viewport();
    int breite = m_inhaltsBreite;
    if (m_schmiegsam) {
        int mindest = 0;
        for (const QWidget* kind : m_inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!kind->isWindow())
                mindest = std::max(mindest, kind->minimumSizeHint().width());
        // Viewport 150, m_inhaltsBreite 200, widest child minimum 180: min(150, 200) = 150,
        // max(180, 150) = 180, so the content is 180 wide and scrolls 30 pixels.
        breite = std::max(mindest, std::min(sicht->width(), m_inhaltsBreite));
    }
    // Resizes only on a real change, so repeated calls from layout requests and viewport resizes
    // do nothing when nothing changed.
    if (m_inhalt->size() != QSize(breite, sicht->height()))
        m_inhalt->resize(breite, sicht->height());
}

QRect CSizingControlBar::BerechneInnenflaeche(const QRect& fenster)
{
    // A 40×300 window gives a 30×290 client starting at (5, 5).
    return fenster.adjusted(5, 5, -5, -5);
}

QRect CSizingControlBar::KlientRechteck() const
{
    // BerechneInnenflaeche is virtual and non-const, hence the cast; a window under 10 pixels
    // gives a negative extent, clamped to 0.
    QRect k = const_cast<CSizingControlBar*>(this)->BerechneInnenflaeche(m_fenster->rect());
    k.setWidth(std::max(0, k.width()));
    k.setHeight(std::max(0, k.height()));
    return k;
}

void CSizingControlBar::OrdneKlientAn()
{
    const QRect k = KlientRechteck();
    if (m_rollbereich != nullptr) {
        m_rollbereich->setGeometry(k);
    } else {
        m_inhalt->setGeometry(k);
    }
}

void CSizingControlBar::AktualisiereRahmen()
{
    OrdneKlientAn();
    m_fenster->update();
}

int CSizingControlBar::Dicke() const
{
    return IstVertikal() ? width() : height();
}

void CSizingControlBar::SetzeDicke(int dicke)
{
    if (!m_rahmen)
        return;
    // The limit of the drag must not stop a size the program sets itself.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The orientation names the dimension to set: a left or right bar sets its width
    // (Qt::Horizontal). Sizes below 1 become 1.
    m_rahmen->resizeDocks({this}, {std::max(1, dicke)}, IstVertikal() ? Qt::Horizontal : Qt::Vertical);
    // The maximum lifted above is set again by the queued update.
    PlaneZiehGrenze();
}

void CSizingControlBar::PlaneZiehGrenze()
{
    // The main window places its docks and its main pane one after another;
    // the limit is taken once all of them have their new size.
    if (m_grenzeGeplant)
        return;
    m_grenzeGeplant = true;
    QMetaObject::invokeMethod(this, [this] {
        // The flag is cleared before the update, so a resize caused by it can schedule another
        // pass.
        m_grenzeGeplant = false;
        AktualisiereZiehGrenze();
    }, Qt::QueuedConnection);
}

void CSizingControlBar::AktualisiereZiehGrenze()
{
    if (!m_rahmen)
        return;
    QWidget* zentral = m_rahmen->centralWidget();
    // When the main window swaps its central widget, the filter moves from the old widget to the
    // new one.
    if (zentral != m_zentral) {
        if (m_zentral)
            m_zentral->removeEventFilter(this);
        m_zentral = zentral;
        if (zentral != nullptr) {
            zentral->installEventFilter(this);
            // The main pane never gets narrower than 2 pixels.
            if (zentral->minimumWidth() < 2)
                zentral->setMinimumWidth(2);
            if (zentral->minimumHeight() < 2)
                zentral->setMinimumHeight(2);
        }
    }
    // With no central widget, a hidden frame or a floating bar there is no limit.
    if (zentral == nullptr || !m_rahmen->isVisible() || isFloating()) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // Dragging the bar's inner edge may take the main pane's room down to
    // 2 pixels, but never the room of the bar on the other side.
    const int frei = IstVertikal() ? zentral->width() : zentral->height();
    // A left bar 120 wide beside a 300-wide main pane gets a maximum of 120 + 298 = 418; with the
    // pane already at 2, the maximum is the current width.
    const int grenze = Dicke() + std::max(0, frei - 2);
    if (IstVertikal()) {
        if (maximumWidth() != grenze)
            setMaximumWidth(grenze);
    } else if (maximumHeight() != grenze) {
        setMaximumHeight(grenze);
    }
}

bool CSizingControlBar::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (m_rollbereich != nullptr && objekt == m_rollbereich->viewport() && ereignis->type() == QEvent::Resize) {
        PasseInhaltAn();
    } else if (objekt == m_zentral && ereignis->type() == QEvent::Resize) {
        PlaneZiehGrenze();
    } else if (objekt == m_rahmenObjekt) {
        switch (ereignis->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::Show:
        case QEvent::Resize:
            PlaneZiehGrenze();
            break;
        default:
            break;
        }
    }
    // Returns the base result, so the filter observes events without consuming any.
    return QDockWidget::eventFilter(objekt, ereignis);
}

} // namespace zeva
