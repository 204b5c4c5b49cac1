// Where the printed pages of a result page break, on pages too small for
// what they show: a table header as tall as the page or taller, a header
// that leaves no room for the row below it, a row taller than a page.
#include "results/Seitenumbruch.h"

#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zeva {
namespace {

// A table whose header has kopfzeilen lines and whose rows have the lines
// given, each line with a marker of its own ("R3Z2": row 3, line 2).
std::string Tabelle(int kopfzeilen, const std::vector<int>& reihen)
{
    std::string html = "<p>Vorher</p><table border=\"1\" cellpadding=\"3\" width=\"100%\"><thead><tr><td>";
    for (int z = 0; z < kopfzeilen; ++z) {
        html += z > 0 ? "<br>Kopf" : "Kopf";
        html += std::to_string(z);
    }
    html += "</td><td>Wert</td></tr></thead><tbody>";
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        html += "<tr><td>";
        for (int z = 0; z < reihen[r]; ++z) {
            html += z > 0 ? "<br>R" : "R";
            html += std::to_string(r);
            html += 'Z';
            html += std::to_string(z);
        }
        html += "</td><td>";
        html += std::to_string(r);
        html += "</td></tr>";
    }
    return html + "</tbody></table><p>Nachher</p>";
}

// A line of the document: its text and where it lies.
struct Textzeile {
    QString text;
    Streifen lage;
};

std::vector<Textzeile> Zeilen(const QTextDocument& dokument)
{
    std::vector<Textzeile> zeilen;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        const QRectF r = dokument.documentLayout()->blockBoundingRect(b);
        for (int l = 0; b.layout() != nullptr && l < b.layout()->lineCount(); ++l) {
            const QTextLine z = b.layout()->lineAt(l);
            zeilen.push_back({b.text().mid(z.textStart(), z.textLength()).trimmed(),
                              {r.top() + z.y(), r.top() + z.y() + z.height()}});
        }
    }
    return zeilen;
}

// The page laid out at that width, and its lines.
std::vector<Textzeile> Setze(QTextDocument& dokument, const std::string& html, double breite = 400)
{
    dokument.setHtml(QString::fromStdString(html));
    dokument.setTextWidth(breite);
    return Zeilen(dokument);
}

// Where the lines lie whose text begins so.
std::vector<Streifen> LagenMit(const std::vector<Textzeile>& zeilen, const QString& anfang)
{
    std::vector<Streifen> lagen;
    for (const Textzeile& z : zeilen)
        if (z.text.startsWith(anfang))
            lagen.push_back(z.lage);
    return lagen;
}

TEST(Seitenaufteilung, EveryPageMovesOnAndShowsEveryRowOnceWhateverItsHeaderAndRowsAsk)
{
    // Page heights in lines of text, or else the header's height and the
    // lines given beyond it.
    struct Fall {
        const char* was;
        int kopfzeilen;
        std::vector<int> reihen;
        double zeilen;
        double ueberKopf = 0;
    };
    const std::vector<int> kurz(40, 1);
    std::vector<int> langeReihe(12, 1);
    langeReihe[5] = 25;
    std::vector<int> fastSeite(12, 1);
    fastSeite[4] = 6;
    const Fall faelle[] = {
        {"a header taller than the page", 8, kurz, 5.0},
        {"a header as tall as the page", 4, kurz, 0, 0},
        {"a header that leaves less than a row", 4, kurz, 0, 0.5},
        {"a row taller than the page", 1, langeReihe, 6.0},
        {"a row that fits a page but not below the header", 2, fastSeite, 7.0},
        {"a header and a row both taller than the page", 9, langeReihe, 6.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTextDocument dokument;
        const std::vector<Textzeile> zeilen = Setze(dokument, Tabelle(f.kopfzeilen, f.reihen));
        const auto zeile = [&](const QString& text) {
            for (const Textzeile& z : zeilen)
                if (z.text == text)
                    return z.lage;
            ADD_FAILURE() << "no line " << text.toStdString();
            return Streifen{};
        };
        const double zeilenhoehe = zeile(QStringLiteral("R0Z0")).Hoehe();
        ASSERT_GT(zeilenhoehe, 0);
        // The header as a page that continues the table repeats it: from
        // the table's top to half-way to its first row.
        const auto* tabelle = qobject_cast<QTextTable*>(dokument.rootFrame()->childFrames().value(0));
        ASSERT_NE(tabelle, nullptr);
        ASSERT_EQ(tabelle->format().headerRowCount(), 1);
        const double kopf =
            (zeile(QStringLiteral("Kopf%1").arg(f.kopfzeilen - 1)).unten + zeile(QStringLiteral("R0Z0")).oben) / 2 -
            dokument.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(tabelle)).top();
        const double hoehe = f.zeilen > 0 ? f.zeilen * zeilenhoehe : kopf + f.ueberKopf * zeilenhoehe;
        SCOPED_TRACE("page " + std::to_string(hoehe) + ", header " + std::to_string(kopf) + ", line " +
                     std::to_string(zeilenhoehe));

        QString grund;
        const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, hoehe, &grund);

        EXPECT_TRUE(grund.isEmpty()) << grund.toStdString();
        ASSERT_FALSE(seiten.empty());
        EXPECT_LE(seiten.front().inhalt.oben, zeilen.front().lage.oben + 0.5);
        EXPECT_GE(seiten.back().inhalt.unten, zeilen.back().lage.unten - 0.5);
        for (std::size_t s = 0; s < seiten.size(); ++s) {
            const Druckseite& d = seiten[s];
            EXPECT_LE(d.inhalt.Hoehe() + (d.kopf ? d.kopf->Hoehe() : 0), hoehe + 0.01) << "page " << s;
            EXPECT_GT(d.inhalt.Hoehe(), 0) << "page " << s << " shows nothing new";
            if (s > 0) {
                EXPECT_DOUBLE_EQ(d.inhalt.oben, seiten[s - 1].inhalt.unten) << "page " << s;
            }
        }
        if (HasFailure())
            continue;
        // The page a line lies on; -1 for one cut by a page's edge.
        const auto seiteVon = [&](const Streifen& z) {
            for (std::size_t s = 0; s < seiten.size(); ++s)
                if (z.oben >= seiten[s].inhalt.oben - 0.01 && z.unten <= seiten[s].inhalt.unten + 0.01)
                    return static_cast<int>(s);
            return -1;
        };
        for (const Textzeile& z : zeilen)
            EXPECT_GE(seiteVon(z.lage), 0) << z.text.toStdString() << " cut by the edge of a page";
        // A page that continues the table with a row of one line repeats the
        // header when there is room for both.
        for (std::size_t s = 1; s < seiten.size(); ++s) {
            const Druckseite& d = seiten[s];
            for (const Textzeile& z : zeilen) {
                if (std::abs(z.lage.oben - d.inhalt.oben) > 0.5 * zeilenhoehe || !z.text.startsWith(QLatin1Char('R')) ||
                    !z.text.endsWith(QStringLiteral("Z0")))
                    continue;
                const std::size_t reihe = z.text.mid(1, z.text.indexOf(QLatin1Char('Z')) - 1).toUInt();
                if (f.reihen[reihe] == 1 && kopf + 2 * zeilenhoehe <= hoehe) {
                    EXPECT_TRUE(d.kopf.has_value()) << "page " << s << " starts with " << z.text.toStdString();
                }
            }
        }
    }
}

// A page on which nothing can move on (lower than half a device pixel, or
// of no height at all) does not make the cutter loop: it stops with its
// reason, without a page that shows nothing new. A page of a little more
// takes a piece of a line at each step and comes to the end.
TEST(Seitenaufteilung, APageThatCannotMoveOnStopsTheCuttingWithItsReason)
{
    QTextDocument dokument;
    const std::vector<Textzeile> zeilen = Setze(dokument, Tabelle(8, std::vector<int>(6, 2)));
    ASSERT_FALSE(zeilen.empty());
    const struct {
        double hoehe;
        bool stopp;
    } faelle[] = {{0.3, true}, {0, true}, {-20, true}, {1.5, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("page " + std::to_string(f.hoehe));
        QString grund;
        const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, f.hoehe, &grund);
        EXPECT_EQ(!grund.isEmpty(), f.stopp) << grund.toStdString();
        for (std::size_t s = 0; s < seiten.size(); ++s) {
            EXPECT_GT(seiten[s].inhalt.Hoehe(), 0) << "page " << s << " moves on";
            EXPECT_LE(seiten[s].inhalt.Hoehe() + (seiten[s].kopf ? seiten[s].kopf->Hoehe() : 0), f.hoehe + 0.01);
        }
        if (!f.stopp) {
            ASSERT_FALSE(seiten.empty());
            EXPECT_GE(seiten.back().inhalt.unten, zeilen.back().lage.unten - 0.5) << "the pages reach the end";
        }
    }
}

// A paragraph of many lines (a long comment, a note) that starts low on a
// page and needs more than the room left: the page takes as many of its
// lines as fit and the next page goes on with the rest, cut between two
// lines, never through one, and neither page keeps a single line of it
// alone. A heading above it stays with its first lines.
TEST(Seitenaufteilung, AParagraphLongerThanTheRoomLeftIsCutBetweenItsLines)
{
    struct Fall {
        const char* was;
        bool ueberschrift;
        int zeilen;  // of the paragraph
        int platz;   // lines of room left for it on the first page
        int erwartet; // of its lines on the first page
    };
    const Fall faelle[] = {
        {"longer than a page", false, 40, 6, 6},
        {"shorter than a page", false, 10, 6, 6},
        {"one line would stand alone on the next page", false, 7, 6, 5},
        {"one line of room", false, 10, 1, 0},
        {"three lines with room for two", false, 3, 2, 0},
        {"under a heading", true, 40, 4, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string html = "<p>V0";
        for (int z = 1; z < 12; ++z)
            html += "<br>V" + std::to_string(z);
        html += f.ueberschrift ? "</p><h2>Titel</h2><p>A0" : "</p><p>A0";
        for (int z = 1; z < f.zeilen; ++z)
            html += "<br>A" + std::to_string(z);
        html += "</p><p>Nachher</p>";
        QTextDocument dokument;
        const std::vector<Textzeile> zeilen = Setze(dokument, html);
        const std::vector<Streifen> absatz = LagenMit(zeilen, QStringLiteral("A"));
        ASSERT_EQ(absatz.size(), static_cast<std::size_t>(f.zeilen));
        const double zeile = absatz[0].Hoehe();
        ASSERT_GT(zeile, 0);
        ASSERT_NEAR(absatz[1].oben, absatz[0].unten, 0.5) << "the lines follow each other";
        // The first page ends a third of a line below the last line that
        // fits on it.
        const double hoehe = absatz[0].oben + (f.platz + 0.33) * zeile;
        ASSERT_GT(absatz[0].oben, hoehe / 2) << "the paragraph starts low on the page";

        const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, hoehe);

        ASSERT_GE(seiten.size(), 2u);
        for (std::size_t s = 0; s < seiten.size(); ++s) {
            EXPECT_LE(seiten[s].inhalt.Hoehe(), hoehe + 0.01) << "page " << s;
            EXPECT_GT(seiten[s].inhalt.Hoehe(), 0) << "page " << s;
            if (s > 0) {
                EXPECT_DOUBLE_EQ(seiten[s].inhalt.oben, seiten[s - 1].inhalt.unten) << "page " << s;
            }
        }
        // The page each line of the paragraph stands on; -1 for a line cut
        // by a page's edge.
        const auto seiteVon = [&](const Streifen& z) {
            for (std::size_t s = 0; s < seiten.size(); ++s)
                if (z.oben >= seiten[s].inhalt.oben - 0.01 && z.unten <= seiten[s].inhalt.unten + 0.01)
                    return static_cast<int>(s);
            return -1;
        };
        for (const Textzeile& z : zeilen)
            EXPECT_GE(seiteVon(z.lage), 0) << z.text.toStdString() << " cut by the edge of a page";
        std::vector<int> jeSeite(seiten.size());
        for (const Streifen& z : absatz)
            if (const int s = seiteVon(z); s >= 0)
                ++jeSeite[static_cast<std::size_t>(s)];
        EXPECT_EQ(jeSeite[0], f.erwartet);
        for (std::size_t s = 0; s < seiten.size(); ++s)
            EXPECT_NE(jeSeite[s], 1) << "page " << s << " holds one line of the paragraph alone";
        // A page the paragraph goes on from is full: the next line would
        // not have fitted.
        for (std::size_t s = 1; s + 1 < seiten.size(); ++s) {
            const std::size_t letzte = static_cast<std::size_t>(std::count_if(
                absatz.begin(), absatz.end(), [&](const Streifen& z) { return seiteVon(z) <= static_cast<int>(s); }));
            if (jeSeite[s] > 0 && letzte + 2 < absatz.size()) {
                EXPECT_GT(absatz[letzte].unten - seiten[s].inhalt.oben, hoehe) << "page " << s << " is not full";
            }
        }
        if (f.ueberschrift) {
            const auto titel = std::find_if(zeilen.begin(), zeilen.end(),
                                            [](const Textzeile& z) { return z.text == QStringLiteral("Titel"); });
            ASSERT_NE(titel, zeilen.end());
            EXPECT_EQ(seiteVon(titel->lage), seiteVon(absatz[0])) << "the heading stays with the paragraph";
        }
    }
}

// The page each line lies on; -1 for a line a page's edge cuts.
int SeiteDer(const std::vector<Druckseite>& seiten, const Streifen& zeile)
{
    for (std::size_t s = 0; s < seiten.size(); ++s)
        if (zeile.oben >= seiten[s].inhalt.oben - 0.01 && zeile.unten <= seiten[s].inhalt.unten + 0.01)
            return static_cast<int>(s);
    return -1;
}

// A table row taller than a page, whose first cell holds many lines, on
// pages that hold no whole number of lines (a page of six lines exactly
// cuts between two lines wherever it ends, and hides a cut through one):
// no line is cut, and a page that ends inside the row ends below the last of
// its lines that fits. When the row is its table's first, right under a
// heading, the first page holds the heading, the header and the row's first
// lines, never the heading and the header alone (on a page too small for a
// line below them, the heading stands alone and the header goes on with the
// row).
TEST(Seitenaufteilung, ARowTallerThanAPageIsCutBelowTheLastOfItsLinesThatFits)
{
    for (const bool zuerst : {true, false})
        for (const double zeilenJeSeite : {4.37, 5.5, 6.71, 8.93, 11.2}) {
            SCOPED_TRACE((zuerst ? "the table's first row, " : "a row in the middle, ") + std::to_string(zeilenJeSeite) +
                         " lines a page");
            std::vector<int> reihen(9, 1);
            const std::size_t lang = zuerst ? 0 : 5;
            reihen[lang] = 25;
            std::string html = Tabelle(1, reihen);
            // The heading right above the table, in place of the paragraph.
            html.replace(0, html.find("<table"), "<h2>Titel</h2>");
            QTextDocument dokument;
            const std::vector<Textzeile> zeilen = Setze(dokument, html);
            const std::vector<Streifen> reihe = LagenMit(zeilen, QStringLiteral("R%1Z").arg(lang));
            ASSERT_EQ(reihe.size(), 25u);
            const double hoehe = zeilenJeSeite * reihe[0].Hoehe();

            const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, hoehe);

            ASSERT_GE(seiten.size(), 3u);
            for (std::size_t s = 0; s < seiten.size(); ++s) {
                const double kopf = seiten[s].kopf ? seiten[s].kopf->Hoehe() : 0;
                EXPECT_LE(seiten[s].inhalt.Hoehe() + kopf, hoehe + 0.01) << "page " << s;
                if (s > 0) {
                    EXPECT_DOUBLE_EQ(seiten[s].inhalt.oben, seiten[s - 1].inhalt.unten) << "page " << s;
                }
            }
            for (const Textzeile& z : zeilen)
                EXPECT_GE(SeiteDer(seiten, z.lage), 0) << z.text.toStdString() << " cut by the edge of a page";
            // A page that ends inside the row had no room for its next line.
            for (std::size_t l = 1; l < reihe.size(); ++l) {
                const int s = SeiteDer(seiten, reihe[l - 1]);
                if (s < 0 || SeiteDer(seiten, reihe[l]) == s)
                    continue;
                const Druckseite& d = seiten[static_cast<std::size_t>(s)];
                EXPECT_GT(reihe[l].unten - d.inhalt.oben + (d.kopf ? d.kopf->Hoehe() : 0), hoehe)
                    << "page " << s << " ends above line " << l << " of the row, which would have fitted";
            }
            // The header never ends a page: it stands on the page of the
            // row's first line, and the heading with them where the three
            // fit a page.
            const auto zeile = [&](const QString& text) {
                return std::find_if(zeilen.begin(), zeilen.end(), [&](const Textzeile& z) { return z.text == text; })->lage;
            };
            if (zuerst) {
                const Streifen titel = zeile(QStringLiteral("Titel"));
                EXPECT_EQ(SeiteDer(seiten, zeile(QStringLiteral("Kopf0"))), SeiteDer(seiten, reihe[0]))
                    << "a page holds the table's header and not a line of its row";
                if (reihe[0].unten - titel.oben <= hoehe) {
                    EXPECT_EQ(SeiteDer(seiten, titel), SeiteDer(seiten, reihe[0])) << "the heading without its table";
                }
            }
        }
}

// A line whose bottom is exactly the page's edge stays on its page: the
// last row of a table that fits, a line of a paragraph longer than the room
// left, and a line of a row taller than the page.
TEST(Seitenaufteilung, ALineEndingExactlyAtThePagesEdgeStaysOnItsPage)
{
    struct Fall {
        const char* was;
        std::string html;
        QString zeile; // the line that ends at the edge of the first page
    };
    std::string absatz = "<p>V0<br>V1<br>V2</p><p>A0";
    for (int z = 1; z < 30; ++z)
        absatz += "<br>A" + std::to_string(z);
    absatz += "</p>";
    std::string hoheReihe = "<table border=\"1\"><tr><td>L0";
    for (int z = 1; z < 30; ++z)
        hoheReihe += "<br>L" + std::to_string(z);
    hoheReihe += "</td><td>Wert</td></tr></table>";
    const Fall faelle[] = {
        {"rows of a line each", Tabelle(1, std::vector<int>(40, 1)), QStringLiteral("R7Z0")},
        {"a paragraph longer than the page", absatz, QStringLiteral("A9")},
        {"a row taller than the page", hoheReihe, QStringLiteral("L11")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTextDocument dokument;
        const std::vector<Textzeile> zeilen = Setze(dokument, f.html);
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&](const Textzeile& z) { return z.text == f.zeile; });
        ASSERT_NE(zeile, zeilen.end());
        // The line right below it.
        auto darunter = zeilen.end();
        for (auto z = zeilen.begin(); z != zeilen.end(); ++z)
            if (!z->text.isEmpty() && z->lage.oben >= zeile->lage.unten - 0.01 &&
                (darunter == zeilen.end() || z->lage.oben < darunter->lage.oben))
                darunter = z;
        ASSERT_NE(darunter, zeilen.end());

        const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, zeile->lage.unten);

        ASSERT_GE(seiten.size(), 2u);
        EXPECT_EQ(SeiteDer(seiten, zeile->lage), 0) << f.zeile.toStdString() << " went to the next page";
        EXPECT_EQ(SeiteDer(seiten, darunter->lage), 1) << darunter->text.toStdString();
    }
}

// A paragraph and a tall row's cell that a page's cut divides are split
// into two at the cut, so that each page draws its own lines only (the text
// layout draws the line next to its clip as well); every line stays where it
// was, and the pages cut anew cut at the same places, between blocks.
TEST(Seitenaufteilung, ParagraphsSplitWherePagesCutThemKeepEveryLineInItsPlace)
{
    std::string html = "<h2>Titel</h2><p>A0";
    for (int z = 1; z < 40; ++z)
        html += (z % 2 ? "<br>A" : " A") + std::to_string(z);
    html += "</p><table border=\"1\"><tr><td>L0";
    for (int z = 1; z < 30; ++z)
        html += "<br>L" + std::to_string(z);
    html += "</td><td>Wert</td></tr></table><p>Nachher</p>";
    QTextDocument dokument;
    const std::vector<Textzeile> vorher = Setze(dokument, html, 60);
    const double hoehe = 6.37 * vorher[1].lage.Hoehe();
    const std::vector<Druckseite> seiten = Seitenaufteilung(dokument, hoehe);
    ASSERT_GE(seiten.size(), 6u);

    ASSERT_TRUE(TrenneAnSeitengrenzen(dokument, seiten));

    const std::vector<Textzeile> nachher = Zeilen(dokument);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t z = 0; z < vorher.size(); ++z) {
        EXPECT_EQ(nachher[z].text, vorher[z].text) << z;
        EXPECT_NEAR(nachher[z].lage.oben, vorher[z].lage.oben, 0.01) << vorher[z].text.toStdString();
        EXPECT_NEAR(nachher[z].lage.unten, vorher[z].lage.unten, 0.01) << vorher[z].text.toStdString();
    }
    const std::vector<Druckseite> neu = Seitenaufteilung(dokument, hoehe);
    ASSERT_EQ(neu.size(), seiten.size());
    for (std::size_t s = 0; s < seiten.size(); ++s)
        EXPECT_NEAR(neu[s].inhalt.unten, seiten[s].inhalt.unten, 0.01) << "page " << s;
    // No block keeps lines on either side of a cut: nothing more to split.
    EXPECT_FALSE(TrenneAnSeitengrenzen(dokument, neu));
}

} // namespace
} // namespace zeva
