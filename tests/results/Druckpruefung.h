#pragma once
// What every printed sheet of a result page or of the report holds, read
// back from its PDF: no text smaller than 6 pt; every word inside the
// paper's margins of 2 cm and to be seen there (a word drawn under a clip is
// found by search and copy but by no eye), and no word over another; every
// heading of the page whole, never broken inside a word, and no smaller than
// the body; every figure and code of the tables whole on one line; a name
// broken at the end of a line broken at a syllable; and no table header
// that ends a sheet without a row of its table below it. A paper too small
// for the page holds one sheet that says why.
#include "results/CErgebnisView.h"
#include "results/Silbentrennung.h"
#include "support/Ausgabedatei.h"
#include "support/PdfText.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace zeva::test {

// The papers the print dialog offers for the result pages and the report,
// upright and on its side: A4 to A6, on which every page prints, and the
// smaller ones Qt offers besides, down to the smallest, on which a page
// may not fit with its figures whole at 6 pt (or at all inside the margins
// of 2 cm) and the sheet says why.
struct Papier {
    QPageSize::PageSizeId format;
    QPageLayout::Orientation lage;
    const char* name;
    bool passt = true; // every page fits
};
inline constexpr Papier Papiere[] = {
    {QPageSize::A4, QPageLayout::Portrait, "a4-hoch"},
    {QPageSize::A4, QPageLayout::Landscape, "a4-quer"},
    {QPageSize::A5, QPageLayout::Portrait, "a5-hoch"},
    {QPageSize::A5, QPageLayout::Landscape, "a5-quer"},
    {QPageSize::A6, QPageLayout::Portrait, "a6-hoch"},
    {QPageSize::A6, QPageLayout::Landscape, "a6-quer"},
    {QPageSize::A7, QPageLayout::Portrait, "a7-hoch", false},
    {QPageSize::A7, QPageLayout::Landscape, "a7-quer", false},
    {QPageSize::EnvelopeC7, QPageLayout::Portrait, "c7-hoch", false},
    {QPageSize::EnvelopeDL, QPageLayout::Landscape, "dl-quer", false},
    {QPageSize::A10, QPageLayout::Portrait, "a10-hoch", false},
};

// The printer for a PDF file on that paper.
inline void Richte(QPrinter& drucker, const Papier& papier, const QString& datei)
{
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageSize(QPageSize(papier.format));
    drucker.setPageOrientation(papier.lage);
}

// What the checks need to know of the page printed: its headings and the
// words of each table's header rows.
struct Seitenaufbau {
    QStringList ueberschriften;
    std::vector<QStringList> tabellenkoepfe;
    std::map<QString, int> zahlen; // the tables' figures and codes, each as often as it stands there
};

// Whether a word of a table is a figure or a code: a digit and no letter
// ("12.000", "0,333"), or letters and digits joined by hyphens
// ("FW-EG-02-00").
inline bool ZahlOderCode(const QString& wort)
{
    static const QRegularExpression code(QStringLiteral("^\\w+(-\\w+)+$"));
    const bool ziffer = std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isDigit(); });
    const bool buchstabe = std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isLetter(); });
    return ziffer && (!buchstabe || code.match(wort).hasMatch());
}

inline Seitenaufbau AufbauDer(const QTextDocument& seite)
{
    Seitenaufbau aufbau;
    // The headings, and a result page's title (set at 18 pt or more in a
    // table's cell).
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next()) {
        double groesste = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            groesste = std::max(groesste, it.fragment().charFormat().font().pointSizeF());
        if ((b.blockFormat().headingLevel() > 0 || groesste >= 18) && !b.text().trimmed().isEmpty())
            aufbau.ueberschriften << b.text().simplified();
    }
    // Tables inside tables are not needed: the pages nest none.
    for (QTextFrame* rahmen : seite.rootFrame()->childFrames()) {
        auto* tabelle = qobject_cast<QTextTable*>(rahmen);
        if (tabelle == nullptr || tabelle->format().headerRowCount() == 0)
            continue;
        QStringList woerter;
        for (int r = 0; r < tabelle->format().headerRowCount(); ++r)
            for (int c = 0; c < tabelle->columns(); ++c)
                for (QTextFrame::iterator it = tabelle->cellAt(r, c).begin(); !it.atEnd(); ++it)
                    woerter << it.currentBlock().text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!woerter.isEmpty())
            aufbau.tabellenkoepfe.push_back(woerter);
    }
    for (QTextFrame* rahmen : seite.rootFrame()->childFrames())
        if (auto* tabelle = qobject_cast<QTextTable*>(rahmen))
            for (int r = 0; r < tabelle->rows(); ++r)
                for (int c = 0; c < tabelle->columns(); ++c) {
                    const QTextTableCell zelle = tabelle->cellAt(r, c);
                    if (zelle.row() != r || zelle.column() != c)
                        continue;
                    for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it)
                        for (const QString& wort : it.currentBlock().text().simplified().split(
                                 QRegularExpression(QStringLiteral("[\\s\\x{a0}]+")), Qt::SkipEmptyParts))
                            if (ZahlOderCode(wort))
                                ++aufbau.zahlen[wort];
                }
    return aufbau;
}

// The sheet a paper too small for the page gets: its reason, on one sheet.
inline bool SagtWarum(const QString& datei)
{
    const QStringList seiten = PdfSeitentexte(datei);
    const QString anfang = QString::fromUtf8(CErgebnisView::PapierZuKlein).section(QLatin1Char(':'), 0, 0);
    return seiten.size() == 1 && seiten.front().simplified().contains(anfang.section(QLatin1Char(' '), 0, 3));
}

// The checks on one printed file; each failure names the sheet and the word.
inline void PruefeDruckblaetter(const QString& datei, const Seitenaufbau& aufbau, bool silben = true)
{
    constexpr double Mindestpunkte = 6;
    const std::vector<PdfBlatt> blaetter = PdfBlaetter(datei);
    const std::vector<std::vector<double>> groessen = PdfTextgroessen(datei);
    constexpr int Aufloesung = 100;
    const std::vector<QImage> bilder = PdfSeitenbilder(datei, Aufloesung);
    ASSERT_FALSE(blaetter.empty());
    ASSERT_EQ(groessen.size(), blaetter.size());
    ASSERT_EQ(bilder.size(), blaetter.size());

    // The text of every sheet no smaller than 6 pt (Qt states the size to a
    // device pixel of 1200 dpi).
    for (std::size_t s = 0; s < groessen.size(); ++s) {
        EXPECT_FALSE(groessen[s].empty()) << "sheet " << s + 1 << " shows no text";
        const auto kleinste = std::min_element(groessen[s].begin(), groessen[s].end());
        if (kleinste != groessen[s].end()) {
            EXPECT_GE(*kleinste, Mindestpunkte - 0.01) << "sheet " << s + 1 << " prints text at " << *kleinste << " pt";
        }
    }

    const double rand = 2 / 2.54 * 72;
    QStringList alleWoerter;
    for (std::size_t s = 0; s < blaetter.size(); ++s) {
        const PdfBlatt& blatt = blaetter[s];
        const QImage& bild = bilder[s];
        // Inside the margins, a point given for rounding.
        const QRectF innen = QRectF(QPointF(0, 0), blatt.groesse).adjusted(rand - 1, rand - 1, 1 - rand, 1 - rand);
        const double skala = bild.width() / blatt.groesse.width();
        for (std::size_t w = 0; w < blatt.woerter.size(); ++w) {
            const PdfWort& wort = blatt.woerter[w];
            alleWoerter << wort.text;
            EXPECT_TRUE(innen.contains(wort.kasten))
                << "sheet " << s + 1 << ": " << wort.text.toStdString() << " outside the margins";
            // Ink in its box: one pixel darker than the palest background
            // of a table's row or header. A word of strokes alone (a dash)
            // may be too thin for that at this resolution.
            if (std::any_of(wort.text.begin(), wort.text.end(), [](QChar z) { return z.isLetterOrNumber(); })) {
                const QRect pixel = QRectF(wort.kasten.topLeft() * skala, wort.kasten.bottomRight() * skala)
                                        .toAlignedRect()
                                        .intersected(bild.rect());
                int dunkelste = 255;
                for (int y = pixel.top(); y <= pixel.bottom(); ++y)
                    for (int x = pixel.left(); x <= pixel.right(); ++x)
                        dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
                EXPECT_LT(dunkelste, 200) << "sheet " << s + 1 << ": " << wort.text.toStdString() << " at y "
                                          << wort.kasten.top() << " is not to be seen";
            }
            // Boxes of neighbouring lines touch; a word drawn over another
            // overlaps it by more.
            const QRectF kern = wort.kasten.adjusted(0.3, 0.3, -0.3, -0.3);
            for (std::size_t v = w + 1; v < blatt.woerter.size(); ++v)
                EXPECT_FALSE(kern.intersects(blatt.woerter[v].kasten.adjusted(0.3, 0.3, -0.3, -0.3)))
                    << "sheet " << s + 1 << ": " << wort.text.toStdString() << " over "
                    << blatt.woerter[v].text.toStdString();
        }
    }

    // Each heading once or more, its words whole and one after the other.
    for (const QString& ueberschrift : aufbau.ueberschriften) {
        const QStringList teile = ueberschrift.split(QLatin1Char(' '));
        bool ganz = false;
        for (qsizetype i = 0; !ganz && i + teile.size() <= alleWoerter.size(); ++i)
            ganz = std::equal(teile.begin(), teile.end(), alleWoerter.begin() + i);
        EXPECT_TRUE(ganz) << "heading \"" << ueberschrift.toStdString() << "\" not whole";
    }

    // Each figure and code of the tables whole, as often as the page has
    // it: a figure split over two lines reads as two.
    std::map<QString, int> gedruckt;
    for (const QString& w : alleWoerter)
        ++gedruckt[w];
    for (const auto& [zahl, anzahl] : aufbau.zahlen)
        EXPECT_GE(gedruckt[zahl], anzahl) << zahl.toStdString() << " not whole on the paper";

    // A heading no smaller than the body: its words as high as the words
    // most of the sheets' text is set in.
    std::map<int, int> hoehen; // tenths of a point, how many words
    for (const PdfBlatt& blatt : blaetter)
        for (const PdfWort& w : blatt.woerter)
            ++hoehen[static_cast<int>(std::lround(w.kasten.height() * 10))];
    const int koerper = std::max_element(hoehen.begin(), hoehen.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    for (const QString& ueberschrift : aufbau.ueberschriften) {
        const QStringList teile = ueberschrift.split(QLatin1Char(' '));
        for (const PdfBlatt& blatt : blaetter)
            for (std::size_t i = 0; i + static_cast<std::size_t>(teile.size()) <= blatt.woerter.size(); ++i) {
                bool da = true;
                for (qsizetype t = 0; da && t < teile.size(); ++t)
                    da = blatt.woerter[i + static_cast<std::size_t>(t)].text == teile[t];
                if (da) {
                    EXPECT_GE(blatt.woerter[i].kasten.height() * 10, koerper * 0.95)
                        << "heading \"" << ueberschrift.toStdString() << "\" smaller than the body";
                }
            }
    }

    // A name that a line's end breaks with a hyphen is broken at a syllable:
    // the word after it, at its column's left edge on the next line, begins
    // small. (On a paper smaller than A6 a column may have no room for a
    // syllable.)
    for (std::size_t s = 0; silben && s < blaetter.size(); ++s) {
        const std::vector<PdfWort>& woerter = blaetter[s].woerter;
        for (const PdfWort& w : woerter) {
            if (w.text.size() < 3 || !w.text.endsWith(QLatin1Char('-')) || !w.text[w.text.size() - 2].isLower())
                continue;
            const double h = w.kasten.height();
            const PdfWort* weiter = nullptr;
            for (const PdfWort& v : woerter)
                if (v.kasten.top() > w.kasten.top() + h / 2 && v.kasten.top() < w.kasten.top() + 2 * h &&
                    v.kasten.left() <= w.kasten.left() + 0.5 && (weiter == nullptr || v.kasten.left() > weiter->kasten.left()))
                    weiter = &v;
            if (weiter == nullptr || weiter->text.isEmpty() || !weiter->text[0].isLower())
                continue;
            QString links = w.text.chopped(1);
            qsizetype a = links.size();
            while (a > 0 && links[a - 1].isLetter())
                --a;
            links = links.mid(a);
            qsizetype e = 0;
            while (e < weiter->text.size() && weiter->text[e].isLetter())
                ++e;
            const QString wort = links + weiter->text.left(e);
            const std::vector<int> silben = Silbengrenzen(wort);
            EXPECT_TRUE(std::find(silben.begin(), silben.end(), static_cast<int>(links.size())) != silben.end())
                << "sheet " << s + 1 << ": " << w.text.toStdString() << " " << weiter->text.toStdString()
                << " broken inside a syllable";
        }
    }

    // A sheet that shows a table's header shows a row below it: a word
    // below the header's first word that is no header's word (a header's
    // superscript, "2" of "kWh/m2", stands apart on the paper). The header
    // is its first word with its second beside it, on its line or, where a
    // narrow sheet wraps it, at the start of the next.
    const auto kopfwort = [&aufbau](const QString& wort) {
        for (const QStringList& kopf : aufbau.tabellenkoepfe)
            for (const QString& k : kopf)
                if (k.contains(wort))
                    return true;
        return false;
    };
    int koepfe = 0;
    for (std::size_t s = 0; s < blaetter.size(); ++s) {
        const std::vector<PdfWort>& woerter = blaetter[s].woerter;
        for (const QStringList& kopf : aufbau.tabellenkoepfe)
            for (const PdfWort& erstes : woerter) {
                const auto daneben = [&](const PdfWort& w) {
                    const double h = erstes.kasten.height();
                    const bool beiseite = std::abs(w.kasten.top() - erstes.kasten.top()) < h / 2 &&
                                          w.kasten.left() > erstes.kasten.right();
                    const bool darunter = w.kasten.top() > erstes.kasten.top() + h / 2 &&
                                          w.kasten.top() < erstes.kasten.top() + 3 * h / 2 &&
                                          std::abs(w.kasten.left() - erstes.kasten.left()) < h;
                    return (beiseite || darunter) && kopf[1].startsWith(w.text);
                };
                if (erstes.text != kopf.front() ||
                    (kopf.size() > 1 && std::none_of(woerter.begin(), woerter.end(), daneben)))
                    continue;
                ++koepfe;
                const bool reihe = std::any_of(woerter.begin(), woerter.end(), [&](const PdfWort& w) {
                    return w.kasten.top() > erstes.kasten.top() + 0.5 && !kopfwort(w.text);
                });
                EXPECT_TRUE(reihe) << "sheet " << s + 1 << " ends with the header \""
                                   << kopf.join(QLatin1Char(' ')).toStdString() << "\" and no row";
            }
    }
    EXPECT_EQ(koepfe > 0, !aufbau.tabellenkoepfe.empty()) << "no table's header found on the paper";
}

// Prints the page on every paper into the folder, leaves a copy of each
// file for a person to look at (Ausgabedatei), checks its sheets and hands
// the file to weiter for the checks of the page's own.
inline void PruefeAufJedemPapier(const CErgebnisView& seite, const QString& name, const QString& ordner,
                                 const std::function<void(const QString&)>& weiter = {})
{
    const Seitenaufbau aufbau = AufbauDer(*seite.document());
    for (const Papier& papier : Papiere) {
        const QString datei = QStringLiteral("%1/%2-%3.pdf").arg(ordner, name, QLatin1String(papier.name));
        SCOPED_TRACE(datei.toStdString());
        QPrinter drucker(QPrinter::HighResolution);
        Richte(drucker, papier, datei);
        ASSERT_TRUE(seite.Drucke(drucker));
        const QString kopie = Ausgabedatei(QFileInfo(datei).fileName());
        QFile::remove(kopie);
        QFile::copy(datei, kopie);
        if (!papier.passt && SagtWarum(datei)) {
            const std::vector<std::vector<double>> groessen = PdfTextgroessen(datei);
            ASSERT_EQ(groessen.size(), 1U);
            ASSERT_FALSE(groessen[0].empty());
            EXPECT_GE(*std::min_element(groessen[0].begin(), groessen[0].end()), 6 - 0.01);
            continue;
        }
        EXPECT_TRUE(papier.passt || !SagtWarum(datei));
        PruefeDruckblaetter(datei, aufbau, papier.passt);
        if (weiter)
            weiter(datei);
    }
}

} // namespace zeva::test
