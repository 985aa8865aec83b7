/*
 * Checks the two kinds of score: the mastery level worked out from a scene's total, and the
 * running score shown during play. Levels come from threshold rules loaded as static data; the
 * scene's kind and location decide which rule group applies, and the player's records supply the
 * totals. Taking in records also passes sums to the hub, which the fixture's recorder catches. The
 * running score needs no tables, just the find times of the current module, and is announced on
 * the event bus as well as returned.
 */
#include "vess/managers/hog/HogMasteryManager.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogFixture.h"

namespace vess::testing {
namespace {

using datatypes::hog::SceneRun;
using events::hog::HogEvent;
using managers::hog::HogMasteryManager;

// The first value gets key level_e, the second level_d, and so on downwards. Reading the
// thresholds in key order would therefore give a different list from sorting them by value.
std::vector<Value> thresholds(const std::string& group, std::initializer_list<const char*> values) {
    std::vector<Value> rows;
    int i = 0;
    for (const char* v : values) {
        // Keys out of numeric order: only the values count.
        rows.push_back(rule(group, "level_" + std::string(1, static_cast<char>('e' - i++)), Value(v)));
    }
    return rows;
}

class Mastery : public HogFixture {
protected:
    // Each scene stands for one way of choosing a rule group: "plain" for the normal one, "show"
    // and "show2" for the theatre, "timed" for the special kind, and "social_timed" for special
    // and social at once.
    void loadRules(std::vector<Value> rules) {
        load({{"RuleVO", std::move(rules)},
              {"LocationVO", {location("attic", "house")}},
              {"SceneVO",
               {scene("plain"), scene("show", {{"location", Value("davave_theater")}}),
                scene("timed", {{"kind", Value("lsd_timed")}}),
                scene("social_timed", {{"kind", Value("lsd_timed")}, {"location", Value("davave_social")}}),
                scene("show2", {{"location", Value("davave_theater")}})}}});
    }
};

// Below the first threshold the level is score / threshold, so 50 of 100 gives 0.5. Between two
// thresholds it is the count reached plus the share of the gap: 200 lies halfway from 100 to 300
// and gives 1.5.
TEST_F(Mastery, LevelsRiseLinearlyBetweenThresholdsAndStopAtTheCap) {
    std::vector<Value> rules = thresholds("mastery", {"1500", "300", "1000", "100", "600"});
    for (auto& r : thresholds("mastery_t3", {"100", "300", "600", "1000", "1500"})) {
        rules.push_back(r);
    }
    for (auto& r : thresholds("mastery_lsd", {"100", "200", "300"})) {
        rules.push_back(r);
    }
    loadRules(std::move(rules));
    struct Case {
        double score;
        // The flags stand in the order in which the function takes them; with none set the
        // "mastery" group is used.
        bool lsd, social, t3;
        double level;
    } cases[] = {
        {50, false, false, false, 0.5},
        {100, false, false, false, 1},
        {200, false, false, false, 1.5},
        {1500, false, false, false, 5},
        {1501, false, false, false, 5},
        {0, false, false, false, 0},
        {600, false, false, true, 3},
        {1000, false, false, true, 3},
        {450, false, false, true, 2.5},
        {301, true, false, false, 5},
        {250, true, false, false, 2.5},
        // A social table that does not exist gives no thresholds: above them is the cap.
        {250, true, true, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + (c.lsd ? " lsd" : "") + (c.social ? " social" : "") +
                     (c.t3 ? " t3" : ""));
        // The cap is 3 for a theatre scene and 5 otherwise, whatever the number of thresholds:
        // 1000 in the five-step theatre table stays at 3, and 301 in the three-step special table
        // jumps to 5.
        EXPECT_DOUBLE_EQ(c.level,
                         HogMasteryManager::calculteSceneMasteryLevel(c.score, c.lsd, c.social, c.t3));
    }
}

// A score of 0 gives level 0 even where a threshold of 0 is reached or where there are no
// thresholds, which for other scores means the cap. With thresholds 0 and 100, a score of 50 gives
// 1 + 50 / 100 = 1.5.
TEST_F(Mastery, ThresholdsAreReadAsUnsignedNumbers) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> values;
        double score;
        double level;
    } cases[] = {
        {"no table, score 0", {}, 0, 0},
        {"first threshold 0, score 0", {"0", "100"}, 0, 0},
        {"first threshold 0, score 50", {"0", "100"}, 50, 1.5},
        {"a fraction is cut", {"99.9"}, 99, 1},
        {"not a number reads 0", {"abc", "100"}, 50, 1.5},
        // -100 wraps to 4294967196, which sorts last.
        {"a negative threshold wraps", {"-100", "100"}, 200, 1 + 100.0 / (4294967196.0 - 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own rule table, so the previous one is cleared, and readyCount goes
        // back to 0 because load() expects it to reach exactly 1.
        resetAll();
        readyCount = 0;
        loadRules(thresholds("mastery", c.values));
        EXPECT_DOUBLE_EQ(c.level, HogMasteryManager::calculteSceneMasteryLevel(c.score, false));
    }
}

TEST_F(Mastery, SocialBeatsSpecialAndTheSceneLevelNeedsBothRecords) {
    std::vector<Value> rules = thresholds("mastery_social", {"1000"});
    for (auto& r : thresholds("mastery_lsd", {"100"})) {
        rules.push_back(r);
    }
    for (auto& r : thresholds("mastery", {"400"})) {
        rules.push_back(r);
    }
    loadRules(std::move(rules));
    giveRecords({{"social_timed", 500}, {"timed", 50}, {"plain", 200}, {"deleted", 900}});
    // 500 / 1000 from the social table. The special table would have put 500 above its single
    // threshold of 100 and given 5.
    EXPECT_DOUBLE_EQ(0.5, mastery.getSceneMasteryLevel("social_timed"));
    EXPECT_DOUBLE_EQ(0.5, mastery.getSceneMasteryLevel("timed"));
    // "deleted" has a record but no scene, "show" below has a scene but no record; either gap
    // gives 0.
    EXPECT_DOUBLE_EQ(0, mastery.getSceneMasteryLevel("deleted"));
    EXPECT_DOUBLE_EQ(0, mastery.getSceneMasteryLevel("show"));

    const backend::VO::SceneVO::SceneList none;
    // An empty list is a sum over nothing, unlike leaving the argument out, which sums the
    // player's records: 0.5 for each of three scenes, while "deleted" adds 0.
    EXPECT_DOUBLE_EQ(0, mastery.calculateTotalMastery(&none));
    EXPECT_DOUBLE_EQ(1.5, mastery.calculateTotalMastery());

    SceneRun run;
    run.modules = {data.getSceneVO("timed"), data.getSceneVO("plain"), data.getSceneVO("social_timed")};
    // With the index at 1, two of the three modules count, at 0.5 each.
    run.index = 1;
    EXPECT_DOUBLE_EQ(1.0, mastery.getSumCurrentMasteryLevel(run));
}

TEST_F(Mastery, TheRecordsHandTheTotalsToTheHub) {
    loadRules(thresholds("mastery", {"100"}));
    giveRecords({{"plain", 100}, {"show", 10}, {"show", 20}, {"timed", 100}});
    // "show" once: a later record of a name replaces the earlier.
    EXPECT_EQ(3u, mastery.userScenes().size());
    EXPECT_EQ(20, mastery.getUserSceneVOByName("show")->totalScore);
    // Only "mastery" is loaded: any score of a theatre (3) or special (5) scene is above its table.
    EXPECT_EQ(1 + 3 + 5, hub->scores["davave_house"]);
    // The theatre's figure is not a mastery sum: "show" alone is at level 3, yet 1 is reported.
    EXPECT_EQ(1, hub->scores["davave_theater"]);

    // Unlocking a scene creates a record with total 0, so the scene can be looked up before it has
    // been played.
    mastery.addUnlockedScene("show2");
    ASSERT_TRUE(mastery.getUserSceneVOByName("show2"));
    EXPECT_EQ(0, mastery.getUserSceneVOByName("show2")->totalScore);
}

TEST_F(Mastery, WithoutRecordsTheTotalIsZero) {
    loadRules(thresholds("mastery", {"100"}));
    giveRecords({});
    EXPECT_DOUBLE_EQ(0, mastery.calculateTotalMastery());
    EXPECT_EQ(0, hub->scores["davave_house"]);
    EXPECT_EQ(0, hub->scores["davave_theater"]);
}

class DisplayScore : public HogFixture {
protected:
    std::vector<int> announced;
    platform::ScopedListener listener;

    void SetUp() override {
        HogFixture::SetUp();
        // Collects the announced scores for comparison with the returned ones. The handle is a
        // member so that it lasts for the whole test; a local would be gone once SetUp returns.
        listener = managers::hog::HOGEventManager::instance().addEventListener(
            HogEvent::SCORE_UPDATED_EVENT, [this](platform::Event& e) {
                announced.push_back(std::any_cast<int>(static_cast<HogEvent&>(e).params()));
            });
    }
    // Builds a run with a single module at index 0. findTimes holds one list per module, so the
    // given finds are wrapped in an outer list. The base score is text, as in the loaded scene
    // data.
    static SceneRun runOf(std::vector<std::int64_t> finds, const char* base = "1000",
                          std::int32_t total = 10) {
        auto module = std::make_shared<backend::VO::SceneVO>();
        module->reward_base_score = base;
        SceneRun run;
        run.modules = {module};
        run.index = 0;
        run.findTimes = {std::move(finds)};
        run.totalItemsInCurrScene = total;
        return run;
    }
};

// The found part is base * finds / total. A find at most 6 after the previous one lengthens the
// chain, a larger gap sets it back to 0, and each find adds its chain length in steps of found
// part / (2 * total). In the first case the gaps 3, 2, 15, 1 give 4 steps of 25, so 500 + 100 =
// 600.
TEST_F(DisplayScore, ChainsOfFindsAddAShareOfTheBasePartFound) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> finds;
        const char* base;
        std::int32_t total;
        int score;
    } cases[] = {
        // 500 found; chains 0,1,2,0,1 give 4 steps of 500/20.
        {"worked example", {100, 103, 105, 120, 121}, "1000", 10, 600},
        {"a gap of 6 keeps the chain", {100, 106}, "1000", 10, 200 + 10},
        {"a gap of 7 breaks it", {100, 107}, "1000", 10, 200},
        {"the first find of Unix times never chains", {1700000000}, "1000", 10, 100},
        // 1001 * 2 / 3 = 667 cut; step 667 / 6 = 111.17, bonus 111 cut.
        {"whole-number cuts", {100, 101}, "1001", 3, 667 + 111},
        {"a base score in text with a fraction rounds up", {100}, "99.2", 1, 100},
        {"no objects to find", {100}, "1000", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        announced.clear();
        EXPECT_EQ(c.score, HogMasteryManager::updateCurrentScore(runOf(c.finds, c.base, c.total)));
        // One announcement per call with the same value as returned, also when that value is 0
        // because there is nothing to find.
        EXPECT_EQ(std::vector<int>{c.score}, announced);
    }
}

// Three ways to have no finds: no module, an empty list for the module, and no list at all. Each
// returns 0 in silence, whereas a module with a find but no objects to find announces its 0.
TEST_F(DisplayScore, WithoutFindsNothingIsAnnounced) {
    SceneRun noModule;
    EXPECT_EQ(0, HogMasteryManager::updateCurrentScore(noModule));
    EXPECT_EQ(0, HogMasteryManager::updateCurrentScore(runOf({})));
    SceneRun noList = runOf({100});
    noList.findTimes.clear();
    EXPECT_EQ(0, HogMasteryManager::updateCurrentScore(noList));
    EXPECT_TRUE(announced.empty());
}

} // namespace
} // namespace vess::testing
