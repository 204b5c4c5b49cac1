#include "results/CErgebnisView.h"

#include "shell/CZEVADoc.h"

#include "results/Schriftgroesse.h"
#include "results/Seitenumbruch.h"
#include "shell/Befehle.h"
#include "shell/Druckauswahl.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStringList>
#include <QTextOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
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

// The view's own commands ("Schließen", "< Vorherige", "Nächste >") are for
// the screen: the paper leaves them out. A link that names what the page
// lists (a group of the renovation details, which opens its dialog) prints
// as the page's text.
void EntferneLinks(QTextDocument& dokument)
{
    std::vector<std::pair<int, int>> befehle;
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> namen;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.isValid() || !teil.charFormat().isAnchor() || teil.charFormat().anchorHref().isEmpty())
                continue;
            const QString ziel = teil.charFormat().anchorHref();
            const QString befehl = ziel.mid(ziel.lastIndexOf(QLatin1Char('#')) + 1);
            const std::pair<int, int> bereich{teil.position(), teil.position() + teil.length()};
            static const QStringList ansichtsbefehle{QStringLiteral("close"), QStringLiteral("prev"),
                                                     QStringLiteral("next")};
            if (ansichtsbefehle.contains(befehl)) {
                befehle.push_back(bereich);
            } else {
                QTextCharFormat text = teil.charFormat();
                text.setAnchor(false);
                text.clearProperty(QTextFormat::AnchorHref);
                text.clearProperty(QTextFormat::ForegroundBrush);
                text.setFontUnderline(false);
                namen.push_back({bereich, text});
            }
        }
    QTextCursor cursor(&dokument);
    for (const auto& [bereich, format] : namen) {
        cursor.setPosition(bereich.first);
        cursor.setPosition(bereich.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    for (auto it = befehle.rbegin(); it != befehle.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// One sheet that says why the page is not on it: in 8 pt, inside the
// paper's margin of 2 cm where the sheet has room for it, else inside a
// margin of 2 mm, broken between words or, on a sheet narrower than a word,
// anywhere.
void MaleGrund(QPainter& maler, const QPrinter& drucker, const QString& text)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8);
    const QSizeF blatt(drucker.width(), drucker.height());
    const auto innen = [&](double cm) {
        const double x = cm / 2.54 * drucker.logicalDpiX();
        const double y = cm / 2.54 * drucker.logicalDpiY();
        return QRectF(x, y, blatt.width() - 2 * x, blatt.height() - 2 * y);
    };
    QRectF feld = innen(2);
    const double zeilen = QFontMetricsF(schrift, &drucker).height() * 4;
    if (feld.width() < 20 * QFontMetricsF(schrift, &drucker).averageCharWidth() || feld.height() < zeilen)
        feld = innen(0.2);
    maler.setFont(QFont(schrift, &drucker));
    maler.setPen(Qt::black);
    QTextOption umbruch(Qt::AlignLeft | Qt::AlignTop);
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    maler.drawText(feld, text, umbruch);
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
    if (!drucker.isValid())
        return false;
    // A copy laid out in one piece for the printer's resolution, as wide as
    // the printable area less a margin of 2 cm on either side and fitted to
    // that width without text below a readable size, in black on the paper;
    // its pages are cut where no heading is left without its table and no
    // row is cut in two (Seitenaufteilung), and its paragraphs split where a
    // page cuts them, so that each page draws its own lines and no other.
    std::unique_ptr<QTextDocument> kopie = Druckvorlage();
    EntferneLinks(*kopie);
    kopie->documentLayout()->setPaintDevice(&drucker);
    QTextFrameFormat rahmen = kopie->rootFrame()->frameFormat();
    rahmen.setMargin(0);
    kopie->rootFrame()->setFrameFormat(rahmen);
    const double randX = 2 / 2.54 * drucker.logicalDpiX();
    const double randY = 2 / 2.54 * drucker.logicalDpiY();
    const double breite = std::floor(drucker.width() - 2 * randX);
    const double hoehe = drucker.height() - 2 * randY;
    QString grund;
    std::vector<Druckseite> seiten;
    if (breite < 1 || hoehe < 1) {
        grund = QString::fromUtf8(KeinPlatzInnen);
    } else {
        kopie->setTextWidth(breite);
        if (!PasseAnPapierbreite(*kopie, breite))
            grund = QString::fromUtf8(ZahlenZuBreit);
        else
            seiten = Seitenaufteilung(*kopie, hoehe, &grund);
        for (int runde = 0; grund.isEmpty() && runde < 3 && TrenneAnSeitengrenzen(*kopie, seiten); ++runde)
            seiten = Seitenaufteilung(*kopie, hoehe, &grund);
    }
    // The painter is begun here, not inside the text document's own print,
    // which gives up without a word when the printer cannot start.
    QPainter maler;
    if (!Druckauswahl::Beginne(maler, &drucker, const_cast<CErgebnisView*>(this)))
        return false;
    if (!grund.isEmpty()) {
        MaleGrund(maler, drucker, QString::fromUtf8(PapierZuKlein).arg(grund));
        return maler.end();
    }
    // A strip of the document drawn with its top at y on the paper. The
    // layout draws every line that reaches into the clip it is given, one
    // that only touches its edge too: it gets the strip less a hair, the
    // painter the whole strip.
    const auto male = [&](const Streifen& streifen, double y) {
        maler.save();
        maler.translate(randX, y - streifen.oben);
        maler.setClipRect(QRectF(0, streifen.oben, breite, streifen.Hoehe()));
        QAbstractTextDocumentLayout::PaintContext inhalt;
        const double haar = std::min(0.5, streifen.Hoehe() / 4);
        inhalt.clip = QRectF(0, streifen.oben + haar, breite, streifen.Hoehe() - 2 * haar);
        inhalt.palette.setColor(QPalette::Text, Qt::black);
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

QString CErgebnisView::Dokumentname() const
{
    const CZEVADoc* dok = m_rahmen.GetActiveDocument();
    return dok ? dok->GetTitle() : QString();
}

bool CErgebnisView::BearbeiteBefehl(int id)
{
    // The printer is shared by every window that prints: it is named after
    // this page, not after what was printed last.
    if (id == ID_FILE_PRINT) {
        QPrinter& drucker = Druckauswahl::Drucker();
        drucker.setDocName(Dokumentname());
        if (Druckauswahl::Frage(drucker, this))
            Drucke(drucker);
        return true;
    }
    if (id == ID_FILE_PRINT_PREVIEW) {
        Druckauswahl::Drucker().setDocName(Dokumentname());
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
