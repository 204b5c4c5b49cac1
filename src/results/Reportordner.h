#pragma once
// The report's folders. The shipped files (the style sheet, the variables'
// template, the presets, the blank page) are read from the program's report
// folder, which an installation may keep read-only; the files the report
// writer makes go into a working folder in the user's data folder, beside
// the copies of the data bases.
#include <QString>

namespace zeva {

// The working folder of this run: the user's data folder + "/Report", made
// when missing.
QString ReportArbeitsordner();

} // namespace zeva
