#include "results/CErgebnisView.h"

#include "results/Schriftgroesse.h"
#include "results/Seitenumbruch.h"
#include "shell/Befehle.h"
#include "shell/Druckauswahl.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace zeva {

CErgebnisView::CErgebnisView(CMainFrame& rahmen, QWidget* parent) : QTextBrowser(parent), m_rahmen(rahmen)
{
    // Narrow columns break between words only, on the screen and on paper
    // (printing uses this document and its text option).
    setWordWrapMode(QTextOption::WordWrap);
    // Links never navigate: they are commands of the view.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString ziel = url.toString();
        const qsizetype raute = ziel.lastIndexOf(QLatin1Char('#'));
        if (raute >= 0)
            BearbeiteLink(ziel.mid(raute + 1));
    });
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& url) {
        // The status bar names the whole target, as the page's address
        // resolves it.
        const QString text = url.isEmpty() ? QString() : Statustext(Seitenadresse().resolved(url).toString());
        if (text.isEmpty())
            m_rahmen.statusBar()->clearMessage();
        else
            m_rahmen.statusBar()->showMessage(text);
    });
}

QUrl CErgebnisView::Seitenadresse() const
{
    return QUrl(QStringLiteral("zeva:///") + QString::fromLatin1(metaObject()->className()).remove(QStringLiteral("zeva::")));
}

QString CErgebnisView::Vorlage()
{
    QFile datei(QStringLiteral(":/zeva/html/ergebnisvorlage.html"));
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("<html><head></head><body></body></html>");
    return QString::fromUtf8(datei.readAll());
}

QString CErgebnisView::Dokument(const std::string& seite, bool papier)
{
    QString text = Vorlage();
    const QString leer = QStringLiteral("<body></body>");
    const qsizetype stelle = text.indexOf(leer);
    const QString koerper = (papier ? QStringLiteral("<body class=\"papier\">") : QStringLiteral("<body>")) +
                            QString::fromStdString(seite) + QStringLiteral("</body>");
    if (stelle < 0)
        return text + koerper;
    return text.replace(stelle, leer.size(), koerper);
}

void CErgebnisView::SchreibeSeite(const std::string& seite)
{
    m_strSeite = seite;
    setHtml(Dokument(seite));
    // The page's margin of 2 em of its 12-point text is the document's, not
    // the body's: the body's would indent every paragraph and table, on
    // paper too, where the paper's own margin takes the document's place.
    document()->setDocumentMargin(24 * logicalDpiY() / 72.0);
}

namespace {

// Links are for the screen ("Schließen", a jump to another page): the paper
// leaves them out.
void EntferneLinks(QTextDocument& dokument)
{
    std::vector<std::pair<int, int>> links;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (teil.isValid() && teil.charFormat().isAnchor() && !teil.charFormat().anchorHref().isEmpty())
                links.emplace_back(teil.position(), teil.position() + teil.length());
        }
    QTextCursor cursor(&dokument);
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// The page within the paper's width, never a column beyond the margin. A
// table that needs more (long words, codes and figures, which stand on one
// line) first makes the page's text smaller, down to a readable size; then
// its words break anywhere, where the text may break at all; then its text
// is made smaller still.
void PasseAnPapierbreite(QTextDocument& dokument, double breite)
{
    const auto zuBreit = [&] { return dokument.documentLayout()->documentSize().width() > breite; };
    if (!zuBreit())
        return;
    const double kleinste = KleinsteSchrift(dokument);
    VerkleinereAufBreite(dokument, breite, kleinste > 0 ? std::min(1.0, MindestPunkte / kleinste) : 1.0);
    if (!zuBreit())
        return;
    QTextOption umbruch = dokument.defaultTextOption();
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument.setDefaultTextOption(umbruch);
    if (zuBreit())
        VerkleinereAufBreite(dokument, breite, 0);
}

} // namespace

std::unique_ptr<QTextDocument> CErgebnisView::Druckvorlage() const
{
    // The page as written, in the paper's style, with the view's fonts and
    // text option.
    std::unique_ptr<QTextDocument> vorlage(document()->clone());
    vorlage->setHtml(Dokument(m_strSeite, true));
    return vorlage;
}

bool CErgebnisView::Drucke(QPrinter& drucker) const
{
    // The painter is begun here, not inside the text document's own print,
    // which gives up without a word when the printer cannot start.
    QPainter maler;
    if (!drucker.isValid() || !Druckauswahl::Beginne(maler, &drucker, const_cast<CErgebnisView*>(this)))
        return false;
    // A copy laid out in one piece for the printer's resolution, as wide as
    // the printable area less a margin of 2 cm on either side and with its
    // tables fitted to that width, in black on the paper; its pages are cut
    // where no heading is left without its table and no row is cut in two
    // (Seitenaufteilung).
    std::unique_ptr<QTextDocument> kopie = Druckvorlage();
    EntferneLinks(*kopie);
    kopie->documentLayout()->setPaintDevice(&drucker);
    QTextFrameFormat rahmen = kopie->rootFrame()->frameFormat();
    rahmen.setMargin(0);
    kopie->rootFrame()->setFrameFormat(rahmen);
    const double randX = 2 / 2.54 * drucker.logicalDpiX();
    const double randY = 2 / 2.54 * drucker.logicalDpiY();
    const double breite = drucker.width() - 2 * randX;
    kopie->setTextWidth(breite);
    PasseAnPapierbreite(*kopie, breite);
    const std::vector<Druckseite> seiten = Seitenaufteilung(*kopie, drucker.height() - 2 * randY);
    // A strip of the document drawn with its top at y on the paper.
    const auto male = [&](const Streifen& streifen, double y) {
        maler.save();
        maler.translate(randX, y - streifen.oben);
        QAbstractTextDocumentLayout::PaintContext inhalt;
        inhalt.clip = QRectF(0, streifen.oben, breite, streifen.Hoehe());
        inhalt.palette.setColor(QPalette::Text, Qt::black);
        maler.setClipRect(inhalt.clip);
        kopie->documentLayout()->draw(&maler, inhalt);
        maler.restore();
    };
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0)
            drucker.newPage();
        double y = randY;
        if (seiten[i].kopf) {
            male(*seiten[i].kopf, y);
            y += seiten[i].kopf->Hoehe();
        }
        male(seiten[i].inhalt, y);
    }
    return maler.end();
}

bool CErgebnisView::BearbeiteBefehl(int id)
{
    if (id == ID_FILE_PRINT) {
        QPrinter& drucker = Druckauswahl::Drucker();
        if (Druckauswahl::Frage(drucker, this))
            Drucke(drucker);
        return true;
    }
    if (id == ID_FILE_PRINT_PREVIEW) {
        QPrintPreviewDialog vorschau(&Druckauswahl::Drucker(), this);
        connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Drucke(*p); });
        vorschau.exec();
        return true;
    }
    return false;
}

QString CErgebnisView::Statustext(const QString& ziel)
{
    if (ziel.indexOf(QStringLiteral("#close")) > 0)
        return QString::fromUtf8(StatusSchliessen);
    return ziel;
}

void CErgebnisView::BearbeiteLink(const QString&)
{
}

} // namespace zeva
