#pragma once
// Small helpers between the number text and the names of the model and the
// widgets that show and take them.
#include <QStringList>

class QLineEdit;
class QWidget;

namespace zeva {

// Reads the whole text of a field as a number with a decimal comma (see the
// text form in model/Zahlentext.h). A missing field reads as no number.
bool LeseZahl(const QLineEdit* feld, double& value);

// Shows and enables a window without taking the activation from the window
// the user works in; hiding also disables it.
void ZeigeAktiv(QWidget* w, bool show);

// The first `anzahl` fuels by code, as every fuel list offers them
// (Brennstoffnamen); index = code.
QStringList Brennstoffliste(int anzahl);

// A field that shows a value to be read, or (false) takes typing again. To
// be read, it looks so: the window's colour behind its text, no text cursor
// and no stop of the Tab key (and, as every read-only field, an arrow over
// it).
void SetzeNurLesen(QLineEdit* feld, bool nurLesen);

} // namespace zeva
