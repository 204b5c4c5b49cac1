#pragma once
// The German phrase the user reads when a file cannot be read, written or
// made, chosen by the file system's error code: kept in this one place for
// the data bases and the project documents alike. Plain C++, no Qt.
#include <string>
#include <system_error>

namespace zeva {

// The German phrase for a failure of the file system, e.g. "keine
// Berechtigung", "der Datenträger ist voll"; every code gets one.
std::string DateiGrund(const std::error_code& ec);

// A write beyond the file-size limit of the process (`ulimit -f`) is to
// fail with EFBIG, which the writer reports by its phrase above and by which
// nothing is lost; the signal the kernel sends along would end the program
// with the user's work and leave half-made files. The program ignores it
// from its start; the writes of the user's files (a project, the copies of
// the data bases) ignore it again before they begin, as a caller without the
// program's start (a tool, a test) may have it at its default.
void IgnoriereDateigroessensignal();

} // namespace zeva
