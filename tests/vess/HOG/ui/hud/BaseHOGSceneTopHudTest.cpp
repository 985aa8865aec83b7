// The scene's top HUD on a small authored header built here, on the virtual clock: the combo bar's
// drains, the score roll-up, the wide-stage rules, the close button and the back key.
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "support/VirtualTime.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/ComboBarTimerInfoParser.h"
#include "vess/HOG/ui/hud/TopHudArtFixture.h"
#include "vess/HOG/ui/popups/HogExitConfirmationPopup.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/device/IExitAlert.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace {

using hudtest::makeHud;
using hudtest::TestHud;
using vess::HOG::ui::hud::BaseHOGSceneTopHud;
using vess::HOG::ui::hud::ComboBarTimerInfoParser;
using vess::HOG::ui::hud::SceneTopHudInfo;
using Log = std::vector<std::string>;

// The idle timer of the scene flow's hints, which the scene's popups lock and release.
inline bool idleLocked() {
    return vess::HOG::managers::HogManager::instance().scenePlay().hints()->idleTimerLocked();
}

class TopHud : public ::testing::Test {
protected:
    // The singletons this test reads (metrics, stage reference, flash vars, hints, texts) outlive
    // a single test, so each one is set here before any HUD is made and put back in TearDown.
    void SetUp() override {
        // The combo bar drains on the widgets' juggler, whose frame driver is made on its first use
        // or at its reset. This test's virtual clock came with a fresh main loop, which dropped the
        // driver an earlier test (or that test's tear-down) put on the old one: a driver made again
        // here runs on this loop.
        vess::ui::ToolkitJuggler::reset();
        // Text widths come from a test double, so the layout numbers expected below do not hang on
        // a real font.
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        // The stage is handed over as a bare pointer while the fixture keeps the ownership.
        // Whoever replaces the fixture's stage must set this reference again.
        r51core::device::StageReference::setStage(stage.get());
        auto vars = platform::amf::Value::object();
        vars.set("appLocale", platform::amf::Value("en_us"));
        r51core::Game::setFlashVars(vars);
        // The hint controller is reached through a singleton, so a lock left by an earlier test
        // would still be held here.
        vess::HOG::managers::HogManager::instance().scenePlay().hints()->releaseIdleTimer();
        tutorialtest::setReturningPlayersTutorialProgress();
        // The combo texts the tests expect are built from this template: multiplier 3 put into
        // "x%multiplier%" reads "x3".
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><hog_combo>x%multiplier%</hog_combo></generic>"
            "<scenes><HINT_TEXT>Hint</HINT_TEXT></scenes></texts>");
    }
    void TearDown() override {
        // A test that disposed the HUD itself still holds the pointer, so dispose() runs a second
        // time here and must bear it. The HUD goes first, while the managers reset below are still
        // set up.
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        // The running-scene state is static and outlasts the HUD object, so it is cleared by its
        // own call.
        BaseHOGSceneTopHud::resetAndroidState();
        vess::ui::ToolkitJuggler::reset();
        r51core::popups::PopupManager::instance().reset();
        r51core::managers::I18nManager::instance().reset();
        // Cleared before the fixture's stage is destroyed, so that the reference never points to a
        // dead stage.
        r51core::device::StageReference::setStage(nullptr);
        r51core::Game::setFlashVars(platform::amf::Value());
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
    }
    // Replaces the held HUD without disposing the old one, so a test that calls this in a loop
    // disposes at the end of each round.
    void make(std::int32_t total = 12, const std::string& type = "regular", double w0 = 1200) {
        hud = makeHud(readyCalls, total, type, w0);
    }
    // Plays one find in two steps: the item leaves the list, which raises the found count, and
    // then the combo steps up. The same name serves for each find and the count still rises, as
    // the 2/2 of the last-find test shows.
    void find() {
        hud->removeSceneItem("obj");
        hud->addToCombo();
    }
    // The virtual clock counts milliseconds: seconds(2.1) moves it by 2100.
    void seconds(double s) { time.advance(s * 1000); }

    // Declared first, so the clock exists before the stage and the HUD and is destroyed after
    // them.
    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<TestHud> hud;
    int readyCalls = 0;
    Log log;
};

// An entry's place gives its multiplier: the first entry belongs to 2, the next to 3, and so on.
// In "2.9,x,,7" the empty third entry still takes its place as 0, which is why 7 lands on
// multiplier 5.
TEST(ComboBarTimerInfoParser, EntriesAreWholeSecondsFromMultiplierTwo) {
    struct Case {
        std::optional<std::string> rule;
        std::map<std::int32_t, double> expected;
    };
    const Case cases[] = {
        {"4,3,3,2,2", {{2, 4}, {3, 3}, {4, 3}, {5, 2}, {6, 2}}},
        {"5,4,3", {{2, 5}, {3, 4}, {4, 3}}},
        {"2.9,x,,7", {{2, 2}, {3, 0}, {4, 0}, {5, 7}}}, // fraction cut, not a number is 0
        {std::nullopt, {{2, 0}}},                       // a missing rule drains multiplier 2 at once
    };
    for (const auto& c : cases) {
        // A fresh map for each rule. The whole map is compared, so an entry left over from the
        // rule before would fail the case.
        std::map<std::int32_t, double> got;
        ComboBarTimerInfoParser::parse(c.rule, got);
        EXPECT_EQ(got, c.expected) << c.rule.value_or("(none)");
    }
}

// A level's full bar is (multiplier - 1) / 5, so x2 starts at 0.2. It drains in 4 s: after 2 s
// half of it is left, 0.1, and after 4.1 s nothing.
TEST_F(TopHud, OneFindDrainsMultiplierTwoOverItsOwnTimeThenClearsTheText) {
    make();
    EXPECT_EQ(hud->comboFill(), 0);
    find();
    EXPECT_EQ(hud->comboText(), "x2");
    EXPECT_NEAR(hud->comboFill(), 0.2, 1e-9);
    seconds(2);
    // Half-way values need a margin because the bar moves frame by frame. At 0.05 a second, 0.01
    // stands for 0.2 s.
    EXPECT_NEAR(hud->comboFill(), 0.1, 0.01);
    seconds(2.1);
    EXPECT_EQ(hud->comboFill(), 0);
    EXPECT_EQ(hud->comboText(), "");
    // The multiplier at rest is 1, not 0, and it has no text of its own.
    EXPECT_EQ(hud->multiplierValue(), 1);
}

// The second find, at 1 s, lifts the bar to 0.4. The x3 level takes 3 s to fall to 0.2, and only
// then does x2 start its own full 4 s, so the combo ends 7 s after that find.
TEST_F(TopHud, ASecondFindWithinTheDrainStepsUpAndEachLevelDrainsByItsTime) {
    make();
    find();
    seconds(1);
    find();
    EXPECT_EQ(hud->comboText(), "x3");
    EXPECT_NEAR(hud->comboFill(), 0.4, 1e-9);
    seconds(3.05);
    EXPECT_EQ(hud->comboText(), "x2");
    EXPECT_NEAR(hud->comboFill(), 0.2, 0.01);
    // This is 6.95 s after the second find, just short of the 7 s in which both levels drain. The
    // next 0.2 s carry it over.
    seconds(3.9);
    EXPECT_EQ(hud->comboText(), "x2");
    seconds(0.2);
    EXPECT_EQ(hud->comboText(), "");
    EXPECT_EQ(hud->comboFill(), 0);
}

// The finds are 0.1 s apart, shorter than the drain of any level, so no step is lost between them.
// The multiplier climbs from 2 to 6 in five finds and stays there for the sixth and seventh.
TEST_F(TopHud, SevenQuickFindsTopOutAtSixAndRefillTheBar) {
    make();
    std::vector<double> multipliers;
    for (int i = 0; i < 7; ++i) {
        find();
        multipliers.push_back(hud->multiplierValue());
        seconds(0.1);
    }
    EXPECT_EQ(multipliers, (std::vector<double>{2, 3, 4, 5, 6, 6, 6}));
    // The bar has drained for 0.1 s since the seventh find. A fill of exactly 1.0 therefore shows
    // that a find at the top level refills the bar though it cannot raise the multiplier.
    find();
    EXPECT_NEAR(hud->comboFill(), 1.0, 1e-9);
    EXPECT_EQ(hud->maximumMultiplier(), 6);
}

TEST_F(TopHud, MultipliersWithoutAnEntryDrainInSixSeconds) {
    make();
    // Three entries cover the multipliers 2, 3 and 4. The levels 5 and 6 have none and fall back
    // to 6 s each.
    hud->useComboRule("5,4,3");
    // No time passes between these finds, so the drain of x6 starts from a full bar.
    for (int i = 0; i < 5; ++i) {
        find();
    }
    ASSERT_EQ(hud->comboText(), "x6");
    // Each level is checked shortly before and shortly after its end: x6 gives way to x5 about 6 s
    // after the last find, and x5 to x4 about 12 s after it.
    seconds(5.9);
    EXPECT_EQ(hud->comboText(), "x6");
    seconds(0.2);
    EXPECT_EQ(hud->comboText(), "x5");
    seconds(5.9);
    EXPECT_EQ(hud->comboText(), "x5");
    seconds(0.2);
    EXPECT_EQ(hud->comboText(), "x4");
}

// The first find only starts a combo. The second comes 1 s into the 4 s drain and continues it,
// which makes the call. The third continues the same combo and must not call again.
TEST_F(TopHud, TheComboDoneCallbackComesOnceFromTheFindThatContinuesACombo) {
    make();
    int calls = 0;
    hud->setComboDoneCB([&] { ++calls; });
    find();
    EXPECT_EQ(calls, 0);
    seconds(1);
    find();
    EXPECT_EQ(calls, 1);
    find();
    EXPECT_EQ(calls, 1);
}

TEST_F(TopHud, AFindAfterTheComboExpiredDoesNotCallTheComboDoneCallback) {
    make();
    int calls = 0;
    hud->setComboDoneCB([&] { ++calls; });
    find();
    // Longer than the 4 s drain of x2, so the multiplier is back at 1 and the next find starts a
    // new combo instead of continuing one.
    seconds(4.5);
    find();
    EXPECT_EQ(calls, 0);
}

TEST_F(TopHud, TheLastFindFreezesTheBarAndItsText) {
    // With two items in all, the second find completes the list, and that is what stops the drain.
    make(2);
    find();
    seconds(1);
    find();
    EXPECT_EQ(hud->foundCountText(), "2/2");
    const double fill = hud->comboFill();
    // Far longer than the 7 s that x3 and x2 would need to run out, so an unfrozen bar would be
    // empty by now.
    seconds(20);
    EXPECT_EQ(hud->comboFill(), fill);
    EXPECT_EQ(hud->comboText(), "x3");
}

// The pause falls 1 s into the 4 s drain, so 3 s remain. The 10 s spent paused must not count, and
// 3.1 s after the resume the combo is over.
TEST_F(TopHud, TheDrainPausesAndResumes) {
    make();
    find();
    seconds(1);
    hud->pauseComboBarTween();
    const double fill = hud->comboFill();
    seconds(10);
    // Compared exactly, since a paused bar may not move at all.
    EXPECT_EQ(hud->comboFill(), fill);
    hud->resumeComboBarTween();
    seconds(3.1);
    EXPECT_EQ(hud->comboText(), "");
}

// One step is a fifth of the difference, cut to a whole number, and it is added on each of five
// frames. The sixth frame sets the target itself. From 0 to 103 the step is 20, giving 20 to 100
// and then 103. From 100 to 97 the step is -3/5, cut to 0, so the score stands still for five
// frames and then jumps.
TEST_F(TopHud, TheScoreRollsUpInFiveStepsCutTowardZeroThenLandsOnTheTarget) {
    struct Case {
        std::int32_t from, to;
        std::vector<std::int32_t> shown;
    };
    const Case cases[] = {
        {0, 103, {20, 40, 60, 80, 100, 103}},
        {120, 100, {116, 112, 108, 104, 100, 100}},
        {100, 97, {100, 100, 100, 100, 100, 97}},
    };
    for (const auto& c : cases) {
        make();
        // The starting score is itself reached by a roll-up, so it gets a second to settle before
        // the measured one begins.
        hud->setScore(c.from);
        seconds(1);
        ASSERT_EQ(hud->shownScore(), c.from);
        hud->setScore(c.to);
        std::vector<std::int32_t> shown;
        const auto frames = platform::MainLoop::instance().frameCount();
        // Six frames: the five steps and the landing on the target.
        while (platform::MainLoop::instance().frameCount() < frames + 6) {
            const auto before = platform::MainLoop::instance().frameCount();
            // Moves on by 1 ms until the frame counter changes, so each frame's score is read
            // exactly once, whatever the frame's length.
            while (platform::MainLoop::instance().frameCount() == before) {
                time.advance(1);
            }
            shown.push_back(hud->shownScore());
        }
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
        // After the landing the score must stay: no further step may carry it past the target.
        seconds(1);
        EXPECT_EQ(hud->shownScore(), c.to);
        hud->dispose();
    }
}

TEST_F(TopHud, TheFoundCountAndTheSpecialCounterByKind) {
    struct Case {
        const char* type;
        bool counterShown;
    };
    for (const auto& c : {Case{"regular", false}, Case{"lsd_keyword", true}, Case{"lsd_timed", true},
                          Case{"lsd_combo_trigger", false}}) {
        // The counter's visibility is decided by the scene type alone here; the item total is the
        // same in each case.
        make(12, c.type);
        EXPECT_EQ(hud->foundCountText(), "0/12") << c.type;
        EXPECT_EQ(hud->counter()->visible(), c.counterShown) << c.type;
        hud->dispose();
    }
    make(12, "lsd_timed");
    // An ordinary find raises only the found count. The special object has its own counter, which
    // stays at 0/1 until it is marked.
    find();
    EXPECT_EQ(hud->foundCountText(), "1/12");
    EXPECT_EQ(hud->counterText(), "0/1");
    auto* timer = hud->counter().get();
    // Showing the cross leaves the check hidden and does not close the counter: the special object
    // can still be marked as found afterwards.
    hud->showLsdCrossSprite();
    EXPECT_TRUE(timer->getChildByName("cross")->visible());
    EXPECT_FALSE(timer->getChildByName("check")->visible());
    hud->markSpecialObjectAsFound("clock", "scene_finished");
    EXPECT_EQ(hud->counterText(), "1/1");
    EXPECT_TRUE(timer->getChildByName("check")->visible());
}

// After make() one half is still awaited, so nothing is reported. The first listReady() completes
// the pair, and a repeated one must not report again.
TEST_F(TopHud, ReadyOnceWhenBothTheArtAndTheListAreInWhicheverComesSecond) {
    make();
    EXPECT_EQ(readyCalls, 0);
    hud->listReady();
    EXPECT_EQ(readyCalls, 1);
    hud->listReady();
    EXPECT_EQ(readyCalls, 1);
}

// On the 1280x800 stage the header grows from 1200 to 1344. Half of the 144 gained gives its x of
// 72, and the score moves by 0.08 * 1344 = 107.52 to 1007.52. At 1280x720 the header grows as
// much, but nothing is moved, since that rule holds for 16:10 only.
TEST_F(TopHud, WideStagesStretchTheHeaderAndPlaceTheScore) {
    struct Case {
        int w, h;
        double w0;
        double headerWidth, headerX;
        double scoreX; // the combo bar is authored at x 900
    };
    const Case cases[] = {
        {1280, 800, 1200, 1344, 72, 900 + 0.08 * 1344},  // 16:10 wider than the art: moved by half the growth
        {1280, 720, 1200, 1344, 0, 900},                 // wider, another ratio
        {1100, 700, 1200, 1200 * 1200.0 / 1100, 0, 900}, // narrower than the art
        {960, 600, 1200, 1200, 0, 900 + 0.1 * 1200},     // small 16:10 stage
    };
    for (const auto& c : cases) {
        stage = std::make_shared<platform::Stage>(c.w, c.h);
        // Follows the new stage at once, because the old stage, which the reference still points
        // to, is already gone.
        r51core::device::StageReference::setStage(stage.get());
        make(12, "regular", c.w0);
        const auto& bg = *hud->headerBG();
        EXPECT_NEAR(bg.width(), c.headerWidth, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(bg.x(), c.headerX, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(hud->scoreField()->x(), c.scoreX, 1e-6) << c.w << "x" << c.h;
        if (c.w > 960) {
            // The plate and the found count centred on the header's own width.
            auto plate = bg.getChildAt(2);
            // The plate is fetched by its place in the header, so the name check comes first to
            // show that the right child is measured.
            EXPECT_EQ(plate->name(), "title_plate");
            // Positions of children are in the header's own units: with w0 of 1200 the 300 wide
            // plate stands at 450 and the 80 wide count at 560, even where the header is shown
            // 1344 wide.
            EXPECT_NEAR(plate->x(), (c.w0 - 300) / 2, 1e-6);
            EXPECT_NEAR(bg.getChildByName("item_number")->x(), (c.w0 - 80) / 2, 1e-6);
        }
        hud->dispose();
    }
}

TEST_F(TopHud, OnOtherStagesTheScoreGrowsLeftFromItsRightEdge) {
    stage = std::make_shared<platform::Stage>(960, 640);
    r51core::device::StageReference::setStage(stage.get());
    make();
    hud->setScore(123456);
    seconds(1);
    EXPECT_EQ(hud->scoreText(), "123,456");
    // The right edge is what stays fixed. The field's x alone would change with the number of
    // digits.
    EXPECT_NEAR(hud->scoreField()->x() + hud->scoreField()->width(), 1120, 1e-6);
}

// On the generated popup art, so that the exit confirmation really opens.
class BackKey : public popuptest::PopupArtFixture {
protected:
    // Joins the back key handler to the HUD's static functions, so a key press in these tests
    // reaches the real scene state.
    struct SceneContext : vess::device::NoBackKeyContext {
        [[nodiscard]] bool isLoadingOverlayHidden() const override { return true; }
        // A returning player: the running scene may take the exit.
        [[nodiscard]] bool isFirstTutorialPlayed() const override { return true; }
        [[nodiscard]] bool checkSceneRunning() const override {
            // The class name is needed here: without it the function would call itself without
            // end.
            return BaseHOGSceneTopHud::checkSceneRunning();
        }
        void resumeSceneAndroid() override { BaseHOGSceneTopHud::resumeSceneAndroid(); }
        bool exitSceneAndroid() override { return BaseHOGSceneTopHud::exitSceneAndroid(); }
    };
    // Notes that the question was asked and never runs the callback, so the question stays
    // unanswered.
    struct RecordingAlert : vess::device::IExitAlert {
        explicit RecordingAlert(Log& l) : log(l) {}
        void show(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::function<void(int)>) override {
            log.push_back("close the application?");
        }
        void close() override {}
        Log& log;
    };
    void SetUp() override {
        // The base fixture goes first, since the art and the popup queue started below are its
        // own.
        PopupArtFixture::SetUp();
        vess::HOG::managers::HogManager::instance().scenePlay().hints()->releaseIdleTimer();
        tutorialtest::setReturningPlayersTutorialProgress();
        serveArt();
        startQueue();
    }
    void TearDown() override {
        // The HUD is let go before the base fixture takes down the popups and the stage it works
        // with.
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        BaseHOGSceneTopHud::resetAndroidState();
        PopupArtFixture::TearDown();
    }
    // A popup that is still queued counts as open too, so the tests can ask right after the key
    // press without letting time pass.
    [[nodiscard]] static bool exitConfirmationOpen() {
        auto& popups = r51core::popups::PopupManager::instance();
        return popups.isPopupStagedOrQueued();
    }

    std::shared_ptr<TestHud> hud;
    int readyCalls = 0;
    // The alert keeps a reference to this log, and the exit and the handler below refer to the
    // members before them. The order of declaration is therefore part of the setup. The stage
    // comes from the base class and exists before any of them.
    Log log;
    RecordingAlert alert{log};
    SceneContext context;
    vess::device::ExitConfirmation exit{*stage, alert};
    vess::device::BackKeyHandler handler{*stage, context, exit};
};

// The key goes through the handler to checkSceneRunning(), which is true while the close button
// shows, and on to exitSceneAndroid(), which locks the idle hint and queues the popup. Resuming
// the scene releases the lock.
TEST_F(BackKey, WithTheCloseButtonShownItOpensTheExitConfirmationAndLocksTheIdleHint) {
    hud = makeHud(readyCalls);
    ASSERT_TRUE(BaseHOGSceneTopHud::checkSceneRunning());
    stage->handleKey(true, platform::Keyboard::BACK);
    EXPECT_TRUE(idleLocked());
    EXPECT_TRUE(exitConfirmationOpen());
    BaseHOGSceneTopHud::resumeSceneAndroid();
    EXPECT_FALSE(idleLocked());
}

TEST_F(BackKey, AHiddenCloseButtonLeavesTheBackKeyToTheApplicationsExitQuestion) {
    // The last argument hides the close button. The scene then does not count as running, and the
    // handler asks the application's own exit question instead.
    hud = makeHud(readyCalls, 12, "regular", 1200, true);
    EXPECT_FALSE(BaseHOGSceneTopHud::checkSceneRunning());
    stage->handleKey(true, platform::Keyboard::BACK);
    // The whole log is compared, so the question must have been asked exactly once.
    EXPECT_EQ(log, (Log{"close the application?"}));
    EXPECT_FALSE(exitConfirmationOpen());
}

TEST_F(BackKey, TheCloseButtonOpensTheExitConfirmationAndDisposingTheHudEndsBackKeyReadiness) {
    hud = makeHud(readyCalls);
    hud->clickClose();
    EXPECT_TRUE(idleLocked());
    EXPECT_TRUE(exitConfirmationOpen());
    // Disposed while the confirmation is still up. From here on a back key must no longer be led
    // to this HUD.
    hud->dispose();
    EXPECT_FALSE(BaseHOGSceneTopHud::checkSceneRunning());
}

} // namespace
