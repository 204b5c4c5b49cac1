#include "results/Schriftgroesse.h"

#include "results/Silbentrennung.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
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
double Untergrenze(const QTextCharFormat& format, double boden = MindestPunkte)
{
    const QTextCharFormat::VerticalAlignment lage = format.verticalAlignment();
    const bool klein = lage == QTextCharFormat::AlignSuperScript || lage == QTextCharFormat::AlignSubScript;
    return klein ? boden * 3 / 2 : boden;
}

// The pieces by the factor, each given its size times the factor: the step
// of a heading goes, or the size would not change. With the paper's floor,
// no piece goes below its Untergrenze of `boden` (nor is one the page made
// smaller made larger).
void Skaliere(QTextDocument& dokument, const std::vector<QTextFragment>& teile, double faktor, bool papier,
              double boden = MindestPunkte)
{
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> neu;
    for (const QTextFragment& teil : teile) {
        QTextCharFormat format = teil.charFormat();
        const double groesse = Punktgroesse(format, dokument);
        if (groesse <= 0)
            continue;
        const double unten = papier ? std::min(groesse, Untergrenze(format, boden)) : 1.0;
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFontPointSize(std::max(unten, groesse * faktor));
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
// paper, as the size it would have where `boden` is its floor (0 for
// pieces without text).
double UeberBoden(const std::vector<QTextFragment>& teile, const QTextDocument& dokument,
                  double boden = MindestPunkte)
{
    double groesste = 0;
    for (const QTextFragment& teil : teile)
        if (!teil.text().trimmed().isEmpty())
            groesste = std::max(groesste, Punktgroesse(teil.charFormat(), dokument) * boden /
                                              Untergrenze(teil.charFormat(), boden));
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

// Whether a line holds a code ("FW-EG-02-00", "Wa-01"): a word with a
// figure and a letter, a hyphen or a slash, at which the line would break.
bool MitKennung(const QString& text)
{
    const QStringList woerter = QString(text).replace(QChar::Nbsp, QLatin1Char(' ')).split(QLatin1Char(' '));
    return std::any_of(woerter.begin(), woerter.end(), [](const QString& w) {
        return std::any_of(w.begin(), w.end(), [](QChar z) { return z.isDigit(); }) &&
               std::any_of(w.begin(), w.end(), [](QChar z) {
                   return z.isLetter() || z == QLatin1Char('-') || z == QLatin1Char('/');
               });
    });
}

// Lets the lines of the tables' cells the page keeps whole wrap: of the
// header rows alone, or of every cell but those with a code, which would
// break at its hyphens. Qt keeps such a line whole by making its spaces
// non-breaking; they become spaces again.
void LoeseZeilen(QTextDocument& dokument, bool nurKoepfe)
{
    QTextBlockFormat umbrechbar;
    umbrechbar.setNonBreakableLines(false);
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (const QTextBlock& block : Zellbloecke(dokument)) {
        if (!block.blockFormat().nonBreakableLines() || (nurKoepfe && !Kopfzelle(block)) || MitKennung(block.text()))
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

// The size most of the page's text is set in, its body (0 for a page
// without text).
double Grundschrift(const QTextDocument& dokument)
{
    std::map<double, qsizetype> zeichen;
    for (const QTextFragment& teil : AlleTeile(dokument))
        if (!teil.text().trimmed().isEmpty())
            zeichen[Punktgroesse(teil.charFormat(), dokument)] += teil.length();
    const auto meiste = std::max_element(zeichen.begin(), zeichen.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return meiste == zeichen.end() ? 0 : meiste->first;
}

// A heading or paragraph outside the tables with a word wider than the page
// is that block's affair, not the page's: it alone is made smaller until its
// words fit, a heading no smaller than the body, if it can, and nothing
// below the paper's floor.
void VerkleinereAbsaetze(QTextDocument& dokument, double breite, double koerper)
{
    for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        const double erst = block.blockFormat().headingLevel() > 0 ? std::max(koerper, MindestPunkte) : MindestPunkte;
        for (const double boden : {erst, MindestPunkte})
            for (int runde = 0; runde < 8; ++runde) {
                const double noetig = Bedarf(dokument, block);
                const std::vector<QTextFragment> teile = Teile(block);
                if (noetig <= breite || UeberBoden(teile, dokument, boden) <= boden * 1.0001)
                    break;
                Skaliere(dokument, teile, breite / noetig * 0.99, true, boden);
            }
    }
}

// Where the line may break inside a word: a soft hyphen, which shows as a
// hyphen where the line breaks and not elsewhere. A figure or a code gets
// none: split over two lines, it would read as two.
constexpr QChar Trennstelle(0x00AD);

bool IstTrennstelle(QChar z)
{
    return z == Trennstelle;
}

// A word of a block, from space to space (a non-breaking space joins, as a
// figure's unit is joined to it): where it stands in the document and its
// text, places to break included.
struct Wort {
    int anfang = 0;
    QString text;
};

bool Zwischenraum(QChar z)
{
    return z == QLatin1Char(' ') || z == QLatin1Char('\t') || z == QChar::LineSeparator ||
           z == QChar::ParagraphSeparator;
}

std::vector<Wort> Woerter(const QTextBlock& block)
{
    std::vector<Wort> woerter;
    const QString text = block.text();
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && Zwischenraum(text[i]))
            ++i;
        const qsizetype anfang = i;
        while (i < text.size() && !Zwischenraum(text[i]))
            ++i;
        if (i > anfang)
            woerter.push_back({block.position() + static_cast<int>(anfang), text.mid(anfang, i - anfang)});
    }
    return woerter;
}

// A figure or a code ("6.006", "0,333", "FW-EG-02-00", "Wa-EG05"): digits
// without letters, or letters and digits joined by hyphens, whatever
// brackets or punctuation stand around it. It never breaks. A unit whose
// power is a digit ("W/(m²K)", its "²" a raised 2) is neither: it may break
// after its slash as a name does.
bool Zahl(const QString& wort)
{
    qsizetype anfang = 0, ende = wort.size();
    while (anfang < ende && !wort[anfang].isLetterOrNumber())
        ++anfang;
    while (ende > anfang && !wort[ende - 1].isLetterOrNumber())
        --ende;
    const QString kern = wort.mid(anfang, ende - anfang);
    if (std::none_of(kern.begin(), kern.end(), [](QChar z) { return z.isDigit(); }))
        return false;
    if (std::none_of(kern.begin(), kern.end(), [](QChar z) { return z.isLetter(); }))
        return true;
    const QStringList teile = kern.split(QLatin1Char('-'));
    return teile.size() >= 2 && std::all_of(teile.begin(), teile.end(), [](const QString& teil) {
               return !teil.isEmpty() && std::all_of(teil.begin(), teil.end(), [](QChar z) { return z.isLetterOrNumber(); });
           });
}

// Whether a line of the block begins inside a figure or a code: Qt breaks
// "1,220" after its comma where its column is narrower than it.
bool ZahlGebrochen(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    for (int l = 1; layout != nullptr && l < layout->lineCount(); ++l) {
        const int stelle = layout->lineAt(l).textStart();
        if (stelle <= 0 || stelle >= text.size() || Zwischenraum(text[stelle - 1]) || Zwischenraum(text[stelle]))
            continue;
        int anfang = stelle, ende = stelle;
        while (anfang > 0 && !Zwischenraum(text[anfang - 1]))
            --anfang;
        while (ende < text.size() && !Zwischenraum(text[ende]))
            ++ende;
        if (Zahl(text.mid(anfang, ende - anfang)))
            return true;
    }
    return false;
}

// The tables whose text reaches beyond the width, or that break a figure.
std::set<QTextTable*> ZuBreiteTabellen(const QTextDocument& dokument, double grenze)
{
    std::set<QTextTable*> tabellen;
    for (const QTextBlock& b : Zellbloecke(dokument))
        if (Bedarf(dokument, b) > grenze || ZahlGebrochen(b))
            tabellen.insert(QTextCursor(b).currentTable());
    return tabellen;
}

// The metrics of the text at a place of the document.
QFontMetricsF MassAn(const QTextDocument& dokument, int stelle)
{
    QTextCursor cursor(dokument.findBlock(stelle));
    cursor.setPosition(stelle + 1);
    return QFontMetricsF(cursor.charFormat().font(), dokument.documentLayout()->paintDevice());
}

QString OhneTrennstellen(QString text)
{
    text.removeIf(IstTrennstelle);
    return text;
}

// How wide a word is drawn, places to break left out.
double Wortbreite(const QTextDocument& dokument, const Wort& wort)
{
    return MassAn(dokument, wort.anfang).horizontalAdvance(OhneTrennstellen(wort.text));
}

// Where a name may break, as indices of the letter that begins the next
// line: after a hyphen or a slash (the line breaks there of itself) and at
// its syllables (with a hyphen, given).
std::vector<int> Bruchstellen(const QString& name, std::vector<int>& silben)
{
    silben = Silbengrenzen(name);
    std::vector<int> stellen = silben;
    for (int i = 1; i < static_cast<int>(name.size()); ++i)
        if (name[i - 1] == QLatin1Char('-') || name[i - 1] == QLatin1Char('/'))
            stellen.push_back(i);
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    return stellen;
}

// The pieces a name breaks into at those places, each with the hyphen it
// ends with where it ends at a syllable.
std::vector<std::pair<int, QString>> Stuecke(const QString& name, const std::vector<int>& stellen,
                                             const std::vector<int>& silben)
{
    std::vector<std::pair<int, QString>> stuecke;
    int anfang = 0;
    for (std::size_t i = 0; i <= stellen.size(); ++i) {
        const int ende = i < stellen.size() ? stellen[i] : static_cast<int>(name.size());
        QString stueck = name.mid(anfang, ende - anfang);
        if (std::find(silben.begin(), silben.end(), ende) != silben.end())
            stueck += QLatin1Char('-');
        stuecke.push_back({anfang, stueck});
        anfang = ende;
    }
    return stuecke;
}

// What a column of a too wide table needs: its figures, codes and lines
// kept whole, and its names broken between letters (fest); its names broken
// at syllables (silbe); its words whole (ganz); its lines unbroken (voll).
// A column of figures (each cell below the header holds one) needs its
// rows' lines whole and its header's words (zeile) before anything of it
// breaks. Where the column lies in the layout: from its left edge (links)
// to its right (rechts), its cells keeping up to `polster` beside their text.
struct Spaltenbedarf {
    double fest = 0, silbe = 0, ganz = 0, voll = 0;
    bool zahlen = false;
    double zeile = 0;
    double links = 1e300, rechts = 0, polster = 0;
};

// How much larger the layout's units are than a pixel of the screen: Qt
// scales a cell's padding by it for the device the document is laid out for.
double Geraeteskala(const QTextDocument& dokument)
{
    const QPaintDevice* geraet = dokument.documentLayout()->paintDevice();
    if (geraet == nullptr)
        return 1;
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const double standard = schirm != nullptr ? std::round(schirm->logicalDotsPerInchY()) : 100;
    return geraet->logicalDpiY() / standard;
}

// The room a cell keeps beside its text on the left and on the right, as the
// layout reckons it: the cell's own padding, else the table's.
std::pair<double, double> Zellpolster(const QTextTableCell& zelle, const QTextTableFormat& tabelle, double skala)
{
    const QTextFormat format = zelle.format();
    const auto seite = [&](QTextFormat::Property p) {
        return (format.hasProperty(p) ? format.doubleProperty(p) : tabelle.cellPadding()) * skala;
    };
    return {seite(QTextFormat::TableCellLeftPadding), seite(QTextFormat::TableCellRightPadding)};
}

std::vector<Spaltenbedarf> Bedarfe(const QTextTable& tabelle, const std::set<int>& titel)
{
    const QTextDocument& dokument = *tabelle.document();
    const QAbstractTextDocumentLayout& layout = *dokument.documentLayout();
    const std::size_t n = static_cast<std::size_t>(tabelle.columns());
    std::vector<Spaltenbedarf> spalten(n);
    // The cells of each column below the header with text, and those of
    // them that hold a figure or a code.
    std::vector<int> zellen(n, 0), zahlzellen(n, 0);
    const double skala = Geraeteskala(dokument);
    const int koepfe = tabelle.format().headerRowCount();
    for (int r = 0; r < tabelle.rows(); ++r)
        for (int c = 0; c < tabelle.columns(); ++c) {
            const QTextTableCell zelle = tabelle.cellAt(r, c);
            if (zelle.row() != r || zelle.column() != c)
                continue;
            // A cell across several columns (a page's title) asks each of
            // them for its share.
            const int breit = std::max(1, zelle.columnSpan());
            const auto [polsterLinks, polsterRechts] = Zellpolster(zelle, tabelle.format(), skala);
            Spaltenbedarf s;
            bool text = false, zahl = false;
            for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
                const QTextBlock b = it.currentBlock();
                if (!b.isValid())
                    continue;
                const double hier = layout.blockBoundingRect(b).left();
                if (b.layout() == nullptr || b.layout()->lineCount() == 0)
                    continue;
                s.links = std::min(s.links, hier - polsterLinks);
                s.rechts = std::max(s.rechts, hier + b.layout()->lineAt(0).width() + polsterRechts);
                s.polster = polsterLinks + polsterRechts;
                if (b.text().trimmed().isEmpty())
                    continue;
                text = true;
                if (b.blockFormat().nonBreakableLines()) {
                    for (int l = 0; l < b.layout()->lineCount(); ++l)
                        s.fest = std::max(s.fest, b.layout()->lineAt(l).naturalTextWidth());
                    s.zeile = std::max(s.zeile, s.fest);
                    const std::vector<Wort> woerter = Woerter(b);
                    zahl = zahl || std::any_of(woerter.begin(), woerter.end(), [](const Wort& w) { return Zahl(w.text); });
                    continue;
                }
                const double ganzeZeile =
                    MassAn(dokument, b.position()).horizontalAdvance(OhneTrennstellen(b.text()));
                s.voll = std::max(s.voll, ganzeZeile);
                if (r >= koepfe)
                    s.zeile = std::max(s.zeile, ganzeZeile);
                for (const Wort& w : Woerter(b)) {
                    const QString text = OhneTrennstellen(w.text);
                    const QFontMetricsF mass = MassAn(dokument, w.anfang);
                    if (Zahl(text) || titel.contains(b.blockNumber())) {
                        s.fest = std::max(s.fest, mass.horizontalAdvance(text));
                        zahl = zahl || Zahl(text);
                        continue;
                    }
                    std::vector<int> silben;
                    const std::vector<int> stellen = Bruchstellen(text, silben);
                    std::vector<int> striche;
                    for (int i : stellen)
                        if (std::find(silben.begin(), silben.end(), i) == silben.end())
                            striche.push_back(i);
                    for (const auto& [anfang, stueck] : Stuecke(text, striche, {}))
                        s.ganz = std::max(s.ganz, mass.horizontalAdvance(stueck));
                    for (const auto& [anfang, stueck] : Stuecke(text, stellen, silben))
                        s.silbe = std::max(s.silbe, mass.horizontalAdvance(stueck));
                    for (const QChar z : text)
                        s.fest = std::max(s.fest, mass.horizontalAdvance(QString(z) + QLatin1Char('-')));
                }
            }
            for (int j = c; j < c + breit && j < tabelle.columns(); ++j) {
                Spaltenbedarf& spalte = spalten[static_cast<std::size_t>(j)];
                if (breit == 1) {
                    spalte.links = std::min(spalte.links, s.links);
                    spalte.rechts = std::max(spalte.rechts, s.rechts);
                    spalte.polster = std::max(spalte.polster, s.polster);
                    spalte.zeile = std::max(spalte.zeile, s.zeile);
                    if (r >= koepfe && text) {
                        ++zellen[static_cast<std::size_t>(j)];
                        zahlzellen[static_cast<std::size_t>(j)] += zahl ? 1 : 0;
                    }
                }
                spalte.fest = std::max(spalte.fest, s.fest / breit);
                spalte.silbe = std::max(spalte.silbe, s.silbe / breit);
                spalte.ganz = std::max(spalte.ganz, s.ganz / breit);
                spalte.voll = std::max(spalte.voll, s.voll / breit);
            }
        }
    for (std::size_t c = 0; c < n; ++c) {
        Spaltenbedarf& s = spalten[c];
        s.silbe = std::max(s.silbe, s.fest);
        s.ganz = std::max(s.ganz, s.silbe);
        s.voll = std::max(s.voll, s.ganz);
        s.zahlen = zellen[c] > 0 && zahlzellen[c] == zellen[c];
        s.zeile = std::clamp(s.zeile, s.ganz, s.voll);
    }
    return spalten;
}

// Takes every place to break out of the table's cells.
void NimmTrennstellen(QTextTable& tabelle)
{
    QTextDocument& dokument = *tabelle.document();
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    const int anfang = tabelle.firstPosition();
    const int ende = tabelle.lastPosition();
    for (int i = ende - 1; i >= anfang; --i)
        if (IstTrennstelle(dokument.characterAt(i))) {
            cursor.setPosition(i);
            cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    cursor.endEditBlock();
}

// Gives each word of block `b` wider than `breite` places to break: at its
// syllables, and between letters within a syllable still wider; a figure
// never breaks.
void GibTrennstellenIm(QTextDocument& dokument, const QTextBlock& b, double breite)
{
    const std::vector<Wort> woerter = Woerter(b);
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (auto w = woerter.rbegin(); w != woerter.rend(); ++w) {
        const QFontMetricsF mass = MassAn(dokument, w->anfang);
        if (Zahl(w->text) || mass.horizontalAdvance(w->text) <= breite)
            continue;
        std::vector<int> silben;
        const std::vector<int> stellen = Bruchstellen(w->text, silben);
        std::vector<int> neu = silben;
        for (const auto& [anfang, stueck] : Stuecke(w->text, stellen, silben))
            if (mass.horizontalAdvance(stueck) > breite)
                for (int i = 1; i < static_cast<int>(stueck.size()) && stueck[i] != QLatin1Char('-'); ++i)
                    if (stueck[i].isLetter() && stueck[i - 1].isLetter())
                        neu.push_back(anfang + i);
        std::sort(neu.begin(), neu.end());
        neu.erase(std::unique(neu.begin(), neu.end()), neu.end());
        for (auto stelle = neu.rbegin(); stelle != neu.rend(); ++stelle) {
            cursor.setPosition(w->anfang + *stelle);
            cursor.insertText(QString(Trennstelle));
        }
    }
    cursor.endEditBlock();
}

// Gives the names of a column that are wider than its text's width places
// to break: at their syllables, and between the letters of a syllable
// still wider than that.
void GibTrennstellen(QTextTable& tabelle, int spalte, double breite, const std::set<int>& titel)
{
    QTextDocument& dokument = *tabelle.document();
    for (int r = 0; r < tabelle.rows(); ++r) {
        const QTextTableCell zelle = tabelle.cellAt(r, spalte);
        if (zelle.row() != r || zelle.column() != spalte || zelle.columnSpan() != 1)
            continue;
        for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
            const QTextBlock b = it.currentBlock();
            if (!b.isValid() || b.blockFormat().nonBreakableLines() || titel.contains(b.blockNumber()))
                continue;
            GibTrennstellenIm(dokument, b, breite);
        }
    }
}

// Shares a too wide table's width among its columns: each column gets what
// its figures, codes and names need at the least the page can give them
// (words whole; else names broken at syllables; else between letters).
// A column of figures gets no more than it needs before anything of it
// breaks (its rows' lines whole, its header between words) while a column
// of names could use more: the names get all the rest, shared by how much
// more they would use; only where the names do not fit even broken between
// letters beside whole rows of figures does a figure's unit go below it.
// The names wider than their column get places to break. `knapp` is taken
// off the width for what the estimate misses. False when the figures and
// codes do not fit whole.
bool TeileSpaltenZu(QTextTable& tabelle, double breite, double knapp, const std::set<int>& titel)
{
    NimmTrennstellen(tabelle);
    const std::vector<Spaltenbedarf> spalten = Bedarfe(tabelle, titel);
    const std::size_t n = spalten.size();
    if (n == 0 || spalten[0].links > 1e299)
        return false;
    // A table of one column: its names break where they are wider than it.
    if (n == 1) {
        const double inhalt = spalten[0].rechts - spalten[0].links - spalten[0].polster;
        if (spalten[0].fest > inhalt)
            return false;
        GibTrennstellen(tabelle, 0, inhalt, titel);
        return true;
    }
    // The columns' widths, their cells' padding included, fill the width
    // less the table's edges (as much on the right as on the left of the
    // first column) and what lies between two columns; the text has that
    // less the padding.
    // (A column whose every cell spans others shows no space of its own:
    // it is taken as wide as the others'.)
    double zwischen = 0, polster = 0;
    int paare = 0;
    for (std::size_t c = 0; c < n; ++c) {
        polster += spalten[c].polster;
        if (c + 1 < n && spalten[c].links < 1e299 && spalten[c + 1].links < 1e299) {
            zwischen += spalten[c + 1].links - spalten[c].rechts;
            ++paare;
        }
    }
    if (paare == 0)
        return false;
    zwischen *= static_cast<double>(n - 1) / paare;
    const double gesamt = breite - 2 * std::max(0.0, spalten[0].links) - zwischen;
    const double frei = gesamt - polster - knapp;
    double fest = 0;
    for (const Spaltenbedarf& s : spalten)
        fest += s.fest;
    if (zwischen < 0 || fest > frei)
        return false;
    // The columns of figures whole where the names fit beside them, with a
    // device pixel for the layout's rounding (a unit went below its figure
    // for half a pixel).
    constexpr double Rundung = 1;
    double zahlen = 0, namen = 0;
    bool mitNamen = false;
    for (const Spaltenbedarf& s : spalten) {
        zahlen += s.zahlen ? s.zeile + Rundung : 0;
        namen += s.zahlen ? 0 : s.fest;
        mitNamen = mitNamen || !s.zahlen;
    }
    const bool zahlenGanz = mitNamen && zahlen + namen <= frei;
    const auto teilt = [&](const Spaltenbedarf& s) { return !zahlenGanz || !s.zahlen; };
    const double rest = zahlenGanz ? frei - zahlen : frei;
    // The level the sharing columns' names need, and what more each of
    // them would take above it.
    double silbe = 0, ganz = 0;
    for (const Spaltenbedarf& s : spalten)
        if (teilt(s)) {
            silbe += s.silbe;
            ganz += s.ganz;
        }
    const auto stufe = [&](const Spaltenbedarf& s) { return ganz <= rest ? s.ganz : silbe <= rest ? s.silbe : s.fest; };
    const auto mehr = [&](const Spaltenbedarf& s) {
        return ganz <= rest ? s.voll - s.ganz : silbe <= rest ? s.ganz - s.silbe : s.silbe - s.fest;
    };
    double basis = 0, zusatz = 0;
    int teilende = 0;
    for (const Spaltenbedarf& s : spalten)
        if (teilt(s)) {
            basis += stufe(s);
            zusatz += mehr(s);
            ++teilende;
        }
    QList<QTextLength> anteile;
    std::vector<double> text(n);
    for (std::size_t c = 0; c < n; ++c) {
        const Spaltenbedarf& s = spalten[c];
        if (teilt(s)) {
            const double anteil = zusatz > 0 ? mehr(s) / zusatz : 1.0 / teilende;
            text[c] = stufe(s) + (rest - basis) * anteil;
        } else {
            text[c] = s.zeile + Rundung;
        }
        // Qt gives a column its share of the width less the spaces
        // between the columns, its cells' padding included.
        anteile << QTextLength(QTextLength::PercentageLength, 100 * (text[c] + s.polster + knapp / n) / gesamt);
    }
    QTextTableFormat format = tabelle.format();
    format.setColumnWidthConstraints(anteile);
    tabelle.setFormat(format);
    for (std::size_t c = 0; c < n; ++c)
        GibTrennstellen(tabelle, static_cast<int>(c), text[c], titel);
    return true;
}

// Takes the places to break out of every word that fits its cell's width
// whole, so that it wraps as a whole rather than fill a line with its first
// syllables.
void NimmUnnoetigeTrennstellen(QTextDocument& dokument)
{
    for (const QTextBlock& b : Zellbloecke(dokument)) {
        const QString text = b.text();
        if (std::none_of(text.begin(), text.end(), IstTrennstelle))
            continue;
        dokument.documentLayout()->blockBoundingRect(b);
        if (b.layout() == nullptr || b.layout()->lineCount() == 0)
            continue;
        const double zeile = b.layout()->lineAt(0).width();
        std::vector<Wort> woerter = Woerter(b);
        QTextCursor cursor(&dokument);
        cursor.beginEditBlock();
        for (auto w = woerter.rbegin(); w != woerter.rend(); ++w) {
            if (std::none_of(w->text.begin(), w->text.end(), IstTrennstelle) || Wortbreite(dokument, *w) > zeile)
                continue;
            for (int i = static_cast<int>(w->text.size()) - 1; i >= 0; --i)
                if (IstTrennstelle(w->text[i])) {
                    cursor.setPosition(w->anfang + i);
                    cursor.setPosition(w->anfang + i + 1, QTextCursor::KeepAnchor);
                    cursor.removeSelectedText();
                }
        }
        cursor.endEditBlock();
    }
}

// Lets the tables whose text reaches beyond the width (and those of
// `teilen`) break their names where a name does not fit its column, their
// figures and codes whole: their width is shared among their columns, a
// little less each round where the layout needs more than reckoned. False
// when the tables still do not fit.
bool BrichWoerter(QTextDocument& dokument, double grenze, const std::set<int>& titel, std::set<QTextTable*> teilen = {})
{
    for (int runde = 0; runde < 8; ++runde) {
        const std::set<QTextTable*> zuBreit = ZuBreiteTabellen(dokument, grenze);
        teilen.insert(zuBreit.begin(), zuBreit.end());
        if (teilen.empty())
            break;
        for (QTextTable* tabelle : teilen)
            if (!TeileSpaltenZu(*tabelle, grenze - 0.5, runde * 2.0, titel))
                return false;
        teilen.clear();
    }
    if (!ZuBreiteTabellen(dokument, grenze).empty())
        return false;
    NimmUnnoetigeTrennstellen(dokument);
    return ZuBreiteTabellen(dokument, grenze).empty();
}

// Gives the names of the paragraphs outside the tables that reach beyond
// the width places to break, as a column's names get them; a heading's
// words never break.
void BrichAbsaetze(QTextDocument& dokument, double breite, double grenze)
{
    for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock b = it.currentBlock();
        if (!b.isValid() || b.blockFormat().headingLevel() > 0 || Bedarf(dokument, b) <= grenze)
            continue;
        GibTrennstellenIm(dokument, b, breite);
    }
}

// A result page's title that stands in a table is made smaller on its own
// only where one of its words is wider than the page, and no smaller than
// the page's body (then no smaller than the paper's floor).
void VerkleinereTitel(QTextDocument& dokument, double breite, const std::set<int>& titel, double koerper)
{
    for (const int nummer : titel)
        for (const double boden : {std::max(koerper, MindestPunkte), MindestPunkte})
            for (int runde = 0; runde < 8; ++runde) {
                const QTextBlock b = dokument.findBlockByNumber(nummer);
                double breitestes = 0;
                for (const Wort& w : Woerter(b))
                    breitestes = std::max(breitestes, Wortbreite(dokument, w));
                const std::vector<QTextFragment> teile = Teile(b);
                if (breitestes <= breite || UeberBoden(teile, dokument, boden) <= boden * 1.0001)
                    break;
                Skaliere(dokument, teile, breite / breitestes * 0.99, true, boden);
            }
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

// The room a too wide table's cells keep beside their text shrinks with
// the text: on a narrow paper, the padding of a table of eight columns
// took more than a fifth of its width from its names.
void VerkleinerePolster(QTextDocument& dokument, double faktor, double grenze)
{
    if (faktor >= 1)
        return;
    for (QTextTable* tabelle : ZuBreiteTabellen(dokument, grenze)) {
        QTextTableFormat format = tabelle->format();
        format.setCellPadding(format.cellPadding() * faktor);
        tabelle->setFormat(format);
        for (int r = 0; r < tabelle->rows(); ++r)
            for (int c = 0; c < tabelle->columns(); ++c) {
                QTextTableCell zelle = tabelle->cellAt(r, c);
                if (zelle.row() != r || zelle.column() != c)
                    continue;
                QTextTableCellFormat zf = zelle.format().toTableCellFormat();
                if (zf.hasProperty(QTextFormat::TableCellLeftPadding))
                    zf.setLeftPadding(zf.leftPadding() * faktor);
                if (zf.hasProperty(QTextFormat::TableCellRightPadding))
                    zf.setRightPadding(zf.rightPadding() * faktor);
                zelle.setFormat(zf);
            }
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

bool PasseAnPapierbreite(QTextDocument& dokument, double breite)
{
    // Half a device pixel for the rounding of the layout's positions.
    const double grenze = breite + 0.5;
    // Lines break between words; what else breaks is given its places here.
    QTextOption umbruch = dokument.defaultTextOption();
    umbruch.setWrapMode(QTextOption::WordWrap);
    dokument.setDefaultTextOption(umbruch);
    if (Reichweite(dokument, false) <= grenze)
        return true;
    const std::set<int> titel = Titel(dokument, Tabellenschrift(dokument));
    // A table too wide makes the page smaller, headings and body alike,
    // down to MindestPunkte for most of the text in its cells.
    const double vorher = Tabellenschrift(dokument);
    VerkleinereTabellen(dokument, grenze);
    if (vorher > 0)
        VerkleinerePolster(dokument, Tabellenschrift(dokument) / vorher, grenze);
    const double koerper = Grundschrift(dokument);
    VerkleinereAbsaetze(dokument, grenze, koerper);
    VerkleinereTitel(dokument, grenze, titel, koerper);
    // Then a column's header, which the page keeps on one line, wraps
    // between its words; then the names of the cells break where they do
    // not fit their columns, at their syllables before their letters; then
    // a figure's unit goes below it. A figure and a code never break: a
    // page whose tables they do not fit whole is not fitted.
    if (!ZuBreiteTabellen(dokument, grenze).empty()) {
        LoeseZeilen(dokument, true);
        if (!ZuBreiteTabellen(dokument, grenze).empty() && !BrichWoerter(dokument, grenze, titel)) {
            // Once the names may wrap, Qt would fit such a table by its own
            // rule, which gives every column an even share of what is left
            // and wraps names beside spare room: it is shared here all the
            // same.
            const std::set<QTextTable*> zuBreit = ZuBreiteTabellen(dokument, grenze);
            LoeseZeilen(dokument, false);
            if (!BrichWoerter(dokument, grenze, titel, zuBreit))
                return false;
        }
    }
    // A paragraph's name still wider than the paper at its floor breaks at
    // its syllables, or between its letters; a figure that does not fit
    // whole leaves the page unfitted.
    BrichAbsaetze(dokument, breite, grenze);
    return Reichweite(dokument, false) <= grenze && ZuBreiteTabellen(dokument, grenze).empty();
}

} // namespace zeva
