// The hint controller on the virtual clock with the rules served as game data: the cool-down's
// frames, the hint button coming back, and the idle arrow against touches, locks and popups.
#include "vess/HOG/controllers/HintController.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/ui/hud/TopHudArtFixture.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::testing {
namespace {

using HOG::controllers::HintController;
using Log = std::vector<std::string>;

// The rule values that tests vary, kept as text because that is how they are served. The defaults
// make 3000 / 100 = 30 ticks, and text that is not a number stands in for a missing rule.
struct Rules {
    const char* coolDown = "3000";
    const char* tick = "100";
    const char* duration = "5000";
};

// Fixture that serves rules as game data, builds a controller with a HUD on a stage, and moves
// both by the virtual clock. Tests call build() first, then trigger hints over the global bus or
// the idle timer directly, and read the outcome from the clip, the button and the arrow.
class Hints : public StaticDataFixture {
protected:
    void SetUp() override {
        StaticDataFixture::SetUp();
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        auto vars = Value::object();
        vars.set("appLocale", Value("en_us"));
        r51core::Game::setFlashVars(vars);
        arrowTaught(true);
        heardHints = vess::tutorial::TutorialManager::instance().addEventListener(
            "hint_shown", [this](platform::Event& e) { tutorialLog.push_back(e.type()); });
    }
    // A returning player, with or without the hint arrow's tutorial.
    static void arrowTaught(bool taught) {
        // All bits set means every tutorial has been played; clearing the one bit leaves only the
        // arrow's tutorial open.
        std::uint32_t interactive = 0xFFFFFFFFu;
        if (!taught) {
            interactive &= ~static_cast<std::uint32_t>(
                vess::tutorial::datatypes::TutorialEnum::getTutorialMask("activate_hint_arrow"));
        }
        vess::tutorial::TutorialManager::instance().setTutorialStatus(std::to_string(interactive), "6");
    }
    void TearDown() override {
        // The controller is dropped before the HUD it works on is disposed. A test may have let go
        // of the HUD already, hence the null check.
        controller.reset();
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        hudtest::BaseHOGSceneTopHud::resetAndroidState();
        ui::ToolkitJuggler::reset();
        r51core::popups::PopupManager::instance().reset();
        resetAll();
        // The reference was given a raw pointer, so it is cleared before the stage member is
        // destroyed.
        r51core::device::StageReference::setStage(nullptr);
        r51core::Game::setFlashVars(Value());
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
        StaticDataFixture::TearDown();
    }
    // Serves the rules, runs the load until it settles, and only then initializes the rule
    // manager, which needs the loaded data. The two idle intervals are fixed for all tests: 10
    // seconds in play and 3 in the tutorial.
    void loadRules(const Rules& r) {
        serveMeta("rules.binary");
        serve("rules.binary", dataFile({{"RuleVO",
                                         {rule("hint_cooldown_timer", "default_scene", Value(r.coolDown)),
                                          rule("hint", "tick_interval", Value(r.tick)),
                                          rule("hint_duration_timer", "default_scene", Value(r.duration)),
                                          rule("game", "hint_idle_time_interval", Value("10")),
                                          rule("tutorial", "hint_idle_time_interval", Value("3"))}}}));
        start();
        settle();
        ASSERT_EQ(1, readyCount);
        managers::RuleManager::instance().initialize();
    }
    // Rules, then the controller with a HUD on the stage, as the scene manager and the HUD make them.
    void build(const Rules& r = {}) {
        // Rules come first, since the controller's tick count and hint duration derive from them.
        // No rule names "attic", so the values found are those under "default_scene".
        loadRules(r);
        controller = std::make_unique<HintController>();
        hud = hudtest::makeHud(readyCalls);
        stage->addChild(hud);
        controller->initializeHintPanel(*hud, "attic");
        controller->initializeHints(*hud, "attic");
    }
    // Valid only after build() and before cleanAllHints(), which leaves the controller without a
    // clip to dereference.
    [[nodiscard]] platform::MovieClip& clip() const { return *controller->coolDownAnimation(); }
    [[nodiscard]] bool buttonEnabled() const { return hud->hintBtn()->mouseEnabled(); }
    [[nodiscard]] bool arrowShown() const { return hud->hintIdleArrow()->visible(); }
    static void bus(const char* type) {
        platform::Event e(type);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    // A hint starting its mode, as the magnifier does it.
    void startHint() {
        bus(HintController::DISABLE_ALL_HINTS);
        controller->startCoolDownAnimation();
    }
    void touch() {
        // The three calls a touch makes: stop the running wait, hide an arrow already shown, then
        // begin a new wait.
        controller->resetIdleTimer();
        controller->removeIdleArrow();
        controller->restartIdleTimer();
    }
    // The clip's frame after each tick of the progress part.
    std::vector<int> framesPerTick(double tick, int ticks) {
        // The first entry is read before any time passes, so n entries take n - 1 ticks: 30
        // entries at 100 ms end at 2900 ms, one tick short of the close.
        std::vector<int> frames{clip().currentFrame()};
        for (int i = 1; i < ticks; ++i) {
            time.advance(tick);
            frames.push_back(clip().currentFrame());
        }
        return frames;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    Log tutorialLog;
    platform::ScopedListener heardHints;
    std::unique_ptr<HintController> controller;
    std::shared_ptr<hudtest::TestHud> hud;
    int readyCalls = 0;
};

TEST_F(Hints, ACoolDownOfThreeSecondsInTenthsStopsTheClipAtEachTicksFrameThenPlaysOnFromFrameOneHundred) {
    build();
    EXPECT_EQ(controller->totalHintTicks(), 30);
    EXPECT_FALSE(clip().visible());
    startHint();
    EXPECT_TRUE(clip().visible());
    EXPECT_FALSE(controller->coolDownPeriodOver());
    // The expected frames equal tick * 100 / 30 rounded up, with 1 at the start: tick 4 gives 13.3
    // and so 14, tick 29 gives 96.7 and so 97.
    const auto frames = framesPerTick(100, 30);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 8),
              (std::vector<int>{1, 4, 7, 10, 14, 17, 20, 24}));
    EXPECT_EQ(std::vector<int>(frames.end() - 2, frames.end()), (std::vector<int>{94, 97}));
    EXPECT_FALSE(clip().isPlaying());
    time.advance(100); // 3000 ms after the start
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_GE(clip().currentFrame(), 100);
    EXPECT_TRUE(controller->coolDownPeriodOver());
    time.advance(1000); // the closing frames run to the clip's end
    EXPECT_FALSE(clip().visible());
    EXPECT_FALSE(clip().isPlaying());
}

TEST_F(Hints, ACoolDownOfOneSecondInThreeTenthsHasThreeTicksAndEndsAfterNineHundredMs) {
    build({"1000", "300", "5000"});
    // 1000 / 300 is 3.33 and the remainder is dropped, so the ticks cover 900 ms. The frames above
    // 1 are 33.3 and 66.7 rounded up.
    EXPECT_EQ(controller->totalHintTicks(), 3);
    startHint();
    EXPECT_EQ(framesPerTick(300, 3), (std::vector<int>{1, 34, 67}));
    // Reading three frames used 600 ms; 299 more stop one millisecond before the third tick.
    time.advance(299);
    EXPECT_FALSE(clip().isPlaying());
    time.advance(1);
    EXPECT_TRUE(clip().isPlaying());
}

TEST_F(Hints, MissingRulesGiveNoTicksSoTheCoolDownClosesAtOnce) {
    build({"none", "0", "x"});
    // Values that do not parse count as 0, and a zero interval must give zero ticks as well. With
    // none to wait for, the clip jumps to its closing part at frame 100 without any time passing.
    EXPECT_EQ(controller->totalHintTicks(), 0);
    EXPECT_EQ(controller->hintDurationMSec(), 0);
    startHint();
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_EQ(clip().currentFrame(), 100);
}

TEST_F(Hints, TheButtonComesBackWhenTheLaterOfTheHintsEndAndTheCoolDownsEndHasHappened) {
    struct Case {
        double duration;
        double backAfter; // ms from the start, within a frame or two
    };
    // The clip's closing frames (101 to 120) at 60 frames a second follow the 3000 ms of ticks.
    for (const auto& c : {Case{5000, 5000}, Case{1000, 3000 + 20 * 1000.0 / 60}}) {
        build({"3000", "100", "5000"});
        EXPECT_TRUE(buttonEnabled()) << "untouched until the first disable";
        startHint();
        EXPECT_FALSE(buttonEnabled());
        time.advance(c.duration);
        bus(HintController::ENABLE_ALL_HINTS);
        if (c.duration > 3000) {
            EXPECT_TRUE(buttonEnabled()) << c.duration;
        } else {
            EXPECT_FALSE(buttonEnabled()) << c.duration;
            // For the 1000 ms hint the button is due at about 3333 ms. The clock goes to 3283,
            // where it must still be off, and then to 3383, where it must be on; the 50 ms either
            // side absorb frame rounding.
            time.advance(c.backAfter - c.duration - 50);
            EXPECT_FALSE(buttonEnabled()) << c.duration;
            time.advance(100);
            EXPECT_TRUE(buttonEnabled()) << c.duration;
        }
        // The next round calls build() again, so the controller, HUD and loaded data are dropped
        // here, and readyCount returns to 0 because loadRules() expects exactly one ready signal.
        controller.reset();
        hud->dispose();
        hud.reset();
        resetAll();
        readyCount = 0;
    }
}

TEST_F(Hints, AModuleEndDuringTheHintEndsTheCoolDownAtTheNextTick) {
    build();
    startHint();
    time.advance(500);
    // The call alone does not start the closing frames. The tick due at 600 ms does, long before
    // the regular end at 3000.
    controller->setHintTick();
    EXPECT_FALSE(clip().isPlaying());
    time.advance(100);
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_TRUE(controller->coolDownPeriodOver());
}

TEST_F(Hints, TheIdleArrowShowsAfterFiveSecondsPlusTheDelayWithoutATouch) {
    build();
    controller->initializeIdleTimer();
    // The first wait is the 10-second delay alone, so the arrow is due at 10000 ms. After a touch
    // the wait is 5 seconds longer, 15000 ms, which is why the second pair of checks sits at 14900
    // and 15100.
    time.advance(9900);
    EXPECT_FALSE(arrowShown());
    time.advance(200);
    EXPECT_TRUE(arrowShown());
    touch();
    EXPECT_FALSE(arrowShown());
    time.advance(14900);
    EXPECT_FALSE(arrowShown());
    time.advance(200);
    EXPECT_TRUE(arrowShown());
}

TEST_F(Hints, TouchesEveryFourSecondsKeepTheArrowAway) {
    build();
    controller->initializeIdleTimer();
    // Twenty rounds make 80 seconds, far more than one full wait, so the arrow stays away only if
    // each touch starts the wait from zero.
    for (int i = 0; i < 20; ++i) {
        time.advance(4000);
        touch();
        ASSERT_FALSE(arrowShown()) << i;
    }
}

TEST_F(Hints, AnOpenExitConfirmationLocksTheArrowAwayUntilResume) {
    build();
    controller->initializeIdleTimer();
    time.advance(1000);
    controller->lockIdleTimer();
    time.advance(120000);
    EXPECT_FALSE(arrowShown());
    touch(); // a touch while locked restarts nothing
    time.advance(60000);
    EXPECT_FALSE(arrowShown());
    // Time spent locked does not count: the release starts a full wait of 15 seconds, though over
    // 180 have gone by.
    controller->releaseIdleTimer();
    time.advance(14900);
    EXPECT_FALSE(arrowShown());
    time.advance(200);
    EXPECT_TRUE(arrowShown());
}

TEST_F(Hints, APopupStagedWhenTheTimerFiresSkipsThisShowingAndReArmsTheTimer) {
    build();
    controller->initializeIdleTimer();
    auto& popups = r51core::popups::PopupManager::instance();
    auto layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    popups.initialize(layer, std::make_shared<r51core::popups::Transition>());
    // Popups are disabled before one is requested, and the assertion below confirms that it then
    // counts as staged or queued, which is what the controller looks at when its timer fires.
    popups.disable();
    auto popup = r51core::ui::UIComponent::create<r51core::popups::Popup>();
    popups.displayPopup(popup);
    ASSERT_TRUE(popups.isPopupStagedOrQueued());
    time.advance(10100);
    EXPECT_FALSE(arrowShown());
    popups.killPopup(popup);
    ASSERT_FALSE(popups.isPopupStagedOrQueued());
    // The timer fired at 10000 ms and was armed again from there for 15 seconds, so the arrow is
    // due at 25000. The clock stands at 10100; 14800 more reach 24900, and the last 200 pass the
    // mark.
    time.advance(14800);
    EXPECT_FALSE(arrowShown());
    time.advance(200);
    EXPECT_TRUE(arrowShown());
}

TEST_F(Hints, WhileTheArrowIsUntaughtTimersTakeTheTutorialDelayAndEveryShowingIsAnnounced) {
    // Set before build(), so the controller is created while the arrow's tutorial is still open.
    arrowTaught(false);
    build();
    controller->initializeIdleTimer();
    // The 3-second tutorial interval applies here in place of the 10 seconds.
    time.advance(3100);
    EXPECT_TRUE(arrowShown());
    EXPECT_EQ(tutorialLog, (Log{"hint_shown"}));
    arrowTaught(true); // played since: the announcement stays, the delay follows
    controller->initializeIdleTimer();
    time.advance(10100);
    EXPECT_EQ(tutorialLog, (Log{"hint_shown", "hint_shown"}));
}

TEST_F(Hints, CleaningTheHintsUpDropsThemAndStopsListeningToTheBus) {
    build();
    controller->cleanAllHints();
    EXPECT_TRUE(controller->hintInstances().empty());
    // A controller still listening would switch the button off here, as startHint() shows in other
    // tests.
    bus(HintController::DISABLE_ALL_HINTS);
    EXPECT_TRUE(buttonEnabled());
    controller->initializeIdleTimer();
    // Twice the normal delay, so a timer that still worked would have shown the arrow.
    time.advance(20000);
    EXPECT_FALSE(arrowShown()) << "no hints, no arrow";
}

// The controller lives across scenes; the scene's HUD is disposed right after the clean-up, and
// nothing of it may stay alive until the next scene (a hint button a scene, seen as a display object
// left over after every played scene).
TEST_F(Hints, CleaningTheHintsUpLetsTheScenesHudGoWithItsButtonAndCoolDownClip) {
    build();
    startHint();
    // Weak pointers watch the button and clip without keeping them alive. The cool-down is left
    // running on purpose, so a pending tick could also be what holds the clip.
    std::weak_ptr<platform::DisplayObject> button = hud->hintBtn();
    std::weak_ptr<platform::DisplayObject> clipSeen = controller->coolDownAnimation();
    ASSERT_FALSE(button.expired());
    ASSERT_FALSE(clipSeen.expired());
    controller->cleanAllHints();
    // The stage and the test own the HUD too; both references must go before expiry says anything
    // about the controller.
    stage->removeChild(hud);
    hud->dispose();
    hud.reset();
    EXPECT_TRUE(button.expired());
    EXPECT_TRUE(clipSeen.expired());
    // Runs past the 3000 ms at which the interrupted cool-down would have closed.
    time.advance(5000);
    EXPECT_EQ(controller->coolDownAnimation(), nullptr) << "no tick brings the old clip back";
}

} // namespace
} // namespace vess::testing
