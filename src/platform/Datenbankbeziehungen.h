#pragma once
// Which rows of a data base are the user's own and which rows belong to them,
// declared once per data-base file. Carrying the user's rows into a fresh
// copy, judging a copy damaged and renewing it all read this table; nothing
// is inferred from column names.
#include "platform/SqlWert.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

// Rows of another table that belong to a row of a user table (a build-up's
// layers): they refer to it by `verweis`, which holds the owner's key.
// `bestimmend` are the columns without which such a row is not what the user
// stored (a layer's material name); `position`, where not empty, the column
// that numbers the rows of one owner 1, 2, 3 ... (a layer's place).
struct Abhaengigkeit {
    std::string tabelle;
    std::string verweis;
    std::vector<std::string> bestimmend;
    std::string position = {};
};

// A table that holds user rows: those with [Kategorie] 0. `schluessel` is its
// INTEGER PRIMARY KEY; `anzahl`, where not empty, is the column of the row
// that says how many dependent rows it has (a build-up's [Schichtzahl]);
// `bestimmend` are the columns without which a row is not what the user
// stored (its name): a row that lacks one is never carried without it.
struct Benutzertabelle {
    std::string tabelle;
    std::string schluessel;
    std::vector<Abhaengigkeit> abhaengige;
    std::string anzahl;
    std::vector<std::string> bestimmend;
};

// The values a number column of one table can hold: at least `kleinster`,
// and above it when `ausgeschlossen`. A range is what the program's storing
// dialogs accept for that column and all its store lets through (a
// ceiling's layer takes µ from -1, every other layer from 0), so a value
// outside (a U-value 0, a negative conductivity) is no entry anyone stored
// but what a damaged page left.
struct Wertebereich {
    std::string tabelle;
    std::string spalte;
    double kleinster = 0;
    bool ausgeschlossen = false;
};

struct Datenbankbeziehungen {
    std::string datei; // "Bestand2000.db"
    std::vector<Benutzertabelle> benutzertabellen;
    // Tables that hold only the template's rows (their rows come with every
    // fresh copy and are never carried over).
    std::vector<std::string> nurVorlage;
    std::vector<Wertebereich> wertebereiche;
};

// The kind of value a column holds, as SQLite reads its declared type
// ("INTEGER", "TEXT", "REAL", none or "BLOB").
enum class Spaltenart : std::uint8_t { Ganzzahl, Text, Beliebig, Zahl };
Spaltenart SpaltenartDes(std::string typ);

// A column as the damage rules judge its values: the kind its declared type
// gives and the range the declaration of its file gives it (nullptr: none).
struct Spaltenregel {
    Spaltenart art = Spaltenart::Beliebig;
    const Wertebereich* bereich = nullptr;
};

// Why a value can be no entry anyone stored, but only what a damaged page
// left.
enum class Wertschaden : std::uint8_t {
    Keiner,
    Nullzeichen,           // a text with a NUL byte (a zeroed or cut page)
    FremdeArt,             // a text in a column of numbers, a number in one of text, a blob
    AusserhalbDesBereichs, // a number below its column's range, or NaN in a column with one
};

// The one rule of damage: what the storing dialogs refuse, the store never
// writes, the start's check takes for a damaged copy and a recovery does not
// carry. NULL is never damage; a column of no kind (Beliebig) takes any
// number or text.
Wertschaden SchadenDesWerts(const Spaltenregel& regel, const Wertansicht& wert);
inline Wertschaden SchadenDesWerts(const Spaltenregel& regel, const SqlValue& wert)
{
    return SchadenDesWerts(regel, AnsichtDes(wert));
}

// How the layers that refer to one build-up stand: how many there are, how
// many places they take, the lowest and the highest place, and how many
// have a place that is no whole number.
struct Schichtzaehlung {
    long long anzahl = 0;
    long long plaetze = 0;
    long long kleinster = 0;
    long long groesster = 0;
    long long ohneZahl = 0;
};

// The one rule of a whole build-up: as many layers as its count `soll`
// names (NULL names none), at the places 1 to n where its layers have
// places (`mitPlatz`). The store writes a build-up with its layers in one
// transaction, so one that is not whole lost layers, or its number, to a
// damaged page: the start's check takes it for damage and a recovery does
// not carry it.
bool AufbauGanz(const Schichtzaehlung& schichten, const SqlValue& soll, bool mitPlatz);

// Why the column of the table takes no such value, in German (`schaden` is
// not Keiner), e.g. "die Tabelle [Wand] nimmt in der Spalte [Name] keinen
// Text mit einem Nullzeichen auf".
std::string WertschadenGrund(Wertschaden schaden, const std::string& tabelle, const std::string& spalte);

// The range `bereiche` give the column `spalte` of the table `tabelle`
// (a column of the same name in another table has its own); nullptr where
// they give none.
const Wertebereich* BereichIn(const std::vector<Wertebereich>& bereiche, const std::string& tabelle,
                              const std::string& spalte);

// The rule of the column `spalte` of `tabelle`, declared with the type `typ`,
// in a file whose declaration gives the ranges `bereiche`.
Spaltenregel RegelDerSpalte(const std::vector<Wertebereich>& bereiche, const std::string& tabelle,
                            const std::string& spalte, const std::string& typ);

// The range the declaration of the file `dateiname` gives the column
// `spalte` of `tabelle`; nullptr where it gives none. The storing dialogs
// take their bounds from it.
const Wertebereich* BereichDerSpalte(const std::string& dateiname, const std::string& tabelle,
                                     const std::string& spalte);

// The declaration for a data-base file name, nullptr for a file the program
// does not know (its copy is made and checked, but no row is carried).
const Datenbankbeziehungen* BeziehungenDerDatei(const std::string& dateiname);

// The tables of `tabellen` (a template's) named in no entry of the
// declaration, sorted: each one would be left behind at the next renewal.
std::vector<std::string> UnerklaerteTabellen(const Datenbankbeziehungen& beziehungen,
                                             const std::vector<std::string>& tabellen);

} // namespace zeva
