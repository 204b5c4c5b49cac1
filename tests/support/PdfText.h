#pragma once
// A printed PDF read back as its reader sees it, through poppler's
// pdftotext: the text of each page, and each word with its box. ./test
// installs poppler-utils; a test that needs it says so and skips only where
// the program is truly missing.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace zeva::test {

// Empty when pdftotext is there; else why a test cannot read its PDF.
inline QString OhnePdftotext()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    return QStringLiteral("pdftotext (poppler-utils) is not installed; ./test installs it");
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

} // namespace zeva::test
