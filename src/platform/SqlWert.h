#pragma once
// What a connection and its statements share: the value as SQLite holds it,
// the failure of the data base, and reading a column of a row. Plain C++ on
// the SQLite C API, no Qt.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zeva {

// A value as SQLite holds it: NULL, integer, real or text.
using SqlValue = std::variant<std::monostate, long long, double, std::string>;

// A value as a record holds it, read in place: its storage class, the
// number (an integer as a double) or the text's bytes. It owns no text.
struct Wertansicht {
    enum class Klasse : std::uint8_t { Null, Ganzzahl, Gleitzahl, Text, Blob };
    Klasse klasse = Klasse::Null;
    double zahl = 0;
    std::string_view text;
};
Wertansicht AnsichtDes(const SqlValue& wert);

// A failure of the data base: the text is the German reason for SQLite's
// result code (SqlGrund), SQLite's own text for an error of the query itself,
// or ours for a misuse; Meldung() is what a dialog shows the user.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const std::string& text, int code = 0, int systemFehler = 0)
        : std::runtime_error(text), m_code(code), m_systemFehler(systemFehler)
    {
    }

    // "Database error: " followed by the error text.
    std::string Meldung() const { return "Database error: " + std::string(what()); }
    // SQLite's extended result code, 0 for a failure of ours.
    int Code() const { return m_code; }
    // The errno of the system call that failed under it, 0 when none is known.
    int SystemFehler() const { return m_systemFehler; }

private:
    int m_code = 0;
    int m_systemFehler = 0;
};

// The text of an SqlError for an SQLite result code (and the errno of the
// system call behind it, 0 when unknown): the German reason where there is
// one, else SQLite's own text `sqliteText`.
std::string SqlFehlertext(int code, const char* sqliteText, int systemFehler = 0);

// The errno of the system call that failed under the connection's last
// error, 0 when none is known.
int SystemfehlerDer(sqlite3* db);

// Throws SqlError with the connection's last error (or that it is not open,
// for nullptr).
[[noreturn]] void ThrowSqlError(sqlite3* db);

// Column i of the statement's current row: integers, reals and texts as
// they are stored, a blob as its bytes, NULL as the empty value.
SqlValue SqlColumnValue(sqlite3_stmt* stmt, int i);
// The same without a copy of its text, valid until the statement moves on.
Wertansicht SqlColumnView(sqlite3_stmt* stmt, int i);

} // namespace zeva
