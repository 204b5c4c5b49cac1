#pragma once
// What every printed sheet of a result page or of the report holds, read
// back from its PDF: no text smaller than 6 pt; every word inside the
// paper's margins of 2 cm and to be seen there (a word drawn under a clip is
// found by search and copy but by no eye), and no word over another; every
// heading of the page whole, never broken inside a word; and no table header
// that ends a sheet without a row of its table below it.
#include "results/CErgebnisView.h"
#include "support/Ausgabedatei.h"
#include "support/PdfText.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zeva::test {

// Every paper the print dialog offers for the result pages and the report,
// upright and on its side.
struct Papier {
    QPageSize::PageSizeId format;
    QPageLayout::Orientation lage;
    const char* name;
};
inline constexpr Papier Papiere[] = {
    {QPageSize::A4, QPageLayout::Portrait, "a4-hoch"}, {QPageSize::A4, QPageLayout::Landscape, "a4-quer"},
    {QPageSize::A5, QPageLayout::Portrait, "a5-hoch"}, {QPageSize::A5, QPageLayout::Landscape, "a5-quer"},
    {QPageSize::A6, QPageLayout::Portrait, "a6-hoch"}, {QPageSize::A6, QPageLayout::Landscape, "a6-quer"},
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
};

inline Seitenaufbau AufbauDer(const QTextDocument& seite)
{
    Seitenaufbau aufbau;
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 && !b.text().trimmed().isEmpty())
            aufbau.ueberschriften << b.text().simplified();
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
    return aufbau;
}

// The checks on one printed file; each failure names the sheet and the word.
inline void PruefeDruckblaetter(const QString& datei, const Seitenaufbau& aufbau)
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

    // A sheet that shows a table's header shows a row below it: a word
    // below the header's first word that is no header's word (a header's
    // superscript, "2" of "kWh/m2", stands apart on the paper). The header
    // is its first word with its second beside it, on its line.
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
                    return std::abs(w.kasten.top() - erstes.kasten.top()) < erstes.kasten.height() / 2 &&
                           w.kasten.left() > erstes.kasten.right() && kopf[1].startsWith(w.text);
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
        PruefeDruckblaetter(datei, aufbau);
        if (weiter)
            weiter(datei);
    }
}

} // namespace zeva::test
