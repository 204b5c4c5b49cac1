#pragma once
// Where the program's data-base files are opened from.
//
// The files in the folder "DB" beside the program are templates: the build or
// the installation puts them there, and the program never writes them (a
// rebuild or an update would take the user's entries with them). Each one is
// copied into the user's data folder at first use, and every read and write
// goes to that copy. When the template is newer than the one the copy was
// made from, a fresh copy of it takes the user's own rows over from the old
// copy (Benutzerzeilen.h) before it replaces the old one; meanwhile no
// program can store into the old copy, where its entry would be lost.
//
// Two programs may start at once: making, checking and renewing a copy runs
// under an exclusive lock on "<copy>.sperre", and every temporary file
// carries the process id in its name.
// Plain C++, no Qt: the two folders are handed in (StandardDatenbankort gives
// the program's own).
#include "platform/Fortschritt.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace zeva {

struct Datenbankort {
    std::filesystem::path programmOrdner; // folder of the program file
    std::filesystem::path benutzerOrdner; // the user's data folder
    // How long a program waits for another one that is making or renewing
    // the same copy (after that it uses the copy as it is, for reading only
    // while it is due for renewal), and for one that holds the copy under a
    // lock while it is to be checked or renewed.
    std::chrono::milliseconds sperrfrist{5000};
    // Told how far the recovery of a damaged copy has come, when given.
    Fortschrittsanzeige* fortschritt = nullptr;
};

// The file to open for a data-base file name and how.
struct Datenbankwahl {
    std::filesystem::path datei;
    // The file must be opened for reading only, so storing is refused: the
    // template beside the program, handed out because there is no copy, or
    // a copy that cannot be written (it or its folder).
    bool nurLesen = false;
    // A German sentence for the user when something went wrong (naming the
    // real files, the reason in German and what the program does now), else
    // empty.
    std::string meldung;
};

// The file to open for the data-base file name (e.g. "Bestand2000.db"):
// - the user's copy in <benutzerOrdner>/DB, made from the template beside the
//   program when it does not exist yet, renewed from the template with the
//   user's rows carried over when the template is newer;
// - a damaged copy (PRAGMA integrity_check fails, on a copy of more than
//   16 MB quick_check; it is no data base, its length is not that of the
//   pages its head counts, a text holds a NUL byte, a value is of another
//   kind than its column's or a number lies outside the range declared for its table's column, when it is not due for
//   renewal a table of its template is missing or has other columns (names,
//   order, declared types), when made from this very template a row of the
//   template is missing or changed, SQLite refuses what the file holds, a
//   leaf of a table of user rows has the bytes of another page of the file,
//   or its user rows cannot be read as the declared relations say) is set
//   aside once under a dated name no file
//   has yet ("Bestand2000.beschaedigt-<date>.db", "...-<date>-2.db") and
//   replaced by a fresh copy of the template with every user row that can
//   still be read whole; the message says how many were carried and how many
//   could not be read. From before it is set aside until the fresh copy is
//   in place no other program stores into it, as during a renewal (a store
//   under way is waited for up to ort.sperrfrist and carried, one begun
//   meanwhile is refused). When the replacing fails (no memory, a full disk,
//   a store that lasts longer) the copy stays as it is, and so does no
//   set-aside file of it: the next start sets it aside once;
// - a copy that cannot be written (it or its folder), for reading only,
//   with a German sentence;
// - the template, for reading only, with a German sentence that says why,
//   when the check of the copy cannot run to its end (another program holds
//   the copy under a lock longer than ort.sperrfrist, too little memory):
//   only a check that ran proves a copy sound; the copy is neither used nor
//   set aside, and the next start checks it again;
// - the template, for reading only and with a German sentence, when
//   something other than a regular file lies in the copy's place (a symbolic
//   link, a folder, a pipe): it is left as it is;
// - when another program holds the lock longer than ort.sperrfrist, the copy
//   as it is, without a message; a copy due for renewal (that program renews
//   it, and what is stored in it would be lost when the renewed copy takes
//   its place), for reading only, with a German sentence that says so; while
//   that program checks the copy for damage or replaces a damaged copy, the
//   template, for reading only, with a German sentence that says so (a
//   damaged file is about to be set aside, and what is stored in it would be
//   lost);
// - the template itself, for reading only, when there is no user folder or no
//   copy can be made, and when it is missing and no copy exists (opening then
//   reports the missing file).
// When the copy cannot be renewed (also when another program's store into it
// lasts longer than ort.sperrfrist) the old copy stays in use; when a damaged
// copy cannot be replaced it stays in place, not set aside. Under a
// file-size limit of the process each of these writes fails with its German
// reason, and the process goes on. Under the lock,
// temporary files that programs no longer running left beside the copy are
// removed, and a dated old copy once its user rows are in the copy.
Datenbankwahl Datenbankdatei(const Datenbankort& ort, const std::string& dateiname);

// Which template a copy was made from: the template's version number (the
// highest [Version-Nr] of its table [Versionsnummer], -1 without one) and its
// build time (the file's modification time). Kept in a small file beside the
// copy ("<copy>.vorlage").
struct Vorlagenstand {
    long long version = -1;
    long long bauzeit = 0; // nanoseconds since the file clock's epoch
};

Vorlagenstand StandDerVorlage(const std::filesystem::path& vorlage);

// Whether a template of stand `vorlage` is newer than the template `kopie` was
// made from: by the version numbers when both have one and they differ,
// otherwise by the build time.
bool IstNeuer(const Vorlagenstand& vorlage, const Vorlagenstand& kopie);

} // namespace zeva
