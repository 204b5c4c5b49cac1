/*
 * Turns SQLite's failures and column values into the shared types of the layer. SqlFehlertext
 * picks the text of a failure, and SystemfehlerDer finds the errno behind it. ThrowSqlError
 * combines both with the extended result code into an SqlError. SqlColumnValue copies a column of
 * the current row into an SqlValue. SqlColumnView and AnsichtDes fill a Wertansicht whose text
 * points at bytes held elsewhere, so a view lives only as long as its source.
 */
#include "platform/SqlWert.h"

#include "platform/Fehlergrund.h"

#include <sqlite3.h>

namespace zeva {

std::string SqlFehlertext(int code, const char* sqliteText, int systemFehler)
{
    // A non-empty reason from SqlGrund wins. Only when it gives none does the connection's message
    // serve, or, for a null message, sqlite3_errstr of the code.
    std::string grund = SqlGrund(code, systemFehler);
    if (grund.empty())
        grund = sqliteText != nullptr ? sqliteText : sqlite3_errstr(code);
    return grund;
}

int SystemfehlerDer(sqlite3* db)
{
    // SQLite keeps the errno of a failed write with the file written, and
    // takes the connection's own from the errno of the moment it reports,
    // which the rollback after the write may have changed.
    int letzter = 0;
    // Only the "main" database is asked; a failed call or a zero errno falls through to the
    // connection's own value.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &letzter) == SQLITE_OK && letzter != 0)
        return letzter;
    return sqlite3_system_errno(db);
}

void ThrowSqlError(sqlite3* db)
{
    if (db == nullptr)
        throw SqlError("the data base is not open");
    // The extended code, not the primary one, is what SqlError::Code() later reports.
    const int code = sqlite3_extended_errcode(db);
    const int systemFehler = SystemfehlerDer(db);
    throw SqlError(SqlFehlertext(code, sqlite3_errmsg(db), systemFehler), code, systemFehler);
}

SqlValue SqlColumnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, i);
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_TEXT: {
        // The text is fetched before its byte count, the order SQLite asks for, so the count
        // describes the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        // SQLite returns a null pointer for a zero-length blob, so "" is used with the length 0.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return std::string(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    default:
        // SQLITE_NULL, the only other storage class, becomes the empty monostate.
        return SqlValue{};
    }
}

// A monostate leaves the class Null. An integer is held as a double, exact only up to 2^53:
// 9007199254740993 reads as 9007199254740992. The text view points into wert's string, so wert
// must outlive the view.
Wertansicht AnsichtDes(const SqlValue& wert)
{
    Wertansicht ansicht;
    if (const auto* i = std::get_if<long long>(&wert)) {
        ansicht.klasse = Wertansicht::Klasse::Ganzzahl;
        ansicht.zahl = static_cast<double>(*i);
    } else if (const auto* d = std::get_if<double>(&wert)) {
        ansicht.klasse = Wertansicht::Klasse::Gleitzahl;
        ansicht.zahl = *d;
    } else if (const auto* t = std::get_if<std::string>(&wert)) {
        ansicht.klasse = Wertansicht::Klasse::Text;
        ansicht.text = *t;
    }
    return ansicht;
}

Wertansicht SqlColumnView(sqlite3_stmt* stmt, int i)
{
    Wertansicht ansicht;
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        ansicht.klasse = Wertansicht::Klasse::Ganzzahl;
        ansicht.zahl = static_cast<double>(sqlite3_column_int64(stmt, i));
        break;
    case SQLITE_FLOAT:
        ansicht.klasse = Wertansicht::Klasse::Gleitzahl;
        ansicht.zahl = sqlite3_column_double(stmt, i);
        break;
    case SQLITE_TEXT: {
        ansicht.klasse = Wertansicht::Klasse::Text;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        ansicht.text = std::string_view(text != nullptr ? text : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
        break;
    }
    case SQLITE_BLOB:
        // A blob gets only its class; neither its bytes nor its length are kept.
        ansicht.klasse = Wertansicht::Klasse::Blob;
        break;
    default:
        break;
    }
    return ansicht;
}

} // namespace zeva
