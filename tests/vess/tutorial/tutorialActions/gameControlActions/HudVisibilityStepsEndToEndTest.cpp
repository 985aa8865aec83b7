// "toggle_ui_visibility" on the world HUD of the whole game on the local game server, its display
// ready: each part hidden by "visible" 0 and shown again by 1, the world HUD slid out and disabled,
// then shown with its hub button hidden.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessSharedGame.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/ui/components/hud/MiscIconsColumn.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace {

using vess::tutorial::TutorialManager;
using vess::ui::huds::WorldHUD;

// Sends "toggle_ui_visibility" steps through the whole tutorial path and reads the result from the
// live HUD widgets. The step XML is parsed, handed to the shared TutorialManager as its
// definitions and launched under one key. The tutorial ends on a step that does nothing, so it is
// still playing when the widgets are checked, and the next launch has to end it first. The checks
// after a launch mostly read the widgets at once, so they expect the steps to have acted before
// the launch returns.
class HudVisibilityStepsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // Runs the HUD steps (name, visible) as one tutorial, which then waits.
    static void run(const std::string& steps) {
        auto& tutorial = TutorialManager::instance();
        if (tutorial.isTutorialPlaying()) {
            tutorial.endTutorial();
        }
        // The handler is empty and never reports its end, so the tutorial stays on this last step
        // until someone ends it.
        tutorial.stepTable().add("hud_check_wait",
                                 [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse("<tutorials><t key=\"hud_check\">" + steps +
                                           "<s><type>hud_check_wait</type></s></t></tutorials>"));
        tutorial.takeDefinitions(parser);
        // ASSERT_TRUE compiles only in a function returning void, so this helper has to keep that
        // return type.
        ASSERT_TRUE(tutorial.tryLaunchingTutorial("hud_check"));
    }
    // Builds one step per named part, all with the same flag text, so one launch switches all
    // five.
    static std::string parts(const char* visible) {
        std::string xml;
        for (const char* name : {"craft_btn", "social_btn", "disable_hud_ui", "right_icons", "kingdom_btn"}) {
            xml += std::string("<s><type>toggle_ui_visibility</type><name>") + name + "</name><visible>" +
                   visible + "</visible></s>";
        }
        return xml;
    }
};

TEST_F(HudVisibilityStepsEndToEnd, EachPartHidesAtZeroAndShowsAgainAndTheWorldHudSlidesOutAndIn) {
    // The sprite, its menu and its panels are dereferenced below, so the HUD's display has to be
    // ready before they are fetched.
    ASSERT_TRUE(runUntil(
        [&] {
            return game->startupsReached() >= 1 && !game->splashOverlay() && WorldHUD::isInstantiated() &&
                   WorldHUD::instance()->displayReady();
        },
        60));
    auto hud = WorldHUD::instance();
    const auto sprite = hud->worldHudSprite();
    const auto& menu = sprite->menuComponent();
    ASSERT_TRUE(menu && menu->craftButton() && menu->socialBtn() && sprite->rightIconPanel());

    run(parts("0"));
    EXPECT_FALSE(menu->craftButton()->visible());
    EXPECT_FALSE(menu->socialBtn()->visible());
    // For "disable_hud_ui" the flag tells whether the HUD takes taps, not whether it is disabled:
    // 0 turns mouseChildren off and 1 turns it on again.
    EXPECT_FALSE(sprite->mouseChildren()) << "the HUD takes no taps";
    EXPECT_FALSE(sprite->rightIconPanel()->visible());

    run(parts("1"));
    EXPECT_TRUE(menu->craftButton()->visible());
    EXPECT_TRUE(menu->socialBtn()->visible());
    EXPECT_TRUE(sprite->mouseChildren());
    EXPECT_TRUE(sprite->rightIconPanel()->visible());

    run("<s><type>toggle_ui_visibility</type><name>world_hud</name><visible></visible></s>");
    EXPECT_FALSE(hud->enabled()) << "an empty visible reads 0: hidden";
    EXPECT_TRUE(sprite->_hidden);
    run("<s><type>toggle_ui_visibility</type><name>world_hud</name><visible>1</visible></s>");
    EXPECT_TRUE(hud->enabled());
    EXPECT_FALSE(sprite->davaveButton()->visible()) << "the hub button stays hidden";
    EXPECT_FALSE(sprite->davaveButton()->isEnabled());
    // The slide takes time, so these two values are polled, while enabled() is already true
    // straight after the launch.
    ASSERT_TRUE(runUntil([&] { return !sprite->_hidden && sprite->mouseChildren(); }, 5)) << "slid in";
    // No further launch follows to end the waiting tutorial, so the test does it.
    TutorialManager::instance().endTutorial();
}

} // namespace
