/*
 * Checks how loot rewards are spread over the finds of a module and how that table is cleared.
 * initLootRewardData() takes the number of objects and a reward list and fills the table,
 * getInkColorForObject() then answers per find, and resetLootRewardData() empties it all. The
 * placement draws on the shared random source, so the spread is tested over a range of fixed
 * seeds. A separate flag for the ink-drop moment is set by the third argument or by
 * inkDropMoment().
 */
#include "vess/managers/hog/HogLootRewardController.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace {

using vess::managers::hog::HogLootRewardController;

// Makes k rewards with the distinct keys ink0, ink1 and so on, so that a key tells which place in
// the list a reward came from.
HogLootRewardController::RewardList rewards(int k) {
    HogLootRewardController::RewardList list;
    for (int i = 0; i < k; ++i) {
        auto r = std::make_shared<backend::VO::SceneRewardVO>();
        r->rewardTypeKey = "ink" + std::to_string(i);
        list.push_back(r);
    }
    return list;
}

// The last find is kept free, so the remaining finds are divided by the number of rewards. With 10
// objects and 3 rewards the step is 9 / 3 = 3: ink0 falls on 1 to 3, ink1 on 4 to 6, ink2 on 7 to
// 9. With a single object the first find is also the last and still gets the reward.
TEST(HogLootRewardController, RewardsFallInTheirBandsAndNeverOnTheLastFind) {
    struct Case {
        const char* name;
        int objects, k;
        // Per reward key, the finds (from 1) it may fall on; keys missing from the map never show.
        std::map<std::string, std::set<int>> finds;
    } cases[] = {
        {"10 objects, 3 rewards", 10, 3, {{"ink0", {1, 2, 3}}, {"ink1", {4, 5, 6}}, {"ink2", {7, 8, 9}}}},
        {"10 objects, 1 reward", 10, 1, {{"ink0", {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        // Step 0: every reward on the first find, the last one stays.
        {"3 objects, 5 rewards", 3, 5, {{"ink4", {1}}}},
        {"1 object, 1 reward", 1, 1, {{"ink0", {1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::set<int>> seen;
        const auto list = rewards(c.k);
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            // Seeded before the table is built, because that is where the places are drawn.
            platform::Random::instance().seed(seed);
            HogLootRewardController loot;
            loot.initLootRewardData(c.objects, &list);
            for (int find = 1; find <= c.objects; ++find) {
                if (const auto key = loot.getInkColorForObject(find)) {
                    seen[*key].insert(find);
                }
            }
        }
        // Over 200 seeds every find of a band turns up.
        EXPECT_EQ(c.finds, seen);
    }
}

TEST(HogLootRewardController, NoRewardsOrNoObjectsLeaveTheTableEmpty) {
    const auto two = rewards(2);
    const HogLootRewardController::RewardList none;
    struct Case {
        const char* name;
        int objects;
        const HogLootRewardController::RewardList* list;
    } cases[] = {
        {"no reward list", 10, nullptr},
        {"an empty list", 10, &none},
        {"no objects", 0, &two},
        {"a negative count", -1, &two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HogLootRewardController loot;
        loot.initLootRewardData(c.objects, c.list, true);
        // An empty table is not the same as none: after this call the pointer is set even for a
        // null list, while a reset makes it null.
        ASSERT_NE(nullptr, loot.lootRewardDict());
        EXPECT_TRUE(loot.lootRewardDict()->empty());
        EXPECT_FALSE(loot.getInkColorForObject(1));
        // The flag follows the third argument even when there is nothing to hand out.
        EXPECT_TRUE(loot.showInkDropMoment());
    }
}

TEST(HogLootRewardController, ResetForgetsTheModuleAndANewModuleStartsAfresh) {
    const auto three = rewards(3);
    HogLootRewardController loot;
    // One object and three rewards give step 0, so find 1 has a reward whatever the random source
    // yields.
    loot.initLootRewardData(1, &three, true);
    ASSERT_TRUE(loot.getInkColorForObject(1));
    loot.resetLootRewardData();
    EXPECT_EQ(nullptr, loot.lootRewardDict());
    EXPECT_TRUE(loot.selectedLootRewards().empty());
    EXPECT_FALSE(loot.getInkColorForObject(1));
    loot.inkDropMoment(false);
    EXPECT_FALSE(loot.showInkDropMoment());

    // The previous module's rewards are gone from the next one's table.
    const auto one = rewards(1);
    // Two objects and one reward give step 1 / 1 = 1, so ink0 can fall on find 1 only and no seed
    // is needed. The third argument is left out, and the flag reads false afterwards.
    loot.initLootRewardData(2, &one);
    ASSERT_EQ(1u, loot.lootRewardDict()->size());
    EXPECT_EQ("ink0", *loot.getInkColorForObject(1));
    EXPECT_FALSE(loot.showInkDropMoment());
}

} // namespace
