#pragma once
// The size of a result page's text as a whole: a page whose widest table
// needs more than the width it has (the view's, the paper's) is made
// smaller, headings and body alike, so that the page keeps its look.
class QTextDocument;

namespace zeva {

// The smallest text a page is made for the sake of its width alone (8 px on
// a screen of 96 dpi).
inline constexpr double MindestPunkte = 6;

// The smallest text of the document, in points (0 for a page without text).
double KleinsteSchrift(const QTextDocument& dokument);

// Every piece of text of the document by the factor, headings and body
// alike.
void SkaliereSchrift(QTextDocument& dokument, double faktor);

// Makes the document's text smaller, a step at a time (the padding of the
// cells does not shrink with it), until the document is no wider than
// breite or its text has been made grenze times its present size; returns
// the factor it was made smaller by (1: not at all).
double VerkleinereAufBreite(QTextDocument& dokument, double breite, double grenze);

} // namespace zeva
