// The check-and-jump step inside a running tutorial: the basket jump with every slot idle and with
// a slot in use (the workshop's tutorial details page opens), a label no later step carries, a
// step without a label and an item the game does not know.
#include "vess/tutorial/tutorialActions/jumpActions/JumpToStepActionFactory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingSlotVO.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/tutorialActions/jumpActions/JumpToTutorialStepAction.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::jumpActions::JumpToStepActionFactory;

class JumpToStepActionFactoryTest : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        workshop.install();
        // The workshop's tutorial pages go to a paused popup queue, never staged.
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
        r51core::popups::PopupManager::instance().disable();
    }
    void TearDown() override {
        workshop.uninstall();
        r51core::popups::PopupManager::instance().killAll();
        r51core::popups::PopupManager::instance().reset();
        vess::ui::popups::PopupManagerBV::dispose();
        TutorialManagerFixture::TearDown();
    }

    // A held step, the jump step with these children, two steps to pass over, the labelled step
    // and one more.
    // The loader keeps the first definitions a test serves: cases that need other jump steps use
    // other keys of one file.
    static std::string basketTutorial(const std::string& jumpChildren,
                                      const std::string& key = "qel_kingdom_quest_2") {
        return R"(<t key=")" + key + R"(">
            <s><type>hold</type></s>
            <s label="jump"><type>check_state_and_jump_steps</type>)" +
               jumpChildren + R"(</s>
            <s label="between"><type>hold</type></s>
            <s><type>hold</type></s>
            <s label="after_basket"><type>hold</type></s>
            <s label="after_basket"><type>hold</type></s>
        </t>)";
    }
    static void useSlot(std::uint32_t state) {
        auto slot = std::make_shared<backend::VO::CraftingSlotVO>();
        slot->slot_id = 1;
        slot->crafting_recipe_type_key = "craft_long";
        slot->crafting_state = state;
        vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(slot);
    }
    // Launches the tutorial and ends its first step, which runs the jump step.
    void runToTheJump(const std::string& key = "qel_kingdom_quest_2") {
        ASSERT_TRUE(manager().tryLaunchingTutorial(key));
        ASSERT_EQ(manager().numberOfStepsCompleted(), 0);
        current()->finish();
    }

    // The pages the jump steps open in the real workshop.
    crafttest::WorkshopRequests workshop;
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
};

TEST_F(JumpToStepActionFactoryTest, TheBasketJumpSkipsAheadOnlyWhileASlotIsInUse) {
    using Slot = backend::VO::CraftingSlotVO;
    struct Case {
        const char* what;
        std::optional<std::uint32_t> slotState;
        std::int32_t landsOn;
    };
    const Case cases[] = {
        {"no slot record", std::nullopt, 2},
        {"an idle slot", Slot::STATE_INACTIVE, 2},
        {"a running slot", Slot::STATE_CRAFTING, 4},
        {"a finished slot not collected", Slot::STATE_COMPLETE, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vess::crafts::managers::CraftSlotManager::instance().reset();
        if (c.slotState) {
            useSlot(*c.slotState);
        }
        workshop.opened.clear();
        actions.clear();
        startUp(basketTutorial("<item>quenna_basket</item><stepLabel>after_basket</stepLabel>"));
        runToTheJump();
        // The jump ends within its own start: the next step waiting is the landing one.
        EXPECT_EQ(manager().numberOfStepsCompleted(), c.landsOn);
        EXPECT_EQ(manager().numberOfStepsCompleted() + manager().numberOfStepsRemaining(), 6);
        EXPECT_EQ(actions.size(), 2U) << "the steps jumped over are never started";
        EXPECT_EQ(manager().lastRun().stepsSkipped, c.landsOn - 2);
        if (c.landsOn == 4) {
            ASSERT_EQ(workshop.opened.size(), 1U);
            EXPECT_EQ(workshop.opened[0].viewType, "details_page_view_tutorial");
            EXPECT_EQ(current()->step().label, "after_basket");
        } else {
            EXPECT_TRUE(workshop.opened.empty());
            EXPECT_EQ(current()->step().label, "between");
        }
        manager().reset();
    }
}

TEST_F(JumpToStepActionFactoryTest, AJumpThatCannotLandIsReportedAndTheTutorialGoesOn) {
    struct Case {
        const char* key;
        const char* children;
        const char* says;
    };
    const Case cases[] = {
        {"qel_kingdom_quest_2", "<item>quenna_basket</item><stepLabel>nowhere</stepLabel>",
         "label not found"},
        // The label of the jump step itself: jumps only go forward.
        {"qel_kingdom_quest_3", "<item>quenna_basket</item><stepLabel>jump</stepLabel>", "label not found"},
        {"upgrade_btn_highlight", "<item>quenna_basket</item>", "no stepLabel"},
    };
    std::string xml;
    for (const auto& c : cases) {
        xml += basketTutorial(c.children, c.key);
    }
    useSlot(backend::VO::CraftingSlotVO::STATE_CRAFTING);
    startUp(xml);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        workshop.opened.clear();
        actions.clear();
        traces.clear();
        runToTheJump(c.key);
        EXPECT_TRUE(manager().isTutorialPlaying());
        EXPECT_EQ(manager().numberOfStepsCompleted(), 2) << "the step after the jump runs";
        EXPECT_EQ(current()->step().label, "between");
        EXPECT_EQ(manager().lastRun().stepsSkipped, 0);
        EXPECT_EQ(workshop.opened.size(), 1U) << "the page opened before the jump stays";
        EXPECT_TRUE(traced(c.says));
        manager().endTutorial();
    }
}

TEST_F(JumpToStepActionFactoryTest, AnUnknownItemMakesNothingAndThePassIsLogged) {
    useSlot(backend::VO::CraftingSlotVO::STATE_CRAFTING);
    StepsVO step;
    step.action_data = {{"type", "check_state_and_jump_steps"}, {"item", "ostrel_cart"}};
    EXPECT_EQ(JumpToStepActionFactory::generateJumpAction(step), nullptr);
    EXPECT_TRUE(workshop.opened.empty());

    startUp(basketTutorial("<item>ostrel_cart</item><stepLabel>after_basket</stepLabel>"));
    runToTheJump();
    EXPECT_EQ(manager().numberOfStepsCompleted(), 2);
    EXPECT_TRUE(traced("no jump for the item \"ostrel_cart\""));
    EXPECT_TRUE(workshop.opened.empty());
}

} // namespace
