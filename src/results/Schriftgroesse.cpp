#include "results/Schriftgroesse.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace zeva {

namespace {

// The point size a piece of text has. A heading (and "smaller", "larger")
// holds a step of size that Qt applies to the document's font in place of
// any size the page's style sheet gives; the format's font is resolved with
// it.
double Punktgroesse(const QTextCharFormat& format, const QTextDocument& dokument)
{
    const double groesse = format.font().pointSizeF();
    if (groesse > 0)
        return groesse;
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : dokument.defaultFont().pointSizeF();
}

// The point size it is drawn at: Qt draws a superscript ("m²" of the pages'
// units) and a subscript at two thirds of its size in whole points.
double Zeichengroesse(const QTextCharFormat& format, const QTextDocument& dokument)
{
    const double groesse = Punktgroesse(format, dokument);
    const QTextCharFormat::VerticalAlignment lage = format.verticalAlignment();
    if (lage != QTextCharFormat::AlignSuperScript && lage != QTextCharFormat::AlignSubScript)
        return groesse;
    return static_cast<double>(static_cast<int>(std::lround(groesse)) * 2 / 3);
}

// The pieces of text of a block.
std::vector<QTextFragment> Teile(const QTextBlock& block)
{
    std::vector<QTextFragment> teile;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().isValid())
            teile.push_back(it.fragment());
    return teile;
}

// The smallest text of the pieces, 0 when none holds any.
double Kleinste(const std::vector<QTextFragment>& teile, const QTextDocument& dokument)
{
    double kleinste = 0;
    for (const QTextFragment& teil : teile) {
        if (teil.text().trimmed().isEmpty())
            continue;
        const double groesse = Zeichengroesse(teil.charFormat(), dokument);
        if (groesse > 0 && (kleinste == 0 || groesse < kleinste))
            kleinste = groesse;
    }
    return kleinste;
}

// The smallest size the paper gives a piece of text: MindestPunkte, or
// what a superscript is drawn at MindestPunkte from.
double Untergrenze(const QTextCharFormat& format)
{
    const QTextCharFormat::VerticalAlignment lage = format.verticalAlignment();
    const bool klein = lage == QTextCharFormat::AlignSuperScript || lage == QTextCharFormat::AlignSubScript;
    return klein ? MindestPunkte * 3 / 2 : MindestPunkte;
}

// The pieces by the factor, each given its size times the factor: the step
// of a heading goes, or the size would not change. With the paper's floor,
// no piece goes below its Untergrenze (nor is one the page made smaller
// made larger).
void Skaliere(QTextDocument& dokument, const std::vector<QTextFragment>& teile, double faktor, bool papier)
{
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> neu;
    for (const QTextFragment& teil : teile) {
        QTextCharFormat format = teil.charFormat();
        const double groesse = Punktgroesse(format, dokument);
        if (groesse <= 0)
            continue;
        const double boden = papier ? std::min(groesse, Untergrenze(format)) : 1.0;
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFontPointSize(std::max(boden, groesse * faktor));
        neu.push_back({{teil.position(), teil.position() + teil.length()}, format});
    }
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (const auto& [bereich, format] : neu) {
        cursor.setPosition(bereich.first);
        cursor.setPosition(bereich.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

// How far the largest text of the pieces may still be made smaller on
// paper, as the size it would have where MindestPunkte is its floor (0 for
// pieces without text).
double UeberBoden(const std::vector<QTextFragment>& teile, const QTextDocument& dokument)
{
    double groesste = 0;
    for (const QTextFragment& teil : teile)
        if (!teil.text().trimmed().isEmpty())
            groesste = std::max(groesste, Punktgroesse(teil.charFormat(), dokument) * MindestPunkte /
                                              Untergrenze(teil.charFormat()));
    return groesste;
}

// Every piece of text of the document.
std::vector<QTextFragment> AlleTeile(const QTextDocument& dokument)
{
    std::vector<QTextFragment> teile;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const std::vector<QTextFragment> hier = Teile(block);
        teile.insert(teile.end(), hier.begin(), hier.end());
    }
    return teile;
}

// How far to the right a block's text reaches: its widest line, a word
// that fits no line and a figure set flush right included (0 for a block
// without text, such as the one Qt puts after a table, beside it).
double Bedarf(const QTextDocument& dokument, const QTextBlock& block)
{
    if (block.text().trimmed().isEmpty())
        return 0;
    // Asking for the block's place lays it out where the page changed
    // since: its lines are current only then.
    const double links = dokument.documentLayout()->blockBoundingRect(block).left();
    const QTextLayout* layout = block.layout();
    double rechts = 0;
    for (int l = 0; layout != nullptr && l < layout->lineCount(); ++l)
        rechts = std::max(rechts, layout->lineAt(l).naturalTextRect().right());
    return links + rechts;
}

// Every block of the document that stands in a table's cell.
std::vector<QTextBlock> Zellbloecke(const QTextDocument& dokument)
{
    std::vector<QTextBlock> bloecke;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        if (QTextCursor(b).currentTable() != nullptr)
            bloecke.push_back(b);
    return bloecke;
}

// Whether a block stands in a header row of its table.
bool Kopfzelle(const QTextBlock& block)
{
    const QTextCursor cursor(block);
    const QTextTable* tabelle = cursor.currentTable();
    return tabelle != nullptr && tabelle->cellAt(cursor).row() < tabelle->format().headerRowCount();
}

// Lets the lines of the tables' cells the page keeps whole wrap: of the
// header rows alone, or of every cell. Qt keeps such a line whole by making
// its spaces non-breaking; they become spaces again.
void LoeseZeilen(QTextDocument& dokument, bool nurKoepfe)
{
    QTextBlockFormat umbrechbar;
    umbrechbar.setNonBreakableLines(false);
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (const QTextBlock& block : Zellbloecke(dokument)) {
        if (!block.blockFormat().nonBreakableLines() || (nurKoepfe && !Kopfzelle(block)))
            continue;
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(umbrechbar);
        const QString text = block.text();
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (text[i] == QChar::Nbsp) {
                cursor.setPosition(block.position() + static_cast<int>(i) + 1);
                const QTextCharFormat format = cursor.charFormat();
                cursor.setPosition(block.position() + static_cast<int>(i), QTextCursor::KeepAnchor);
                cursor.insertText(QStringLiteral(" "), format);
            }
    }
    cursor.endEditBlock();
}

// How far to the right the text of the page's tables reaches (a table too
// wide puts its right columns beyond the width), or of the whole page.
double Reichweite(const QTextDocument& dokument, bool nurTabellen)
{
    double rechts = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        if (!nurTabellen || QTextCursor(b).currentTable() != nullptr)
            rechts = std::max(rechts, Bedarf(dokument, b));
    return rechts;
}

// The size most of the text in the tables' cells is set in, as the size it
// would have where MindestPunkte is its floor (0 for tables without text).
double Tabellenschrift(const QTextDocument& dokument)
{
    std::map<double, qsizetype> zeichen;
    for (const QTextBlock& block : Zellbloecke(dokument))
        for (const QTextFragment& teil : Teile(block))
            if (!teil.text().trimmed().isEmpty())
                zeichen[Punktgroesse(teil.charFormat(), dokument) * MindestPunkte / Untergrenze(teil.charFormat())] +=
                    teil.length();
    const auto meiste = std::max_element(zeichen.begin(), zeichen.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return meiste == zeichen.end() ? 0 : meiste->first;
}

// The blocks whose words never break: a result page's title, which stands
// in a table's cell set larger than the tables' text by a quarter or more.
// (A heading outside the tables breaks none anyway: only the tables' words
// are given places to break.)
std::set<int> Titel(const QTextDocument& dokument, double tabellenschrift)
{
    std::set<int> nummern;
    for (const QTextBlock& b : Zellbloecke(dokument))
        if (const double kleinste = Kleinste(Teile(b), dokument); kleinste >= 1.25 * tabellenschrift)
            nummern.insert(b.blockNumber());
    return nummern;
}

// A heading or paragraph outside the tables with a word wider than the page
// is that block's affair, not the page's: it alone is made smaller, down to
// the paper's floor, until its words fit.
void VerkleinereAbsaetze(QTextDocument& dokument, double breite)
{
    for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd(); ++it)
        for (int runde = 0; it.currentBlock().isValid() && runde < 8; ++runde) {
            const double noetig = Bedarf(dokument, it.currentBlock());
            const std::vector<QTextFragment> teile = Teile(it.currentBlock());
            if (noetig <= breite || UeberBoden(teile, dokument) <= MindestPunkte * 1.0001)
                break;
            Skaliere(dokument, teile, breite / noetig * 0.99, true);
        }
}

// Where the line may break inside a word: a soft hyphen between letters,
// which shows as a hyphen where the line breaks and not elsewhere; a figure
// or code takes a break without a sign, as a hyphen would read as minus.
constexpr QChar WeichesTrennzeichen(0x00AD);
constexpr QChar Umbruchstelle(0x200B);

bool Trennstelle(QChar z)
{
    return z == WeichesTrennzeichen || z == Umbruchstelle;
}

// A word of a block: where it stands in the document and its text, places
// to break included. A hyphen or a slash ends a word, as the line may break
// after either ("Wärmedämm-", "[W/").
struct Wort {
    int anfang = 0;
    QString text;
};

std::vector<Wort> Woerter(const QTextBlock& block)
{
    std::vector<Wort> woerter;
    const QString text = block.text();
    const auto zwischen = [](QChar z) { return z.isSpace() || z == QChar::LineSeparator; };
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && zwischen(text[i]))
            ++i;
        const qsizetype anfang = i;
        const auto endet = [&](qsizetype j) { return text[j] == QLatin1Char('-') || text[j] == QLatin1Char('/'); };
        while (i < text.size() && !zwischen(text[i]) && (i == anfang || !endet(i - 1)))
            ++i;
        if (i > anfang)
            woerter.push_back({block.position() + static_cast<int>(anfang), text.mid(anfang, i - anfang)});
    }
    return woerter;
}

// The tables whose text reaches beyond the width.
std::set<QTextTable*> ZuBreiteTabellen(const QTextDocument& dokument, double grenze)
{
    std::set<QTextTable*> tabellen;
    for (const QTextBlock& b : Zellbloecke(dokument))
        if (Bedarf(dokument, b) > grenze)
            tabellen.insert(QTextCursor(b).currentTable());
    return tabellen;
}

// A figure or a code ("FW-EG-02-00"): it breaks only when nothing else
// makes the table fit.
bool Zahl(const QString& wort)
{
    return std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isDigit(); });
}

// How wide a word is drawn, places to break left out.
double Wortbreite(const QTextDocument& dokument, const Wort& wort)
{
    QString ganz = wort.text;
    ganz.removeIf(Trennstelle);
    // The format of the word's first letter.
    QTextCursor cursor(dokument.findBlock(wort.anfang));
    cursor.setPosition(wort.anfang + 1);
    return QFontMetricsF(cursor.charFormat().font(), dokument.documentLayout()->paintDevice()).horizontalAdvance(ganz);
}

// Which cells' words may take places to break: those of the rows that may
// wrap, then those of the header rows too, then every cell's, figures and
// codes included.
enum class Stufe { Zeilen, Koepfe, Alle };

bool Trennbar(const QTextBlock& block, Stufe stufe)
{
    return !block.blockFormat().nonBreakableLines() && (stufe != Stufe::Zeilen || !Kopfzelle(block));
}

bool Trennbar(const QString& wort, Stufe stufe)
{
    return wort.size() >= 2 && (stufe == Stufe::Alle || !Zahl(wort));
}

// Shares a too wide table's width among its columns: each gets what its
// cells need whole (a line kept whole, a word that may not break), and what
// is left goes to the columns in proportion to how much more their widest
// words need, so that a word breaks where its column is narrower than the
// word and no column is left with a letter a line. False when what the
// cells need whole does not fit.
bool TeileSpaltenZu(QTextTable& tabelle, double breite, Stufe stufe)
{
    const QAbstractTextDocumentLayout& layout = *tabelle.document()->documentLayout();
    const int n = tabelle.columns();
    std::vector<double> fest(n, 0), wort(n, 0), links(n, 1e300), inhalt(n, 0);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < tabelle.rows(); ++r) {
            const QTextTableCell zelle = tabelle.cellAt(r, c);
            if (zelle.row() != r || zelle.column() != c || zelle.columnSpan() != 1)
                continue;
            for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
                const QTextBlock b = it.currentBlock();
                if (!b.isValid())
                    continue;
                const double hier = layout.blockBoundingRect(b).left();
                if (b.layout() == nullptr || b.layout()->lineCount() == 0)
                    continue;
                links[c] = std::min(links[c], hier);
                inhalt[c] = b.layout()->lineAt(0).width();
                if (b.text().trimmed().isEmpty())
                    continue;
                if (b.blockFormat().nonBreakableLines()) {
                    for (int l = 0; l < b.layout()->lineCount(); ++l)
                        fest[c] = std::max(fest[c], b.layout()->lineAt(l).naturalTextWidth());
                    wort[c] = std::max(wort[c], fest[c]);
                    continue;
                }
                for (const Wort& w : Woerter(b)) {
                    const double weite = Wortbreite(*tabelle.document(), w);
                    wort[c] = std::max(wort[c], weite);
                    if (!Trennbar(b, stufe) || !Trennbar(w.text, stufe))
                        fest[c] = std::max(fest[c], weite);
                }
            }
        }
    if (n < 2 || links[0] > 1e299 || links[1] > 1e299)
        return false;
    // The padding of a cell, as the first column shows it; the table's
    // edge half of it before the first column's text.
    const double polster = links[1] - links[0] - inhalt[0];
    const double gesamt = breite - 2 * std::max(0.0, links[0] - polster / 2);
    const double frei = gesamt - n * polster;
    double summeFest = 0, summeMehr = 0;
    for (int c = 0; c < n; ++c) {
        summeFest += fest[c];
        summeMehr += wort[c] - fest[c];
    }
    if (polster < 0 || summeFest > frei || summeMehr <= 0)
        return false;
    QList<QTextLength> anteile;
    for (int c = 0; c < n; ++c) {
        const double spalte = fest[c] + (frei - summeFest) * (wort[c] - fest[c]) / summeMehr + polster;
        anteile << QTextLength(QTextLength::PercentageLength, 100 * spalte / gesamt);
    }
    QTextTableFormat format = tabelle.format();
    if (format.columnWidthConstraints() == anteile)
        return false;
    format.setColumnWidthConstraints(anteile);
    tabelle.setFormat(format);
    return true;
}

// Gives every word of the cells of the tables too wide that may take them
// places to break between its letters, and shares the tables' width among
// their columns; a page's title is made smaller a step instead, down to the
// paper's floor. False when there was nothing to do.
bool GibTrennstellen(QTextDocument& dokument, double grenze, const std::set<int>& titel, Stufe stufe)
{
    const std::set<QTextTable*> zuBreit = ZuBreiteTabellen(dokument, grenze);
    bool getan = false;
    for (QTextTable* tabelle : zuBreit)
        getan = TeileSpaltenZu(*tabelle, grenze - 0.5, stufe) || getan;
    for (const QTextBlock& b : Zellbloecke(dokument)) {
        if (!Trennbar(b, stufe) || !zuBreit.contains(QTextCursor(b).currentTable()))
            continue;
        if (titel.contains(b.blockNumber())) {
            const std::vector<QTextFragment> teile = Teile(b);
            if (UeberBoden(teile, dokument) > MindestPunkte * 1.0001) {
                Skaliere(dokument, teile, 0.95, true);
                getan = true;
            }
            continue;
        }
        std::vector<Wort> woerter = Woerter(b);
        QTextCursor cursor(&dokument);
        cursor.beginEditBlock();
        for (auto w = woerter.rbegin(); w != woerter.rend(); ++w) {
            if (!Trennbar(w->text, stufe) || std::any_of(w->text.begin(), w->text.end(), Trennstelle))
                continue;
            const QChar stelle = Zahl(w->text) ? Umbruchstelle : WeichesTrennzeichen;
            for (int i = static_cast<int>(w->text.size()) - 1; i > 0; --i) {
                cursor.setPosition(w->anfang + i);
                cursor.insertText(QString(stelle));
            }
            getan = true;
        }
        cursor.endEditBlock();
    }
    return getan;
}

// Takes the places to break out of every word that fits its cell's width
// whole, so that it wraps as a whole rather than fill a line with its first
// letters.
void NimmUnnoetigeTrennstellen(QTextDocument& dokument)
{
    for (const QTextBlock& b : Zellbloecke(dokument)) {
        const QString text = b.text();
        if (std::none_of(text.begin(), text.end(), Trennstelle))
            continue;
        dokument.documentLayout()->blockBoundingRect(b);
        if (b.layout() == nullptr || b.layout()->lineCount() == 0)
            continue;
        const double zeile = b.layout()->lineAt(0).width();
        std::vector<Wort> woerter = Woerter(b);
        QTextCursor cursor(&dokument);
        cursor.beginEditBlock();
        for (auto w = woerter.rbegin(); w != woerter.rend(); ++w) {
            if (std::none_of(w->text.begin(), w->text.end(), Trennstelle) || Wortbreite(dokument, *w) > zeile)
                continue;
            for (int i = static_cast<int>(w->text.size()) - 1; i >= 0; --i)
                if (Trennstelle(w->text[i])) {
                    cursor.setPosition(w->anfang + i);
                    cursor.setPosition(w->anfang + i + 1, QTextCursor::KeepAnchor);
                    cursor.removeSelectedText();
                }
        }
        cursor.endEditBlock();
    }
}

// Lets the tables whose text reaches beyond the width break their words
// where a word does not fit its column: every word of their cells that may
// take them is given places to break, their width is shared among their
// columns, and once they fit, the words that fit their columns whole lose
// their places to break again. False when the tables still do not fit.
bool BrichWoerter(QTextDocument& dokument, double grenze, const std::set<int>& titel, Stufe stufe)
{
    const auto gib = [&] {
        for (int runde = 0; runde < 24 && !ZuBreiteTabellen(dokument, grenze).empty(); ++runde)
            if (!GibTrennstellen(dokument, grenze, titel, stufe))
                break;
        return ZuBreiteTabellen(dokument, grenze).empty();
    };
    if (!gib())
        return false;
    NimmUnnoetigeTrennstellen(dokument);
    // The columns may have moved a little with the words made whole.
    return gib();
}

// Makes the page smaller, headings and body alike, until its tables fit the
// width or most of their text is down to MindestPunkte; smaller text stays
// at MindestPunkte, and text the page set smaller still keeps its size.
void VerkleinereTabellen(QTextDocument& dokument, double breite)
{
    const double schrift = Tabellenschrift(dokument);
    const double grenze = schrift > MindestPunkte ? MindestPunkte / schrift : 1.0;
    double gesamt = 1;
    for (int runde = 0; runde < 24; ++runde) {
        const double noetig = Reichweite(dokument, true);
        if (noetig <= breite || gesamt <= grenze * 1.0001)
            break;
        const double faktor = std::max(std::clamp(breite / noetig * 0.98, 0.8, 0.97), grenze / gesamt);
        Skaliere(dokument, AlleTeile(dokument), faktor, true);
        gesamt *= faktor;
    }
}

} // namespace

double KleinsteSchrift(const QTextDocument& dokument)
{
    double kleinste = 0;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const double hier = Kleinste(Teile(block), dokument);
        if (hier > 0 && (kleinste == 0 || hier < kleinste))
            kleinste = hier;
    }
    return kleinste;
}

void SkaliereSchrift(QTextDocument& dokument, double faktor)
{
    Skaliere(dokument, AlleTeile(dokument), faktor, false);
}

double VerkleinereAufBreite(QTextDocument& dokument, double breite, double grenze)
{
    double gesamt = 1;
    for (int runde = 0; runde < 16 && breite > 0; ++runde) {
        const double noetig = Reichweite(dokument, false);
        if (noetig <= breite || gesamt <= grenze * 1.0001)
            break;
        const double faktor = std::max(std::clamp(breite / noetig * 0.98, 0.8, 0.97), grenze / gesamt);
        SkaliereSchrift(dokument, faktor);
        gesamt *= faktor;
    }
    return gesamt;
}

void PasseAnPapierbreite(QTextDocument& dokument, double breite)
{
    // Half a device pixel for the rounding of the layout's positions.
    const double grenze = breite + 0.5;
    // Lines break between words; what else breaks is given its places here.
    QTextOption umbruch = dokument.defaultTextOption();
    umbruch.setWrapMode(QTextOption::WordWrap);
    dokument.setDefaultTextOption(umbruch);
    if (Reichweite(dokument, false) <= grenze)
        return;
    const std::set<int> titel = Titel(dokument, Tabellenschrift(dokument));
    // A table too wide makes the page smaller, headings and body alike,
    // down to MindestPunkte for most of the text in its cells.
    VerkleinereTabellen(dokument, grenze);
    VerkleinereAbsaetze(dokument, grenze);
    // Then a column's header, which the page keeps on one line, wraps
    // between its words; then a word of a row breaks where it does not fit
    // its column; then a header's word; last a figure with its unit and a
    // code, rather than stand beyond the margin.
    if (!ZuBreiteTabellen(dokument, grenze).empty()) {
        LoeseZeilen(dokument, true);
        if (!ZuBreiteTabellen(dokument, grenze).empty() && !BrichWoerter(dokument, grenze, titel, Stufe::Zeilen) &&
            !BrichWoerter(dokument, grenze, titel, Stufe::Koepfe)) {
            LoeseZeilen(dokument, false);
            BrichWoerter(dokument, grenze, titel, Stufe::Alle);
        }
    }
    // What no place to break makes fit (a letter wider than its column)
    // breaks anywhere.
    if (Reichweite(dokument, false) > grenze) {
        umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        dokument.setDefaultTextOption(umbruch);
    }
}

} // namespace zeva
