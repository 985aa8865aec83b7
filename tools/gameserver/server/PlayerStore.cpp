/*
 * Keeps players, their game state, their sessions and kept replies in one SQLite file. The
 * constructor opens the file, turns on foreign keys and runs migrate, so the other methods can
 * rely on the newest tables. They build a short-lived Stmt, bind values by position, step it and
 * copy any rows into plain structs, leaving no statement open between calls. Writes that must hold
 * together go through transaction; the others are single statements, each atomic on its own. A
 * failed prepare, step or script throws StoreError, while a missing row gives an empty optional, a
 * default or an empty list.
 */
#include "PlayerStore.h"

#include <random>

#include <sqlite3.h>

namespace gameserver {

namespace {

// A prepared statement with positional binding; finalised on scope exit.
class Stmt {
public:
    // A failed prepare leaves st_ null, so throwing from here leaks nothing even though the
    // destructor will not run for a half-built object.
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("prepare failed: ") + sqlite3_errmsg(db));
    }
    // Finalising also ends a read that was not stepped to its end, as in the look-ups that take
    // just one row.
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    Stmt& bind(int i, std::int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    // Needed for plain int arguments: int converts equally well to int64 and to double, so without
    // this overload such a call would be ambiguous.
    Stmt& bind(int i, int v) { return bind(i, static_cast<std::int64_t>(v)); }
    Stmt& bind(int i, double v) {
        sqlite3_bind_double(st_, i, v);
        return *this;
    }
    Stmt& bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may
        // be bound and die before the statement runs. The length is passed explicitly, so the text
        // is not measured by a terminating zero.
        sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& bindNull(int i) {
        sqlite3_bind_null(st_, i);
        return *this;
    }
    // True while a row is available.
    bool step() {
        // Constraint failures, such as a second player with the same device id, surface here and
        // not in the constructor, because SQLite checks them while the statement runs.
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw StoreError(std::string("step failed: ") + sqlite3_errmsg(db_));
    }
    // For writes without a result: one step carries out the entire statement, and errors still
    // throw.
    void run() { step(); }
    std::int64_t i64(int c) const { return sqlite3_column_int64(st_, c); }
    double f64(int c) const { return sqlite3_column_double(st_, c); }
    // i64 reads NULL as 0 and text reads it as an empty string, so this is the only way to tell a
    // missing value from those.
    bool isNull(int c) const { return sqlite3_column_type(st_, c) == SQLITE_NULL; }
    std::string text(int c) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. The copy is necessary: SQLite's pointer is good only until the next
        // step, conversion or finalise.
        const unsigned char* t = sqlite3_column_text(st_, c);
        return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st_, c))
                 : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// Joins two 32-bit draws, one in the upper half and one in the lower, since random_device yields
// an unsigned int at a time.
std::uint64_t randomU64() {
    static std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

// Makes 32 hex digits from two 64-bit draws, 16 digits each. Digits are taken from the lowest four
// bits upwards, so a draw ending in 0xa5 starts with "5a".
std::string randomToken() {
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 2; ++i) {
        std::uint64_t r = randomU64();
        for (int k = 0; k < 16; ++k)
            s += hex[(r >> (k * 4)) & 15];
    }
    return s;
}

// The tables as of version 1. Leave this text as it is when the layout changes: a new file runs it
// and then every later step in migrate, so a column added here as well as there, such as
// app_locale, would make ALTER TABLE fail on a duplicate. AUTOINCREMENT keeps the ids of deleted
// rows from being handed out again.
const char* SCHEMA_V1 = R"sql(
CREATE TABLE players(
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  play_id TEXT NOT NULL,
  create_timestamp INTEGER NOT NULL,
  last_login_date INTEGER NOT NULL,
  tutorial_new_user INTEGER NOT NULL,
  tutorial_interactive INTEGER NOT NULL DEFAULT 0,
  music_on INTEGER NOT NULL DEFAULT 1,
  sound_on INTEGER NOT NULL DEFAULT 1,
  quality_high INTEGER NOT NULL DEFAULT 1);
CREATE TABLE stats(
  user_id INTEGER PRIMARY KEY REFERENCES players(user_id),
  ingame_cash REAL NOT NULL, real_cash REAL NOT NULL, level REAL NOT NULL, xp REAL NOT NULL,
  energy REAL NOT NULL, last_energy_regen_timestamp REAL NOT NULL);
CREATE TABLE cities(
  city_id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  city_name TEXT NOT NULL, city_type REAL NOT NULL, city_layout_type_key TEXT NOT NULL);
CREATE TABLE inventory(
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  item_type TEXT NOT NULL, item_type_key TEXT NOT NULL,
  amount REAL NOT NULL, unviewed_amount REAL NOT NULL, origin TEXT NOT NULL,
  PRIMARY KEY(user_id, item_type, item_type_key));
CREATE TABLE unlocks(
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  item_type_enum_id INTEGER NOT NULL, item_type_key TEXT NOT NULL,
  PRIMARY KEY(user_id, item_type_enum_id, item_type_key));
CREATE TABLE scenes(
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  scene_name TEXT NOT NULL, count INTEGER NOT NULL, highest_score REAL NOT NULL,
  total_score REAL NOT NULL, progress_state INTEGER NOT NULL, started_at INTEGER NOT NULL,
  PRIMARY KEY(user_id, scene_name));
CREATE TABLE quests(
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  quest_type_key TEXT NOT NULL, macro_quest_type_key TEXT NOT NULL,
  count INTEGER NOT NULL, status INTEGER NOT NULL,
  PRIMARY KEY(user_id, quest_type_key));
CREATE TABLE structures(
  structure_id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  city_id INTEGER NOT NULL, structure_type_key TEXT NOT NULL, status INTEGER NOT NULL,
  create_date INTEGER NOT NULL, last_action_timestamp INTEGER NOT NULL,
  build_completion_timestamp INTEGER NOT NULL);
CREATE TABLE crafting_slots(
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  city_id INTEGER NOT NULL, slot_id INTEGER NOT NULL,
  crafting_recipe_type_key TEXT NOT NULL, crafting_type_enum_key TEXT NOT NULL,
  crafting_state INTEGER NOT NULL, crafting_start_time INTEGER NOT NULL,
  PRIMARY KEY(user_id, city_id, slot_id));
CREATE TABLE sessions(
  token TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES players(user_id),
  client_ssts INTEGER NOT NULL,
  last_sequence INTEGER,
  security INTEGER NOT NULL,
  game_version TEXT NOT NULL,
  created INTEGER NOT NULL);
CREATE INDEX sessions_by_user ON sessions(user_id, created);
)sql";

} // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) {
    std::error_code ec;
    // A bare file name has no parent to create. An error from create_directories is left in `ec`
    // on purpose of the next step: if the directory is really missing, opening the file fails and
    // reports it.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and that handle holds the
        // message and must be closed. It is null only when no memory was left for it. The message
        // is copied before the close that frees it.
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open " + file.string() + ": " + msg);
    }
    // If another connection holds a lock, statements wait up to 2000 milliseconds for it before
    // they fail as busy.
    sqlite3_busy_timeout(db_, 2000);
    try {
        // SQLite leaves foreign keys unenforced by default, and the setting belongs to the
        // connection, not the file, so it is made at every opening. It has no effect inside a
        // transaction and therefore comes before migrate.
        exec("PRAGMA foreign_keys = ON");
        migrate();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the handle must be closed
        // here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Closing needs every statement finalised. That holds because each Stmt is local to one method.
PlayerStore::~PlayerStore() {
    sqlite3_close(db_);
}

// Runs fixed SQL that has no values to bind and whose rows do not matter; it may hold several
// statements, as SCHEMA_V1 does.
void PlayerStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is allocated by SQLite: it is copied first and then released with
        // sqlite3_free, before the throw.
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw StoreError("sql failed: " + msg);
    }
}

// Brings the file up to date one version at a time. A new file reports 0 and runs all three steps;
// a file at version 1 starts with the second. Each step sets user_version in the transaction that
// changes the tables, so an interrupted upgrade leaves either the old state or the new one and can
// be repeated at the next opening.
void PlayerStore::migrate() {
    Stmt v(db_, "PRAGMA user_version");
    v.step();
    std::int64_t version = v.i64(0);
    // A file written with a newer schema is refused before anything in it is changed.
    if (version > SCHEMA_VERSION)
        throw StoreError("player database has schema " + std::to_string(version) +
                         ", this server knows up to " + std::to_string(SCHEMA_VERSION));
    if (version == 0) {
        transaction([&] {
            exec(SCHEMA_V1);
            exec("PRAGMA user_version = 1");
        });
        version = 1;
    }
    if (version == 1) {
        // The locale the player chose; empty until one is chosen, so the device's locale holds.
        transaction([&] {
            // Rows that already exist need a value too, which is why SQLite accepts a NOT NULL
            // column here only with a default.
            exec("ALTER TABLE players ADD COLUMN app_locale TEXT NOT NULL DEFAULT ''");
            exec("PRAGMA user_version = 2");
        });
        version = 2;
    }
    if (version == 2) {
        // The player's achievements, counted by the category reports.
        transaction([&] {
            // The macro key is part of the primary key, so one achievement key under two macro
            // keys is counted in two separate rows.
            exec("CREATE TABLE IF NOT EXISTS achievements(user_id INTEGER NOT NULL REFERENCES "
                 "players(user_id), "
                 "achievement_type_key TEXT NOT NULL, macro_achievement_type_key TEXT NOT NULL, "
                 "count INTEGER NOT NULL, status INTEGER NOT NULL, "
                 "PRIMARY KEY(user_id, achievement_type_key, macro_achievement_type_key))");
            exec("PRAGMA user_version = 3");
        });
    }
    // The theatre tiles' use: a table of its own beside the versioned ones, made when missing.
    exec("CREATE TABLE IF NOT EXISTS theater_tiles(user_id INTEGER NOT NULL, scene_key TEXT NOT NULL, "
         "tile TEXT NOT NULL, PRIMARY KEY(user_id, scene_key, tile))");
    // Tables an older file lacks, made when missing in the same way.
    exec("CREATE TABLE IF NOT EXISTS session_devices(token TEXT PRIMARY KEY, device_id TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS device_sequences(device_id TEXT PRIMARY KEY, highest INTEGER NOT NULL)");
    // With both columns in the key, a batch noted twice for a device stays one row.
    exec("CREATE TABLE IF NOT EXISTS device_batches(device_id TEXT NOT NULL, fingerprint TEXT NOT NULL, "
         "PRIMARY KEY(device_id, fingerprint))");
    exec("CREATE TABLE IF NOT EXISTS scene_plays(user_id INTEGER PRIMARY KEY, play TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS ledgers(name TEXT PRIMARY KEY, state TEXT NOT NULL)");
    // The key spans player, command and request id, so replies to different requests stand side by
    // side, while kept_replies below has room for one per token.
    exec("CREATE TABLE IF NOT EXISTS kept_calls(user_id INTEGER NOT NULL, command TEXT NOT NULL, "
         "request_id TEXT NOT NULL, reply BLOB NOT NULL, PRIMARY KEY(user_id, command, request_id))");
    exec("CREATE TABLE IF NOT EXISTS kept_replies(token TEXT PRIMARY KEY, sequence INTEGER NOT NULL, "
         "fingerprint TEXT NOT NULL, reply BLOB NOT NULL)");
}

// Runs `fn` so that either all its writes are kept or none. IMMEDIATE takes the write lock at the
// start, so waiting for another writer happens before any work is done. Calls must not be nested:
// SQLite refuses a BEGIN inside an open transaction, so what `fn` calls may not use this method
// itself.
void PlayerStore::transaction(const std::function<void()>& fn) {
    exec("BEGIN IMMEDIATE");
    try {
        fn();
        exec("COMMIT");
    } catch (...) {
        // Goes straight to sqlite3_exec and ignores the result, because a throw from exec here
        // would replace the error that caused the rollback.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

namespace {
// Reads by position, so the indexes must follow the order of PLAYER_COLUMNS. A new column is best
// added at the end of both.
Player readPlayer(const Stmt& s) {
    Player p;
    p.user_id = s.i64(0);
    p.device_id = s.text(1);
    p.play_id = s.text(2);
    p.create_timestamp = s.i64(3);
    p.last_login_date = s.i64(4);
    p.tutorial_new_user = s.i64(5);
    p.tutorial_interactive = s.i64(6);
    p.music_on = static_cast<int>(s.i64(7));
    p.sound_on = static_cast<int>(s.i64(8));
    p.quality_high = static_cast<int>(s.i64(9));
    p.app_locale = s.text(10);
    return p;
}
// The trailing space lets each look-up append its own WHERE clause.
constexpr const char* PLAYER_COLUMNS =
    "SELECT user_id, device_id, play_id, create_timestamp, last_login_date, tutorial_new_user, "
    "tutorial_interactive, music_on, sound_on, quality_high, app_locale FROM players ";
} // namespace

std::optional<Player> PlayerStore::findByDevice(const std::string& deviceId) {
    // The joined text is a temporary that lives until the constructor returns, which is long
    // enough because SQLite compiles it there.
    Stmt s(db_, (std::string(PLAYER_COLUMNS) + "WHERE device_id = ?").c_str());
    s.bind(1, deviceId);
    if (!s.step())
        return std::nullopt;
    return readPlayer(s);
}

std::optional<Player> PlayerStore::player(std::int64_t userId) {
    Stmt s(db_, (std::string(PLAYER_COLUMNS) + "WHERE user_id = ?").c_str());
    s.bind(1, userId);
    if (!s.step())
        return std::nullopt;
    return readPlayer(s);
}

// Creates the player and everything the seed holds in one transaction, so no half-made player is
// ever left behind. The players row must come first, since the other rows refer to it by foreign
// key. A device id that is already taken breaks the UNIQUE rule, which throws and undoes
// everything.
Player PlayerStore::createPlayer(const std::string& deviceId, const NewPlayerSeed& seed, std::int64_t now) {
    std::int64_t uid = 0;
    transaction([&] {
        {
            Stmt s(db_, "INSERT INTO players(device_id, play_id, create_timestamp, last_login_date, "
                        "tutorial_new_user, tutorial_interactive) VALUES(?, '', ?, ?, ?, ?)");
            s.bind(1, deviceId)
                .bind(2, now)
                .bind(3, now)
                .bind(4, seed.tutorial_new_user)
                .bind(5, seed.tutorial_interactive)
                .run();
            // Read right after the insert, as the inserts that follow would overwrite it.
            uid = sqlite3_last_insert_rowid(db_);
        }
        {
            // Play ids are public: derived from the row id, never from the device id.
            Stmt s(db_, "UPDATE players SET play_id = ? WHERE user_id = ?");
            // The id is not known until the row exists, so the row is first inserted with an empty
            // play id. Row 7 becomes "P100007".
            s.bind(1, "P" + std::to_string(100000 + uid)).bind(2, uid).run();
        }
        // setStats and setInventoryItem open no transaction of their own, so they take part in
        // this one.
        setStats(uid, seed.stats);
        std::int64_t cityId = 0;
        {
            Stmt s(db_, "INSERT INTO cities(user_id, city_name, city_type, city_layout_type_key) "
                        "VALUES(?, ?, 1, 'default')");
            s.bind(1, uid).bind(2, seed.city_name).run();
            cityId = sqlite3_last_insert_rowid(db_);
        }
        // Structures have generated ids, so a key listed twice gives two structures, both placed
        // in the one city made above.
        for (const auto& key : seed.structures) {
            Stmt s(db_, "INSERT INTO structures(user_id, city_id, structure_type_key, status, create_date, "
                        "last_action_timestamp, build_completion_timestamp) VALUES(?, ?, ?, 0, ?, ?, 0)");
            s.bind(1, uid).bind(2, cityId).bind(3, key).bind(4, now).bind(5, now).run();
        }
        // An item listed twice does not add up: the later entry overwrites the earlier one.
        for (const auto& item : seed.inventory)
            setInventoryItem(uid, item);
        // For unlocks, and likewise scenes and quests below, a repeated key is ignored and the
        // first entry stays. The insertion order matters, because the lists are later read back by
        // rowid.
        for (const auto& u : seed.unlocks) {
            Stmt s(
                db_,
                "INSERT OR IGNORE INTO unlocks(user_id, item_type_enum_id, item_type_key) VALUES(?, ?, ?)");
            s.bind(1, uid).bind(2, u.item_type_enum_id).bind(3, u.item_type_key).run();
        }
        for (const auto& name : seed.scenes) {
            Stmt s(db_,
                   "INSERT OR IGNORE INTO scenes(user_id, scene_name, count, highest_score, total_score, "
                   "progress_state, started_at) VALUES(?, ?, 0, 0, 0, 0, 0)");
            s.bind(1, uid).bind(2, name).run();
        }
        for (const auto& q : seed.quests) {
            Stmt s(
                db_,
                "INSERT OR IGNORE INTO quests(user_id, quest_type_key, macro_quest_type_key, count, status) "
                "VALUES(?, ?, ?, ?, ?)");
            s.bind(1, uid).bind(2, q.quest_type_key).bind(3, q.macro_quest_type_key).bind(4, q.count);
            s.bind(5, q.status).run();
        }
        // Slots are numbered from 1, all empty and in the first city; a count of 0 makes none.
        for (int slot = 1; slot <= seed.crafting_slots; ++slot) {
            Stmt s(
                db_,
                "INSERT INTO crafting_slots(user_id, city_id, slot_id, crafting_recipe_type_key, "
                "crafting_type_enum_key, crafting_state, crafting_start_time) VALUES(?, ?, ?, '', '', 0, 0)");
            s.bind(1, uid).bind(2, cityId).bind(3, slot).run();
        }
    });
    // Read back after the commit, so the result includes the column defaults, such as the sound
    // switches and the locale, that the insert did not name.
    return *player(uid);
}

// An unknown user id matches no row and changes nothing, without an error. The other plain updates
// in this class behave the same way.
void PlayerStore::touchLogin(std::int64_t userId, std::int64_t now) {
    Stmt s(db_, "UPDATE players SET last_login_date = ? WHERE user_id = ?");
    s.bind(1, now).bind(2, userId).run();
}

void PlayerStore::setProfileSwitch(std::int64_t userId, const std::string& column, int on) {
    // Column names cannot be bound as parameters, so the name only picks one of three fixed
    // statements and never becomes part of the SQL.
    const char* sql = column == "sound_on"       ? "UPDATE players SET sound_on = ? WHERE user_id = ?"
                      : column == "music_on"     ? "UPDATE players SET music_on = ? WHERE user_id = ?"
                      : column == "quality_high" ? "UPDATE players SET quality_high = ? WHERE user_id = ?"
                                                 : nullptr;
    if (sql == nullptr)
        throw StoreError("not a profile switch: " + column);
    Stmt s(db_, sql);
    // Any non-zero value is stored as 1, so the column holds just 0 or 1.
    s.bind(1, on != 0 ? 1 : 0).bind(2, userId).run();
}

void PlayerStore::setTutorialFields(std::int64_t userId, std::int64_t newUser, std::int64_t interactive) {
    Stmt s(db_, "UPDATE players SET tutorial_new_user = ?, tutorial_interactive = ? WHERE user_id = ?");
    s.bind(1, newUser).bind(2, interactive).bind(3, userId).run();
}

void PlayerStore::setAppLocale(std::int64_t userId, const std::string& locale) {
    Stmt s(db_, "UPDATE players SET app_locale = ? WHERE user_id = ?");
    s.bind(1, locale).bind(2, userId).run();
}

// Stores the id as given. The table has no unique rule on play_id, so a caller that needs a free
// name has to ask findByPlayId first.
void PlayerStore::setPlayId(std::int64_t userId, const std::string& playId) {
    Stmt s(db_, "UPDATE players SET play_id = ? WHERE user_id = ?");
    s.bind(1, playId).bind(2, userId).run();
}

std::optional<Player> PlayerStore::findByPlayId(const std::string& playId) {
    // Play ids are compared without case: "Ada" and "ada" would read as one name.
    Stmt s(db_, (std::string(PLAYER_COLUMNS) + "WHERE lower(play_id) = lower(?)").c_str());
    s.bind(1, playId);
    if (!s.step())
        return std::nullopt;
    return readPlayer(s);
}

// A player without a stats row gets a default Stats, not an error, so the result alone does not
// show whether the player exists.
Stats PlayerStore::stats(std::int64_t userId) {
    Stmt s(db_, "SELECT ingame_cash, real_cash, level, xp, energy, last_energy_regen_timestamp FROM stats "
                "WHERE user_id = ?");
    s.bind(1, userId);
    Stats st;
    if (s.step()) {
        st.ingame_cash = s.f64(0);
        st.real_cash = s.f64(1);
        st.level = s.f64(2);
        st.xp = s.f64(3);
        st.energy = s.f64(4);
        st.last_energy_regen_timestamp = s.f64(5);
    }
    return st;
}

// Writes every field, inserting the row or overwriting it. Callers therefore read the stats,
// change them and store the full set; a field left at its default would replace the stored value.
void PlayerStore::setStats(std::int64_t userId, const Stats& st) {
    Stmt s(
        db_,
        "INSERT INTO stats(user_id, ingame_cash, real_cash, level, xp, energy, last_energy_regen_timestamp) "
        "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET ingame_cash = excluded.ingame_cash, "
        "real_cash = excluded.real_cash, level = excluded.level, xp = excluded.xp, energy = excluded.energy, "
        "last_energy_regen_timestamp = excluded.last_energy_regen_timestamp");
    s.bind(1, userId).bind(2, st.ingame_cash).bind(3, st.real_cash).bind(4, st.level).bind(5, st.xp);
    s.bind(6, st.energy).bind(7, st.last_energy_regen_timestamp).run();
}

std::vector<City> PlayerStore::cities(std::int64_t userId) {
    // The columns are listed in the order of the struct's fields, since each row is turned into a
    // City by position. The other list readers work the same way.
    Stmt s(db_, "SELECT city_id, city_name, city_type, city_layout_type_key FROM cities WHERE user_id = ? "
                "ORDER BY city_id");
    s.bind(1, userId);
    std::vector<City> out;
    while (s.step())
        out.push_back({s.i64(0), s.text(1), s.f64(2), s.text(3)});
    return out;
}

std::vector<InventoryItem> PlayerStore::inventory(std::int64_t userId) {
    Stmt s(
        db_,
        "SELECT item_type, item_type_key, amount, unviewed_amount, origin FROM inventory WHERE user_id = ? "
        "ORDER BY item_type, item_type_key");
    s.bind(1, userId);
    std::vector<InventoryItem> out;
    while (s.step())
        out.push_back({s.text(0), s.text(1), s.f64(2), s.f64(3), s.text(4)});
    return out;
}

std::optional<InventoryItem> PlayerStore::inventoryItem(std::int64_t userId, const std::string& type,
                                                        const std::string& key) {
    // Selects the same columns in the same order as the inventory list. The three conditions cover
    // the full primary key, so at most one row matches.
    Stmt s(
        db_,
        "SELECT item_type, item_type_key, amount, unviewed_amount, origin FROM inventory WHERE user_id = ? "
        "AND item_type = ? AND item_type_key = ?");
    s.bind(1, userId).bind(2, type).bind(3, key);
    if (!s.step())
        return std::nullopt;
    return InventoryItem{s.text(0), s.text(1), s.f64(2), s.f64(3), s.text(4)};
}

// Stores absolute amounts, not differences: to add 2 to a stock of 5, the caller passes 7. Origin
// is overwritten as well.
void PlayerStore::setInventoryItem(std::int64_t userId, const InventoryItem& item) {
    Stmt s(db_,
           "INSERT INTO inventory(user_id, item_type, item_type_key, amount, unviewed_amount, origin) "
           "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, item_type, item_type_key) DO UPDATE SET "
           "amount = excluded.amount, unviewed_amount = excluded.unviewed_amount, origin = excluded.origin");
    s.bind(1, userId).bind(2, item.item_type).bind(3, item.item_type_key).bind(4, item.amount);
    s.bind(5, item.unviewed_amount).bind(6, item.origin).run();
}

std::vector<Unlock> PlayerStore::unlocks(std::int64_t userId) {
    // Ordering by rowid gives the unlocks in the order they were added.
    Stmt s(db_, "SELECT item_type_enum_id, item_type_key FROM unlocks WHERE user_id = ? ORDER BY rowid");
    s.bind(1, userId);
    std::vector<Unlock> out;
    while (s.step())
        out.push_back({s.i64(0), s.text(1)});
    return out;
}

std::vector<SceneState> PlayerStore::scenes(std::int64_t userId) {
    Stmt s(db_,
           "SELECT scene_name, count, highest_score, total_score, progress_state, started_at FROM scenes "
           "WHERE user_id = ? ORDER BY rowid");
    s.bind(1, userId);
    std::vector<SceneState> out;
    while (s.step())
        out.push_back({s.text(0), s.i64(1), s.f64(2), s.f64(3), s.i64(4), s.i64(5)});
    return out;
}

// On a conflict the row is updated in place and keeps its rowid, so a played scene stays where it
// was in the list. INSERT OR REPLACE would delete and re-insert it, moving it to the end.
void PlayerStore::setScene(std::int64_t userId, const SceneState& st) {
    Stmt s(
        db_,
        "INSERT INTO scenes(user_id, scene_name, count, highest_score, total_score, progress_state, "
        "started_at) "
        "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, scene_name) DO UPDATE SET count = excluded.count, "
        "highest_score = excluded.highest_score, total_score = excluded.total_score, "
        "progress_state = excluded.progress_state, started_at = excluded.started_at");
    s.bind(1, userId)
        .bind(2, st.scene_name)
        .bind(3, st.count)
        .bind(4, st.highest_score)
        .bind(5, st.total_score);
    s.bind(6, st.progress_state).bind(7, st.started_at).run();
}

std::vector<QuestState> PlayerStore::quests(std::int64_t userId) {
    Stmt s(db_, "SELECT quest_type_key, macro_quest_type_key, count, status FROM quests WHERE user_id = ? "
                "ORDER BY rowid");
    s.bind(1, userId);
    std::vector<QuestState> out;
    while (s.step())
        out.push_back({s.text(0), s.text(1), s.i64(2), s.i64(3)});
    return out;
}

// One row per player and quest key. The macro key is ordinary data here, so a new one replaces the
// old; as with scenes, the update keeps the quest's place in the list.
void PlayerStore::setQuest(std::int64_t userId, const QuestState& q) {
    Stmt s(db_, "INSERT INTO quests(user_id, quest_type_key, macro_quest_type_key, count, status) VALUES(?, "
                "?, ?, ?, ?) "
                "ON CONFLICT(user_id, quest_type_key) DO UPDATE SET macro_quest_type_key = "
                "excluded.macro_quest_type_key, "
                "count = excluded.count, status = excluded.status");
    s.bind(1, userId).bind(2, q.quest_type_key).bind(3, q.macro_quest_type_key).bind(4, q.count);
    s.bind(5, q.status).run();
}

std::vector<AchievementState> PlayerStore::achievements(std::int64_t userId) {
    Stmt s(db_, "SELECT achievement_type_key, macro_achievement_type_key, count, status FROM achievements "
                "WHERE user_id = ? ORDER BY rowid");
    s.bind(1, userId);
    std::vector<AchievementState> out;
    while (s.step())
        out.push_back({s.text(0), s.text(1), s.i64(2), s.i64(3)});
    return out;
}

// Here the macro key helps to identify the row, so only count and status are updated, and another
// macro key makes a new row.
void PlayerStore::setAchievement(std::int64_t userId, const AchievementState& a) {
    Stmt s(db_, "INSERT INTO achievements(user_id, achievement_type_key, macro_achievement_type_key, count, "
                "status) VALUES(?, ?, ?, ?, ?) ON CONFLICT(user_id, achievement_type_key, "
                "macro_achievement_type_key) DO UPDATE SET count = excluded.count, status = excluded.status");
    s.bind(1, userId).bind(2, a.achievement_type_key).bind(3, a.macro_achievement_type_key).bind(4, a.count);
    s.bind(5, a.status).run();
}

std::vector<Structure> PlayerStore::structures(std::int64_t userId) {
    Stmt s(db_,
           "SELECT structure_id, city_id, structure_type_key, status, create_date, last_action_timestamp, "
           "build_completion_timestamp FROM structures WHERE user_id = ? ORDER BY structure_id");
    s.bind(1, userId);
    std::vector<Structure> out;
    while (s.step())
        out.push_back({s.i64(0), s.i64(1), s.text(2), s.i64(3), s.i64(4), s.i64(5), s.i64(6)});
    return out;
}

Structure PlayerStore::addStructure(std::int64_t userId, std::int64_t cityId, const std::string& typeKey,
                                    std::int64_t now) {
    Stmt s(db_, "INSERT INTO structures(user_id, city_id, structure_type_key, status, create_date, "
                "last_action_timestamp, build_completion_timestamp) VALUES(?, ?, ?, 0, ?, ?, 0)");
    s.bind(1, userId).bind(2, cityId).bind(3, typeKey).bind(4, now).bind(5, now).run();
    // The id belongs to the insert just made on this connection. The remaining fields are built
    // from the values that were bound, which saves reading the row back.
    return {sqlite3_last_insert_rowid(db_), cityId, typeKey, 0, now, now, 0};
}

void PlayerStore::setStructureType(std::int64_t userId, std::int64_t structureId, const std::string& typeKey,
                                   std::int64_t now) {
    // The user id is part of the condition, so a structure id that belongs to another player
    // changes nothing. The creation date stays as it was.
    Stmt s(db_, "UPDATE structures SET structure_type_key = ?, last_action_timestamp = ? "
                "WHERE user_id = ? AND structure_id = ?");
    s.bind(1, typeKey).bind(2, now).bind(3, userId).bind(4, structureId).run();
}

// Unlocking something twice leaves the first row, and with it its place in the list, untouched.
void PlayerStore::addUnlock(std::int64_t userId, const Unlock& unlock) {
    Stmt s(db_, "INSERT OR IGNORE INTO unlocks(user_id, item_type_enum_id, item_type_key) VALUES(?, ?, ?)");
    s.bind(1, userId).bind(2, unlock.item_type_enum_id).bind(3, unlock.item_type_key).run();
}

std::vector<CraftingSlot> PlayerStore::craftingSlots(std::int64_t userId) {
    Stmt s(db_, "SELECT city_id, slot_id, crafting_recipe_type_key, crafting_type_enum_key, crafting_state, "
                "crafting_start_time FROM crafting_slots WHERE user_id = ? ORDER BY city_id, slot_id");
    s.bind(1, userId);
    std::vector<CraftingSlot> out;
    while (s.step())
        out.push_back({s.i64(0), s.i64(1), s.text(2), s.text(3), s.i64(4), s.i64(5)});
    return out;
}

void PlayerStore::setCraftingSlot(std::int64_t userId, const CraftingSlot& slot) {
    // REPLACE drops the old row and writes a new one. Nothing is lost, since every column is
    // given, and the list is ordered by city and slot rather than by rowid.
    Stmt s(db_, "INSERT OR REPLACE INTO crafting_slots(user_id, city_id, slot_id, crafting_recipe_type_key, "
                "crafting_type_enum_key, crafting_state, crafting_start_time) VALUES(?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, userId).bind(2, slot.city_id).bind(3, slot.slot_id).bind(4, slot.crafting_recipe_type_key);
    s.bind(5, slot.crafting_type_enum_key)
        .bind(6, slot.crafting_state)
        .bind(7, slot.crafting_start_time)
        .run();
}

bool PlayerStore::theaterTileUsed(std::int64_t userId, const std::string& sceneKey, const std::string& tile) {
    Stmt s(db_, "SELECT 1 FROM theater_tiles WHERE user_id = ? AND scene_key = ? AND tile = ?");
    s.bind(1, userId).bind(2, sceneKey).bind(3, tile);
    // The row's existence is the whole answer; the selected 1 is never read.
    return s.step();
}

bool PlayerStore::markTheaterTileUsed(std::int64_t userId, const std::string& sceneKey,
                                      const std::string& tile) {
    Stmt s(db_, "INSERT OR IGNORE INTO theater_tiles(user_id, scene_key, tile) VALUES(?, ?, ?)");
    s.bind(1, userId).bind(2, sceneKey).bind(3, tile).run();
    // The ignored insert of a known tile counts as no change, so this is true for the first use
    // and false for repeats. It must be read before another write on the connection changes the
    // count.
    return sqlite3_changes(db_) > 0;
}

Session PlayerStore::createSession(std::int64_t userId, bool security, const std::string& gameVersion,
                                   std::int64_t now) {
    Session sess;
    sess.token = randomToken();
    sess.user_id = userId;
    // A positive stamp that fits a 32-bit integer and never repeats the player's previous one.
    std::int64_t previous = currentStamp(userId);
    do {
        // The remainder lies between 0 and 899999999, so the stamp runs from 100000000 to
        // 999999999 and always has nine digits. A player without sessions has a previous stamp of
        // 0, which can never be drawn, so the loop then ends after one round.
        sess.client_ssts = 100000000 + static_cast<std::int64_t>(randomU64() % 900000000);
    } while (sess.client_ssts == previous);
    sess.security = security;
    sess.game_version = gameVersion;
    // The last sequence starts as NULL, meaning that no batch has been recorded yet.
    Stmt s(
        db_,
        "INSERT INTO sessions(token, user_id, client_ssts, last_sequence, security, game_version, created) "
        "VALUES(?, ?, ?, NULL, ?, ?, ?)");
    s.bind(1, sess.token).bind(2, userId).bind(3, sess.client_ssts).bind(4, security ? 1 : 0);
    s.bind(5, gameVersion).bind(6, now).run();
    return sess;
}

std::optional<Session> PlayerStore::session(const std::string& token) {
    Stmt s(db_, "SELECT token, user_id, client_ssts, last_sequence, security, game_version FROM sessions "
                "WHERE token = ?");
    s.bind(1, token);
    if (!s.step())
        return std::nullopt;
    Session sess;
    sess.token = s.text(0);
    sess.user_id = s.i64(1);
    sess.client_ssts = s.i64(2);
    // The field is set only when the column holds a value, which keeps "none yet" apart from a
    // recorded sequence of 0.
    if (!s.isNull(3))
        sess.last_sequence = s.i64(3);
    sess.security = s.i64(4) != 0;
    sess.game_version = s.text(5);
    return sess;
}

void PlayerStore::setLastSequence(const std::string& token, std::int64_t sequence) {
    Stmt s(db_, "UPDATE sessions SET last_sequence = ? WHERE token = ?");
    s.bind(1, sequence).bind(2, token).run();
}

std::int64_t PlayerStore::currentStamp(std::int64_t userId) {
    // The newest session is the one inserted last. Rowid is used rather than `created`, which can
    // be the same for two sessions.
    Stmt s(db_, "SELECT client_ssts FROM sessions WHERE user_id = ? ORDER BY rowid DESC LIMIT 1");
    s.bind(1, userId);
    return s.step() ? s.i64(0) : 0;
}

void PlayerStore::setSessionDevice(const std::string& token, const std::string& deviceId) {
    Stmt s(db_, "INSERT OR REPLACE INTO session_devices(token, device_id) VALUES(?, ?)");
    s.bind(1, token).bind(2, deviceId).run();
}

// A token with no device on record gives an empty string, not an error.
std::string PlayerStore::sessionDevice(const std::string& token) {
    Stmt s(db_, "SELECT device_id FROM session_devices WHERE token = ?");
    s.bind(1, token);
    return s.step() ? s.text(0) : std::string();
}

// Kept per device rather than per token, so the number is still there when the device gets a new
// session. An empty result means none was stored yet.
std::optional<std::int64_t> PlayerStore::deviceSequence(const std::string& deviceId) {
    Stmt s(db_, "SELECT highest FROM device_sequences WHERE device_id = ?");
    s.bind(1, deviceId);
    if (!s.step())
        return std::nullopt;
    return s.i64(0);
}

void PlayerStore::setDeviceSequence(const std::string& deviceId, std::int64_t sequence) {
    // The last one, not the largest: a new run of the game counts from 1 again.
    Stmt s(db_, "INSERT OR REPLACE INTO device_sequences(device_id, highest) VALUES(?, ?)");
    s.bind(1, deviceId).bind(2, sequence).run();
}

// Each player has room for one play: storing another replaces it. The text is kept as given and
// not interpreted here.
void PlayerStore::setScenePlay(std::int64_t userId, const std::string& encoded) {
    Stmt s(db_, "INSERT OR REPLACE INTO scene_plays(user_id, play) VALUES(?, ?)");
    s.bind(1, userId).bind(2, encoded).run();
}

std::optional<std::string> PlayerStore::scenePlay(std::int64_t userId) {
    Stmt s(db_, "SELECT play FROM scene_plays WHERE user_id = ?");
    s.bind(1, userId);
    if (!s.step())
        return std::nullopt;
    return s.text(0);
}

// Clearing when nothing is stored does no harm, and scenePlay then returns an empty optional.
void PlayerStore::clearScenePlay(std::int64_t userId) {
    Stmt s(db_, "DELETE FROM scene_plays WHERE user_id = ?");
    s.bind(1, userId).run();
}

// Holds the full state of one named ledger as text; each call replaces what was there, so the
// caller must pass all of it.
void PlayerStore::setLedger(const std::string& name, const std::string& state) {
    Stmt s(db_, "INSERT OR REPLACE INTO ledgers(name, state) VALUES(?, ?)");
    s.bind(1, name).bind(2, state).run();
}

std::optional<std::string> PlayerStore::ledger(const std::string& name) {
    Stmt s(db_, "SELECT state FROM ledgers WHERE name = ?");
    s.bind(1, name);
    if (!s.step())
        return std::nullopt;
    return s.text(0);
}

// Only the latest reply of a session is held, together with the sequence and fingerprint it
// belongs to. All three are replaced in one statement, so they cannot get out of step.
void PlayerStore::keepReply(const std::string& token, const KeptReply& kept) {
    Stmt s(db_,
           "INSERT OR REPLACE INTO kept_replies(token, sequence, fingerprint, reply) VALUES(?, ?, ?, ?)");
    s.bind(1, token).bind(2, kept.sequence).bind(3, kept.fingerprint).bind(4, kept.reply).run();
}

std::optional<PlayerStore::KeptReply> PlayerStore::keptReply(const std::string& token) {
    Stmt s(db_, "SELECT sequence, fingerprint, reply FROM kept_replies WHERE token = ?");
    s.bind(1, token);
    if (!s.step())
        return std::nullopt;
    // The positions follow the SELECT: sequence, fingerprint, reply. The reply is read through
    // text, which copies it by byte count.
    return KeptReply{s.i64(0), s.text(1), s.text(2)};
}

// Noting the same batch again has no effect, so the caller need not ask deviceBatchSeen first.
void PlayerStore::noteDeviceBatch(const std::string& deviceId, const std::string& fingerprint) {
    Stmt s(db_, "INSERT OR IGNORE INTO device_batches(device_id, fingerprint) VALUES(?, ?)");
    s.bind(1, deviceId).bind(2, fingerprint).run();
}

bool PlayerStore::deviceBatchSeen(const std::string& deviceId, const std::string& fingerprint) {
    Stmt s(db_, "SELECT 1 FROM device_batches WHERE device_id = ? AND fingerprint = ?");
    s.bind(1, deviceId).bind(2, fingerprint);
    return s.step();
}

// Keeps the reply under player, command and request id. The same request stored again replaces its
// earlier reply, while other requests keep theirs.
void PlayerStore::keepCallReply(std::int64_t userId, const std::string& command, const std::string& requestId,
                                const std::string& reply) {
    Stmt s(db_, "INSERT OR REPLACE INTO kept_calls(user_id, command, request_id, reply) VALUES(?, ?, ?, ?)");
    s.bind(1, userId).bind(2, command).bind(3, requestId).bind(4, reply).run();
}

std::optional<std::string> PlayerStore::keptCallReply(std::int64_t userId, const std::string& command,
                                                      const std::string& requestId) {
    // All three parts of the key must match, so a request id reused with another command, or by
    // another player, finds nothing.
    Stmt s(db_, "SELECT reply FROM kept_calls WHERE user_id = ? AND command = ? AND request_id = ?");
    s.bind(1, userId).bind(2, command).bind(3, requestId);
    if (!s.step())
        return std::nullopt;
    return s.text(0);
}

} // namespace gameserver
