/*
 * Turns failures into short German reasons, which the rest of the program builds its messages
 * from. SqlGrund maps an SQLite result code, together with the system error seen with it, to a
 * reason, and gives an empty string for codes it does not know. The other functions build reasons
 * that name a table, and sometimes a column, for the faults the checks of a data-base copy find.
 */
#include "platform/Fehlergrund.h"

#include <sqlite3.h>

#include <cerrno>

namespace zeva {

// The order of the tests matters. A write stopped by the process's file-size limit reaches SQLite
// as an input/output error or a full disk, so the EFBIG test comes first. SQLITE_READONLY_DBMOVED
// masks to SQLITE_READONLY, so it is tested whole before the switch, or it would get the general
// read-only sentence.
std::string SqlGrund(int code, int systemFehler)
{
    // SQLite calls a write the limit stopped an input/output error, or a
    // full disk when part of it went through.
    if (systemFehler == EFBIG && ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_FULL))
        return DateiGrund(std::error_code(EFBIG, std::generic_category()));
    // A connection to a copy that a renewal or a recovery has since replaced
    // may not write into the old file: what it stored there would be lost.
    if (code == SQLITE_READONLY_DBMOVED)
        return "die Datenbank wurde inzwischen von einem anderen Programm ersetzt";
    // Masking with 0xff turns an extended code into its primary code. For example,
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff = 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return "die Datei ist beschädigt";
    case SQLITE_NOTADB:
        return "die Datei ist keine Datenbank";
    case SQLITE_READONLY:
        return "die Datenbank kann nicht beschrieben werden";
    case SQLITE_FULL:
        return "der Datenträger ist voll";
    case SQLITE_IOERR:
        return "die Datei kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler)";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "die Datenbank wird gerade von einem anderen Programm benutzt";
    case SQLITE_CONSTRAINT:
        return "ein Eintrag verletzt eine Regel der Datenbank";
    case SQLITE_CANTOPEN:
        return "die Datei kann nicht geöffnet werden";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "keine Berechtigung";
    case SQLITE_NOMEM:
        return "nicht genügend Arbeitsspeicher";
    case SQLITE_TOOBIG:
        return "ein Eintrag ist zu groß";
    // Any code not listed gives an empty string. This includes SQLITE_OK, which masks to 0.
    default:
        return {};
    }
}

// This and the functions below insert the table name, and any column name, unchanged between
// square brackets.
std::string TabelleFehltGrund(const std::string& tabelle)
{
    return "die Tabelle [" + tabelle + "] fehlt";
}

std::string SpalteFehltGrund(const std::string& tabelle, const std::string& spalte)
{
    return "in der Tabelle [" + tabelle + "] fehlt die Spalte [" + spalte + "]";
}

std::string SpaltenWeichenAbGrund(const std::string& tabelle)
{
    return "die Spalten der Tabelle [" + tabelle + "] weichen von der mitgelieferten Datenbank ab";
}

std::string KategorieUnlesbarGrund(const std::string& tabelle)
{
    return "in der Tabelle [" + tabelle + "] lässt sich die Kategorie eines Eintrags nicht lesen";
}

std::string WerteBeschaedigtGrund(const std::string& tabelle)
{
    return "in der Tabelle [" + tabelle + "] stehen beschädigte Werte";
}

std::string EintraegeUnvollstaendigGrund(const std::string& tabelle)
{
    return "in der Tabelle [" + tabelle + "] stehen unvollständige Einträge";
}

std::string VorlagenzeilenWeichenAbGrund(const std::string& tabelle)
{
    return "Einträge der mitgelieferten Datenbank in der Tabelle [" + tabelle + "] fehlen oder sind verändert";
}

// This is the reason for a leaf of a user table whose bytes equal those of another page of the
// file.
std::string KopiertesBlattGrund(const std::string& tabelle)
{
    return "eine Seite der Tabelle [" + tabelle + "] gleicht Byte für Byte einer anderen Seite der Datei";
}

std::string LaengeWeichtAbGrund()
{
    return "die Datei ist nicht so lang, wie ihr Kopf angibt";
}

std::string WertZuKleinGrund(const std::string& tabelle, const std::string& spalte)
{
    return "die Tabelle [" + tabelle + "] nimmt in der Spalte [" + spalte + "] einen so kleinen Wert nicht auf";
}

std::string NullzeichenGrund(const std::string& tabelle, const std::string& spalte)
{
    return "die Tabelle [" + tabelle + "] nimmt in der Spalte [" + spalte + "] keinen Text mit einem Nullzeichen auf";
}

std::string FremdeArtGrund(const std::string& tabelle, const std::string& spalte)
{
    return "die Tabelle [" + tabelle + "] nimmt in der Spalte [" + spalte + "] keinen Wert dieser Art auf";
}

} // namespace zeva
