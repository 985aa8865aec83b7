// How the local server scores the hub buildings: the level a score reaches in a threshold range
// text, a scene's mastery over its rule steps, and which rules a scene's mastery follows.
#include "server/HubScores.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(HubScores, AScoreReachesTheLevelOfTheRangeHoldingIt) {
    const std::string ranges = "0-1,1-10,10-30,30-99";
    struct Case {
        double score;
        int level;
    };
    for (const auto& c : {Case{-4, 1}, Case{0, 1}, Case{0.5, 1}, Case{1, 2}, Case{9, 2}, Case{9.5, 2},
                          Case{10, 3}, Case{29, 3}, Case{30, 4}, Case{98, 4},
                          // Past the last range: the highest range whose low end it reaches.
                          Case{99, 4}, Case{5000, 4}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(gameserver::eligibleHubLevel(ranges, c.score), c.level);
    }
    // Between two ranges that do not meet: the lower one.
    EXPECT_EQ(gameserver::eligibleHubLevel("0-5,20-30", 10), 1);
    EXPECT_EQ(gameserver::eligibleHubLevel("0-5,20-30", 25), 2);
    EXPECT_EQ(gameserver::eligibleHubLevel("", 50), 1);
}

TEST(HubScores, ASceneMasteryClimbsOneLevelPerStepAndStopsAtItsCap) {
    const std::vector<double> steps = {300, 100, 200, 400, 500}; // read in any order
    struct Case {
        double total;
        double cap;
        double level;
    };
    for (const auto& c : {Case{0, 5, 0}, Case{50, 5, 0.5}, Case{100, 5, 1}, Case{150, 5, 1.5},
                          Case{500, 5, 5}, Case{9000, 5, 5}, Case{450, 3, 3}, Case{-10, 5, 0}}) {
        SCOPED_TRACE(c.total);
        EXPECT_DOUBLE_EQ(gameserver::sceneMasteryLevel(steps, c.total, c.cap), c.level);
    }
    EXPECT_DOUBLE_EQ(gameserver::sceneMasteryLevel({}, 0, 5), 0) << "no rules, nothing played";
    EXPECT_DOUBLE_EQ(gameserver::sceneMasteryLevel({}, 10, 5), 5) << "no rules: any score is the cap";
}

TEST(HubScores, ASceneFollowsTheMasteryRulesOfItsKindAndPlace) {
    struct Case {
        const char* kind;
        const char* location;
        const char* group;
    };
    for (const auto& c :
         {Case{"regular", "qel_village", "mastery"}, Case{"lsd_timed", "qel_village", "mastery_lsd"},
          Case{"lsd_keyword", "qel_village", "mastery_lsd"},
          Case{"lsd_combo_trigger", "qel_village", "mastery_lsd"},
          Case{"regular", "davave_theater", "mastery_t3"},
          Case{"lsd_timed", "davave_social", "mastery_social"},
          Case{"regular", "davave_social", "mastery_social"}, Case{"", "", "mastery"}}) {
        SCOPED_TRACE(std::string(c.kind) + " at " + c.location);
        EXPECT_EQ(gameserver::masteryGroupOf(c.kind, c.location), c.group);
    }
}

} // namespace
