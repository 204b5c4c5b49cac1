#pragma once
// A printed PDF read back as its reader sees it, through poppler's
// pdftotext: the text of each page, and each word with its box; through
// pdftoppm, the picture of each page; and from the pages' own drawing
// commands, the size of every piece of text they show. ./test installs
// poppler-utils; a test that needs it says so and skips only where the
// program is truly missing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace zeva::test {

// Empty when pdftotext is there; else why a test cannot read its PDF.
inline QString OhnePdftotext()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            return {};
    return QStringLiteral("pdftotext or pdftoppm (poppler-utils) is not installed; ./test installs it");
}

// Skips the calling test where pdftotext is missing.
#define ZEVA_BRAUCHT_PDFTOTEXT()                                                                                       \
    do {                                                                                                               \
        if (const QString grund = ::zeva::test::OhnePdftotext(); !grund.isEmpty())                                     \
            GTEST_SKIP() << grund.toStdString();                                                                       \
    } while (false)

// What pdftotext writes for the file with the options given.
inline QString Pdftotext(const QString& datei, const QStringList& optionen = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(optionen) << datei << QStringLiteral("-"));
    EXPECT_TRUE(p.waitForFinished(30000)) << datei.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, in reading order (-layout).
inline QStringList PdfSeitentexte(const QString& datei)
{
    QStringList seiten = Pdftotext(datei, {QStringLiteral("-layout")}).split(QLatin1Char('\f'));
    while (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

struct PdfWort {
    QString text;
    QRectF kasten; // in points, y down
};

struct PdfBlatt {
    QSizeF groesse; // in points
    std::vector<PdfWort> woerter;
};

// The words of each page with their boxes (-bbox).
inline std::vector<PdfBlatt> PdfBlaetter(const QString& datei)
{
    const QString html = Pdftotext(datei, {QStringLiteral("-bbox")});
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([^\"]*)\" height=\"([^\"]*)\"|<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" "
                       "xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    std::vector<PdfBlatt> blaetter;
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            blaetter.push_back({{m.captured(1).toDouble(), m.captured(2).toDouble()}, {}});
        } else if (!blaetter.empty()) {
            const QPointF oben(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF unten(m.captured(5).toDouble(), m.captured(6).toDouble());
            QString text = m.captured(7);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            blaetter.back().woerter.push_back({text, QRectF(oben, unten)});
        }
    }
    return blaetter;
}

// The picture of each page, in shades of grey at the resolution given.
inline std::vector<QImage> PdfSeitenbilder(const QString& datei, int dpi)
{
    QTemporaryDir ordner;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                          QStringLiteral("-png"), datei, ordner.filePath(QStringLiteral("seite"))});
    EXPECT_TRUE(p.waitForFinished(60000)) << datei.toStdString();
    // pdftoppm numbers the pages with as many digits as the last one has.
    QStringList namen = QDir(ordner.path()).entryList({QStringLiteral("seite-*.png")}, QDir::Files, QDir::Name);
    std::sort(namen.begin(), namen.end(),
              [](const QString& a, const QString& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    std::vector<QImage> bilder;
    for (const QString& name : namen)
        bilder.push_back(QImage(ordner.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return bilder;
}

namespace pdfdetail {

// The bytes of the stream of object `nummer` of a PDF file, inflated when
// it is deflated; empty when it is not there.
inline QByteArray Strom(const QByteArray& pdf, int nummer)
{
    const QByteArray kopf = "\n" + QByteArray::number(nummer) + " 0 obj";
    const qsizetype objekt = pdf.indexOf(kopf);
    if (objekt < 0)
        return {};
    qsizetype anfang = pdf.indexOf("stream", objekt + kopf.size());
    const qsizetype ende = pdf.indexOf("endstream", anfang);
    if (anfang < 0 || ende < 0 || pdf.mid(objekt, anfang - objekt).contains("endobj"))
        return {};
    anfang += 6;
    if (pdf.mid(anfang, 2) == "\r\n")
        anfang += 2;
    else if (pdf[anfang] == '\n')
        ++anfang;
    QByteArray daten = pdf.mid(anfang, ende - anfang);
    if (!pdf.mid(objekt, anfang - objekt).contains("/FlateDecode"))
        return daten;
    // qUncompress takes zlib's data behind the length it expects; a guess
    // too small only makes it grow its buffer.
    const quint32 erwartet = static_cast<quint32>(daten.size()) * 8;
    const char laenge[4] = {char(erwartet >> 24), char(erwartet >> 16), char(erwartet >> 8), char(erwartet)};
    return qUncompress(QByteArray(laenge, 4) + daten);
}

} // namespace pdfdetail

// The size in points of each piece of text each page shows, as its drawing
// commands state it: the font size of "Tf" times the scale of the text
// matrix and of the transformation in force where "Tj", "TJ", "'" or "\""
// shows the text. Qt writes each page's commands as one stream.
inline std::vector<std::vector<double>> PdfTextgroessen(const QString& datei)
{
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    const QByteArray pdf = f.readAll();
    static const QRegularExpression inhalt(QStringLiteral("/Contents (\\d+) 0 R"));
    static constexpr std::string_view leer(" \t\r\n\f\0", 6);
    static constexpr std::string_view trenner(" \t\r\n\f\0()<>[]{}/%", 16);
    std::vector<std::vector<double>> seiten;
    for (auto it = inhalt.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray s = pdfdetail::Strom(pdf, it.next().captured(1).toInt());
        EXPECT_FALSE(s.isEmpty()) << datei.toStdString() << ": page " << seiten.size() + 1 << " unreadable";
        std::vector<double>& groessen = seiten.emplace_back();
        // The operands read since the last operator, the determinants of the
        // transformation (with those "q" saved) and of the text matrix, and
        // the size "Tf" set.
        std::vector<double> zahlen;
        std::vector<double> gesichert;
        double ctm = 1, tm = 1, schrift = 0;
        const auto determinante = [&zahlen] {
            const std::size_t n = zahlen.size();
            return n >= 6 ? zahlen[n - 6] * zahlen[n - 3] - zahlen[n - 5] * zahlen[n - 4] : 1.0;
        };
        for (qsizetype i = 0; i < s.size();) {
            const char c = s[i];
            if (leer.find(c) != std::string_view::npos) {
                ++i;
            } else if (c == '%') {
                while (i < s.size() && s[i] != '\n' && s[i] != '\r')
                    ++i;
            } else if (c == '(') {
                // A string, with its escapes and its nested brackets.
                for (int tiefe = 0; i < s.size(); ++i) {
                    if (s[i] == '\\')
                        ++i;
                    else if (s[i] == '(')
                        ++tiefe;
                    else if (s[i] == ')' && --tiefe == 0)
                        break;
                }
                ++i;
            } else if (c == '<') {
                while (i < s.size() && s[i] != '>')
                    ++i;
                ++i;
            } else if (c == '/') {
                for (++i; i < s.size() && trenner.find(s[i]) == std::string_view::npos;)
                    ++i;
            } else if (trenner.find(c) != std::string_view::npos) {
                // The brackets of an array ("TJ"): its numbers are no matrix.
                zahlen.clear();
                ++i;
            } else {
                const qsizetype anfang = i;
                while (i < s.size() && trenner.find(s[i]) == std::string_view::npos)
                    ++i;
                const QByteArray wort = s.mid(anfang, i - anfang);
                bool zahl = false;
                const double wert = wort.toDouble(&zahl);
                if (zahl) {
                    zahlen.push_back(wert);
                    continue;
                }
                if (wort == "q") {
                    gesichert.push_back(ctm);
                } else if (wort == "Q" && !gesichert.empty()) {
                    ctm = gesichert.back();
                    gesichert.pop_back();
                } else if (wort == "cm") {
                    ctm *= determinante();
                } else if (wort == "BT") {
                    tm = 1;
                } else if (wort == "Tm") {
                    tm = determinante();
                } else if (wort == "Tf" && !zahlen.empty()) {
                    schrift = zahlen.back();
                } else if (wort == "Tj" || wort == "TJ" || wort == "'" || wort == "\"") {
                    groessen.push_back(schrift * std::sqrt(std::abs(ctm * tm)));
                }
                zahlen.clear();
            }
        }
    }
    return seiten;
}

} // namespace zeva::test
