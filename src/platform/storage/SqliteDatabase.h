#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/SqliteError.h"

struct sqlite3;

namespace platform {

// One connection to an SQLite database file, used synchronously from the main thread (the
// statements are small and local).
//
// Values reach SQL only as bound parameters: every call takes the statement text and a list of
// values for its "?" (or "?NNN", ":name") placeholders, and a statement text holding more than one
// statement is refused, so text from outside can never become SQL. Failures throw SqliteError.
class SqliteDatabase {
public:
    using Blob = std::vector<std::uint8_t>;
    // A parameter or column value. Integers are 64-bit; a bool binds as 0 or 1.
    using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob>;

    // A parameter: accepts the usual C++ types so that calls read naturally.
    struct Param {
        Value value;
        Param(std::nullptr_t) : value(nullptr) {}
        Param(bool v) : value(std::int64_t{v ? 1 : 0}) {}
        Param(int v) : value(std::int64_t{v}) {}
        Param(unsigned v) : value(std::int64_t{v}) {}
        Param(long v) : value(std::int64_t{v}) {}
        Param(long long v) : value(std::int64_t{v}) {}
        // Sizes and counts; a value above the 64-bit signed range throws SqliteError when bound.
        Param(unsigned long v) : value(unsignedValue(v)) {}
        Param(unsigned long long v) : value(unsignedValue(v)) {}
        Param(double v) : value(v) {}
        Param(const char* v) : value(std::string(v)) {}
        Param(std::string_view v) : value(std::string(v)) {}
        Param(std::string v) : value(std::move(v)) {}
        Param(Blob v) : value(std::move(v)) {}
        Param(Value v) : value(std::move(v)) {}

    private:
        static Value unsignedValue(unsigned long long v);
    };

    // One result row. Typed reads convert as SQLite does, except that a type that cannot hold the
    // value (text asked as an integer, a NULL asked as text) throws SqliteError: a wrong schema is
    // found, not read as zero.
    class Row {
    public:
        [[nodiscard]] std::size_t size() const noexcept { return values_.size(); }
        [[nodiscard]] const std::vector<std::string>& columnNames() const noexcept { return *names_; }
        // Index of a column by name; throws when there is none.
        [[nodiscard]] std::size_t indexOf(std::string_view column) const;
        [[nodiscard]] const Value& value(std::size_t index) const;
        [[nodiscard]] const Value& value(std::string_view column) const { return value(indexOf(column)); }
        [[nodiscard]] bool isNull(std::size_t index) const;
        [[nodiscard]] bool isNull(std::string_view column) const { return isNull(indexOf(column)); }
        [[nodiscard]] std::int64_t getInt64(std::size_t index) const;
        [[nodiscard]] std::int64_t getInt64(std::string_view column) const {
            return getInt64(indexOf(column));
        }
        [[nodiscard]] int getInt(std::size_t index) const;
        [[nodiscard]] int getInt(std::string_view column) const { return getInt(indexOf(column)); }
        [[nodiscard]] double getDouble(std::size_t index) const;
        [[nodiscard]] double getDouble(std::string_view column) const { return getDouble(indexOf(column)); }
        [[nodiscard]] std::string getText(std::size_t index) const;
        [[nodiscard]] std::string getText(std::string_view column) const { return getText(indexOf(column)); }
        [[nodiscard]] Blob getBlob(std::size_t index) const;
        [[nodiscard]] Blob getBlob(std::string_view column) const { return getBlob(indexOf(column)); }

    private:
        friend class SqliteDatabase;
        std::shared_ptr<const std::vector<std::string>> names_;
        std::vector<Value> values_;
    };

    // What a statement did: its rows, and for changes the count and the last inserted row id.
    struct Result {
        std::vector<Row> rows;
        int changes = 0;
        std::int64_t lastInsertRowId = 0;
    };

    // Commits at commit(); rolls back when it goes out of scope without one (an exception in
    // between leaves the database as it was).
    class Transaction {
    public:
        // The database must outlive the transaction.
        explicit Transaction(SqliteDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();
        void rollback();

    private:
        SqliteDatabase* db_;
        bool open_ = true;
    };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when missing) the database file; ":memory:" gives an in-memory database.
    // Throws SqliteError when the file cannot be opened; the connection is then not open.
    void open(const std::filesystem::path& file);
    void close() noexcept;
    [[nodiscard]] bool isOpen() const noexcept { return db_ != nullptr; }

    // Runs one statement with its parameters and returns every row it gives.
    Result execute(std::string_view sql, std::initializer_list<Param> params = {});
    Result execute(std::string_view sql, const std::vector<Value>& params);
    // The first row, or none.
    std::optional<Row> queryRow(std::string_view sql, std::initializer_list<Param> params = {});

    [[nodiscard]] bool inTransaction() const noexcept;

private:
    Result run(std::string_view sql, const std::vector<Value>& params);
    [[noreturn]] void raise(int code, std::string_view sql) const;

    sqlite3* db_ = nullptr;
};

} // namespace platform
