// The fixed ink drops of a new player's first plays: a record's scene and play count against the
// table, rows never mixed, and nothing outside it.
#include "vess/tutorial/misc/HardCodeNUFInkDrops.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vess::tutorial::misc::HardCodeNUFInkDrops;

std::vector<std::string> dropsOf(const std::optional<std::string>& scene, std::int32_t count) {
    backend::VO::UserSceneVO record;
    record.sceneName = scene;
    record.count = count;
    std::vector<std::string> keys;
    const HardCodeNUFInkDrops drops(record);
    for (const auto& reward : drops.rewardList()) {
        keys.push_back(reward->rewardTypeKey.value_or("") + "*" + std::to_string(reward->amount));
    }
    return keys;
}

TEST(HardCodeNUFInkDrops, TheRecordsSceneAndPlayCountPickOneRowOfTheTableInItsOrder) {
    struct Case {
        std::optional<std::string> scene;
        std::int32_t count;
        std::vector<std::string> drops;
    };
    const std::vector<Case> cases = {
        {"qel_cottage_entrance", 0, {"qel_blue*1", "ink_yellow*1", "ink_red*1"}},
        {"qel_cottage_entrance", 1, {"qel_blue*1"}},
        {"qel_cottage_entrance", 2, {}},
        {"qel_village_market", 0, {"qel_brown*1", "ink_blue*1"}},
        {"qel_village_market", 1, {"qel_brown*1"}},
        {"qel_village_market", 2, {"qel_brown*1"}},
        {"qel_village_market", 3, {}},
        {"qel_cottage_emergency_std", 0, {"qel_blue*1"}},
        {"qel_cottage_emergency_std", 1, {}},
        // Neither another scene, nor a count below the table, nor a record without a name.
        {"qel_cottage_entrance_std", 0, {}},
        {"QEL_COTTAGE_ENTRANCE", 0, {}},
        {"qel_village_market", -1, {}},
        {std::nullopt, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene.value_or("(no name)") + " " + std::to_string(c.count));
        EXPECT_EQ(dropsOf(c.scene, c.count), c.drops);
    }
}

TEST(HardCodeNUFInkDrops, EachDropIsANewRecordThatNoOtherListShares) {
    backend::VO::UserSceneVO record;
    record.sceneName = std::string("qel_cottage_entrance");
    const HardCodeNUFInkDrops first(record);
    const HardCodeNUFInkDrops second(record);
    ASSERT_EQ(first.rewardList().size(), 3U);
    // The scene flow keeps the list as the module's drops and the finish sends them: a change to
    // one play's records must not reach another's.
    first.rewardList()[0]->amount = 5;
    EXPECT_EQ(second.rewardList()[0]->amount, 1);
}

} // namespace
