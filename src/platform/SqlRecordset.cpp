/*
 * Implements the record set described in its header. A typed set's DoFieldExchange is driven in
 * three modes: Describe gathers column names and parameters, Load copies the current row into the
 * members, and Clear empties them. Query builds one SELECT with rowid first, binds either the
 * lookup value or the set's parameters, and reads every row into m_rows. Moves then only change
 * m_pos and call LoadCurrent. Edits collect in m_pending between AddNew or Edit and Update. Update
 * writes under a savepoint, checks the stored values with PruefeGespeicherte, and rereads an
 * edited row so the set shows what the table holds.
 */
#include "platform/SqlRecordset.h"

#include "platform/Benutzerzeilen.h"
#include "platform/Datenbankbeziehungen.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace zeva {

namespace {

// A shared NULL returned by reference when there is no value; being static, the reference stays
// valid after the call.
const SqlValue NullValue{};

// A value the program writes is never one the check of a copy would take
// for what a damaged page left: the values of `spalten` in the row
// `rowid` as the table stored them (its column types may have changed them)
// are judged by the one rule of damage, by the columns' declared types and
// the ranges the file's declaration gives them. Throws SqlError with the
// German reason of the first damaged one.
void PruefeGespeicherte(const SqlDatabase& db, const std::string& table, const std::vector<std::string>& spalten,
                        long long rowid)
{
    if (spalten.empty())
        return; // defaults only: the template's own
    // The range rules are looked up by the file name alone. A file without declarations gets an
    // empty list, so only the declared types judge the values.
    const auto* beziehungen = BeziehungenDerDatei(db.File().filename().string());
    const std::vector<Wertebereich> keine;
    const auto& bereiche = beziehungen != nullptr ? beziehungen->wertebereiche : keine;
    // The declared columns supply each column's type; a written column not found among them is
    // judged with an empty type.
    const auto deklariert = LiesSpaltenDerTabelle(db.Handle(), table);
    std::string liste;
    for (const auto& s : spalten)
        liste += (liste.empty() ? "" : ", ") + SqlName(s);
    // The row is read back as stored, so the check sees any conversion the column type made and
    // not the value that was bound.
    SqlStatement zeile(db.Handle(), "SELECT " + liste + " FROM " + SqlName(table) + " WHERE rowid = ?", {rowid});
    // When the row cannot be read back, nothing is checked.
    if (!zeile.Step())
        return;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const auto s = std::find_if(deklariert.begin(), deklariert.end(),
                                    [&](const Spalte& k) { return k.name == spalten[i]; });
        const Spaltenregel regel = RegelDerSpalte(bereiche, table, spalten[i], s != deklariert.end() ? s->typ : "");
        const Wertschaden schaden = SchadenDesWerts(regel, zeile.ColumnView(static_cast<int>(i)));
        if (schaden != Wertschaden::Keiner)
            throw SqlError(WertschadenGrund(schaden, table, spalten[i]));
    }
}

// Strips one pair of enclosing brackets: "[Name]" becomes "Name", and "Name" stays as it is.
std::string BareName(const std::string& column)
{
    if (column.size() >= 2 && column.front() == '[' && column.back() == ']')
        return column.substr(1, column.size() - 2);
    return column;
}

// Clamps to the int range rather than wrapping. For example, 3000000000 gives 2147483647, -2.7 is
// cut to -2, NaN and infinity give 0, and NULL gives 0.
int ToInt(const SqlValue& v)
{
    if (const auto* i = std::get_if<long long>(&v)) {
        if (*i > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (*i < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return static_cast<int>(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d))
            return 0;
        const double t = std::trunc(*d);
        if (t >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (t <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(t);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        double d = 0;
        const auto r = std::from_chars(s->data(), s->data() + s->size(), d);
        // Text is parsed as a double and sent back through the double branch, so it is cut and
        // clamped alike. "12.9" gives 12 and "12abc" gives 12, since from_chars stops at the first
        // non-number. " 5" and "abc" give 0.
        return r.ec == std::errc() ? ToInt(SqlValue(d)) : 0;
    }
    return 0;
}

double ToDouble(const SqlValue& v)
{
    // Integers beyond 2^53 lose their lowest digits in the conversion.
    if (const auto* i = std::get_if<long long>(&v))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v)) {
        double d = 0;
        const auto r = std::from_chars(s->data(), s->data() + s->size(), d);
        return r.ec == std::errc() ? d : 0.0;
    }
    return 0.0;
}

std::string ToText(const SqlValue& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    // 32 characters hold any long long (at most 20) and the shortest round-trip form of any
    // double. Doubles come out in that shortest form, e.g. 0.1 as "0.1". NULL gives the empty
    // string.
    char buf[32];
    if (const auto* i = std::get_if<long long>(&v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, *i);
        return std::string(buf, r.ptr);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------

const SqlValue& FieldExchange::Next()
{
    // Each exchange call takes the next value, so the members must be exchanged in the same order
    // Describe listed them. Once the values run out, or with no row at all, every member reads
    // NULL and so becomes 0 or empty.
    if (m_row == nullptr || m_index >= m_row->size())
        return NullValue;
    return (*m_row)[m_index++];
}

void FieldExchange::Int(const char* column, int& value)
{
    switch (m_mode) {
    case Mode::Describe: m_columns.emplace_back(BareName(column)); break;
    case Mode::Load: value = ToInt(Next()); break;
    case Mode::Clear: value = 0; break;
    }
}

void FieldExchange::Double(const char* column, double& value)
{
    switch (m_mode) {
    case Mode::Describe: m_columns.emplace_back(BareName(column)); break;
    case Mode::Load: value = ToDouble(Next()); break;
    case Mode::Clear: value = 0.0; break;
    }
}

void FieldExchange::Text(const char* column, std::string& value)
{
    switch (m_mode) {
    case Mode::Describe: m_columns.emplace_back(BareName(column)); break;
    case Mode::Load: value = ToText(Next()); break;
    case Mode::Clear: value.clear(); break;
    }
}

// Parameters are gathered only in Describe; in Load and Clear these calls do nothing. An int is
// stored as long long for binding.
void FieldExchange::Param(int value)
{
    if (m_mode == Mode::Describe)
        m_params.emplace_back(static_cast<long long>(value));
}

void FieldExchange::Param(double value)
{
    if (m_mode == Mode::Describe)
        m_params.emplace_back(value);
}

// ---------------------------------------------------------------------------

int CountMarkers(const std::string& filter)
{
    int count = 0;
    char close = 0; // the character that ends the quoted part we are in
    // Counts only "?" outside quotes, brackets and backticks. "a = ? AND b = '?'" gives 1, and
    // "[x?] = ? OR y = ?" gives 2.
    for (char c : filter) {
        if (close != 0) {
            // A doubled quote inside quoted text closes and reopens it, which
            // this scan sees as two quoted parts: the count stays right.
            if (c == close)
                close = 0;
            continue;
        }
        if (c == '\'' || c == '"')
            close = c;
        else if (c == '[')
            close = ']';
        else if (c == '`')
            close = '`';
        else if (c == '?')
            ++count;
    }
    return count;
}

// The set starts closed; the connection may be null here and is checked only at Open.
SqlRecordset::SqlRecordset(SqlDatabase* db, std::string table)
    : m_pDatabase(db), m_table(std::move(table))
{
}

// The connection, rows, position, open state, pending edits and m_lookup are not copied. A filter
// made by SetLookup thus comes without its value, and its marker would be bound from the set's own
// parameters.
SqlRecordset::SqlRecordset(const SqlRecordset& other)
    : m_strFilter(other.m_strFilter),
      m_strSort(other.m_strSort),
      m_table(other.m_table)
{
}

SqlRecordset& SqlRecordset::operator=(const SqlRecordset& other)
{
    if (this != &other) {
        // Closing drops the target's rows and pending edits before it becomes a detached copy like
        // the one the copy constructor makes.
        Close();
        m_pDatabase = nullptr;
        m_table = other.m_table;
        m_strFilter = other.m_strFilter;
        m_strSort = other.m_strSort;
        m_lookup.reset();
    }
    return *this;
}

SqlRecordset::~SqlRecordset() = default;

// Describing no columns makes m_allColumns true, so the query selects "*" and takes the names from
// the statement.
void SqlRecordset::DoFieldExchange(FieldExchange&)
{
}

std::vector<SqlValue> SqlRecordset::CollectParams()
{
    FieldExchange fx(FieldExchange::Mode::Describe, nullptr);
    DoFieldExchange(fx);
    // A full Describe pass runs; the column names it also gathers are discarded.
    return fx.m_params;
}

std::vector<std::string> SqlRecordset::DescribeColumns()
{
    FieldExchange fx(FieldExchange::Mode::Describe, nullptr);
    DoFieldExchange(fx);
    return fx.m_columns;
}

void SqlRecordset::SetLookup(const std::string& column, const std::string& value)
{
    // "Name" and "[Name]" both give the filter "[Name] = ?". The filter text is stored with the
    // value so that Query can tell when m_strFilter has since been replaced.
    m_strFilter = SqlName(BareName(column)) + " = ?";
    m_lookup = Lookup{m_strFilter, value};
}

bool SqlRecordset::FindByName(const std::string& name)
{
    SetLookup("Name", name);
    // Requery throws when the set is not open, so FindByName needs Open first.
    Requery();
    return !IsEOF();
}

void SqlRecordset::RequireOpen(const char* what) const
{
    if (!m_open)
        throw SqlError(std::string(what) + ": the record set on [" + m_table + "] is not open");
}

void SqlRecordset::Open()
{
    if (m_pDatabase == nullptr || !m_pDatabase->IsOpen())
        throw SqlError("the record set on [" + m_table + "] has no open connection");
    // Columns are described once at Open; Requery reuses them, so changing a typed set's column
    // list needs Close and Open.
    m_columns = DescribeColumns();
    m_allColumns = m_columns.empty();
    m_open = true;
    try {
        Query();
    } catch (...) {
        // A failed first query leaves the set closed, so it is not left marked open with no
        // result.
        Close();
        throw;
    }
}

void SqlRecordset::Requery()
{
    RequireOpen("Requery");
    Query();
}

void SqlRecordset::Close()
{
    // Close keeps the connection, columns, filter, sort and lookup, so Open can run again on the
    // same settings.
    m_open = false;
    m_rows.clear();
    m_pos = 0;
    m_deleted = false;
    m_editMode = EditMode::None;
    m_pending.clear();
}

void SqlRecordset::Query()
{
    SqlDatabase& db = *m_pDatabase;
    // The lookup is dropped once the filter no longer equals the text SetLookup made, e.g. after
    // the caller assigned a new filter.
    if (m_lookup && m_lookup->filter != m_strFilter)
        m_lookup.reset();

    // rowid is always result column 0, so values start at column 1 and each row keeps the id that
    // Edit, Update and Delete address.
    std::string sql = "SELECT rowid";
    if (m_allColumns) {
        sql += ", *";
    } else {
        for (const auto& c : m_columns)
            sql += ", " + SqlName(c);
    }
    sql += " FROM " + SqlName(m_table);
    if (!m_strFilter.empty())
        sql += " WHERE (" + m_strFilter + ")";
    // Without a sort the rows come in the order they were stored, so "the
    // first row of that name" is always the same row; with one, rows that
    // sort equal keep that order too.
    sql += m_strSort.empty() ? " ORDER BY rowid" : " ORDER BY " + m_strSort + ", rowid";

    SqlStatement stmt(db.Handle(), sql);

    // A statement takes as many parameters as it has markers, from the front
    // of the binding order; the set's parameters are all there regardless.
    const int markers = CountMarkers(m_strFilter);
    if (m_lookup) {
        // A lookup binds only its value as parameter 1; the set's own parameters are not
        // collected.
        stmt.Bind(1, m_lookup->value);
    } else if (markers > 0) {
        const std::vector<SqlValue> params = CollectParams();
        // Too few parameters for the markers throw; extra ones are ignored. Two markers and three
        // parameters bind the first two.
        if (static_cast<std::size_t>(markers) > params.size())
            throw SqlError("the filter of [" + m_table + "] has " + std::to_string(markers) +
                           " markers but the set has " + std::to_string(params.size()) + " parameters");
        for (int i = 0; i < markers; ++i)
            stmt.Bind(i + 1, params[static_cast<std::size_t>(i)]);
    }

    std::vector<Row> rows;
    const int n = stmt.ColumnCount();
    if (m_allColumns) {
        m_columns.clear();
        // With "*" the names come from the statement and skip rowid, so m_columns and each row's
        // values line up index for index.
        for (int i = 1; i < n; ++i)
            m_columns.emplace_back(stmt.ColumnName(i));
    }
    // All rows are read before the statement goes out of scope, so it stays open only for this
    // call.
    while (stmt.Step()) {
        Row row;
        row.rowid = stmt.ColumnInt64(0);
        row.values.reserve(static_cast<std::size_t>(n - 1));
        for (int i = 1; i < n; ++i)
            row.values.push_back(stmt.Column(i));
        rows.push_back(std::move(row));
    }
    // A requery resets the position to the first row and discards any AddNew or Edit not yet
    // written.
    m_rows = std::move(rows);
    m_pos = 0;
    m_deleted = false;
    m_editMode = EditMode::None;
    m_pending.clear();
    LoadCurrent();
}

void SqlRecordset::LoadCurrent()
{
    // No current row means Clear, which sets the members to 0 and empty.
    if (IsEOF() || IsBOF()) {
        FieldExchange fx(FieldExchange::Mode::Clear, nullptr);
        DoFieldExchange(fx);
        return;
    }
    FieldExchange fx(FieldExchange::Mode::Load, &m_rows[static_cast<std::size_t>(m_pos)].values);
    DoFieldExchange(fx);
}

bool SqlRecordset::IsEOF() const
{
    // The set is at EOF when m_pos reaches size() and at BOF when it is -1. An empty set is both,
    // so LoadCurrent clears it.
    return m_rows.empty() || m_pos >= static_cast<long long>(m_rows.size());
}

bool SqlRecordset::IsBOF() const
{
    return m_rows.empty() || m_pos < 0;
}

void SqlRecordset::MoveFirst()
{
    RequireOpen("MoveFirst");
    m_deleted = false;
    // MoveFirst on an empty set leaves m_pos at 0, which counts as EOF and BOF.
    m_pos = 0;
    LoadCurrent();
}

void SqlRecordset::MoveNext()
{
    RequireOpen("MoveNext");
    // m_pos stops at size() and never goes past it.
    if (m_deleted)
        m_deleted = false; // the place of the deleted row holds the next one
    else if (m_pos < static_cast<long long>(m_rows.size()))
        ++m_pos;
    LoadCurrent();
}

void SqlRecordset::MovePrev()
{
    RequireOpen("MovePrev");
    m_deleted = false;
    // m_pos stops at -1. With rows A, B, C and B deleted at position 1, m_pos stays 1 on C;
    // MoveNext then loads C and MovePrev loads A.
    if (m_pos >= 0)
        --m_pos;
    LoadCurrent();
}

void SqlRecordset::MoveLast()
{
    RequireOpen("MoveLast");
    m_deleted = false;
    // An empty set gets 0, which is EOF and BOF, rather than -1.
    m_pos = m_rows.empty() ? 0 : static_cast<long long>(m_rows.size()) - 1;
    LoadCurrent();
}

bool SqlRecordset::CanUpdate() const
{
    return m_open && m_pDatabase != nullptr && m_pDatabase->CanUpdate();
}

int SqlRecordset::ColumnIndex(const std::string& column) const
{
    const std::string bare = BareName(column);
    // Compares bare names, so "[Name]" and "Name" find the same column; the first match wins.
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == bare)
            return static_cast<int>(i);
    return -1;
}

const SqlValue& SqlRecordset::Value(const std::string& column) const
{
    // After Delete, m_pos already indexes the following row, so m_deleted has to be checked to
    // return NULL.
    if (m_deleted || IsEOF() || IsBOF())
        return NullValue;
    const int i = ColumnIndex(column);
    if (i < 0)
        return NullValue;
    // Every row has one value per entry of m_columns, whether it came from Query or ReadRow, so a
    // found index is always in range.
    return m_rows[static_cast<std::size_t>(m_pos)].values[static_cast<std::size_t>(i)];
}

bool SqlRecordset::IsFieldNull(const std::string& column) const
{
    return std::holds_alternative<std::monostate>(Value(column));
}

void SqlRecordset::AddNew()
{
    RequireOpen("AddNew");
    // AddNew needs no current row; it works on an empty set or at EOF.
    if (!CanAppend())
        throw SqlError("the data base cannot be changed");
    m_editMode = EditMode::Add;
    m_pending.clear();
}

void SqlRecordset::Edit()
{
    RequireOpen("Edit");
    if (!CanUpdate())
        throw SqlError("the data base cannot be changed");
    if (m_deleted || IsEOF() || IsBOF())
        throw SqlError("Edit: no current row in [" + m_table + "]");
    m_editMode = EditMode::Edit;
    m_pending.clear();
}

// A second SetField for the same column replaces the value and keeps its first place. "[Name]" set
// to a and then "Name" set to b leave one entry, Name = b.
void SqlRecordset::SetField(const std::string& column, SqlValue value)
{
    if (m_editMode == EditMode::None)
        throw SqlError("SetField without AddNew or Edit on [" + m_table + "]");
    const std::string bare = BareName(column);
    for (auto& p : m_pending) {
        if (p.first == bare) {
            p.second = std::move(value);
            return;
        }
    }
    m_pending.emplace_back(bare, std::move(value));
}

void SqlRecordset::CancelUpdate()
{
    m_editMode = EditMode::None;
    m_pending.clear();
}

long long SqlRecordset::Update()
{
    RequireOpen("Update");
    SqlDatabase& db = *m_pDatabase;
    std::string sql;
    if (m_editMode == EditMode::Add) {
        if (m_pending.empty()) {
            // With nothing set, every column takes its table default.
            sql = "INSERT INTO " + SqlName(m_table) + " DEFAULT VALUES";
        } else {
            std::string names;
            std::string marks;
            for (const auto& p : m_pending) {
                names += (names.empty() ? "" : ", ") + SqlName(p.first);
                marks += marks.empty() ? "?" : ", ?";
            }
            sql = "INSERT INTO " + SqlName(m_table) + " (" + names + ") VALUES (" + marks + ")";
        }
    } else if (m_editMode == EditMode::Edit) {
        // An Edit with nothing set writes nothing and returns the current row's id.
        if (m_pending.empty()) {
            CancelUpdate();
            return m_rows[static_cast<std::size_t>(m_pos)].rowid;
        }
        std::string sets;
        for (const auto& p : m_pending)
            sets += (sets.empty() ? "" : ", ") + SqlName(p.first) + " = ?";
        sql = "UPDATE " + SqlName(m_table) + " SET " + sets + " WHERE rowid = ?";
    } else {
        throw SqlError("Update without AddNew or Edit on [" + m_table + "]");
    }

    // Written under a savepoint of its own and judged as the table stored
    // it: a refused value leaves nothing written, inside a caller's
    // transaction as well as alone.
    db.Execute("SAVEPOINT zeva_update");
    long long rowid = 0;
    try {
        SqlStatement stmt(db.Handle(), sql);
        int index = 1;
        for (const auto& p : m_pending)
            stmt.Bind(index++, p.second);
        // The row id is bound after the SET values, matching the last marker of "WHERE rowid = ?".
        if (m_editMode == EditMode::Edit)
            stmt.Bind(index, m_rows[static_cast<std::size_t>(m_pos)].rowid);
        if (stmt.Step())
            db.ThrowLastError();
        // sqlite3_last_insert_rowid is per connection, so it is the row just inserted here.
        rowid = m_editMode == EditMode::Add ? sqlite3_last_insert_rowid(db.Handle())
                                            : m_rows[static_cast<std::size_t>(m_pos)].rowid;
        std::vector<std::string> spalten;
        for (const auto& p : m_pending)
            spalten.push_back(p.first);
        // Only the columns written are checked; a row of table defaults is left to the template.
        PruefeGespeicherte(db, BareName(m_table), spalten, rowid);
        db.Execute("RELEASE zeva_update");
    } catch (...) {
        // After a failed write SQLite may have rolled back more than this
        // savepoint; then there is nothing left to undo here.
        sqlite3_exec(db.Handle(), "ROLLBACK TO zeva_update; RELEASE zeva_update", nullptr, nullptr, nullptr);
        throw;
    }

    if (m_editMode == EditMode::Edit) {
        // Show what the data base stored (its column types may have changed
        // the values), not what was handed in.
        Row& current = m_rows[static_cast<std::size_t>(m_pos)];
        // ReadRow selects the same columns in the same order, so the cached row stays aligned with
        // m_columns.
        current = ReadRow(rowid);
        LoadCurrent();
    }
    // A new row is not added to m_rows; it appears after the next Requery.
    m_editMode = EditMode::None;
    m_pending.clear();
    return rowid;
}

bool SqlRecordset::GleicheZeileVorhanden() const
{
    RequireOpen("GleicheZeileVorhanden");
    if (m_editMode != EditMode::Add)
        throw SqlError("GleicheZeileVorhanden without AddNew on [" + m_table + "]");
    std::string bedingung;
    std::vector<SqlValue> werte;
    // IS treats NULL as equal to NULL. With Name = 'x' and Wert NULL set, the condition is "[Name]
    // IS ? AND [Wert] IS ?". With nothing set, any row at all answers true.
    for (const auto& [spalte, wert] : m_pending) {
        bedingung += (bedingung.empty() ? "" : " AND ") + SqlName(spalte) + " IS ?";
        werte.push_back(wert);
    }
    SqlStatement stmt(m_pDatabase->Handle(),
                      "SELECT 1 FROM " + SqlName(m_table) + (bedingung.empty() ? "" : " WHERE " + bedingung) + " LIMIT 1",
                      werte);
    return stmt.Step();
}

int SqlRecordset::UpdateWithNewKey(const std::string& keyColumn)
{
    if (m_editMode != EditMode::Add)
        throw SqlError("UpdateWithNewKey without AddNew on [" + m_table + "]");
    SqlDatabase& db = *m_pDatabase;
    // Holding one write transaction across NextKey and Update stops another connection from taking
    // the same key between the read and the insert. If Update throws, the destructor rolls back a
    // transaction of its own.
    SqlTransaction transaction(db);
    // With keys up to 41 the new row gets 42; an empty table gives 1.
    const int key = db.NextKey(m_table, BareName(keyColumn));
    SetField(keyColumn, static_cast<long long>(key));
    Update();
    transaction.Commit();
    return key;
}

// A row no longer found comes back as all NULL with one value per column, so Value stays in range.
SqlRecordset::Row SqlRecordset::ReadRow(long long rowid)
{
    SqlDatabase& db = *m_pDatabase;
    std::string sql = "SELECT rowid";
    for (const auto& c : m_columns)
        sql += ", " + SqlName(c);
    sql += " FROM " + SqlName(m_table) + " WHERE rowid = ?";
    SqlStatement stmt(db.Handle(), sql);
    stmt.Bind(1, rowid);
    Row row;
    row.rowid = rowid;
    if (stmt.Step()) {
        const int n = stmt.ColumnCount();
        for (int i = 1; i < n; ++i)
            row.values.push_back(stmt.Column(i));
    } else {
        row.values.resize(m_columns.size());
    }
    return row;
}

void SqlRecordset::Delete()
{
    RequireOpen("Delete");
    if (!CanUpdate())
        throw SqlError("the data base cannot be changed");
    if (m_deleted || IsEOF() || IsBOF())
        throw SqlError("Delete: no current row in [" + m_table + "]");
    SqlDatabase& db = *m_pDatabase;
    SqlStatement stmt(db.Handle(), "DELETE FROM " + SqlName(m_table) + " WHERE rowid = ?");
    stmt.Bind(1, m_rows[static_cast<std::size_t>(m_pos)].rowid);
    if (stmt.Step())
        db.ThrowLastError();
    // m_pos is left unchanged and now indexes the following row. Deleting the last row leaves
    // m_pos at size(), which is EOF.
    m_rows.erase(m_rows.begin() + m_pos);
    m_deleted = true;
}

} // namespace zeva
