#pragma once
// The reasons the user reads when a data-base file cannot be read, written
// or made: short German phrases chosen by the error code of SQLite or of the
// file system (Dateigrund.h), or naming what was found wrong in a table,
// kept in this one place. SQLite's own English texts and its multi-line
// check reports never reach a message.
#include "platform/Dateigrund.h"

#include <string>

namespace zeva {

// The German phrase for an SQLite result code (primary or extended), e.g.
// "die Datei ist beschädigt"; empty for a code without one (an error in the
// program's own query). `systemFehler` is the errno of the failed system
// call behind it (sqlite3_system_errno), 0 when unknown: a write the
// file-size limit of the process stopped is named as such.
std::string SqlGrund(int code, int systemFehler = 0);

// What was found wrong in a table of a data-base copy, e.g. "in der Tabelle
// [Wand] fehlt die Spalte [Name]"; the names come without brackets.
std::string TabelleFehltGrund(const std::string& tabelle);
std::string SpalteFehltGrund(const std::string& tabelle, const std::string& spalte);
std::string SpaltenWeichenAbGrund(const std::string& tabelle);
std::string KategorieUnlesbarGrund(const std::string& tabelle);
std::string WerteBeschaedigtGrund(const std::string& tabelle);
// An entry of the user's lacks its name, or a build-up its layers.
std::string EintraegeUnvollstaendigGrund(const std::string& tabelle);
// A row the template delivered is missing from the table or changed.
std::string VorlagenzeilenWeichenAbGrund(const std::string& tabelle);
// A page of the table's rows holds, byte for byte, what another page of the
// file holds: one was copied over the other.
std::string KopiertesBlattGrund(const std::string& tabelle);
// The file is shorter or longer than the pages its head counts.
std::string LaengeWeichtAbGrund();
// Why the column of the table takes no such value: a number below its
// smallest, a text with a NUL byte, a value of another kind than its own.
std::string WertZuKleinGrund(const std::string& tabelle, const std::string& spalte);
std::string NullzeichenGrund(const std::string& tabelle, const std::string& spalte);
std::string FremdeArtGrund(const std::string& tabelle, const std::string& spalte);

} // namespace zeva
