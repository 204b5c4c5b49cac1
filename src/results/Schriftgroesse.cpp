#include "results/Schriftgroesse.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace zeva {

namespace {

// The point size of a piece of text (the document's own where the page
// gives none).
double Punktgroesse(const QTextCharFormat& format, const QTextDocument& dokument)
{
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : dokument.defaultFont().pointSizeF();
}

} // namespace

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

void SkaliereSchrift(QTextDocument& dokument, double faktor)
{
    // The sizes the page's style sheet gives are in points.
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

double VerkleinereAufBreite(QTextDocument& dokument, double breite, double grenze)
{
    double gesamt = 1;
    for (int runde = 0; runde < 16 && breite > 0; ++runde) {
        const double noetig = dokument.documentLayout()->documentSize().width();
        if (noetig <= breite || gesamt <= grenze * 1.0001)
            break;
        const double faktor = std::max(std::clamp(breite / noetig * 0.98, 0.8, 0.97), grenze / gesamt);
        SkaliereSchrift(dokument, faktor);
        gesamt *= faktor;
    }
    return gesamt;
}

} // namespace zeva
