#pragma once
// The column of value fields the figure pages of the side bars are made of,
// and the house their figures are worked out on.
#include <QString>

class QVBoxLayout;
class QWidget;

namespace zeva {

class CWertButton;
class Haus;

// A value field with its id and label at the end of the page's column.
CWertButton* NeuesKennzahlfeld(QWidget* seite, QVBoxLayout* layout, int id, const QString& beschriftung);
// Fixes the height of the fields for two lines (label and value) and the
// page's height for all of them.
void PasseKennzahlfelderAn(QWidget* seite, std::initializer_list<CWertButton*> felder);

// The existing state as the left bar shows it, worked out on a copy of the
// document's house that has the areas it shows (MitGezeigtenFlaechen): from
// the 3D editing on, where the surfaces stand, the demand of the existing
// state as the house now is, a window added in the 3D view included; before
// that the records as they are. The stored records may hold figures of
// another method, of the file as read, of the house before a change made
// since, or of a balance that a page ran for its own purpose.
void BerechneSeitenleistenbestand(Haus& kopie);

// The house every figure of its areas is taken from (the left bar, the
// areas page): a copy of the document's house, before the heating step with
// the net areas that step will set. Until then the wall and roof-face tables
// keep a carrier's area with its windows in it, as they show it and take it
// back; a window entered in the 3D view would count once in the window and
// once more in its carrier. From that step on the stored areas are the ones
// every balance takes, as the step set them or as the file holds them.
Haus MitGezeigtenFlaechen(const Haus& haus);

} // namespace zeva
