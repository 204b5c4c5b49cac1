#pragma once
// The size of a result page's text as a whole: a page whose widest table
// needs more than the width it has (the view's, the paper's) is made
// smaller, headings and body alike, so that the page keeps its look, but
// never below a readable size.
class QTextDocument;

namespace zeva {

// The smallest text a page is made for the sake of its width (8 px on a
// screen of 96 dpi); printed text is never smaller.
inline constexpr double MindestPunkte = 6;

// The smallest text of the document, in points, as it is drawn (a heading's
// size follows from the document's font, whatever the page's style says;
// 0 for a page without text).
double KleinsteSchrift(const QTextDocument& dokument);

// Every piece of text of the document by the factor, headings and body
// alike.
void SkaliereSchrift(QTextDocument& dokument, double faktor);

// Makes the document's text smaller, a step at a time (the padding of the
// cells does not shrink with it), until its text reaches no further than
// breite or has been made grenze times its present size; returns the factor
// it was made smaller by (1: not at all). What counts is the text: a table
// of the full width stands out by the rounding of its columns.
double VerkleinereAufBreite(QTextDocument& dokument, double breite, double grenze);

// Fits a page laid out for the paper (its text width set to breite, a
// whole number of device pixels) to the paper's width, never printing text
// below MindestPunkte. A table too wide makes the page smaller, headings
// and body alike, until most of the text in its cells is MindestPunkte
// (smaller text stays at MindestPunkte); a heading or paragraph with a word
// still wider than the paper is made smaller on its own, down to the same
// floor (a heading no smaller than the page's body where it can); then a
// column's header, kept on one line by the page, wraps between its words;
// then the columns share the width, the figures and codes whole and the
// names the rest, and a name wider than its column breaks at its
// syllables, between letters only where a syllable is wider than the
// column; last a figure's unit goes to the next line. A figure or a code
// never breaks: false when the tables do not fit with them whole. What
// counts is how far the text reaches: a table's background may stand out by
// the rounding of its columns.
bool PasseAnPapierbreite(QTextDocument& dokument, double breite);

} // namespace zeva
