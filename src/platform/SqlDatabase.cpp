/*
 * Wraps one SQLite connection. Open checks the library version, opens the file, sets a busy
 * timeout and extended result codes, and probes the schema so that a damaged file fails at once.
 * Execute runs plain SQL text or one statement with bound values. Query copies every result row
 * into memory, and NextKey reads the highest key plus one. Transactions go through BeginTrans,
 * CommitTrans and Rollback. SqlTransaction begins one only when none is open, and on destruction
 * it rolls back the one it began unless Commit ran.
 */
#include "platform/SqlDatabase.h"

#include "platform/SqlStatement.h"

#include <sqlite3.h>

namespace zeva {

namespace {

// TRUE and FALSE in the filters of the window measures need 3.23.
constexpr int MinimumSqliteVersion = 3023000;

// Nested dialogs hold their own connections; a writer waits this long for
// another connection's lock before it reports the error.
constexpr int BusyTimeoutMs = 5000;

} // namespace

// Brackets a name unless it already has them: "Boden" becomes "[Boden]", while "[Boden]" is
// returned unchanged.
std::string SqlName(const std::string& name)
{
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name;
    return "[" + name + "]";
}

SqlDatabase::~SqlDatabase()
{
    Close();
}

void SqlDatabase::Open(const std::filesystem::path& file, bool readOnly)
{
    // Reopening first drops any earlier connection, so one object never holds two handles.
    Close();
    if (sqlite3_libversion_number() < MinimumSqliteVersion)
        throw SqlError("SQLite " + std::string(sqlite3_libversion()) + " is too old (3.23 or later needed)");

    // URI names are taken in ATTACH (a file attached for reading only); the
    // file itself is always a plain path.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails. That is why the error text is read
    // from it when present and why it is closed before the throw.
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
        std::string text = SqlFehlertext(code, db != nullptr ? sqlite3_errmsg(db) : nullptr);
        sqlite3_close(db);
        throw SqlError(text + " (" + file.string() + ")", code);
    }
    m_db = db;
    m_file = file;
    // Without the timeout, a lock held by another connection would fail a write at once instead of
    // waiting up to five seconds.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    sqlite3_extended_result_codes(m_db, 1);

    // SQLite reads the file lazily; the probe makes a damaged or foreign
    // file fail now, at opening, as the callers expect.
    char* error = nullptr;
    if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(m_db);
        const int systemFehler = SystemfehlerDer(m_db);
        std::string text = SqlFehlertext(code, error != nullptr ? error : sqlite3_errmsg(m_db), systemFehler);
        sqlite3_free(error);
        // Closing before the throw leaves the object not open, and m_file cleared, after a failed
        // probe.
        Close();
        throw SqlError(text + " (" + file.string() + ")", code, systemFehler);
    }
}

void SqlDatabase::Close()
{
    if (m_db == nullptr)
        return;
    // sqlite3_close_v2 defers the real close until any statements still open on the handle are
    // finalised.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_file.clear();
}

bool SqlDatabase::CanUpdate() const
{
    // sqlite3_db_readonly returns 1 for a read-only main database and -1 if there is none, so only
    // 0 counts as writable.
    return m_db != nullptr && sqlite3_db_readonly(m_db, "main") == 0;
}

void SqlDatabase::ThrowLastError() const
{
    ThrowSqlError(m_db);
}

void SqlDatabase::Execute(const std::string& sql)
{
    // Without a connection the error is reported through ThrowLastError with a null handle.
    if (m_db == nullptr)
        ThrowLastError();
    char* error = nullptr;
    // sqlite3_exec runs every statement in the text, separated by semicolons, and stops at the
    // first failure.
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(m_db);
        const int systemFehler = SystemfehlerDer(m_db);
        std::string text = SqlFehlertext(code, error != nullptr ? error : sqlite3_errmsg(m_db), systemFehler);
        sqlite3_free(error);
        throw SqlError(text, code, systemFehler);
    }
}

int SqlDatabase::Execute(const std::string& sql, const std::vector<SqlValue>& params)
{
    // One Step runs a statement that returns no rows to its end. sqlite3_changes then gives the
    // rows that the last INSERT, UPDATE or DELETE touched, e.g. 3 for an UPDATE matching three
    // rows.
    SqlStatement stmt(m_db, sql, params);
    stmt.Step();
    return sqlite3_changes(m_db);
}

std::vector<std::vector<SqlValue>> SqlDatabase::Query(const std::string& sql, const std::vector<SqlValue>& params)
{
    SqlStatement stmt(m_db, sql, params);
    std::vector<std::vector<SqlValue>> zeilen;
    // The column count is read before stepping and sizes every row, so each inner vector has the
    // same length.
    const int spalten = stmt.ColumnCount();
    while (stmt.Step()) {
        std::vector<SqlValue> zeile;
        zeile.reserve(static_cast<std::size_t>(spalten));
        for (int i = 0; i < spalten; ++i)
            zeile.push_back(stmt.Column(i));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

void SqlDatabase::BeginTrans()
{
    // IMMEDIATE takes the write lock at the start, so a competing writer waits or fails here
    // rather than partway through the transaction.
    Execute("BEGIN IMMEDIATE");
}

void SqlDatabase::CommitTrans()
{
    Execute("COMMIT");
}

void SqlDatabase::Rollback()
{
    // Checking autocommit first lets destructors call this after SQLite has already ended the
    // transaction itself; the result of ROLLBACK is ignored.
    if (InTransaction())
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlDatabase::InTransaction() const
{
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

int SqlDatabase::NextKey(const std::string& table, const std::string& keyColumn)
{
    // COALESCE makes an empty table give 1. Keys 1, 3 and 7 give 8, since the gaps are not reused.
    SqlStatement stmt(m_db, "SELECT COALESCE(MAX(" + SqlName(keyColumn) + "), 0) + 1 FROM " + SqlName(table));
    if (!stmt.Step())
        ThrowLastError();
    return static_cast<int>(stmt.ColumnInt64(0));
}

// m_joined records a transaction already open; such a transaction belongs to the outer owner, so
// this object neither begins, commits nor rolls it back.
SqlTransaction::SqlTransaction(SqlDatabase& db) : m_db(db), m_joined(db.InTransaction())
{
    if (!m_joined)
        m_db.BeginTrans();
}

SqlTransaction::~SqlTransaction()
{
    // An exception unwinding past an uncommitted transaction of its own undoes that transaction
    // here.
    if (!m_done && !m_joined)
        m_db.Rollback();
}

void SqlTransaction::Commit()
{
    if (!m_joined)
        m_db.CommitTrans();
    // m_done is set for a joined transaction too, so the destructor never acts after Commit.
    m_done = true;
}

} // namespace zeva
