// How a page is fitted to the paper's width: never below 6 pt, a heading
// made smaller on its own, a word broken only in a table's cell whose
// column it does not fit, figures whole as long as anything else can give.
#include "results/Schriftgroesse.h"
#include "results/Silbentrennung.h"
#include "support/PdfText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zeva {
namespace {

// The places a page's words may break at on paper.
bool Trennzeichen(QChar z)
{
    return z == QChar(0x00AD) || z == QChar(0x200B);
}

// What the fitted page shows: its smallest text as drawn, how far its text
// reaches, and each word broken across two lines with its whole width and
// the width of its line.
struct Gebrochen {
    QString wort;
    bool inTabelle;
    double breite;
    double zeile;
};

std::vector<Gebrochen> GebrocheneWoerter(const QTextDocument& dokument)
{
    std::vector<Gebrochen> woerter;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const QString text = b.text();
        for (int l = 0; layout != nullptr && l + 1 < layout->lineCount(); ++l) {
            const int ende = layout->lineAt(l + 1).textStart();
            const QChar vorher = text[ende - 1];
            if (!(vorher.isLetterOrNumber() || Trennzeichen(vorher)) || !text[ende].isLetterOrNumber())
                continue;
            int anfang = ende, schluss = ende;
            while (anfang > 0 && !text[anfang - 1].isSpace() && text[anfang - 1] != QChar::LineSeparator)
                --anfang;
            while (schluss < text.size() && !text[schluss].isSpace() && text[schluss] != QChar::LineSeparator)
                ++schluss;
            QString wort = text.mid(anfang, schluss - anfang);
            wort.removeIf(Trennzeichen);
            QTextCursor cursor(b);
            cursor.setPosition(b.position() + anfang + 1);
            woerter.push_back({wort, QTextCursor(b).currentTable() != nullptr,
                               QFontMetricsF(cursor.charFormat().font()).horizontalAdvance(wort),
                               layout->lineAt(l).width()});
        }
    }
    return woerter;
}

double Reichweite(const QTextDocument& dokument)
{
    double rechts = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty())
            continue;
        const QRectF r = dokument.documentLayout()->blockBoundingRect(b);
        for (int l = 0; l < b.layout()->lineCount(); ++l)
            rechts = std::max(rechts, r.left() + b.layout()->lineAt(l).naturalTextRect().right());
    }
    return rechts;
}

// The size of the first piece of text that holds the given text.
double GroesseVon(const QTextDocument& dokument, const QString& text)
{
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString teil = it.fragment().text();
            teil.removeIf(Trennzeichen);
            if (teil.contains(text))
                return it.fragment().charFormat().font().pointSizeF();
        }
    ADD_FAILURE() << "no text " << text.toStdString();
    return 0;
}

TEST(PasseAnPapierbreite, ShrinksToSixPointsAtTheLeastThenBreaksOnlyTheWordsOfCellsWhoseColumnsTheyDoNotFit)
{
    // A table of names and figures, the figures' column kept on one line as
    // the pages keep theirs.
    std::string tabelle = "<table width=\"100%\" cellpadding=\"2\"><thead><tr><td>Bauteil</td><td>Beschreibung</td>"
                          "<td style=\"white-space: nowrap\">Fläche [m²]</td></tr></thead>";
    for (int r = 0; r < 4; ++r)
        tabelle += "<tr><td>Hochlochziegelaussenwand</td><td>Wärmedämmverbundsystem mit Kunstharzputz</td>"
                   "<td style=\"white-space: nowrap\">12.345,67</td></tr>";
    tabelle += "</table>";
    struct Fall {
        const char* was;
        std::string html;
        double breite;        // of the paper, in pixels
        bool kleiner;         // the page's text made smaller
        bool gebrochen;       // words broken in the table
        const char* ueberschrift;
    };
    const Fall faelle[] = {
        {"a page that fits", "<p style=\"font-size: 10pt\">Kurz</p>" + tabelle, 900, false, false, nullptr},
        {"a table that fits at a smaller size", "<p style=\"font-size: 10pt\">Kurz</p>" + tabelle, 330, true, false, nullptr},
        {"a table that does not fit at 6 pt", "<p style=\"font-size: 10pt\">Kurz</p>" + tabelle, 150, true, true, nullptr},
        {"a heading wider than the paper", "<h1 style=\"font-size: 18pt\">Energieberatungsbericht</h1>"
                                           "<p style=\"font-size: 10pt\">Kurz</p>",
         120, false, false, "Energieberatungsbericht"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTextDocument dokument;
        QFont schrift = dokument.defaultFont();
        schrift.setPointSizeF(10);
        dokument.setDefaultFont(schrift);
        dokument.setHtml(QString::fromStdString(f.html));
        dokument.setTextWidth(f.breite);
        const double breite = f.breite;
        const double vorher = GroesseVon(dokument, QStringLiteral("Kurz"));

        PasseAnPapierbreite(dokument, breite);

        EXPECT_LE(Reichweite(dokument), breite + 0.5) << "text beyond the margin";
        EXPECT_GE(KleinsteSchrift(dokument), MindestPunkte - 1e-6);
        EXPECT_EQ(GroesseVon(dokument, QStringLiteral("Kurz")) < vorher - 1e-6, f.kleiner);
        const std::vector<Gebrochen> gebrochen = GebrocheneWoerter(dokument);
        EXPECT_EQ(!gebrochen.empty(), f.gebrochen);
        for (const Gebrochen& g : gebrochen) {
            EXPECT_TRUE(g.inTabelle) << g.wort.toStdString() << " broken outside a table";
            EXPECT_GT(g.breite, g.zeile) << g.wort.toStdString() << " broken though it fits its column";
            EXPECT_FALSE(std::any_of(g.wort.begin(), g.wort.end(), [](QChar z) { return z.isDigit(); }))
                << "figure " << g.wort.toStdString() << " broken";
        }
        if (f.gebrochen) {
            EXPECT_NEAR(GroesseVon(dokument, QStringLiteral("Hochlochziegel")), MindestPunkte, 1e-6)
                << "the table breaks its words at 6 pt only";
        }
        if (f.ueberschrift != nullptr) {
            const double ueberschrift = GroesseVon(dokument, QString::fromLatin1(f.ueberschrift));
            EXPECT_LT(ueberschrift, 18) << "the heading made smaller";
            EXPECT_GE(ueberschrift, MindestPunkte);
            EXPECT_NEAR(GroesseVon(dokument, QStringLiteral("Kurz")), vorher, 1e-6) << "on its own";
        }
    }
}

// A table already at 6 pt that the paper cannot hold as it stands: its
// names, kept on one line as the pages keep theirs, are wider than the
// paper leaves them beside the figures, whose columns have long headers.
// The names get all the width the figures do not need before anything of
// them breaks (their rows whole, their headers between words): a name
// breaks at its words into as few lines as that width allows, no figure
// breaks, and the headers wrap. Sharing the spare width by how much more
// each column would use gave the headers a share of it and put a name's
// words on a line each.
TEST(PasseAnPapierbreite, TheNamesGetAllTheWidthTheColumnsOfFiguresDoNotNeed)
{
    const QString name = QStringLiteral("Wärmedämmverbundsystem mit Kunstharzputz auf Gewebe");
    std::string html = "<table width=\"100%\" cellpadding=\"2\" style=\"font-size: 6pt\"><thead><tr>"
                       "<td>Bauteil</td><td>Fläche der Bauteile in Quadratmetern</td>"
                       "<td>mittlerer U-Wert der Bauteile in W/(m<sup>2</sup>K)</td></tr></thead>";
    for (int r = 0; r < 3; ++r)
        html += "<tr><td style=\"white-space: nowrap\">" + name.toStdString() +
                "</td><td style=\"white-space: nowrap\">12.345,67</td><td>0,333</td></tr>";
    html += "</table>";
    QTextDocument dokument;
    QFont schrift = dokument.defaultFont();
    schrift.setPointSizeF(6);
    dokument.setDefaultFont(schrift);
    dokument.setHtml(QString::fromStdString(html));
    const QFontMetricsF mass(schrift);
    // Room for most of the name beside the figures and the headers' longest
    // words, the cells' padding and the spaces between them; not for the
    // whole name.
    const double zahlen = std::max(mass.horizontalAdvance(QStringLiteral("12.345,67")),
                                   mass.horizontalAdvance(QStringLiteral("Quadratmetern"))) +
                          std::max(mass.horizontalAdvance(QStringLiteral("W/(m2K)")),
                                   mass.horizontalAdvance(QStringLiteral("mittlerer")));
    const double breite = std::ceil(mass.horizontalAdvance(name) * 0.8 + zahlen + 30);
    ASSERT_GT(mass.horizontalAdvance(name) + zahlen + 20, breite) << "the name does not fit whole";
    dokument.setTextWidth(breite);

    EXPECT_TRUE(PasseAnPapierbreite(dokument, breite));

    EXPECT_LE(Reichweite(dokument), breite + 0.5) << "text beyond the margin";
    for (const Gebrochen& g : GebrocheneWoerter(dokument))
        ADD_FAILURE() << g.wort.toStdString() << " broken";
    int namen = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        QString text = b.text();
        text.removeIf(Trennzeichen);
        if (text == name) {
            ++namen;
            // The width less what the figures' columns need and the room
            // around the cells (the document's margin, the padding and the
            // spaces between the columns, below 30 pixels here).
            EXPECT_GE(b.layout()->lineAt(0).width(), breite - zahlen - 30) << "the name's column gets the rest";
            EXPECT_EQ(b.layout()->lineCount(), 2) << "the name on as few lines as its column allows";
        }
        if (text.startsWith(QStringLiteral("Fläche"))) {
            EXPECT_GT(b.layout()->lineCount(), 1) << "the header wraps between its words";
        }
    }
    EXPECT_EQ(namen, 3);
}

// A page whose table needs its body at 6 pt on a narrow paper: its heading,
// its title and subtitle in the table keep their ratio to the body (the
// body from 12 to 6 pt, the title from 20 to 10) where their words fit at
// that size. The title and subtitle of "Volumen und Flächen" printed at
// 6 pt like the body on A6 upright.
TEST(PasseAnPapierbreite, HeadingsKeepTheirRatioToTheBodyDownToABodyOfSixPoints)
{
    std::string html = "<h1>Kennwerte</h1>"
                       "<table width=\"100%\" cellpadding=\"2\" style=\"font-size: 12pt\"><thead>"
                       "<tr><th colspan=\"2\" style=\"font-size: 20pt\">Volumen und Flächen</th></tr>"
                       "<tr><th colspan=\"2\" style=\"font-size: 15pt\">Referenzhaus</th></tr></thead>";
    for (const char* name : {"Hüllfläche des beheizten Gebäudevolumens:", "Energiebezugsfläche:"})
        html += std::string("<tr><td style=\"white-space: nowrap\">") + name +
                "</td><td style=\"white-space: nowrap\">210,00 m²</td></tr>";
    html += "</table>";
    QTextDocument dokument;
    QFont schrift = dokument.defaultFont();
    schrift.setPointSizeF(12);
    dokument.setDefaultFont(schrift);
    dokument.setHtml(QString::fromStdString(html));
    constexpr double breite = 140;
    dokument.setTextWidth(breite);
    const QStringList texte = {QStringLiteral("Kennwerte"), QStringLiteral("Volumen"), QStringLiteral("Referenzhaus")};
    std::vector<double> vorher;
    for (const QString& t : texte)
        vorher.push_back(GroesseVon(dokument, t));
    ASSERT_NEAR(vorher[1], 20, 1e-6);

    EXPECT_TRUE(PasseAnPapierbreite(dokument, breite));

    const double koerper = GroesseVon(dokument, QStringLiteral("Energiebezugs"));
    ASSERT_NEAR(koerper, MindestPunkte, 1e-6) << "the table's body at 6 pt";
    for (qsizetype i = 0; i < texte.size(); ++i)
        EXPECT_NEAR(GroesseVon(dokument, texte[i]), vorher[static_cast<std::size_t>(i)] * koerper / 12, 0.01)
            << texte[i].toStdString() << " keeps its ratio to the body";
    EXPECT_LE(Reichweite(dokument), breite + 0.5) << "text beyond the margin";
}

// The sizes the document's text is drawn at, read back from a PDF it is
// drawn into at the resolution of its layout: what Qt makes of a
// superscript or subscript included.
std::vector<double> GezeichneteGroessen(const QTextDocument& dokument, const QString& datei)
{
    {
        QPdfWriter pdf(datei);
        const int dpi = dokument.documentLayout()->paintDevice() != nullptr
                            ? dokument.documentLayout()->paintDevice()->logicalDpiY()
                            : QFontMetricsF(dokument.defaultFont()).fontDpi();
        pdf.setResolution(static_cast<int>(std::lround(dpi)));
        const QSizeF groesse = dokument.documentLayout()->documentSize();
        pdf.setPageSize(QPageSize(QSizeF(groesse.width() * 72 / dpi + 1, groesse.height() * 72 / dpi + 1),
                                  QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter maler(&pdf);
        QAbstractTextDocumentLayout::PaintContext inhalt;
        inhalt.clip = QRectF(QPointF(0, 0), groesse);
        dokument.documentLayout()->draw(&maler, inhalt);
    }
    const std::vector<std::vector<double>> seiten = test::PdfTextgroessen(datei);
    return seiten.empty() ? std::vector<double>{} : seiten.front();
}

// Whatever the paper's width, no text is drawn below 6 pt: not the body of
// a table made smaller, nor text the page sets smaller than its tables',
// nor a superscript or subscript (which Qt draws at two thirds of its
// size), nor a heading made smaller on its own.
TEST(PasseAnPapierbreite, NoTextIsDrawnBelowSixPointsHoweverNarrowThePaper)
{
    ZEVA_BRAUCHT_PDFTOTEXT();
    const std::string html =
        "<h1 style=\"font-size: 18pt\">Energieberatungsbericht</h1>"
        "<p style=\"font-size: 8pt\">Kleingedrucktes unter der Tabelle</p>"
        "<table width=\"100%\" cellpadding=\"2\"><thead><tr><td>Bauteil</td>"
        "<td style=\"white-space: nowrap\">Fläche [m<sup>2</sup>]</td><td>CO<sub>2</sub> [kg]</td></tr></thead>"
        "<tr><td>Hochlochziegelaussenwand <span style=\"font-size: 8pt\">(Bestand)</span></td>"
        "<td style=\"white-space: nowrap\">12.345,67 m<sup>2</sup></td><td>1.234</td></tr>"
        "<tr><td>Wärmedämmverbundsystem</td><td style=\"white-space: nowrap\">45,6 m<sup>2</sup></td>"
        "<td>CO<sub>2</sub> 567</td></tr></table>";
    QTemporaryDir aus;
    for (const double breite : {900.0, 330.0, 200.0, 120.0, 60.0}) {
        SCOPED_TRACE("paper " + std::to_string(breite));
        QTextDocument dokument;
        QFont schrift = dokument.defaultFont();
        schrift.setPointSizeF(10);
        dokument.setDefaultFont(schrift);
        dokument.setHtml(QString::fromStdString(html));
        dokument.setTextWidth(breite);

        PasseAnPapierbreite(dokument, breite);

        const std::vector<double> groessen =
            GezeichneteGroessen(dokument, aus.filePath(QStringLiteral("%1.pdf").arg(breite)));
        ASSERT_FALSE(groessen.empty());
        EXPECT_GE(*std::min_element(groessen.begin(), groessen.end()), MindestPunkte - 0.01);
        EXPECT_GE(KleinsteSchrift(dokument), MindestPunkte - 1e-6);
        if (breite < 330) {
            EXPECT_NEAR(GroesseVon(dokument, QStringLiteral("Bauteil")), MindestPunkte, 1e-6)
                << "the table's body made as small as the paper allows";
        }
    }
}

// A name breaks at its syllables: a consonant between two vowels begins the
// next, of several only the last ("ch", "ck" and "sch" as one, "bl", "gl",
// "schr" … together, "st" after a compound's consonants); two letters at
// least on either side; figures and codes never.
TEST(Silbengrenzen, GermanWordsBreakAtTheirSyllables)
{
    const struct {
        const char* wort;
        const char* getrennt;
    } faelle[] = {
        {"Vollziegel", "Voll-zie-gel"},
        {"Wärmedämmverbundsystem", "Wär-me-dämm-ver-bund-sys-tem"},
        {"Zweischeibenverglasung", "Zwei-schei-ben-ver-gla-sung"},
        {"Kunststofffenster", "Kunst-stoff-fens-ter"},
        {"Dachschräge", "Dach-schrä-ge"},
        {"Außenwand", "Au-ßen-wand"},
        {"Heizung", "Hei-zung"},
        {"Zucker", "Zu-cker"},
        {"Bauer", "Bau-er"},
        {"Abluft", "Abluft"},
        {"Oma", "Oma"},
        {"Zweischeiben-Wärmeschutzverglasung", "Zwei-schei-ben-Wär-me-schutz-ver-gla-sung"},
        {"(Wohnfläche)", "(Wohn-flä-che)"},
        {"12.345", "12.345"},
        {"FW-EG-02-00", "FW-EG-02-00"},
        {"Wa-EG05", "Wa-EG05"},
    };
    for (const auto& f : faelle) {
        const QString wort = QString::fromUtf8(f.wort);
        QString getrennt = wort;
        const std::vector<int> grenzen = Silbengrenzen(wort);
        for (auto g = grenzen.rbegin(); g != grenzen.rend(); ++g)
            getrennt.insert(*g, QLatin1Char('-'));
        EXPECT_EQ(getrennt.toStdString(), f.getrennt);
    }
}

} // namespace
} // namespace zeva
