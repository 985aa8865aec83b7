// The local game server's quests: a new account's active lines, the counting of the client's reports
// and of the server's own calls, redeeming with its rewards and successors, and skipping for gold.
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerQuests = ServerFixture;

// Reads the file anew on each call. The parser throws on a missing or broken file, so a test stops
// there instead of running on empty data.
nlohmann::json world() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in);
}

// "task|macro" -> "count/status" of the player's tasks, from P1.
std::map<std::string, std::string> tasksOf(Launch& l, double seq) {
    // This read is a batch of its own and uses up the sequence number passed in, so the caller
    // must go on with the next one.
    Value r = l.batch(seq, {{"user.getP1Data", {}}});
    std::map<std::string, std::string> out;
    for (const auto& q :
         payloadOf(r.get("rets")->items()[0]).get("userQuestInfo")->get("userQuestVOList")->items())
        out[q.str("quest_type_key") + "|" + q.str("macro_quest_type_key")] =
            std::to_string(static_cast<int>(q.num("count"))) + "/" +
            std::to_string(static_cast<int>(q.num("status")));
    return out;
}

// Finds the kingdom by the text of its tasks: "x_quest1_task1" matches, while
// "world_quest_1_task1" does not, because of the underscore before its 1. Without a match the
// result is empty.
std::string firstKingdom() {
    const auto w = world();
    for (const auto& m : w["questMacros"])
        if (m["tasks"].get<std::string>().find("_quest1_task1") != std::string::npos)
            return m["kingdom"].get<std::string>();
    return {};
}

// In the "count/status" texts, "0/1" is a task with nothing counted yet that is active. The later
// tests meet status 2 for a completed task and 3 for a redeemed one.
TEST_F(GameServerQuests, ANewAccountHasEveryLineWithoutPrerequisiteActive) {
    Launch l(port_, "dev-quests-new");
    const auto tasks = tasksOf(l, 1);
    const std::string k = firstKingdom();
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(tasks.at(k + "_quest1_task1|" + k + "_quest1"), "0/1");
    EXPECT_EQ(tasks.at("world_quest_1_task1|world_quest_1"), "0/1");
    // Looks the key up with count() because the task should be absent, and at() would throw for a
    // missing key.
    EXPECT_EQ(tasks.count(k + "_quest2_task1|" + k + "_quest2"), 0U) << "after its prerequisite only";
}

// The first kingdom's "tapped" task completes its line; the redeem grants the reward and gives the
// line after it; a second redeem, or one of a line not completed, is refused.
TEST_F(GameServerQuests, ATappedKingdomCompletesItsLineAndTheRedeemGivesTheNext) {
    Launch l(port_, "dev-quests-redeem");
    double seq = 1;
    const std::string k = firstKingdom();
    // The three calls up to the early redeem must all leave the line as it was. If one of them
    // counted as a tap, the real report below would no longer be the one that completes the line.
    Value wrong = l.batch(seq++, {{"quest.registerQuestCategoryForUpdate", {S("play_scene"), S(k)}}});
    EXPECT_EQ(errorCodeOf(wrong.get("rets")->items()[0]), 400) << "not a category the client reports";
    Value none = l.batch(seq++, {{"quest.registerQuestCategoryForUpdate", {S("tapped"), S("nowhere")}}});
    EXPECT_EQ(errorCodeOf(none.get("rets")->items()[0]), 400) << "no active task of that data";
    Value early = l.batch(seq++, {{"quest.redeemMultipleMacroQuests", {Value::array({S(k + "_quest1")})}}});
    EXPECT_EQ(errorCodeOf(early.get("rets")->items()[0]), 400) << "not completed yet";

    Value tapped = l.batch(seq++, {{"quest.registerQuestCategoryForUpdate", {S("tapped"), S(k)}}});
    ASSERT_EQ(errorCodeOf(tapped.get("rets")->items()[0]), 0);
    // The progress is read from the batch reply itself, beside "rets", and not from the payload of
    // the command's record.
    const Value* progress = tapped.get("userQuestProgressVO");
    ASSERT_TRUE(progress) << "the change at the top level";
    ASSERT_EQ(progress->get("completedMacroQuestTypeKeyList")->items().size(), 1U);
    EXPECT_EQ(progress->get("completedMacroQuestTypeKeyList")->items()[0].asString(), k + "_quest1");
    // One tap is enough for this task: it goes from status 1 to 2 and its line is listed as
    // completed in the same answer.
    EXPECT_EQ(progress->get("updatedUserQuestVOList")->items()[0].num("status"), 2);

    Value redeemed =
        l.batch(seq++, {{"quest.redeemMultipleMacroQuests", {Value::array({S(k + "_quest1")})}}});
    // A reference into the reply, so the reply has to stay a named variable for as long as the
    // record is used.
    const Value& rec = redeemed.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    const Value* payloadProgress = payloadOf(rec).get("userQuestProgressVO");
    ASSERT_TRUE(payloadProgress);
    EXPECT_EQ(payloadProgress->get("redeemedMacroQuestTypeKeyList")->items()[0].asString(), k + "_quest1");
    EXPECT_EQ(payloadProgress->get("unlockedMacroQuestTypeKeyList")->items()[0].asString(), k + "_quest2");
    // A redeem reports its progress in the payload only. Were it at the top level too, the same
    // change would be delivered twice in one reply.
    EXPECT_FALSE(redeemed.get("userQuestProgressVO")) << "the redeem's record is its payload's";
    ASSERT_TRUE(redeemed.get("userStatsVO"));
    const auto tasks = tasksOf(l, seq++);
    // The redeemed task stays in the player's list with its count, as "1/3", and the first task of
    // the next line appears beside it as "0/1".
    EXPECT_EQ(tasks.at(k + "_quest1_task1|" + k + "_quest1"), "1/3");
    EXPECT_EQ(tasks.at(k + "_quest2_task1|" + k + "_quest2"), "0/1");
    // The line is now at status 3, so it can't be redeemed for its reward again.
    Value again = l.batch(seq++, {{"quest.redeemMultipleMacroQuests", {Value::array({S(k + "_quest1")})}}});
    EXPECT_EQ(errorCodeOf(again.get("rets")->items()[0]), 400);
}

// Skipping charges the ceiling of the task's cost and completes it; an inactive task or a short
// purse is refused with nothing changed. The debug calls answer only with --faults (this fixture).
TEST_F(GameServerQuests, SkippingATaskCostsTheCeilingOfItsGoldPrice) {
    Launch l(port_, "dev-quests-skip");
    double seq = 1;
    Value stats = l.batch(seq++, {{"user.getUserStats", {}}});
    // The gold is read before the skip to have a value to subtract from. The payload spells the
    // key "UserStatsVO", while the stats at the top level of a reply are under "userStatsVO".
    const double gold = payloadOf(stats.get("rets")->items()[0]).get("UserStatsVO")->num("real_cash");
    // The price is a decimal text in the world file and is rounded up, so "2.3" would cost 3. It
    // stays 0 when the task isn't found, and the assertion below then stops the test, as it does
    // for a free task.
    double cost = 0;
    const auto w = world();
    for (const auto& t : w["questTasks"])
        if (t["key"] == "world_quest_1_task1")
            cost = std::ceil(std::stod(t["real_cash_cost"].get<std::string>()));
    ASSERT_GT(cost, 0);
    Value skipped = l.batch(seq++, {{"quest.skipQuest", {S("world_quest_1_task1"), S("world_quest_1")}}});
    ASSERT_EQ(errorCodeOf(skipped.get("rets")->items()[0]), 0);
    EXPECT_EQ(skipped.get("userStatsVO")->num("real_cash"), gold - cost);
    EXPECT_EQ(skipped.get("userQuestProgressVO")->get("updatedUserQuestVOList")->items()[0].num("status"), 2);
    // The first skip left the task at status 2, and only an active task can be skipped, so the
    // gold can't be charged twice for it.
    Value twice = l.batch(seq++, {{"quest.skipQuest", {S("world_quest_1_task1"), S("world_quest_1")}}});
    EXPECT_EQ(errorCodeOf(twice.get("rets")->items()[0]), 400) << "no longer active";
    // The debug call starts a line directly, and the answer lists it as unlocked in the same kind
    // of progress record that a redeem returns.
    Value cheat = l.batch(seq++, {{"cheats.triggerQuest", {S("davave_every")}}});
    ASSERT_EQ(errorCodeOf(cheat.get("rets")->items()[0]), 0);
    EXPECT_EQ(payloadOf(cheat.get("rets")->items()[0])
                  .get("userQuestProgressVO")
                  ->get("unlockedMacroQuestTypeKeyList")
                  ->items()[0]
                  .asString(),
              "davave_every");
}

} // namespace
} // namespace toolstest
