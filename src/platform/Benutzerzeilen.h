#pragma once
// Carrying the user's own rows from one data-base copy into a fresh copy of
// a template, as the declared relations (Datenbankbeziehungen) name them,
// and telling whether an old copy's user rows are all in a copy. Plain C++
// on the SQLite C API, no Qt.
#include "platform/Datenbankbeziehungen.h"
#include "platform/Fortschritt.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace zeva {

// One column of a table as its definition declares it.
struct Spalte {
    std::string name;
    std::string typ; // the declared type as written ("INTEGER", "TEXT", ...)
    bool schluessel = false; // part of the primary key
    bool nichtNull = false;  // declared NOT NULL
};

// The columns of a table of the connection's main data base in order; empty
// when it has no such table (or its definition cannot be read).
std::vector<Spalte> SpaltenDerTabelle(sqlite3* db, const std::string& tabelle);
// The same, but a failure to read them (no memory, a lock another program
// holds, a definition that cannot be read) throws SqlError.
std::vector<Spalte> LiesSpaltenDerTabelle(sqlite3* db, const std::string& tabelle);

// A copy that SQLite finds sound but whose user rows cannot be read as the
// relations declare them: a column that defines them is missing, or a row's
// category is no number (its table's definition no longer fits its rows).
// what() is the German reason. Carrying over from it loses rows, so it is
// damaged.
class UnlesbareBenutzerzeilen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a carry-over did: user rows carried (a build-up with its layers counts
// once), user rows read but not carried (a build-up whose layers could not
// all be read, a row the new table refuses), and whether parts of the old
// file could not be read at all (how many user rows they held is unknown).
struct Uebernahme {
    int uebernommen = 0;
    int unlesbar = 0;
    bool teileUnlesbar = false;
};

// Carries the user's own rows from the data base `alt` into `neu` in one
// transaction, as `beziehungen` declares them: in every user table the rows
// with [Kategorie] 0, together with the rows of its dependent tables that
// refer to them (a build-up's layers). A row keeps its key where `neu` does
// not use it yet and gets the next free one otherwise; the rows referring to
// it follow. Columns the new table no longer has are left behind, new
// columns take their defaults. `alt` is only read. Throws SqlError.
// A user row goes over only with every column that defines it (its name, a
// layer's name); from a sound copy, one that lacks such a column or holds a
// row whose category is no number throws UnlesbareBenutzerzeilen.
// With `beschaedigt`, `alt` is read from its bytes page by page (Seitenleser)
// by the columns the fresh copy `neu` declares (the template's), and a row
// goes over only where the reader shows it belongs where it stands and all
// of it came from the file: no value of it is damaged (SchadenDesWerts by
// its column's rule: a text with a NUL byte, a number outside its column's
// range, a value of another kind than its column's), and a build-up has exactly as many whole layers as its
// count names, at the places 1 to n; a layer under a number of the template's
// layers that was not read whole, or holds most of the values the template
// gives that row besides the build-up it names, is the template's and no
// layer of a build-up of the user's. Of records of a page that claim one
// number, only the one whose build-up shows it (layers under the number, as
// many as it names and as no other claimant names) goes over; where none or
// several do, none does. A row of which that cannot be shown is
// counted among those not read whole when what is left of it says it was
// the user's; a row the new table refuses costs only itself. Each row goes
// into `neu` as it is read, so the memory does not grow with the file;
// `anzeige`, when given, is told how far the reading has come.
Uebernahme UebernimmBenutzerzeilen(const std::filesystem::path& alt, const std::filesystem::path& neu,
                                   const Datenbankbeziehungen& beziehungen, bool beschaedigt = false,
                                   Fortschrittsanzeige* anzeige = nullptr);

// The damage rules of every column of the table of the connection's main
// data base, in the order of its columns, by their declared types and the
// ranges `bereiche` give the table; empty when it has no such table. Throws
// SqlError when its columns cannot be read.
std::vector<Spaltenregel> RegelnDerTabelle(sqlite3* db, const std::string& tabelle,
                                           const std::vector<Wertebereich>& bereiche);

// The first table of the connection's main data base that holds a value no
// entry can have (SchadenDesWerts by RegelnDerTabelle): a text with a NUL
// byte (what a zeroed or cut page leaves in a text), a value of another kind
// than its column's (a blob, a text in a column of numbers, a number in one
// of text: what a changed byte of a record's head leaves), or a number
// outside its column's range in `bereiche`. Empty when there is none.
// SQLite's own check sees none of them. Throws SqlError.
std::string TabelleMitBeschaedigtenWerten(sqlite3* db, const std::vector<Wertebereich>& bereiche);

// The first user table of the connection's main data base, as
// `beziehungen` declare them, that holds an entry of the user's that is not
// whole: one that lacks a value that defines it (its name, a layer's), or a
// build-up whose layers do not agree with its count (AufbauGanz). A
// recovery carries no such entry, and the store never writes one: what a
// flipped bit of a row's number (its layers left under the old one) or zeros
// over its record's head leave. Empty when there is none. Throws SqlError.
std::string TabelleMitUnvollstaendigenEintraegen(sqlite3* db, const Datenbankbeziehungen& beziehungen);

// The first table of the template `vorlage` of which a row is not in the
// connection's main data base under its number with every value the
// template gives it; empty when each one is. A copy made from the template
// holds its rows unchanged (the program changes and deletes only the user's
// own), so one that does not is damaged: a page of another table stands in
// the table's place, or a value or a category changed. Throws SqlError.
std::string TabelleMitVeraendertenVorlagenzeilen(sqlite3* db, const std::filesystem::path& vorlage);

// Whether every user row of `alt` is also in `kopie` (the same values in
// every column but the key); false when either cannot be read.
bool ZeilenEnthalten(const std::filesystem::path& alt, const std::filesystem::path& kopie,
                     const Datenbankbeziehungen& beziehungen);

} // namespace zeva
