// The highlight steps through the step runner: the factory's table in its order, the sub-types
// whose classes come with later features, kinds nothing draws, ends inside the constructor (step
// number -1), and the world-object circles' geometry.
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/tutorial/TutorialManagerFixture.h"
#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::tutorial::tutorialActions::highlightActions::BaseWorldObjectHightlightAction;
using vess::tutorial::tutorialActions::highlightActions::HighlightActionFactory;
using vess::tutorial::tutorialActions::highlightActions::base::HighlightBaseAction;

// Builds small tutorials as XML text, runs them through the manager's step runner, and reads back
// the completed step count, the traced log lines and the step_completed events. The fixture adds
// the highlight rows to the manager's step table before a test and takes them out after it, so a
// step of type highlight_action can be resolved while the test runs. Hold steps stop the runner
// where a test needs to look at it. The last two tests need no manager: they call static helpers
// that read numbers from text and turn bounds into circles.
class HighlightActionFactoryTest : public TutorialManagerFixture {
protected:
    void SetUp() override {
        TutorialManagerFixture::SetUp();
        // The base set-up runs first and the base tear-down last, so the rows go in and come out
        // of the step table while the base fixture is still up.
        HighlightActionFactory::installStepRows(manager().stepTable());
    }
    void TearDown() override {
        HighlightActionFactory::uninstallStepRows(manager().stepTable());
        TutorialManagerFixture::TearDown();
    }
    // Writes one step as XML. The action_type element is written even when subType is empty, but
    // an empty kind leaves highlight_type out altogether, so the step carries no kind rather than
    // a blank one. The texts are put in unescaped, so they must not hold XML special characters.
    static std::string highlight(const std::string& subType, const std::string& kind) {
        return "<s><type>highlight_action</type><action_type>" + subType + "</action_type>" +
               (kind.empty() ? "" : "<highlight_type>" + kind + "</highlight_type>") + "</s>";
    }
};

TEST_F(HighlightActionFactoryTest, TheTableHoldsEverySubTypeInTestOrderEachWithItsClass) {
    const auto& rows = HighlightActionFactory::rows();
    // Must stay an ASSERT: the fixed indexes below, up to 24, would read past the end of a shorter
    // table. A row added in the middle changes this count and shifts the positions checked after
    // it.
    ASSERT_EQ(rows.size(), 39u);
    EXPECT_EQ(rows.front().subType, "social_button");
    EXPECT_EQ(rows[1].subType, "friend_tile");
    EXPECT_EQ(rows[6].subType, "davave_social_select");
    EXPECT_EQ(rows[13].subType, "craft_button");
    EXPECT_EQ(rows[24].subType, "default_friend_highlight_action");
    EXPECT_EQ(rows.back().subType, "slot_popup_close_button_highlight_action");
    std::set<std::string> seen;
    // insert().second is false when the sub-type is already in the set, so a duplicate is reported
    // by name and the loop still goes on to the other rows.
    for (const auto& row : rows) {
        EXPECT_TRUE(seen.insert(row.subType).second) << "twice: " << row.subType;
        EXPECT_TRUE(row.maker) << "no class for " << row.subType;
    }
}

// Without a HUD, a map, the workshop, a menu, the ladder or a message centre every member ends at once (no
// target); a sub-type not in the table and a kind nothing draws pass with a line in the log. None sticks.
TEST_F(HighlightActionFactoryTest, StepsThatCanShowNothingPassWithoutStickingTheTutorial) {
    // An empty subType makes kind the step's own type; otherwise kind is the highlight_type, and
    // empty means none is given. Neither pointer may be null, since the loops read both as
    // strings.
    struct Case {
        const char* subType;
        const char* kind;
        const char* logged;
    };
    const Case cases[] = {
        {"friend_tile", "rectangle_cut", "the friends ladder shows no tile"},
        {"no_such_highlight", "", "no highlight for the sub-type \"no_such_highlight\""},
        {"back_button", "particle_effect", "asks for a particle effect"},
        {"qel_select", "circle_cut", "finds no target on the map"},
        {"cottage_select", "", "finds no target on the map"},
        {"craft_button", "", "no craft button yet"},
        {"social_button", "circle_cut", "no social button yet"},
        {"world_button", "rectangle_cut", "no world button yet"},
        {"back_button", "filter", "no back button yet"},
        // No scene runs: no object to circle, no special tile.
        {"select_tile_and_object", "", "\"select_tile_and_object\" finds no object to circle"},
        {"special_object_select", "circle_cut", "\"special_object_select\" finds no object to circle"},
        {"", "highlight_first_object", "highlight_first_object: no listed object"},
        {"", "highlight_object_in_quadrant", "highlight_object_in_quadrant: no listed object"},
        // The workshop's and the context menu's members with nothing open: no page, popup, menu,
        // selector or friend row to point at.
        {"quenna_basket", "", "finds no workshop page"},
        {"quenna_book", "rectangle_cut", "finds no workshop page"},
        {"quenna_basket_craft_btn", "rectangle_cut", "finds no workshop page"},
        {"quenna_basket_speedup_btn", "", "finds no workshop page"},
        {"quenna_book_craft_btn", "rectangle_cut", "finds no workshop page"},
        {"crafting_play_button_arrow", "rectangle_cut", "no playable ingredient"},
        {"crafting_play_button", "filter", "no playable ingredient"},
        {"material_craft_button_highlight_action", "filter", "can be crafted now"},
        {"paper_building_highlight_action", "filter", "no ingredient tile"},
        {"second_tile_highlight_action", "filter", "second slot"},
        {"craft_close_button_highlight_action", "circle_cut", "finds no close button"},
        {"slot_popup_close_button_highlight_action", "", "finds no close button"},
        {"friend_speed_craft_highlight_action", "rectangle_cut", "finds no default friend"},
        {"friend_speed_craft_web_highlight_action", "rectangle_cut", "finds no default friend"},
        {"morning_scene_select", "rectangle_cut", "has no scene \"qel_cottage_entrance\""},
        {"morning_scene_select_new", "rectangle_cut", "has no scene"},
        {"upgrade_btn_highlight_action", "rectangle_cut", "shows no context menu"},
        {"scene_selector_highlight", "rectangle_cut", "no scene selector was opened"},
        // The friend members without the ladder, a kept message centre or the social meter page.
        {"default_friend_highlight_action", "rectangle_cut", "shows no tile of the default friend"},
        {"request_button_highlight_action", "rectangle_cut", "no gifts tab has been shown"},
        {"fill_meter_highlight_action", "rectangle_cut", "no help row of the default friend"},
        {"help_button_highlight_action", "rectangle_cut", "no social meter page with a help button"},
        {"friends_panel_hide_highlight_action", "rectangle_cut", "the friends ladder has no close button"},
        {"invite_friend_tab_highlight_action", "filter", "no ask-friends popup for the tab \"\""},
    };
    // All cases go into one tutorial, in table order, so a single step that stuck would hold back
    // the ones after it and show in the count.
    std::string xml = "<t key=\"rate_this_app\">";
    for (const auto& c : cases) {
        // A case without a sub-type is a step type of its own.
        xml += *c.subType != 0 ? highlight(c.subType, c.kind)
                               : "<s><type>" + std::string(c.kind) + "</type></s>";
    }
    // The closing hold keeps the tutorial playing after the last highlight step, so that its count
    // and current action can still be read.
    startUp(xml + "<s><type>hold</type></s></t>");
    // Drops what start-up traced, so that only lines from the launch can satisfy the text checks.
    traces.clear();
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    // Nothing is run between the launch and this check, so the highlight steps must all pass
    // within the launch call. With 37 cases numbered from 0, the hold is step 37 and the count
    // stands at 37. Several cases share a log text, such as the five without a workshop page, so
    // it is this count that shows each one passed.
    EXPECT_EQ(manager().numberOfStepsCompleted(), static_cast<int>(std::size(cases)))
        << "every highlight step passed; the hold waits";
    for (const auto& c : cases) {
        EXPECT_TRUE(traced(c.logged)) << c.subType << ": " << c.logged;
    }
    ASSERT_TRUE(current());
    current()->finish();
    EXPECT_FALSE(manager().isTutorialPlaying());
}

// A filter member that ends inside its own construction reports -1, which completes the current
// step; the factory numbers the action only afterwards.
TEST_F(HighlightActionFactoryTest, AMemberThatEndsInItsConstructorReportsMinusOneAndTheNextStepRuns) {
    // Three steps: 0 is a hold, 1 the filter highlight that has no button to show, 2 another hold.
    startUp("<t key=\"rate_this_app\"><s><type>hold_numbered</type></s>" +
            highlight("back_button", "filter") + "<s><type>hold_numbered</type></s></t>");
    std::vector<int> ends;
    // The fallback of -99 keeps an event without a stepNum apart from a real -1.
    auto listen = manager().addEventListener("step_completed", [&](platform::Event& e) {
        const auto& event = static_cast<vess::events::TutorialEvent&>(e);
        ends.push_back(event.data.get("stepNum").asInt(-99));
    });
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    // Ending step 0 starts step 1, which ends while being built, and the runner moves on to step
    // 2, all inside this one call. The list is therefore 0, -1 straight afterwards.
    current()->finish();
    EXPECT_EQ(ends, (std::vector<int>{0, -1}));
    // The -1 is only what the event reports: the step still counts as completed, so the next
    // action gets number 2.
    EXPECT_EQ(manager().numberOfStepsCompleted(), 2);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->stepNum, 2);
    current()->finish();
    // The listener writes to the local list by reference, so it is removed before that list goes
    // out of scope.
    listen.remove();
}

TEST(HighlightStepNumbers, AStepTextReadsAsTheRuntimesNumber) {
    struct Case {
        std::optional<std::string> text;
        double value; // NaN: not a number
    };
    const double nan = std::nan("");
    // Absent text is not a number, while empty or blank text reads as 0. Spaces around a number
    // are ignored, but anything left over spoils the whole text: "0.5x" gives NaN, not 0.5.
    for (const auto& c : {Case{std::nullopt, nan}, Case{"", 0}, Case{"  ", 0}, Case{"0.6", 0.6},
                          Case{" 1 ", 1}, Case{"abc", nan}, Case{"0.5x", nan}, Case{"-2", -2}}) {
        const double v = HighlightBaseAction::toNumber(c.text);
        // NaN never equals itself, so it needs its own branch; an equality check would fail even
        // on the right result.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v)) << c.text.value_or("(none)");
        } else {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text.value_or("(none)");
        }
    }
}

TEST(WorldObjectCircles, TheRulesTurnBoundsIntoCentreAndRadius) {
    using C = BaseWorldObjectHightlightAction;
    // Width and height differ so that a mix-up shows. The centre is 100 + 80/2 = 140 and 200 +
    // 60/2 = 230. The radii follow the 80: 40 x 1.1 = 44 and 40 x 1.5 = 60 for the plain circles,
    // and 0.6 x 80 = 48 for the world circle at scale 1, halved to 24 at 0.5.
    const platform::Rectangle bounds{100, 200, 80, 60};
    struct Case {
        const char* name;
        C::Circle circle;
        double x, y, r;
    };
    const Case cases[] = {
        {"base rule at UI scale 1", C::worldCircle(bounds, 1, 1), 140, 230, 48},
        {"base rule at UI scale 0.5", C::worldCircle(bounds, 0.5, 0.5), 140, 230, 24},
        {"the island, unscaled", C::plainCircle(bounds, 1.1), 140, 230, 44},
        {"the character, 10 px right", C::plainCircle(bounds, 1.5, 10), 150, 230, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.circle.centre.x, c.x);
        EXPECT_DOUBLE_EQ(c.circle.centre.y, c.y);
        // Factors such as 1.1 have no exact binary form, so the radius is compared with a small
        // absolute tolerance.
        EXPECT_NEAR(c.circle.radius, c.r, 1e-9);
        EXPECT_TRUE(C::isDrawable(c.circle));
    }
    // The bounds shrink around their centre, not their corner: the width becomes 80 x 0.5 = 40 and
    // x becomes 140 - 20 = 120, where scaling from the corner would leave x at 100.
    const auto scaled = C::worldCircle(bounds, 0.5, 0.5).bounds;
    EXPECT_DOUBLE_EQ(scaled.x, 120);
    EXPECT_DOUBLE_EQ(scaled.width, 40);
    // Bounds without size give a radius of 0, which counts as nothing to draw.
    EXPECT_FALSE(C::isDrawable(C::plainCircle({100, 200, 0, 0}, 1.1)));
    // Here the size is fine, with a radius of 5 x 1.1 = 5.5, but the NaN carries into the centre,
    // so a positive radius alone does not make a circle drawable.
    EXPECT_FALSE(C::isDrawable(C::plainCircle({std::nan(""), 200, 10, 10}, 1.1)));
}

} // namespace
