// What the local game server gives the scene-complete screen: the generated friends' best scores
// in the start replies' board, and one result per started module in the finish replies.
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerSceneResults = ServerFixture;

// Reads a content file afresh from the shared content directory, so the tests can hold the
// server's replies against the generated data instead of copied numbers. A file that is missing or
// is not JSON makes the parse throw, which fails the test that asked for it.
nlohmann::json fileJson(const char* rel) {
    std::ifstream in(sharedContent() / rel);
    return nlohmann::json::parse(in);
}

// Two scenes with objects and an energy cost.
std::vector<std::string> twoScenes() {
    // Names come in the order of the world file. A world with fewer than two fitting scenes gives
    // a shorter list, not an error, so callers assert the size before they index it.
    std::vector<std::string> names;
    const auto world = fileJson("server/world.json");
    for (const auto& s : world["scenes"])
        if (s["objects"].get<int>() >= 3 &&
            s["requirements"].get<std::string>().find("energy") != std::string::npos && names.size() < 2)
            names.push_back(s["name"]);
    return names;
}

// Turns plain doubles into a list value and keeps their order. The finish test uses it for find
// times as well as ids.
Value idList(const std::vector<double>& ids) {
    std::vector<Value> v;
    for (double id : ids)
        v.push_back(N(id));
    return Value::array(v);
}

// The optional third argument of scene.start; the friends named here are the ones the test expects
// on the reply's board.
Value startOptions(const std::vector<double>& ids) {
    Value o = Value::object();
    o.set("friendServerIds", idList(ids));
    return o;
}

} // namespace

TEST_F(GameServerSceneResults, TheBoardHoldsEverySentGeneratedFriendsBestAndThePlayerOnRequest) {
    const auto friends = fileJson("server/friends.json")["friends"];
    ASSERT_GE(friends.size(), 100U) << "about 120 generated friends";
    const auto scenes = twoScenes();
    ASSERT_EQ(scenes.size(), 2U);
    // Best scores for the first scene only, keyed by server id, since that is the one scene both
    // boards below are asked for.
    std::map<int, int> bestOf;
    for (const auto& f : friends)
        bestOf[f["serverId"].get<int>()] = f["bestScores"][scenes[0]].get<int>();
    // A multiset keeps equal scores apart, so a count above 1 means two friends tie; a plain set
    // would merge them and hide it.
    std::multiset<int> scores;
    for (const auto& [id, best] : bestOf)
        scores.insert(best);
    bool tie = false;
    for (int s : scores)
        tie = tie || scores.count(s) > 1;
    EXPECT_TRUE(tie) << "friends share scores";

    Launch l(port_, "dev-board");
    double seq = 1;
    const double first = friends[0]["serverId"].get<int>(), second = friends[1]["serverId"].get<int>();
    // The unknown id sits between two known ones, so the row checks also show that leaving it out
    // keeps the others in the order sent.
    Value started =
        l.batch(seq++, {{"scene.start", {S(scenes[0]), Value::null(), startOptions({first, 42, second})}}});
    const Value& rec = started.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0);
    const auto& rows = payloadOf(rec).get("leaderboardVO")->get("scores")->items();
    ASSERT_EQ(rows.size(), 2U) << "the unknown id 42 is left out";
    EXPECT_EQ(rows[0].num("serverId"), first);
    EXPECT_EQ(rows[0].num("score"), bestOf[static_cast<int>(first)]);
    EXPECT_EQ(rows[1].num("serverId"), second);
    EXPECT_EQ(rows[1].num("score"), bestOf[static_cast<int>(second)]);
    const double me = payloadOf(rec).get("userSceneVO")->num("serverId");
    // The first run is ended before the same scene is started again through scene.startSocial. The
    // player's id was read from the start reply above.
    l.batch(seq++, {{"scene.abort", {S(scenes[0])}}});

    // Here the player's own id goes first in the list, and its row is expected first. Its score is
    // compared with highestScore from the same reply, so no fixed number is needed.
    Value social = l.batch(seq++, {{"scene.startSocial", {S(scenes[0]), idList({me, first})}}});
    const Value& srec = social.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(srec), 0) << srec.get("errorVO")->str("message");
    const auto& srows = payloadOf(srec).get("leaderboardVO")->get("scores")->items();
    ASSERT_EQ(srows.size(), 2U);
    EXPECT_EQ(srows[0].num("serverId"), me) << "the player's own entry, asked for by its id";
    EXPECT_EQ(srows[0].num("score"), payloadOf(srec).get("userSceneVO")->num("highestScore"));
}

TEST_F(GameServerSceneResults, AFinishAnswersOneResultPerStartedModuleInOrderZeroWithoutProgress) {
    const auto scenes = twoScenes();
    ASSERT_EQ(scenes.size(), 2U);
    Launch l(port_, "dev-chain");
    double seq = 1;
    Value a = l.batch(seq++, {{"scene.start", {S(scenes[0]), Value::null()}}});
    ASSERT_EQ(errorCodeOf(a.get("rets")->items()[0]), 0);
    Value b = l.batch(seq++, {{"scene.start", {S(scenes[1]), Value::null()}}});
    const Value& brec = b.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(brec), 0);
    // Points into the second start's reply, so that reply has to stay alive until the rewards are
    // copied into the record below.
    const Value* rewards = payloadOf(brec).get("sceneRewardVOList");
    const double t = static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    // Only the second module found anything: the first sends no progress record.
    Value record = Value::object("com.tovrin.backend.VO.SceneProgressVO");
    record.set("sceneName", S(scenes[1]));
    record.set("numHintsUsed", N(0));
    // Two finds one second apart, the first at the scene's start time, give the second module
    // something to score.
    record.set("foundTimestampList", idList({t, t + 1}));
    record.set("sceneRewardVOList", rewards ? *rewards : Value::array());
    record.set("sceneStartTime", N(t));
    record.set("recordNumCombo", N(1));
    // One record goes out for two started scenes, so the two results expected below must come from
    // the starts and not from the records sent.
    Value finished = l.batch(seq++, {{"scene.finish", {Value::array({record})}}});
    const Value& fin = finished.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
    const auto& results = payloadOf(fin).get("sceneResultVOList")->items();
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].str("sceneName"), scenes[0]);
    for (const char* field :
         {"score", "baseScore", "chainBonus", "timeBonus", "hintBonus", "hiddenGribbetBonus"})
        EXPECT_EQ(results[0].num(field), 0) << field;
    EXPECT_EQ(results[1].str("sceneName"), scenes[1]);
    EXPECT_GT(results[1].num("score"), 0);
}

} // namespace toolstest
