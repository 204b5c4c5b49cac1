#include "results/CReportView.h"

#include "results/Schriftgroesse.h"

#include <QFile>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace zeva {

CReportView::CReportView(CMainFrame& rahmen, QWidget* parent, const QString& ordner)
    : CErgebnisView(rahmen, parent), m_strOrdner(ordner)
{
    setObjectName(QStringLiteral("CReportView"));
    // The page is fitted to the view's width (PasseBreiteAn) down to a
    // readable size; what is still wider then is scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSearchPaths({ordner});
    QFile leer(ordner + QStringLiteral("/Blank.html"));
    // A missing Blank.html leaves the view empty, which it is meant to be.
    Zeige(leer.open(QIODevice::ReadOnly) ? QString::fromUtf8(leer.readAll()) : QString());
}

void CReportView::ZeigeStream(const QByteArray& seite)
{
    Zeige(QString::fromUtf8(seite));
}

void CReportView::Zeige(const QString& html)
{
    m_strHtml = html;
    document()->setBaseUrl(QUrl::fromLocalFile(m_strOrdner + QLatin1Char('/')));
    // The new page has its text as written as soon as it is set, and setting
    // it may already fit it (the scroll bar that comes or goes resizes the
    // view): the factor is the new page's from the start.
    m_dSchriftfaktor = 1;
    setHtml(html);
    PasseBreiteAn();
}

std::unique_ptr<QTextDocument> CReportView::Druckvorlage() const
{
    // The report's page is its own, not the result pages' template, and it
    // goes to the paper as written, whatever the view made of it.
    std::unique_ptr<QTextDocument> vorlage(document()->clone());
    vorlage->setHtml(m_strHtml);
    return vorlage;
}

void CReportView::PasseBreiteAn()
{
    // The whole page, its margin included: a page wider than the view is
    // scrolled sideways. The smallest factor keeps the smallest text
    // readable.
    const double kleinste = KleinsteSchrift(*document());
    const double grenze = kleinste > 0 ? std::min(1.0, MindestPunkte / (kleinste / m_dSchriftfaktor)) : 1.0;
    m_dSchriftfaktor *= VerkleinereAufBreite(*document(), viewport()->width(), grenze / m_dSchriftfaktor);
}

void CReportView::resizeEvent(QResizeEvent* ereignis)
{
    CErgebnisView::resizeEvent(ereignis);
    if (ereignis->size().width() == ereignis->oldSize().width())
        return;
    // The page is not built anew: its text goes back to the sizes the page
    // gives and is fitted to the new width from there.
    const int stelle = verticalScrollBar()->value();
    if (m_dSchriftfaktor < 1) {
        SkaliereSchrift(*document(), 1 / m_dSchriftfaktor);
        m_dSchriftfaktor = 1;
    }
    PasseBreiteAn();
    verticalScrollBar()->setValue(stelle);
}

} // namespace zeva
