#include "vess/managers/hog/triggers/ComboTrigger.h"

#include "TriggerFixture.h"

namespace vess::testing {
namespace {

using managers::hog::triggers::ComboTrigger;

class ComboTriggerTest : public TriggerFixture {
protected:
    // One find as the special-scene controller makes it: ask first, then record the HUD's best.
    void find(ComboTrigger& trigger, std::int32_t bestAfterFind) {
        trigger.onObjectSelected(*object("any"));
        hud->best = bestAfterFind;
        trigger.updateMultiplier(hud->best);
    }
};

TEST_F(ComboTriggerTest, SeesTheBestOfThePreviousFind) {
    struct Case {
        const char* name;
        std::int32_t threshold;
        std::vector<std::int32_t> bests; // the HUD's best after each find
        int completions;
    } cases[] = {
        {"reached before the last find", 3, {0, 2, 3, 3}, 1},
        {"reached on the last find", 3, {0, 2, 3}, 0},
        {"every later check announces again", 3, {3, 4, 4, 4}, 3},
        {"threshold 0 at the first find", 0, {0}, 1},
        {"never reached", 4, {2, 3, 3, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        ComboTrigger trigger(hud.get(), c.threshold);
        for (auto best : c.bests) {
            find(trigger, best);
        }
        EXPECT_EQ(c.completions, completions);
    }
}

TEST_F(ComboTriggerTest, TheHudsComboCallbackChecksTooAndOutlivesNothing) {
    {
        ComboTrigger trigger(hud.get(), 2);
        ASSERT_TRUE(hud->comboDone);
        hud->comboDone();
        EXPECT_EQ(0, completions);
        trigger.updateMultiplier(2);
        hud->comboDone();
        EXPECT_EQ(1, completions);
    }
    // The module ended and the trigger is gone; a late call back is ignored.
    hud->comboDone();
    EXPECT_EQ(1, completions);
}

} // namespace
} // namespace vess::testing
