/*
 * Checks how a player's chosen locale is stored and handed out again. A choice goes in through a
 * user.setLocale batch and is read back from the configuration of a later launch of the same
 * device, which still offers its own locale. The last test turns the database back to an older
 * schema while the server is stopped, then expects the start to upgrade it with the player intact.
 */
#include <sqlite3.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using toolamf::N;
using toolamf::S;
using toolamf::Value;
using GameServerLocale = ServerFixture;

TEST_F(GameServerLocale, keepsAnOfferedLocaleForTheNextConfigurationAndRefusesAnythingElse) {
    struct Case {
        const char* name;
        std::vector<Value> args;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"an offered locale", {S("de_de")}, true},
        {"a game locale that is not offered", {S("nl_nl")}, false},
        {"another case", {S("DE_DE")}, false},
        {"the empty text", {S("")}, false},
        {"a number", {N(1)}, false},
        {"no argument", {}, false},
        {"two arguments", {S("ja_jp"), S("ja_jp")}, false},
    };
    // Each case gets a device, and so a player, of its own; otherwise the locale accepted in the
    // first row would show up in the later ones.
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "dev-locale-" + std::to_string(device++);
        Launch first(port_, id, "fr_fr");
        ASSERT_EQ(first.config["appLocale"], "fr_fr");
        Value reply = first.batch(1, {{"user.setLocale", c.args}});
        const auto& rets = reply.get("rets")->items();
        ASSERT_EQ(rets.size(), 1u);
        EXPECT_EQ(errorCodeOf(rets[0]) == 0, c.accepted);
        // The device still says French: only a stored choice changes the answer.
        Launch next(port_, id, "fr_fr");
        EXPECT_EQ(next.config["appLocale"], c.accepted ? "de_de" : "fr_fr");
    }
}

TEST_F(GameServerLocale, aLaterChoiceReplacesTheEarlierAndSurvivesARestart) {
    Launch l(port_, "dev-locale-later", "en_us");
    // Both choices travel in one batch and are carried out in call order, so the Russian one is
    // the last stored.
    l.batch(1, {{"user.setLocale", {S("ja_jp")}}, {"user.setLocale", {S("ru_ru")}}});
    restartServer();
    EXPECT_EQ(Launch(port_, "dev-locale-later", "en_us").config["appLocale"], "ru_ru");
}

TEST_F(GameServerLocale, upgradesAnOlderDatabaseKeepingItsPlayers) {
    // The launch creates the player that has to survive the upgrade; its user id is the proof
    // afterwards.
    const double userId = Launch(port_, "dev-locale-old", "it_it").config["userId"].get<double>();
    server_.reset();
    // Back to the first schema: the locale column gone, the version 1.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_.path() / "players.sqlite3").string().c_str(), &db), SQLITE_OK);
    // The column and the version number go back together. With the version left as it was, the
    // file would claim a schema it no longer has.
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE players DROP COLUMN app_locale; PRAGMA user_version = 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    startServer();
    Launch again(port_, "dev-locale-old", "it_it");
    EXPECT_EQ(again.config["userId"].get<double>(), userId);
    EXPECT_EQ(again.config["appLocale"], "it_it");
    // Storing a choice shows that the upgraded database has its locale column again and that it
    // can be written.
    again.batch(1, {{"user.setLocale", {S("ko_kr")}}});
    EXPECT_EQ(Launch(port_, "dev-locale-old", "it_it").config["appLocale"], "ko_kr");
}

} // namespace
} // namespace toolstest
