// The local game server's scene calls: the start takes the cost and draws the rewards, the finish
// checks the records against the play session and computes the results itself, the abort closes
// the session.
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "server/PlayerStore.h"

namespace toolstest {
namespace {

using GameServerScenes = ServerFixture;

// Reads the same content the expected scores, costs and rewards are worked out from, so the tests
// hold no fixed amounts of their own and follow a change of the world file.
nlohmann::json worldJson() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in);
}

// A scene of the generated world with an energy cost and objects.
nlohmann::json anyScene() {
    // Three objects are the least that the usual three finds need, since a finish with more finds
    // than objects is refused. The energy cost is needed by the tests that watch the charge. With
    // no such scene the result is a null JSON value, which the callers assert against.
    const auto world = worldJson();
    for (const auto& s : world["scenes"])
        if (s["objects"].get<int>() >= 3 &&
            s["requirements"].get<std::string>().find("energy") != std::string::npos)
            return s;
    return {};
}

// Whole seconds since the epoch, with the fraction cut off, so the value can lie up to a second
// before the real time. Tests add their gaps to it to get the find times.
double nowSeconds() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// One progress record as the client sends it.
Value progress(const std::string& scene, std::vector<double> finds, const Value& rewards, int hints = 0) {
    // The scene's start time is set to the first find, or 0 without finds, and the combo is 2
    // whatever the finds are. A test that needs a bad record therefore varies only the scene, the
    // find times or the rewards.
    Value r = Value::object("com.tovrin.backend.VO.SceneProgressVO");
    r.set("sceneName", S(scene));
    r.set("numHintsUsed", N(hints));
    r.set("hiddenGribbet", Value::boolean(false));
    std::vector<Value> times;
    for (const double f : finds)
        times.push_back(N(f));
    r.set("foundTimestampList", Value::array(times));
    r.set("sceneRewardVOList", rewards);
    r.set("sceneStartTime", N(finds.empty() ? 0 : finds.front()));
    r.set("recordNumCombo", N(2));
    return r;
}

// The finish has to send back the rewards that its own start drew, so they are copied out of the
// start's record. A start without a list gives an empty array, which keeps the field present in
// the record.
Value rewardsOf(const Value& startRecord) {
    const Value* list = payloadOf(startRecord).get("sceneRewardVOList");
    return list ? *list : Value::array();
}

} // namespace

TEST_F(GameServerScenes, AStartTakesTheEnergyAndAFinishScoresTheFindsAndKeepsTheRecord) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null()) << "the generated world has a scene with a cost";
    const std::string name = sc["name"];
    Launch l(port_, "dev-scene");
    double seq = 1;
    // The second argument is where friend ids would go. It is null here, which is why the
    // leaderboard below exists but has no scores.
    Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
    const Value& rec = started.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
    ASSERT_TRUE(payloadOf(rec).get("userSceneVO"));
    EXPECT_EQ(payloadOf(rec).get("userSceneVO")->str("sceneName"), name);
    ASSERT_TRUE(payloadOf(rec).get("leaderboardVO"));
    EXPECT_TRUE(payloadOf(rec).get("leaderboardVO")->get("scores")->items().empty()) << "no friend ids sent";
    ASSERT_TRUE(started.get("userStatsVO"));

    // Taken after the start was answered, as a find well before the start is refused. The last
    // find then lies 4 seconds ahead, within what the server accepts.
    const double t = nowSeconds();
    Value finished = l.batch(
        seq++, {{"scene.finish", {Value::array({progress(name, {t, t + 2, t + 4}, rewardsOf(rec))})}}});
    const Value& fin = finished.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
    const auto& results = payloadOf(fin).get("sceneResultVOList")->items();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_GT(results[0].num("baseScore"), 0);
    // The world file holds the base score as a text that may have a fraction, and the result
    // rounds it up.
    EXPECT_EQ(results[0].num("baseScore"), std::ceil(std::stod(sc["reward_base_score"].get<std::string>())));
    // Chains 0, 1, 2 at a step of base / (2 x 3 finds).
    EXPECT_EQ(results[0].num("chainBonus"), std::floor(results[0].num("baseScore") / 6 * 3));
    // The record reports no hints used, which earns the bonus of 100.
    EXPECT_EQ(results[0].num("hintBonus"), 100);
    // The time bonus is not predicted, only included in the sum. The hidden gribbet has no part in
    // it because the record sends that flag as false.
    EXPECT_EQ(results[0].num("score"), results[0].num("baseScore") + results[0].num("chainBonus") +
                                           results[0].num("timeBonus") + results[0].num("hintBonus"));

    Value p1 = l.batch(seq++, {{"user.getP1Data", {}}});
    // The checks in the loop run only for a matching scene, so without this flag a scene missing
    // from the list would pass unnoticed.
    bool seen = false;
    for (const auto& s :
         payloadOf(p1.get("rets")->items()[0]).get("userScenes")->get("userSceneList")->items())
        if (s.str("sceneName") == name) {
            seen = true;
            EXPECT_EQ(s.num("count"), 1);
            // After a single play the total kept for the scene equals the score of that play.
            EXPECT_EQ(s.num("totalScore"), results[0].num("score"));
        }
    EXPECT_TRUE(seen);
}

TEST_F(GameServerScenes, TheBaseShareAndChainBonusAreTheClientsDisplayScoreOfTheLastFind) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    const double base = std::ceil(std::stod(sc["reward_base_score"].get<std::string>()));
    // The first find has chain 0 and each later one within the limit adds one more, so five finds
    // in a row sum to 0 + 1 + 2 + 3 + 4 = 10.
    struct Case {
        const char* what;
        std::vector<double> gaps; // seconds after the first find, at most 5
        int chainSum;             // the chains the finds extend, summed
    };
    const std::vector<Case> cases = {
        {"one find never chains", {0}, 0},
        {"a gap of 5 s keeps the chain", {0, 5}, 1},
        {"finds a second apart", {0, 1, 2, 3, 4}, 10},
    };
    // The loop variable must stay a reference: the device name is made from the element's position
    // in the vector, which the address of a copy would not give.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player each: a start costs energy.
        Launch l(port_, std::string("dev-score-") + std::to_string(&c - cases.data()));
        double seq = 1;
        Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
        const Value& rec = started.get("rets")->items()[0];
        ASSERT_EQ(errorCodeOf(rec), 0);
        // The session started now; the server takes finds up to 5 s ahead of its clock.
        const double t = nowSeconds();
        // Turns the gaps into absolute times counted from the first find. They must not fall,
        // since the server refuses a record whose find times go backwards.
        std::vector<double> finds;
        for (const double g : c.gaps)
            finds.push_back(t + g);
        Value finished =
            l.batch(seq++, {{"scene.finish", {Value::array({progress(name, finds, rewardsOf(rec))})}}});
        const Value& fin = finished.get("rets")->items()[0];
        ASSERT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
        const Value& result = payloadOf(fin).get("sceneResultVOList")->items().at(0);
        const double found = static_cast<double>(c.gaps.size());
        // The base score is the full one for one find as for five. The number of finds changes
        // only the chain bonus.
        EXPECT_EQ(result.num("baseScore"), base) << "a module ends with all its objects found";
        // For a base of 600, two finds give 1 x 600 / 4 = 150 and five finds give 10 x 600 / 10 =
        // 600. One find has a chain sum of 0 and so no bonus.
        EXPECT_EQ(result.num("chainBonus"), std::floor(c.chainSum * base / (2 * found)));
    }
}

TEST_F(GameServerScenes, AFinishThatDoesNotMatchThePlayIsRefused) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    const int objects = sc["objects"];
    const double t = nowSeconds();
    // The loop runs up to and including the object count, so a scene with 3 objects gets 4 find
    // times, one more than can be found.
    std::vector<double> tooMany;
    for (int i = 0; i <= objects; ++i)
        tooMany.push_back(t);
    // The record is a function because the rewards are drawn by the start, which each case makes
    // only later in the loop. The lambdas capture the name and times by reference, so those locals
    // must outlive the list.
    struct Case {
        const char* what;
        std::function<Value(const Value& rewards)> record;
    };
    const std::vector<Case> cases = {
        {"a module never started", [&](const Value& r) { return progress("no_such_scene", {t}, r); }},
        {"find times that fall",
         [&](const Value& r) {
             return progress(name, {t + 3, t + 1}, r);
         }},
        {"a find before the start", [&](const Value& r) { return progress(name, {t - 600}, r); }},
        {"more finds than objects", [&](const Value& r) { return progress(name, tooMany, r); }},
        // A forged play: nobody finds three objects within the second the scene started in.
        {"every find in the start's second",
         [&](const Value& r) {
             return progress(name, {t, t, t}, r);
         }},
        {"rewards not drawn",
         [&](const Value&) {
             // The drawn rewards are ignored and a made-up one is sent, which checks that the
             // finish compares the list with what its start drew instead of granting what the
             // client names.
             Value forged = Value::object();
             forged.set("rewardTypeKey", S("gold_bar"));
             forged.set("amount", N(99));
             return progress(name, {t}, Value::array({forged}));
         }},
    };
    double seq = 1;
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case plays as a player of its own, so the play that a refused finish leaves behind
        // and the energy spent on it can't affect the next case.
        Launch l(port_, "dev-forge-" + std::to_string(device++));
        seq = 1;
        Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
        const Value& rec = started.get("rets")->items()[0];
        // The start must succeed first. Otherwise the 400 below could come from having no play at
        // all instead of from the record under test.
        ASSERT_EQ(errorCodeOf(rec), 0);
        Value finished = l.batch(seq++, {{"scene.finish", {Value::array({c.record(rewardsOf(rec))})}}});
        EXPECT_EQ(errorCodeOf(finished.get("rets")->items()[0]), 400);
    }
}

TEST_F(GameServerScenes, StartsAreRefusedWhenShortAndAnAbortClosesThePlay) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    Launch l(port_, "dev-short");
    double seq = 1;
    // Start until the energy runs out: the last start is refused and takes nothing.
    double lastCode = 0;
    // The limit of 50 keeps the loop finite. If the energy never ran out, the code would still be
    // 0 afterwards and the check for 213 would fail.
    for (int i = 0; i < 50 && lastCode == 0; ++i) {
        lastCode =
            errorCodeOf(l.batch(seq++, {{"scene.start", {S(name), Value::null()}}}).get("rets")->items()[0]);
        // Only a start that was accepted opened a play to close. The abort doesn't give the energy
        // back: if it did, the loop would never reach a refusal.
        if (lastCode == 0)
            l.batch(seq++, {{"scene.abort", {S(name)}}});
    }
    EXPECT_EQ(lastCode, 213) << "not enough energy";
    // After an abort no finish is accepted.
    const double t = nowSeconds();
    // Every accepted start was aborted and the last one was refused, so no play is open for this
    // scene. The record has no rewards because there is no start record left to take them from.
    Value finished =
        l.batch(seq++, {{"scene.finish", {Value::array({progress(name, {t}, Value::array())})}}});
    EXPECT_EQ(errorCodeOf(finished.get("rets")->items()[0]), 400);
}

TEST_F(GameServerScenes, TheControlSwitchLeavesTheResultsOut) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    httplib::Client c("localhost", port_);
    auto res = c.Post("/__control/scenes", R"({"dropResults": true})", "application/json");
    // The client's result is empty when the request got no answer, so it has to be checked before
    // the status is read from it.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The switch was set before the start, and only the finish is affected: the start still
    // answers with a record whose rewards can be sent back.
    Launch l(port_, "dev-noresults");
    double seq = 1;
    Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
    const Value& rec = started.get("rets")->items()[0];
    const double t = nowSeconds();
    Value finished =
        l.batch(seq++, {{"scene.finish", {Value::array({progress(name, {t}, rewardsOf(rec))})}}});
    const Value& fin = finished.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(fin), 0);
    // The finish succeeds and the list is absent altogether, not present and empty, so a client
    // can't count on finding it after error code 0.
    EXPECT_FALSE(payloadOf(fin).get("sceneResultVOList"));
}

TEST_F(GameServerScenes, AStartOfASceneLockedForThePlayerIsRefusedUntilItsUnlock) {
    std::string name;
    const auto world = worldJson();
    // There is no break, so the last scene that fits is used. A scene without the unlock field
    // reads as an empty text and is passed over.
    for (const auto& s : world["scenes"])
        if (!s.value("unlock_requirements", std::string()).empty() && s["objects"].get<int>() >= 3)
            name = s["name"];
    ASSERT_FALSE(name.empty()) << "the generated world has a scene behind an unlock";
    Launch l(port_, "dev-scene-locked");
    double seq = 1;
    const Value refused = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
    // Any error code will do here. The same start must then work after the unlock, which shows
    // that the lock was the reason for the refusal.
    EXPECT_NE(errorCodeOf(refused.get("rets")->items()[0]), 0) << "an error record, no play";
    const Value unlocked = l.batch(seq++, {{"scene.unlock", {S(name)}}});
    ASSERT_EQ(errorCodeOf(unlocked.get("rets")->items()[0]), 0);
    const Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
    EXPECT_EQ(errorCodeOf(started.get("rets")->items()[0]), 0);
}

} // namespace toolstest

namespace toolstest {

// "scene.unlock" of a scene whose first unlock requirement is a material the new player holds:
// allowed, and nothing is taken.
TEST_F(GameServerScenes, ASceneUnlockWithItsMaterialHeldLeavesTheMaterialThere) {
    const auto world = worldJson();
    std::string name, material;
    for (const auto& s : world["scenes"]) {
        const std::string req = s.value("unlock_requirements", std::string());
        // The empty name makes this take the first locked scene and leave the later ones alone.
        if (!req.empty() && name.empty()) {
            name = s["name"];
            // Keeps the part before the first asterisk, so "rope*1,nail*2" gives "rope". Only the
            // first requirement is looked at, and a text without an asterisk is taken whole.
            material = req.substr(0, req.find('*'));
        }
    }
    ASSERT_FALSE(name.empty()) << "the generated world has a scene behind a material";
    Launch l(port_, "dev-scene-material");
    double seq = 1;
    // Adds up all inventory entries of the material, so it may be spread over several. Each call
    // sends a batch and moves the shared sequence number on.
    auto held = [&] {
        double n = 0;
        const Value r = l.batch(seq++, {{"user.getP1Data", {}}});
        for (const auto& i :
             payloadOf(r.get("rets")->items()[0]).get("userInventory")->get("inventory")->items())
            if (i.str("item_type_key") == material)
                n += i.num("amount");
        return n;
    };
    const double before = held();
    // If the player held none, equal amounts before and after the unlock would prove nothing.
    ASSERT_GE(before, 1) << "the new player holds " << material;
    const Value unlocked = l.batch(seq++, {{"scene.unlock", {S(name)}}});
    ASSERT_EQ(errorCodeOf(unlocked.get("rets")->items()[0]), 0);
    EXPECT_EQ(held(), before) << "held, not taken";
}

} // namespace toolstest

namespace toolstest {
namespace {

// The amount of `key` in an item-notation text ("xp*20,silver*50"), 0 when absent.
double fixedAmount(const std::string& notation, const std::string& key) {
    const auto at = notation.find(key + "*");
    // In "xp*20,silver*50" the key "silver" is found at 6, and 6 + 6 + 1 = 13 is where "50"
    // begins. For "xp" the rest is "20,silver*50", and the conversion stops at the comma and gives
    // 20.
    return at == std::string::npos ? 0 : std::stod(notation.substr(at + key.size() + 1));
}

} // namespace

// What the results page promises is what the player gets: the module's XP, and its silver scaled
// by the score as the page scales it; XP that reaches a level brings that level and its reward.
TEST_F(GameServerScenes, AFinishGrantsTheXpAndTheScaledSilverTheResultsShowAndTheLevelTheyReach) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    const std::string fixed = sc.value("fixed_rewards", std::string());
    const double xp = fixedAmount(fixed, "xp");
    const double silver = fixedAmount(fixed, "silver");
    // With an amount of 0 the checks on what was granted would pass even if the finish granted
    // nothing, so both must be above 0.
    ASSERT_GT(xp, 0) << fixed;
    ASSERT_GT(silver, 0) << fixed;
    const auto world = worldJson();
    ASSERT_GE(world["levels"].size(), 2U);
    // The list counts from 0, so entry 1 is the second level, with the XP it needs and the reward
    // it brings.
    const double level2Xp = world["levels"][1]["xp_to_lvl"];
    const std::string level2Reward = world["levels"][1]["reward"];
    const double cost = fixedAmount(sc["requirements"].get<std::string>(), "energy");
    const double maximumEnergy = world["energy"]["maximum"];
    ASSERT_GT(cost, 0);
    ASSERT_GT(maximumEnergy, cost);

    Launch l(port_, "dev-scene-rewards");
    const auto uid = l.config.at("userId").get<std::int64_t>();
    double seq = 1;
    // Plays the scene once and returns the stats after the start, the stats after the finish and
    // the silver the page would show. The checks inside are EXPECT because ASSERT returns without
    // a value and can't be used in a lambda that returns one.
    auto play = [&](const char* what) {
        SCOPED_TRACE(what);
        const Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
        const Value& rec = started.get("rets")->items()[0];
        EXPECT_EQ(errorCodeOf(rec), 0);
        // These stats come from the start's own reply, so the energy cost is already off them.
        // They are copied since the reply ends with the lambda.
        const Value before = *started.get("userStatsVO");
        const double t = nowSeconds();
        const Value finished = l.batch(
            seq++, {{"scene.finish", {Value::array({progress(name, {t, t + 2, t + 4}, rewardsOf(rec))})}}});
        const Value& fin = finished.get("rets")->items()[0];
        EXPECT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
        const Value& r = payloadOf(fin).get("sceneResultVOList")->items().at(0);
        const double base = r.num("baseScore");
        const double bonuses =
            r.num("timeBonus") + r.num("hintBonus") + r.num("chainBonus") + r.num("hiddenGribbetBonus");
        // The bonuses count against 20 times the base score. With 50 silver, a base of 600 and
        // bonuses of 600 that is 50 x 12600 / 12000 = 52.5, rounded down to 52.
        const double shown = std::floor(silver * (20 * base + bonuses) / (20 * base));
        return std::make_tuple(before, *finished.get("userStatsVO"), shown);
    };

    const auto [before, after, shown] = play("a first play");
    EXPECT_GT(shown, silver) << "a good play scales the silver up";
    // The earlier stats already lack the start's cost, so equal energy means that the finish
    // charges nothing more.
    EXPECT_EQ(after.num("energy"), before.num("energy")) << "no level, no refill";
    EXPECT_EQ(after.num("xp"), before.num("xp") + xp);
    EXPECT_EQ(after.num("ingame_cash"), before.num("ingame_cash") + shown);
    EXPECT_EQ(after.num("level"), 1);
    // Asks for the stats again in a new batch, since the finish could answer with amounts it never
    // saved.
    const Value kept =
        *payloadOf(l.batch(seq++, {{"user.getUserStats", {}}}).get("rets")->items()[0]).get("UserStatsVO");
    EXPECT_EQ(kept.num("xp"), after.num("xp")) << "kept by the server, not only answered";

    // One XP short of the second level: the next play reaches it, with the level's reward.
    {
        // Writes to the player database that the running server uses, so the next play has to
        // start from these values. The block ends the store's life before that play is sent.
        gameserver::PlayerStore store(data_.path() / "players.sqlite3");
        gameserver::Stats st = store.stats(uid);
        // If the second level needs 100 XP, the player is set to 99, and a module worth 20 XP then
        // ends at 119. The total goes on and isn't reset by the new level.
        st.xp = level2Xp - 1;
        st.energy = cost; // just enough for the start, which leaves none
        store.setStats(uid, st);
    }
    const auto [before2, after2, shown2] = play("a play that reaches the second level");
    EXPECT_EQ(after2.num("xp"), level2Xp - 1 + xp);
    EXPECT_EQ(after2.num("level"), 2);
    // Starting from nothing, the full amount after the finish can only be a refill.
    EXPECT_EQ(before2.num("energy"), 0);
    EXPECT_EQ(after2.num("energy"), maximumEnergy) << "the level-up refills the energy";
    // The level's silver comes on top of the scaled silver and isn't scaled itself. A reward
    // without silver adds 0.
    EXPECT_EQ(after2.num("ingame_cash"),
              before2.num("ingame_cash") + shown2 + fixedAmount(level2Reward, "silver"));
    // The client's own level report then changes nothing: the level was granted once.
    const Value update = l.batch(seq++, {{"level.update", {}}});
    EXPECT_EQ(update.get("userStatsVO")->num("level"), 2);
    EXPECT_EQ(update.get("userStatsVO")->num("ingame_cash"), after2.num("ingame_cash"));
}

// The play session outlives the server: a finish sent after the server was killed and started
// again is carried out for the energy its start took, and only once.
TEST_F(GameServerScenes, AFinishAfterTheServerRestartedIsCarriedOutOnce) {
    const auto sc = anyScene();
    ASSERT_FALSE(sc.is_null());
    const std::string name = sc["name"];
    Launch l(port_, "dev-scene-restart");
    double seq = 1;
    const Value started = l.batch(seq++, {{"scene.start", {S(name), Value::null()}}});
    const Value& rec = started.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(rec), 0);
    const double energyAfterStart = started.get("userStatsVO")->num("energy");
    // Taken before the restart, so that the find times belong to the play as it was started and
    // not to the time the server came back.
    const double t = nowSeconds();

    restartServer();
    // Made from the earlier launch and not from a device name, so that the finish is sent for the
    // same player. The sequence number goes on counting and doesn't begin again at 1.
    Launch again(port_, l);
    // Both finishes send exactly these arguments. As the first is accepted, the refusal of the
    // second can't be due to the record itself.
    const Value finishArgs = Value::array({progress(name, {t, t + 2, t + 4}, rewardsOf(rec))});
    const Value finished = again.batch(seq++, {{"scene.finish", {finishArgs}}});
    const Value& fin = finished.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(fin), 0) << fin.get("errorVO")->str("message");
    EXPECT_EQ(payloadOf(fin).get("sceneResultVOList")->items().size(), 1U);
    // Compares with "at least" and not "equal", which leaves room for energy that rose in the
    // meantime while still catching a second charge.
    EXPECT_GE(finished.get("userStatsVO")->num("energy"), energyAfterStart) << "no second charge";
    const Value twice = again.batch(seq++, {{"scene.finish", {finishArgs}}});
    EXPECT_EQ(errorCodeOf(twice.get("rets")->items()[0]), 400) << "the play closed with its finish";
}

} // namespace toolstest
