#pragma once
// What the measure pages of the variant dialog share: the component list
// with its six columns, the rows selected in it, the number fields, and the
// refill that brings the current row back.
#include <functional>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;
class QTreeWidget;
class QWidget;

namespace zeva {

// The list of a page's components: "Nr.", "Position", "Bezeichnung",
// "Sanierungsmaßnahme", the U column under `uWert` (what the page's measure
// U-value is), "Kosten (EUR)", several rows selectable, every column
// visible at once where the screen allows; on a small one it scrolls
// sideways.
QTreeWidget* ErzeugeBauteilliste(QWidget* eltern, int id, const QString& uWert);
// The U columns' headers: an opaque measure adds a layer and gives that
// layer's U-value, a window measure is the new window.
inline constexpr const char* UWertNeueSchicht = "U-Wert der neuen Schicht (W/m²K)";
inline constexpr const char* UWertFenster = "U-Wert (W/m²K)";
// The indices of the selected rows, ascending.
std::vector<int> AusgewaehlteZeilen(const QTreeWidget* liste);
// An edit field with its id, wide enough for "0000000,000".
QLineEdit* Massnahmenfeld(QWidget* eltern, int id);
// The fields of a measure page show the measure of the current row, to be
// read: a component's measure changes through "Aus DB..." and "Löschen"
// only, never by typing. The box under them opens them for the user's own
// measure, which "Nach DB..." stores in the data base; they then keep what
// he typed while he goes through the rows, and the group says what they
// hold.
QCheckBox* EigeneMassnahmeSchalter(QWidget* gruppe);
inline constexpr const char* EigeneMassnahmeText = "E&igene Maßnahme eingeben (für „Nach DB...“)";
inline constexpr const char* EigeneMassnahmeTitel = "Eigene Sanierungsmaßnahme, die „Nach DB...“ speichert";
// Edit fields read-only while they show the row's measure, and looking so
// (SetzeNurLesen; greyed when its component cannot be renovated), open for
// typing while they take the user's own; other fields (the use of an opaque measure) take clicks only
// then.
void SetzeMassnahmenfelder(std::initializer_list<QWidget*> felder, bool eigene, bool sanierbar);
// The box for the user's own measure was ticked (`eigene`) or unticked.
// Ticked, the group says that its fields take his own measure and the first
// of them gets the focus; unticked, the fields show the current row's
// measure again (`zeigeZeile`), and on a page without rows what they held,
// to be read. `felderAktiv` sets the fields as SetzeMassnahmenfelder does.
void WechsleEigeneMassnahme(QGroupBox* gruppe, bool eigene, int zeilen, QWidget* erstesFeld,
                            const std::function<void(bool)>& felderAktiv, const std::function<void()>& zeigeZeile);
// The button "Löschen" (1030) at the right end of a row of buttons.
QPushButton* Loeschknopf(QWidget* seite, QBoxLayout* knoepfe);
// A measure page: the list over the fields of the current measure over the
// row of buttons.
void OrdneMassnahmenseiteAn(QWidget* seite, QTreeWidget* liste, QWidget* felder, QBoxLayout* knoepfe);
// Rebuilds the list with `anzahl` rows (zeige fills row i) and makes row
// min(aktuell, anzahl − 1) the current one, without notifications. False
// when the list stays empty.
bool FuelleBauteilliste(QTreeWidget* liste, int anzahl, int aktuell, const std::function<void(int)>& zeige);

} // namespace zeva
