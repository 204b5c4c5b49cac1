/*
 * Builds the optimiser's progress window and serves it as its SanFortschritt. Beginne clears and
 * centres it, the four setters write its labels and bar, Abgebrochen pumps events and returns the
 * cancel flag, and Beende hides it. The flag m_bAbbrechen is set by the button, by reject and by
 * closeEvent, and only Beginne clears it. None of these closes the window, so the run itself ends
 * it through Beende.
 */
#include "renovation/CAutoSanierungDlg.h"

#include "ui/SteuerelementId.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace zeva {

CAutoSanierungDlg::CAutoSanierungDlg(QWidget* parent) : SchirmDialog(parent)
{
    setWindowTitle(QStringLiteral("Automatische Sanierung"));
    setWindowModality(Qt::ApplicationModal);
    m_art = new QLabel(QStringLiteral("Art der\nSanierung"), this);
    m_phase = new QLabel(QStringLiteral("Was mache ich gerade?"), this);
    m_status = new QLabel(QStringLiteral("Anzahl der untersuchten Varianten"), this);
    m_bestwert = new QLabel(QStringLiteral("Bester Wert bisher: ??"), this);
    m_balken = new QProgressBar(this);
    m_abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    SetzeId(m_art, 1275);
    SetzeId(m_phase, 1057);
    SetzeId(m_status, 1277);
    SetzeId(m_balken, 1262);
    SetzeId(m_bestwert, 1276);
    SetzeId(m_abbrechen, 2);
    // Beginne widens the range to 0..1000 before each run.
    m_balken->setRange(0, 100);
    m_balken->setTextVisible(false);
    m_status->setMinimumWidth(320);

    auto* raster = new QGridLayout(this);
    raster->addWidget(m_art, 0, 0, 2, 1, Qt::AlignTop);
    raster->addWidget(m_phase, 0, 1);
    raster->addWidget(m_status, 1, 1);
    raster->addWidget(m_balken, 2, 0, 1, 2);
    raster->addWidget(m_bestwert, 3, 0, 1, 2);
    raster->addWidget(m_abbrechen, 4, 0, 1, 2, Qt::AlignHCenter);
    // Only the flag is set; the running job sees it at its next Abgebrochen call.
    connect(m_abbrechen, &QPushButton::clicked, this, [this] { m_bAbbrechen = true; });
}

void CAutoSanierungDlg::Beginne()
{
    // Cleared so that a cancel from an earlier run does not stop this one.
    m_bAbbrechen = false;
    m_art->clear();
    m_phase->clear();
    m_bestwert->clear();
    // Per mille: Position(500) fills half the bar.
    m_balken->setRange(0, 1000);
    m_balken->setValue(0);
    // The size must be final before centring, because rect() is taken from it.
    adjustSize();
    // Centred over the main window (or the screen).
    const QRect bezug = parentWidget() != nullptr ? parentWidget()->window()->frameGeometry()
                                                  : QApplication::primaryScreen()->availableGeometry();
    // With a reference centre of (800,450) and a 320x150 window, rect().center() is (159,74), so
    // the window moves to (641,376).
    move(bezug.center() - rect().center());
    show();
    raise();
    // Lets the window paint once before the caller's work keeps the event loop from running.
    QApplication::processEvents();
}

void CAutoSanierungDlg::Phase(const std::string& text)
{
    m_phase->setText(QString::fromStdString(text));
}

void CAutoSanierungDlg::Status(const std::string& text)
{
    m_status->setText(QString::fromStdString(text));
}

void CAutoSanierungDlg::Position(int promille)
{
    m_balken->setValue(promille);
}

void CAutoSanierungDlg::Bestwert(const std::string& text)
{
    m_bestwert->setText(QString::fromStdString(text));
}

bool CAutoSanierungDlg::Abgebrochen()
{
    // Modal: input reaches only this window, so the pump cannot start
    // anything else.
    QApplication::processEvents(QEventLoop::AllEvents);
    return m_bAbbrechen;
}

void CAutoSanierungDlg::Beende()
{
    hide();
}

void CAutoSanierungDlg::reject()
{
    // The base reject is not called, so Escape leaves the window open while the run winds down.
    m_bAbbrechen = true;
}

void CAutoSanierungDlg::closeEvent(QCloseEvent* e)
{
    m_bAbbrechen = true;
    // Ignored, so the close box only requests the cancel.
    e->ignore();
}

} // namespace zeva
