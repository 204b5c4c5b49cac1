#pragma once
// Where a printed result page breaks. Left to the text document, a heading
// may stand alone at the foot of a page with its table on the next, and a
// table row of several lines may end a page with its first line and put
// its tail on the next, under the table's repeated header. The pages are
// cut here instead, from the document laid out in one piece.
#include <QString>

#include <optional>
#include <vector>

class QTextDocument;

namespace zeva {

// A horizontal strip of a document, in the coordinates of its layout.
struct Streifen {
    double oben = 0;
    double unten = 0;
    double Hoehe() const { return unten - oben; }
};

// One page: the strip of the document it shows and, where it continues a
// table, that table's header, shown above the strip.
struct Druckseite {
    std::optional<Streifen> kopf;
    Streifen inhalt;
};

// Cuts a document laid out without pages (its text width set) into pages
// of the given height, top to bottom: between paragraphs and between table
// rows, never through a line. A paragraph that does not fit the room left
// is cut between its lines, two of them at least on either page. A heading
// stays with what it heads (through the first row of a table below it, past
// a short line before that table, or else the first lines of the paragraph
// below it); a table row stays whole; a page that continues a table repeats
// its header where the header leaves room for the row that comes first.
// What is taller than a page is cut between its lines, a line taller than a
// page at the page's height, so that every page moves on; so is a table's
// first row that does not fit below its heading and header on a page of
// their own. Every page takes at least one line, or the part of a line
// taller than the page that fits it; where a page could not move on (a page
// lower than half a device pixel), the cutting stops and `grund`, where
// given, says why (empty when every line found its page).
std::vector<Druckseite> Seitenaufteilung(const QTextDocument& dokument, double hoehe, QString* grund = nullptr);

// Splits each paragraph (a cell's too) whose lines a page's cut divides into
// two paragraphs at that cut, with no room between them, so that the layout
// stays as it is. Qt's text layout draws a paragraph that reaches into the
// clip with the line next to the clip, which the clip hides from the eye but
// not from the text of the file: a page would carry the line before or after
// it once more. Returns whether it split any; the pages are then cut anew.
bool TrenneAnSeitengrenzen(QTextDocument& dokument, const std::vector<Druckseite>& seiten);

} // namespace zeva
