#include "results/CReportView.h"

#include <QFile>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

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
    setHtml(html);
    m_dSchriftfaktor = 1;
    PasseBreiteAn();
}

namespace {

// The smallest text a page is made (8 px on a screen of 96 dpi): below it
// the page is scrolled sideways.
constexpr double MindestPunkte = 6;

// The point size of a piece of text (the document's own where the page
// gives none).
double Punktgroesse(const QTextCharFormat& format, const QTextDocument& dokument)
{
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : dokument.defaultFont().pointSizeF();
}

// The smallest text of the document, in points (0 for a page without text).
double KleinsteSchrift(const QTextDocument& dokument)
{
    double kleinste = 0;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.isValid() || teil.text().trimmed().isEmpty())
                continue;
            const double groesse = Punktgroesse(teil.charFormat(), dokument);
            if (groesse > 0 && (kleinste == 0 || groesse < kleinste))
                kleinste = groesse;
        }
    return kleinste;
}

// Every piece of text of the document by the factor, headings and body
// alike; the sizes the page's style sheet gives are in points.
void SkaliereSchrift(QTextDocument& dokument, double faktor)
{
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> teile;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (teil.isValid())
                teile.push_back({{teil.position(), teil.position() + teil.length()}, teil.charFormat()});
        }
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (auto& [bereich, format] : teile) {
        const double groesse = Punktgroesse(format, dokument);
        if (groesse <= 0)
            continue;
        QTextCharFormat neu;
        neu.setFontPointSize(std::max(1.0, groesse * faktor));
        cursor.setPosition(bereich.first);
        cursor.setPosition(bereich.second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(neu);
    }
    cursor.endEditBlock();
}

} // namespace

std::unique_ptr<QTextDocument> CReportView::Druckvorlage() const
{
    std::unique_ptr<QTextDocument> vorlage = CErgebnisView::Druckvorlage();
    if (m_dSchriftfaktor < 1)
        SkaliereSchrift(*vorlage, 1 / m_dSchriftfaktor);
    return vorlage;
}

void CReportView::PasseBreiteAn()
{
    // The whole page, its margin included: a page wider than the view is
    // scrolled sideways.
    const double breite = viewport()->width();
    // The smallest factor that keeps the smallest text readable.
    const double kleinste = KleinsteSchrift(*document());
    const double grenze = kleinste > 0 ? std::min(1.0, MindestPunkte / (kleinste / m_dSchriftfaktor)) : 1.0;
    // A few rounds: the padding of the cells does not shrink with the text.
    for (int runde = 0; runde < 12 && breite > 0; ++runde) {
        const double noetig = document()->size().width();
        if (noetig <= breite || m_dSchriftfaktor <= grenze * 1.0001)
            return;
        const double faktor =
            std::max(std::clamp(breite / noetig * 0.98, 0.8, 0.97), grenze / m_dSchriftfaktor);
        SkaliereSchrift(*document(), faktor);
        m_dSchriftfaktor *= faktor;
    }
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
