/*
 * Runs SQL on one SQLite connection and hands results back as plain C++ values. Both execute()
 * overloads and queryRow() end in run(), which prepares, checks, binds, steps and finalizes a
 * single statement, copying its rows out so that they stay valid after the statement is gone.
 * Typed reads on a Row then check the stored type again and throw instead of guessing. Transaction
 * issues BEGIN, COMMIT and ROLLBACK through the same execute(), so its state is the connection's
 * own. open() must succeed before a statement can run.
 */
#include "platform/storage/SqliteDatabase.h"

#include <cctype>
#include <limits>
#include <memory>

#include <sqlite3.h>

namespace platform {

namespace {

// Lets a unique_ptr own the statement, so that run() finalizes it on a normal return and on a
// throw alike.
struct StatementCloser {
    void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};

// The case numbers are the positions of the alternatives in the Value variant. Reordering the
// variant means changing this switch and the binding switch in run() together.
std::string typeName(const SqliteDatabase::Value& v) {
    switch (v.index()) {
    case 0:
        return "NULL";
    case 1:
        return "INTEGER";
    case 2:
        return "REAL";
    case 3:
        return "TEXT";
    default:
        return "BLOB";
    }
}

// Being noreturn, it can stand as the last line of the typed getters without a return after it.
[[noreturn]] void wrongType(const SqliteDatabase::Value& v, const char* wanted, std::size_t index) {
    throw SqliteError("column " + std::to_string(index) + " holds " + typeName(v) + ", not " + wanted,
                      SQLITE_MISMATCH, "typed column read");
}

} // namespace

// Runs while the Param is being built, so a value that is too large throws before any SQL is
// prepared. 9223372036854775807 passes; 9223372036854775808 is refused rather than wrapping to a
// negative number.
SqliteDatabase::Value SqliteDatabase::Param::unsignedValue(unsigned long long v) {
    if (v > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
        throw SqliteError("parameter " + std::to_string(v) + " does not fit a 64-bit SQLite integer",
                          SQLITE_RANGE, "binding a parameter");
    }
    return static_cast<std::int64_t>(v);
}

// --- Row

std::size_t SqliteDatabase::Row::indexOf(std::string_view column) const {
    // The match is exact, including case, and when two columns share a name the first one wins.
    // Give such columns distinct aliases in the SQL to reach both.
    for (std::size_t i = 0; i < names_->size(); ++i) {
        if ((*names_)[i] == column) {
            return i;
        }
    }
    throw SqliteError("no column named " + std::string(column), SQLITE_RANGE, "typed column read");
}

// The typed getters and isNull() read through this bounds check, so a bad index throws instead of
// reading past the row.
const SqliteDatabase::Value& SqliteDatabase::Row::value(std::size_t index) const {
    if (index >= values_.size()) {
        throw SqliteError("column index " + std::to_string(index) + " out of range", SQLITE_RANGE,
                          "typed column read");
    }
    return values_[index];
}

bool SqliteDatabase::Row::isNull(std::size_t index) const {
    return std::holds_alternative<std::nullptr_t>(value(index));
}

std::int64_t SqliteDatabase::Row::getInt64(std::size_t index) const {
    const Value& v = value(index);
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&v)) {
        // A NUMERIC column keeps whole reals as integers but others as reals; reading one as an
        // integer truncates, as SQLite's own conversion does, and saturates instead of overflowing.
        if (*d != *d) {
            return 0;
        }
        // The bound is 2^63, one more than the largest 64-bit integer. That maximum has no exact
        // double, so the test is >= against the next value up; anything below it casts without
        // overflow.
        if (*d >= 9.2233720368547758e18) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (*d <= -9.2233720368547758e18) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(*d);
    }
    wrongType(v, "INTEGER", index);
}

// Inherits the conversions of getInt64() and then narrows: a stored 2.9 gives 2, while 2147483648
// throws instead of wrapping.
int SqliteDatabase::Row::getInt(std::size_t index) const {
    std::int64_t v = getInt64(index);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        throw SqliteError("column " + std::to_string(index) + " value " + std::to_string(v) +
                              " does not fit a 32-bit integer",
                          SQLITE_RANGE, "typed column read");
    }
    return static_cast<int>(v);
}

double SqliteDatabase::Row::getDouble(std::size_t index) const {
    const Value& v = value(index);
    if (const auto* d = std::get_if<double>(&v)) {
        return *d;
    }
    // Whole numbers are accepted as reals. Beyond 2^53 a double cannot hold every integer, so
    // large ids should be read with getInt64().
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return static_cast<double>(*i);
    }
    wrongType(v, "REAL", index);
}

// Numbers are not formatted as text and blobs are not reinterpreted; a column that may be NULL
// needs an isNull() check first.
std::string SqliteDatabase::Row::getText(std::size_t index) const {
    const Value& v = value(index);
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    wrongType(v, "TEXT", index);
}

SqliteDatabase::Blob SqliteDatabase::Row::getBlob(std::size_t index) const {
    const Value& v = value(index);
    if (const auto* b = std::get_if<Blob>(&v)) {
        return *b;
    }
    // Text is accepted as its raw bytes, without a terminating zero. The reverse does not hold:
    // getText() refuses a blob.
    if (const auto* s = std::get_if<std::string>(&v)) {
        return Blob(s->begin(), s->end());
    }
    wrongType(v, "BLOB", index);
}

// --- Transaction

SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : db_(&db) {
    // SQLite refuses BEGIN inside a transaction, so nesting two of these throws here. The
    // constructor has then not finished, the destructor does not run, and the outer transaction is
    // left alone.
    db_->execute("BEGIN");
}

SqliteDatabase::Transaction::~Transaction() {
    if (open_) {
        try {
            rollback();
        } catch (...) {
            // The connection is already in trouble; the destructor must not throw.
        }
    }
}

void SqliteDatabase::Transaction::commit() {
    if (!open_) {
        throw SqliteError("transaction already ended", SQLITE_MISUSE, "COMMIT");
    }
    db_->execute("COMMIT");
    // Cleared only after COMMIT succeeded. If COMMIT throws, for instance because the database is
    // busy, the object still counts as open and the destructor rolls back.
    open_ = false;
}

void SqliteDatabase::Transaction::rollback() {
    if (!open_) {
        return;
    }
    // Cleared before the ROLLBACK, so a failing one is not tried again by the destructor. Later
    // calls to rollback() do nothing, and commit() throws.
    open_ = false;
    // After some errors SQLite has rolled back by itself; a second rollback would fail.
    if (db_->inTransaction()) {
        db_->execute("ROLLBACK");
    }
}

// --- SqliteDatabase

SqliteDatabase::~SqliteDatabase() {
    close();
}

void SqliteDatabase::open(const std::filesystem::path& file) {
    // An earlier connection is closed first, so a failed open() leaves the object closed and not
    // on the old file.
    close();
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock, so two threads must not use this
    // object at the same time.
    int rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the detailed message lives in
        // it. The text is copied before the handle is closed; closing a null handle does nothing.
        std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw SqliteError(message, rc, "opening " + file.string());
    }
    sqlite3_extended_result_codes(db, 1);
    db_ = db;
}

void SqliteDatabase::close() noexcept {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteDatabase::inTransaction() const noexcept {
    // SQLite turns autocommit off between BEGIN and the end of the transaction, so this also
    // notices a rollback SQLite made by itself.
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

void SqliteDatabase::raise(int code, std::string_view sql) const {
    // The message and extended code describe the connection's latest call, so this must be called
    // before any other SQLite call on it. Both are copied before unwinding finalizes the
    // statement.
    std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
    throw SqliteError(message, extended,
                      std::string(sqlite3_errstr(extended)) + " (code " + std::to_string(extended) +
                          ") in: " + std::string(sql));
}

SqliteDatabase::Result SqliteDatabase::execute(std::string_view sql, std::initializer_list<Param> params) {
    std::vector<Value> values;
    values.reserve(params.size());
    for (const auto& p : params) {
        values.push_back(p.value);
    }
    return run(sql, values);
}

SqliteDatabase::Result SqliteDatabase::execute(std::string_view sql, const std::vector<Value>& params) {
    return run(sql, params);
}

std::optional<SqliteDatabase::Row> SqliteDatabase::queryRow(std::string_view sql,
                                                            std::initializer_list<Param> params) {
    // All rows are fetched before the first is taken, so a query that may match many should carry
    // a LIMIT. The returned row keeps the column names alive through its shared pointer.
    Result r = execute(sql, params);
    if (r.rows.empty()) {
        return std::nullopt;
    }
    return std::move(r.rows.front());
}

SqliteDatabase::Result SqliteDatabase::run(std::string_view sql, const std::vector<Value>& params) {
    if (db_ == nullptr) {
        throw SqliteError("database is not open", SQLITE_MISUSE, std::string(sql));
    }
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteError("statement too long", SQLITE_TOOBIG,
                          "statement of " + std::to_string(sql.size()) + " bytes");
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    // The text is passed with its length because a string_view need not end in a zero byte. tail
    // is set to the first byte after the statement that was compiled.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    std::unique_ptr<sqlite3_stmt, StatementCloser> stmt(raw);
    if (rc != SQLITE_OK) {
        raise(rc, sql);
    }
    // Text holding just white space or a comment prepares without error but gives no statement.
    if (stmt == nullptr) {
        throw SqliteError("empty statement", SQLITE_MISUSE, std::string(sql));
    }
    // A second statement after the first is refused: one call runs exactly one statement.
    for (const char* p = tail; p != nullptr && p < sql.data() + sql.size(); ++p) {
        // Trailing blanks and semicolons pass, so "SELECT 1; " is accepted, while "SELECT 1;
        // SELECT 2" stops at the second S. A comment after the semicolon is refused as well.
        if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';') {
            throw SqliteError("more than one statement in one call", SQLITE_MISUSE, std::string(sql));
        }
    }
    // SQLite reports the highest parameter number, not how many placeholders appear: "?3" alone
    // expects three values, and a ":name" used twice expects one.
    const int expected = sqlite3_bind_parameter_count(stmt.get());
    if (static_cast<std::size_t>(expected) != params.size()) {
        throw SqliteError("statement has " + std::to_string(expected) + " parameters, " +
                              std::to_string(params.size()) + " given",
                          SQLITE_RANGE, std::string(sql));
    }
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        // SQLite numbers parameters from 1, the vector from 0.
        const int at = i + 1;
        switch (v.index()) {
        case 0:
            rc = sqlite3_bind_null(stmt.get(), at);
            break;
        case 1:
            rc = sqlite3_bind_int64(stmt.get(), at, std::get<std::int64_t>(v));
            break;
        case 2:
            rc = sqlite3_bind_double(stmt.get(), at, std::get<double>(v));
            break;
        case 3: {
            const auto& s = std::get<std::string>(v);
            // The explicit length keeps zero bytes inside the string, and SQLITE_TRANSIENT makes
            // SQLite take its own copy.
            rc = sqlite3_bind_text64(stmt.get(), at, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            const auto& b = std::get<Blob>(v);
            rc = sqlite3_bind_blob64(stmt.get(), at, b.data(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) {
            raise(rc, sql);
        }
    }

    Result result;
    std::shared_ptr<std::vector<std::string>> names;
    const int columns = sqlite3_column_count(stmt.get());
    for (;;) {
        rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            raise(rc, sql);
        }
        // The names are built once, at the first row, and shared by all rows of the result. A
        // result without rows therefore carries no column names.
        if (names == nullptr) {
            names = std::make_shared<std::vector<std::string>>();
            for (int c = 0; c < columns; ++c) {
                const char* n = sqlite3_column_name(stmt.get(), c);
                names->push_back(n != nullptr ? n : "");
            }
        }
        Row row;
        row.names_ = names;
        row.values_.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // This is the type of the stored value, not the column's declared type, so one column
            // can give different alternatives from row to row.
            switch (sqlite3_column_type(stmt.get(), c)) {
            case SQLITE_INTEGER:
                row.values_.emplace_back(std::int64_t{sqlite3_column_int64(stmt.get(), c)});
                break;
            case SQLITE_FLOAT:
                row.values_.emplace_back(sqlite3_column_double(stmt.get(), c));
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), c));
                // The byte count is asked after the text, because fetching the text may convert
                // the value and change its length.
                const int n = sqlite3_column_bytes(stmt.get(), c);
                row.values_.emplace_back(std::string(t != nullptr ? t : "", static_cast<std::size_t>(n)));
                break;
            }
            case SQLITE_BLOB: {
                const auto* b = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt.get(), c));
                const int n = sqlite3_column_bytes(stmt.get(), c);
                row.values_.emplace_back(b != nullptr ? Blob(b, b + n) : Blob{});
                break;
            }
            default:
                row.values_.emplace_back(nullptr);
                break;
            }
        }
        result.rows.push_back(std::move(row));
    }
    // Both numbers belong to the connection, not to this statement. After a SELECT they still tell
    // of the last earlier change, so read them just after an INSERT, UPDATE or DELETE.
    result.changes = sqlite3_changes(db_);
    result.lastInsertRowId = sqlite3_last_insert_rowid(db_);
    return result;
}

} // namespace platform
