/*
 * Checks the player state: loading it from the level table and the user record, deriving the level
 * from XP, and keeping currencies, energy and cities in step with server replies. Setters change
 * the held value, raise events and, when the level moves, queue a call that reports it; the popup
 * for a rise waits for the reply. A -1 in a stats record marks a value that was not sent, and its
 * handling depends on the field and the route it takes. Most tests begin with loadPlayer, which
 * leaves a known player and empty recorders.
 */
#include "vess/UserState.h"

#include "GameDataFixture.h"
#include "backend/VessDataManager.h"
#include "platform/core/Error.h"
#include "vess/events/UserStateEvent.h"
#include "vess/quests/managers/QuestManager.h"

namespace gamedata2 {
namespace {

using backend::VO::LevelTypeVO;
using backend::VO::UserStatsVO;
using vess::UserState;
using vess::events::UserStateEvent;

// Levels are numbered by position, starting at 1: thresholds 0, 100, 250 become levels 1, 2, 3.
// The rows keep the given order, so a test can pass an unsorted table.
std::vector<std::shared_ptr<LevelTypeVO>> levelRows(std::vector<int> thresholds) {
    std::vector<std::shared_ptr<LevelTypeVO>> rows;
    int level = 1;
    for (int xp : thresholds) {
        auto row = std::make_shared<LevelTypeVO>();
        row->level = level++;
        row->xp_to_lvl = xp;
        rows.push_back(row);
    }
    return rows;
}

// Silver is stored as "ingame_cash" and gold as "real_cash", which is easy to swap when reading
// the tests.
Value statsValue(double silver, double gold, double level, double xp, double energy) {
    Value stats = Value::object();
    stats.set("ingame_cash", silver);
    stats.set("real_cash", gold);
    stats.set("level", level);
    stats.set("xp", xp);
    stats.set("energy", energy);
    stats.set("last_energy_regen_timestamp", 1234.0);
    return stats;
}

// Holds a single city with id 5, which becomes the current city, so resource checks are made
// against it.
Value userRecord(Value stats) {
    Value user = Value::object();
    user.set("user_id", 77);
    user.set("user_sn_id", "sn-9");
    user.set("userStatsVO", stats);
    user.set("comeback_count", 4);
    Value city = Value::object();
    city.set("city_id", 5);
    city.set("city_name", "Harbour");
    city.set("city_type", 2);
    user.set("cityVOList", Value::array({city}));
    return user;
}

// Goes through the same reading code as a server record, so both forms carry identical values.
UserStatsVO stats(double silver, double gold, double level, double xp, double energy) {
    UserStatsVO vo;
    vo.readFrom(statsValue(silver, gold, level, xp, energy));
    return vo;
}

class UserStateTest : public GameDataFixture {
protected:
    UserState& state = UserState::instance();

    // Level table 0/100/250 and a user record at level 2, XP 150.
    void loadPlayer() {
        state.initialize();
        putTable("LevelTypeVO", levelRows({0, 100, 250}));
        // XP 150 lies between 100 and 250, which agrees with level 2, so loading needs no
        // correction of the level.
        state.onUserMeta(userRecord(statsValue(500, 20, 2, 150, 30)));
        // Sends what loading queued and then empties the recorders, so each test sees just its own
        // effects.
        flush();
        forgetCalls();
        hubIsland->scores.clear();
        events.clear();
    }
};

// The level is the count of thresholds at or below the XP. With 0, 100, 250, XP 99 gives 1 and XP
// 100 gives 2; two equal thresholds of 100 lift the player two levels at once; XP below the first
// threshold, or an empty table, gives 0.
TEST_F(UserStateTest, LevelIsTheNumberOfThresholdsReached) {
    struct Case {
        std::vector<int> thresholds;
        double xp;
        int level;
    };
    const std::vector<Case> cases = {
        {{0, 100, 250}, 0, 1},
        {{0, 100, 250}, 99, 1},
        {{0, 100, 250}, 100, 2},
        {{0, 100, 250}, 1000, 3},
        {{0, 100, 100}, 100, 3},
        {{10, 100}, 5, 0},
        {{250, 0, 100}, 100, 2}, // the table is sorted by threshold first
        {{}, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.thresholds) + " xp " + std::to_string(c.xp));
        // Each call replaces the previous table, so the cases do not add up.
        state.onLevelTable(levelRows(c.thresholds));
        EXPECT_EQ(state.checkLevel(c.xp), c.level);
    }
}

TEST_F(UserStateTest, UserRecordAppliesInOrderAndMakesTheStateReady) {
    listen({UserStateEvent::USER_STATE_INITIALIZED, UserStateEvent::MAX_ENERGY_UPDATE,
            UserStateEvent::LEVEL_UPDATE});
    int pendingCalls = 0;
    state.loadWhenReady([&] { ++pendingCalls; }); // before initialize: lost
    state.initialize();
    // Registered after initialize, so it is kept and runs once when the record has been applied.
    state.loadWhenReady([&] { ++pendingCalls; });
    // The level table alone does not make the state ready; the user record is needed too.
    putTable("LevelTypeVO", levelRows({0, 100, 250}));
    EXPECT_FALSE(state.isReady());
    // The server says level 2 but XP 300 reaches level 3: the client follows the XP and tells the server.
    state.onUserMeta(userRecord(statsValue(500, 20, 2, 300, 30)));
    flush();
    EXPECT_TRUE(state.isReady());
    EXPECT_EQ(pendingCalls, 1);
    EXPECT_EQ(state.level(), 3);
    EXPECT_EQ(state.xp(), 300);
    EXPECT_EQ(state.coins(), 500);
    EXPECT_EQ(state.gold(), 20);
    EXPECT_EQ(state.energy(), 30);
    EXPECT_EQ(state.last_energy_regen_timestamp(), 1234);
    EXPECT_EQ(state.userId, 77);
    EXPECT_EQ(state.facebookID, "sn-9");
    EXPECT_EQ(state.cityName, "Harbour");
    EXPECT_EQ(state.curCityID, 5);
    EXPECT_EQ(state.comebackCount, 4);
    EXPECT_EQ(commands(), std::vector<std::string>{"level.update"});
    // From -1 the first assignment only runs the trophy call.
    EXPECT_EQ(hubIsland->scores,
              (std::vector<std::pair<std::string, int>>{{"davave_trophy", 2}, {"davave_trophy", 3}}));
    EXPECT_EQ(events,
              (std::vector<std::string>{UserStateEvent::LEVEL_UPDATE, UserStateEvent::MAX_ENERGY_UPDATE,
                                        UserStateEvent::USER_STATE_INITIALIZED}));
    // Once the state is ready, the callback runs at once instead of being stored.
    state.loadWhenReady([&] { ++pendingCalls; });
    EXPECT_EQ(pendingCalls, 2);
}

TEST_F(UserStateTest, OnlyALevelRiseOpensTheLevelUpPopup) {
    loadPlayer();
    // Nothing plays in the quest flow: a rise opens the popup at once.
    vess::quests::managers::QuestManager::instance().initialize();
    auto levelUps = [this] {
        return std::count(popupQueue->shown.begin(), popupQueue->shown.end(), "level up");
    };
    listen({UserStateEvent::LEVEL_UPDATE});
    state.xp(260); // 2 -> 3
    state.xp(50);  // 3 -> 1
    state.xp(120); // 1 -> 2
    // All three changes are reported before a reply arrives, so each reply meets a level that has
    // already moved on.
    flush();
    const auto calls = sent();
    ASSERT_EQ(commands(), (std::vector<std::string>(3, "level.update")));
    EXPECT_EQ(events.size(), 3u) << "a fall is announced like a rise";
    // The first reply belongs to the rise from 2 to 3 and opens the popup; the second belongs to
    // the fall from 3 to 1 and must not.
    answer(calls[0], Value::object());
    answer(calls[1], Value::object());
    EXPECT_EQ(levelUps(), 1);
    EXPECT_EQ(hubIsland->scores.back(), (std::pair<std::string, int>{"davave_trophy", 2}))
        << "the trophy follows the level held when the reply comes";
    // This call reported a rise as well, but its failure opens no popup and does not take back the
    // local level.
    answerFailure(calls[2]);
    EXPECT_TRUE(sawTrace("Error while making level update service call"));
    EXPECT_EQ(levelUps(), 1);
    EXPECT_EQ(state.level(), 2);
}

TEST_F(UserStateTest, SettersClampAndAnnounce) {
    loadPlayer();
    listen({UserStateEvent::ENERGY_UPDATE, UserStateEvent::GOLD_UPDATE, UserStateEvent::SILVER_UPDATE});
    // Energy drops from 30 to 0 with one event, which is why setting 0 again right after stays
    // silent.
    state.energy(-5);
    EXPECT_EQ(state.energy(), 0);
    state.energy(0); // unchanged: no event
    state.gold(20);  // unchanged: announced anyway
    state.coins(-3);
    EXPECT_EQ(state.coins(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{UserStateEvent::ENERGY_UPDATE, UserStateEvent::GOLD_UPDATE,
                                                UserStateEvent::SILVER_UPDATE}));
    events.clear();
    // 20 - 50 would be -30; the result is held at 0 and announced once.
    state.changeRealCash(-50);
    EXPECT_EQ(state.gold(), 0) << "gold never goes below zero";
    EXPECT_EQ(events, std::vector<std::string>{UserStateEvent::GOLD_UPDATE});
}

TEST_F(UserStateTest, StatsRepliesWithMinusOne) {
    loadPlayer();
    // A stats record with -1 in xp, silver, gold or level applies nothing.
    for (auto vo :
         {stats(-1, 5, 2, 150, 9), stats(1, -1, 2, 150, 9), stats(1, 5, -1, 150, 9), stats(1, 5, 2, -1, 9)}) {
        EXPECT_THROW(state.updateUserStats(vo), platform::Error);
    }
    EXPECT_EQ(state.gold(), 20);
    EXPECT_EQ(state.energy(), 30);
    // Energy -1 is "unchanged", not zero; the rest applies.
    state.updateUserStats(stats(600, 25, 2, 150, -1));
    EXPECT_EQ(state.energy(), 30);
    EXPECT_EQ(state.coins(), 600);
    EXPECT_EQ(state.gold(), 25);
}

// A batch reply's top-level stats complete the payload of every call it answers, and then update
// the player state.
TEST_F(UserStateTest, BatchStatsAreCompletedFromTheHeldValuesOnceFullyLoaded) {
    loadPlayer();
    // Sends a call, answers it with an empty payload and puts the stats at the top level of the
    // batch. The result is what the caller's callback received, so stats found in it were added on
    // the way.
    auto sendAndAnswer = [&](const Value& batchStats) {
        TransportVOPtr got;
        backend::VessDataManager::instance().send(
            "inventory.getInventory", [&](const TransportVOPtr& r) { got = r; }, nullptr);
        flush();
        Value batch = Value::object();
        batch.set("userStatsVO", batchStats);
        answer(sent().back(), Value::object(), batch);
        return got;
    };
    // Silver, level and energy are -1 and are filled from the held 500, 2 and 30, while gold 18
    // and XP 160 are taken from the reply. Filling comes before the update, which would otherwise
    // reject a -1 in silver or level.
    auto out = sendAndAnswer(statsValue(-1, 18, -1, 160, -1));
    ASSERT_TRUE(out);
    const Value filled = out->payload.get("userStatsVO");
    EXPECT_EQ(filled.get("ingame_cash").asNumber(), 500);
    EXPECT_EQ(filled.get("level").asNumber(), 2);
    EXPECT_EQ(filled.get("energy").asNumber(), 30);
    EXPECT_EQ(filled.get("real_cash").asNumber(), 18);
    EXPECT_EQ(state.gold(), 18);
    EXPECT_EQ(state.xp(), 160);
    EXPECT_EQ(state.energy(), 30);

    // Before the game is fully loaded records pass untouched and the stats are not applied.
    gameRoot->fullyLoaded = false;
    auto untouched = sendAndAnswer(statsValue(-1, 1, -1, 1, -1));
    ASSERT_TRUE(untouched);
    EXPECT_FALSE(untouched->payload.has("userStatsVO"));
    // The reply carried gold 1, so 18 shows it was not applied.
    EXPECT_EQ(state.gold(), 18);
}

TEST_F(UserStateTest, CheckFundsAndTheBuyMoreGoldPopup) {
    loadPlayer();
    EXPECT_TRUE(state.checkFunds(0));
    // Having exactly the price is enough: the player holds 20 gold, so 20 passes and 21 fails.
    EXPECT_TRUE(state.checkFunds(20));
    // With false as the second argument the check just answers and opens no popup.
    EXPECT_FALSE(state.checkFunds(21, false));
    EXPECT_TRUE(popupQueue->shown.empty());
    bool closed = false;
    EXPECT_FALSE(state.checkFunds(21, true, [&] { closed = true; }));
    ASSERT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});
    // The callback belongs to closing the popup, not to the failed check, so it has to be
    // triggered here.
    popupQueue->lastClose();
    EXPECT_TRUE(closed);
}

TEST_F(UserStateTest, CityExtraInfoRepliesReplaceTheirCities) {
    state.initialize();
    putTable("LevelTypeVO", levelRows({0}));
    Value user = userRecord(statsValue(1, 1, 1, 1, 1));
    Value infos = Value::array();
    // All three cities start with food 1, so a later 40 can only come from the update.
    for (int id : {5, 6, 7}) {
        Value info = Value::object();
        info.set("cityId", id);
        info.set("food", 1);
        infos.push(info);
    }
    user.set("cityAdditionalInfoVOList", infos);
    state.onUserMeta(user);
    Value update = Value::array();
    // City 6 is left out on purpose: an update replaces the cities it names and leaves the others
    // as they were.
    for (int id : {5, 7}) {
        Value info = Value::object();
        info.set("cityId", id);
        info.set("food", 40);
        update.push(info);
    }
    Value batch = Value::object();
    // The batch key begins with a capital C, while the user record above uses a small one for the
    // same kind of list.
    batch.set("CityAdditionalInfoVOList", update);
    pushBatchData(batch);
    EXPECT_EQ(state.getCityAdditionalInfoVOById(5)->food, 40);
    EXPECT_EQ(state.getCityAdditionalInfoVOById(6)->food, 1);
    EXPECT_EQ(state.getCityAdditionalInfoVOById(7)->food, 40);
    // The stock of the current city, 5, is what counts. All cities together hold 81 food, so
    // refusing 41 shows that the amounts are not summed.
    EXPECT_TRUE(state.canUserPayForResources(40, 0, 0, 0));
    EXPECT_FALSE(state.canUserPayForResources(41, 0, 0, 0));
    // An unknown id gives null and a trace line rather than an error.
    EXPECT_EQ(state.getCityVOById(99), nullptr);
    EXPECT_TRUE(sawTrace("City with city ID: 99 not found"));
}

} // namespace
} // namespace gamedata2
