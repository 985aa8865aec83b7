// The local game server's achievements: a small world of its own shows the counting rules (the data
// that matches or is empty, the threshold, a threshold of 0, a group naming an achievement that does
// not exist, two reports in one batch, refused arguments), and the generated world's islands group
// is completed by the three arrivals of a new player and comes back in P2.
#include "server/AchievementCalls.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "support/TempDir.h"

namespace toolstest {
namespace {

using gameserver::AchievementContent;
using gameserver::AchievementRefusal;
using gameserver::PlayerStore;

// "type|macro count/status" of the records of a progress record or of P2's list.
std::vector<std::string> recordsOf(const Value& list) {
    // Flattens each record to one line so that a whole list can be compared at once, order
    // included. "home|travel 2/2" is the achievement "home" in the group "travel" with count 2 and
    // status 2. In these tests status 1 means still counting and 2 means complete.
    std::vector<std::string> out;
    for (const auto& r : list.items())
        out.push_back(r.str("achievement_type_key") + "|" + r.str("macro_achievement_type_key") + " " +
                      std::to_string(static_cast<int>(r.num("count"))) + "/" +
                      std::to_string(static_cast<int>(r.num("status"))));
    return out;
}

std::vector<std::string> keysOf(const Value& list) {
    std::vector<std::string> out;
    for (const auto& k : list.items())
        out.push_back(k.asString());
    return out;
}

// The small world has one achievement bound to a place, one with empty data that any place
// matches, and one with threshold 0. "anywhere" belongs to two groups, so each report that counts
// it yields two records. The group "lost" also names "nowhere", which is not among the types.
class AchievementBook : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "server");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the content below reads the file.
        std::ofstream(dir.path() / "server/world.json") << R"({"achievements": {
            "types": [
                {"key": "home", "category": "tapped", "data": "user_davave", "threshold": 2, "google_key": "gp_home"},
                {"key": "anywhere", "category": "tapped", "data": "", "threshold": 3},
                {"key": "ask", "category": "ask_gift", "data": "", "threshold": 0}],
            "macros": [
                {"key": "travel", "types": "home,anywhere"},
                {"key": "lost", "types": "anywhere,nowhere"},
                {"key": "gifts", "types": "ask"}]}})";
        // Built here and not in a member initializer, because the world file it reads exists only
        // after the lines above have run.
        content = std::make_unique<AchievementContent>(dir.path());
        // A player to hang the records on.
        (void)store.createPlayer("dev-1", gameserver::NewPlayerSeed{}, 0);
    }
    // Takes the top-level object by value and returns it with the report's progress added. The
    // default is a fresh object, as for a new batch; passing in an earlier result makes the
    // reports share one batch. Player 1 is the one created in SetUp.
    Value report(const std::string& category, const std::string& data, Value topLevel = Value::object()) {
        gameserver::registerAchievementCategory(store, *content, 1, {S(category), S(data)}, topLevel);
        return topLevel;
    }

    // The order of these members matters: the store's path is built from dir, so dir must be
    // declared first. Destruction runs the other way, so the store is gone before the directory
    // object.
    testsupport::TempDir dir;
    PlayerStore store{dir.path() / "players.sqlite3"};
    std::unique_ptr<AchievementContent> content;
};

TEST_F(AchievementBook, AReportCountsEveryMatchingAchievementAndListsAGroupOnceComplete) {
    // Matches "home" by its data and "anywhere" by its empty data, which gives three records, as
    // "anywhere" is counted under both of its groups.
    Value first = report("tapped", "user_davave");
    const Value* progress = first.get("userAchievementProgressVO");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->className(), "com.tovrin.backend.VO.UserAchievementProgressVO");
    EXPECT_EQ(recordsOf(*progress->get("updatedUserAchievementVOList")),
              (std::vector<std::string>{"home|travel 1/1", "anywhere|travel 1/1", "anywhere|lost 1/1"}));
    EXPECT_EQ(progress->get("updatedUserAchievementVOList")->items()[0].str("google_key"), "gp_home");

    Value second = report("tapped", "qel");
    EXPECT_EQ(recordsOf(*second.get("userAchievementProgressVO")->get("updatedUserAchievementVOList")),
              (std::vector<std::string>{"anywhere|travel 2/1", "anywhere|lost 2/1"}))
        << "the hub's achievement names its data";

    // The third report brings "home" to 2 of 2 and "anywhere" to 3 of 3, so both members of
    // "travel" complete together. "home" stands at 2 and not 3 because the second report was for
    // another place.
    Value third = report("tapped", "user_davave");
    const Value* done = third.get("userAchievementProgressVO");
    EXPECT_EQ(recordsOf(*done->get("updatedUserAchievementVOList")),
              (std::vector<std::string>{"home|travel 2/2", "anywhere|travel 3/2", "anywhere|lost 3/2"}));
    EXPECT_EQ(keysOf(*done->get("completedMacroAchievementTypeKeyList")), std::vector<std::string>{"travel"})
        << "a group naming an achievement that does not exist never completes";

    // Completed records count no further, and nothing changed means no progress record.
    EXPECT_FALSE(report("tapped", "user_davave").get("userAchievementProgressVO"));

    // Reads the records back from the store after the fourth report. The counts are still 2 and 3,
    // so that report left the stored data alone.
    const Value info = gameserver::userAchievementInfo(store, *content, 1);
    EXPECT_EQ(recordsOf(*info.get("userAchievementVOList")),
              (std::vector<std::string>{"home|travel 2/2", "anywhere|travel 3/2", "anywhere|lost 3/2"}));
}

TEST_F(AchievementBook, AThresholdOfNoneCompletesAtTheFirstReportAndABatchJoinsItsReports) {
    Value batch = report("ask_gift", "amber");
    // Hands the first report's object back in, as a batch does for its second command. The updated
    // list must then hold the records of both reports, and the group completed by the first must
    // still be listed.
    batch = report("tapped", "qel", batch);
    const Value* progress = batch.get("userAchievementProgressVO");
    EXPECT_EQ(recordsOf(*progress->get("updatedUserAchievementVOList")),
              (std::vector<std::string>{"ask|gifts 1/2", "anywhere|travel 1/1", "anywhere|lost 1/1"}));
    EXPECT_EQ(keysOf(*progress->get("completedMacroAchievementTypeKeyList")),
              std::vector<std::string>{"gifts"});
    EXPECT_FALSE(report("play_video", "v").get("userAchievementProgressVO")) << "no achievement counts it";
}

TEST_F(AchievementBook, MalformedReportsAreRefusedAndStoreNothing) {
    // In order: no arguments, a missing place, an empty category, a number as category, a number
    // as place, and one argument too many. Empty data is not among the refused cases.
    const std::vector<std::vector<Value>> refused = {{},
                                                     {S("tapped")},
                                                     {S(""), S("qel")},
                                                     {N(1), S("qel")},
                                                     {S("tapped"), N(2)},
                                                     {S("tapped"), S("a"), S("b")}};
    for (const auto& args : refused) {
        Value topLevel = Value::object();
        EXPECT_THROW(gameserver::registerAchievementCategory(store, *content, 1, args, topLevel),
                     AchievementRefusal)
            << args.size();
    }
    // Checked once after all the refusals, so a record left behind by any of them would show here.
    EXPECT_TRUE(store.achievements(1).empty());
}

TEST(AchievementWorld, AWorldWithoutAchievementsCountsNothing) {
    // The directory stays empty, without even a world file, so the content must load as empty
    // lists and not throw.
    testsupport::TempDir dir;
    const AchievementContent none(dir.path());
    EXPECT_TRUE(none.types().empty());
    EXPECT_TRUE(none.macros().empty());
}

using GameServerAchievements = ServerFixture;

// The generated groups at the local server: the hub, the first kingdom and the hub again complete
// "islands_visited" in the batch reply's top-level progress record, and P2 gives the records back.
TEST_F(GameServerAchievements, ThreeArrivalsCompleteTheIslandsGroupAndP2ListsTheRecords) {
    Launch l(port_, "dev-achievements");
    double seq = 1;
    Value p2 = l.batch(seq++, {{"user.getP2Data", {}}});
    // Before any report the list must be present but empty, which makes the records found at the
    // end the work of these three arrivals.
    EXPECT_TRUE(payloadOf(p2.get("rets")->items()[0])
                    .get("userAchievementInfo")
                    ->get("userAchievementVOList")
                    ->items()
                    .empty());
    std::vector<std::string> completed;
    for (const char* island : {"user_davave", "qel", "user_davave"}) {
        Value reply =
            l.batch(seq++, {{"achievement.registerAchievementCategoryForUpdate", {S("tapped"), S(island)}}});
        EXPECT_EQ(errorCodeOf(reply.get("rets")->items()[0]), 0) << island;
        // The progress record sits beside "rets" at the top level of the reply, not inside the
        // command's own record.
        const Value* progress = reply.get("userAchievementProgressVO");
        ASSERT_TRUE(progress) << island;
        for (const auto& key : keysOf(*progress->get("completedMacroAchievementTypeKeyList")))
            completed.push_back(std::string(island) + ":" + key);
    }
    // Comparing the whole list shows that the group is announced exactly once over the three
    // replies. It cannot complete before the third arrival, since the hub's achievement needs two
    // visits to the hub.
    EXPECT_EQ(completed, std::vector<std::string>{"user_davave:islands_visited"});

    p2 = l.batch(seq++, {{"user.getP2Data", {}}});
    // Looks each expected record up instead of comparing the full list, so other records and their
    // order do not matter. "visit_first_kingdom" reads 1/2: a count of 1 and a status of 2,
    // complete after a single visit.
    const auto records = recordsOf(
        *payloadOf(p2.get("rets")->items()[0]).get("userAchievementInfo")->get("userAchievementVOList"));
    for (const char* expected :
         {"visit_user_davave|islands_visited 2/2", "visit_first_kingdom|islands_visited 1/2",
          "visit_any_island|islands_visited 3/2"})
        EXPECT_NE(std::find(records.begin(), records.end(), expected), records.end()) << expected;
}

} // namespace
} // namespace toolstest
