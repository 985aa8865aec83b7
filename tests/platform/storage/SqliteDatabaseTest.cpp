/*
 * Runs the SQLite wrapper against a real database file in a temporary directory. Values travel as
 * bound parameters, rows come back with typed reads by column name or index, and each failure
 * surfaces as SqliteError. The fixture opens the database and creates its table before each test;
 * later tests cover transactions, reopening and files that cannot be used.
 */
#include "platform/storage/SqliteDatabase.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

using platform::SqliteDatabase;
using platform::SqliteError;

// The invite-counter table as the game creates it.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(dir.path() / "BasicInfo.db");
        db.execute("CREATE TABLE IF NOT EXISTS userinfo (dataId INTEGER PRIMARY KEY, resetTimestamp NUMERIC, "
                   "currentCount INTEGER)");
    }
    // Declared before db so that it is destroyed after it: the connection goes before the
    // directory that holds its file.
    testsupport::TempDir dir;
    SqliteDatabase db;
};

TEST_F(SqliteDatabaseTest, TypedReadsOfBoundValues) {
    db.execute("INSERT INTO userinfo (dataId, resetTimestamp, currentCount) VALUES (?, ?, ?)",
               {0, 400000000.5, 7});
    db.execute("INSERT INTO userinfo VALUES (?, ?, ?)", {1, 86400, nullptr});
    auto r0 = db.queryRow("SELECT * FROM userinfo WHERE dataId = ?", {0});
    ASSERT_TRUE(r0);
    EXPECT_EQ(r0->getInt("dataId"), 0);
    EXPECT_DOUBLE_EQ(r0->getDouble("resetTimestamp"), 400000000.5);
    EXPECT_EQ(r0->getInt("currentCount"), 7);
    // The named placeholder :id is filled by position, from the first value in the list.
    auto r1 = db.queryRow("SELECT resetTimestamp, currentCount FROM userinfo WHERE dataId = :id", {1});
    ASSERT_TRUE(r1);
    // A whole number in a NUMERIC column reads back as an integer and as a real.
    EXPECT_EQ(r1->getInt64(0), 86400);
    EXPECT_DOUBLE_EQ(r1->getDouble(0), 86400.0);
    EXPECT_TRUE(r1->isNull("currentCount"));
    // Typed reads do not convert silently: NULL is not turned into 0, nor a number into text. An
    // unknown column name, or index 5 in a row of two columns, throws as well.
    EXPECT_THROW((void)r1->getInt("currentCount"), SqliteError);
    EXPECT_THROW((void)r1->getText(0), SqliteError);
    EXPECT_THROW((void)r1->value("nope"), SqliteError);
    EXPECT_THROW((void)r1->value(5), SqliteError);
    // A query that matches nothing gives an empty result, not an error.
    EXPECT_FALSE(db.queryRow("SELECT * FROM userinfo WHERE dataId = ?", {99}));

    const std::size_t slot = 0;
    EXPECT_TRUE(db.queryRow("SELECT * FROM userinfo WHERE dataId = ?", {slot}));
    // The value is 2^64 - 1, while SQLite integers end at 2^63 - 1. Binding has to throw, since
    // storing the same bits would read back as -1.
    EXPECT_THROW((void)db.execute("SELECT ?", {~std::uint64_t{0}}), SqliteError);

    auto upd = db.execute("UPDATE userinfo SET currentCount = ? WHERE dataId = ?", {3, 42});
    EXPECT_EQ(upd.changes, 0); // no row: not an error
}

TEST_F(SqliteDatabaseTest, TextAndBlobsStayData) {
    db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT, b BLOB)");
    // Each of these would change the statement if it were spliced into the SQL text.
    const std::string hostile[] = {
        "O'Brien",
        "'; DROP TABLE userinfo; --",
        "\" OR 1=1 --",
        "x'); DELETE FROM t; --",
        "?",
        ":id",
        std::string("nul\0inside", 10),
        "caf\xC3\xA9 \xF0\x9F\x98\x80",
    };
    // Each string is bound both as text and as a blob, then read back by its row id. The one with
    // a NUL is 10 bytes long and would come back as "nul" if its length were lost on the way.
    for (const auto& s : hostile) {
        auto r =
            db.execute("INSERT INTO t (s, b) VALUES (?, ?)", {s, SqliteDatabase::Blob(s.begin(), s.end())});
        auto row = db.queryRow("SELECT s, b FROM t WHERE id = ?", {r.lastInsertRowId});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getText("s"), s);
        EXPECT_EQ(row->getBlob("b"), SqliteDatabase::Blob(s.begin(), s.end()));
        // Searching by the same bound value finds exactly one row, because the strings all differ.
        auto matched = db.execute("SELECT id FROM t WHERE s = ?", {s});
        EXPECT_EQ(matched.rows.size(), 1u) << s;
    }
    // The table named in the DROP text still exists, and the row count below shows that the DELETE
    // text removed nothing.
    EXPECT_TRUE(db.queryRow("SELECT name FROM sqlite_master WHERE name = ?", {"userinfo"}));
    EXPECT_EQ(db.execute("SELECT * FROM t").rows.size(), std::size(hostile));
}

TEST_F(SqliteDatabaseTest, RefusesWhatWouldBypassBinding) {
    struct Case {
        const char* sql;
        std::vector<SqliteDatabase::Value> params;
    };
    const Case cases[] = {
        {"SELECT 1; DROP TABLE userinfo", {}},            // a second statement
        {"SELECT ?", {}},                                 // a placeholder left unbound
        {"SELECT ?", {std::int64_t{1}, std::int64_t{2}}}, // a value with no placeholder
        {"SELEKT 1", {}},                                 // syntax
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW((void)db.execute(c.sql, c.params), SqliteError) << c.sql;
    }
    // The DROP in the first case did not run: a second statement is refused, not skipped after the
    // first has been executed.
    EXPECT_TRUE(db.queryRow("SELECT name FROM sqlite_master WHERE name = 'userinfo'"));
    // A closing semicolon followed by blanks does not count as a second statement.
    EXPECT_NO_THROW((void)db.execute("SELECT 1;  "));
}

TEST_F(SqliteDatabaseTest, ConstraintErrorsCarryMessageCodeAndStatement) {
    db.execute("INSERT INTO userinfo VALUES (?, 0, 0)", {0});
    try {
        db.execute("INSERT INTO userinfo VALUES (?, 0, 0)", {0});
        FAIL();
    } catch (const SqliteError& e) {
        // The extended result code, which names the kind of constraint: 19 for SQLITE_CONSTRAINT
        // plus 6 * 256 gives 1555. The plain code would be 19 for any constraint.
        EXPECT_EQ(e.code(), 1555); // SQLITE_CONSTRAINT_PRIMARYKEY
        EXPECT_NE(std::string(e.what()).find("UNIQUE constraint failed: userinfo.dataId"), std::string::npos);
        EXPECT_NE(e.details().find("INSERT INTO userinfo"), std::string::npos);
    }
    // The refused insert left the first row alone.
    EXPECT_EQ(db.execute("SELECT * FROM userinfo").rows.size(), 1u);
}

TEST_F(SqliteDatabaseTest, TransactionsCommitAndRollBack) {
    {
        SqliteDatabase::Transaction tx(db);
        db.execute("INSERT INTO userinfo VALUES (1, 0, 1)");
        db.execute("INSERT INTO userinfo VALUES (2, 0, 2)");
        tx.commit();
    }
    {
        SqliteDatabase::Transaction tx(db);
        db.execute("INSERT INTO userinfo VALUES (3, 0, 3)");
        tx.rollback();
    }
    // The UPDATE succeeds and sets both counts to 100 before the INSERT throws. Unwinding then
    // destroys tx without a commit, which has to undo the UPDATE too, so the counts read 1 and 2
    // below.
    try {
        SqliteDatabase::Transaction tx(db);
        db.execute("UPDATE userinfo SET currentCount = 100");
        db.execute("INSERT INTO userinfo VALUES (1, 0, 0)"); // primary key: throws
        tx.commit();
    } catch (const SqliteError&) {
    }
    EXPECT_FALSE(db.inTransaction());
    auto rows = db.execute("SELECT dataId, currentCount FROM userinfo ORDER BY dataId").rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getInt(1), 1);
    EXPECT_EQ(rows[1].getInt(1), 2);
}

TEST_F(SqliteDatabaseTest, RowsSurviveReopening) {
    db.execute("INSERT INTO userinfo VALUES (0, 400000000, 12)");
    db.close();
    EXPECT_FALSE(db.isOpen());
    // Using a closed connection throws; it does not reopen the file by itself.
    EXPECT_THROW((void)db.execute("SELECT 1"), SqliteError);
    SqliteDatabase again;
    again.open(dir.path() / "BasicInfo.db");
    auto row = again.queryRow("SELECT currentCount FROM userinfo WHERE dataId = 0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getInt(0), 12);
}

TEST(SqliteDatabaseOpen, ErrorsLeaveTheConnectionClosed) {
    testsupport::TempDir dir;
    SqliteDatabase db;
    // SQLite creates a missing database file but not a missing folder.
    EXPECT_THROW(db.open(dir.path() / "missing-folder" / "x.db"), SqliteError);
    EXPECT_FALSE(db.isOpen());
    // A file that is not a database opens, but its first statement fails clearly.
    {
        std::FILE* f = std::fopen((dir.path() / "junk.db").c_str(), "wb");
        std::fputs("this is not an SQLite file, just some text long enough to have a header", f);
        std::fclose(f);
    }
    // SQLite does not read the file's header until a statement needs it, so the bad content goes
    // unnoticed here and the error comes from execute.
    db.open(dir.path() / "junk.db");
    EXPECT_THROW((void)db.execute("SELECT * FROM sqlite_master"), SqliteError);
}

} // namespace
