// The overlay's modes, its singleton, its keys and gestures, the panel moves and fades, and the
// switcher row.
#include <gtest/gtest.h>

#include "VIZFixture.h"
#include "platform/core/SystemServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/text/TextField.h"
#include "vess/viz/VIZComponent.h"
#include "vess/viz/VIZComponentSwitcher.h"
#include "vess/viz/VIZConsole.h"
#include "vess/viz/VIZLogger.h"
#include "vess/viz/VIZPerformanceMonitor.h"
#include "vess/viz/VIZScreenTrace.h"

namespace {

using namespace viztest;
using vess::viz::VIZCommandArgs;
using vess::viz::VIZManager;

using VIZModes = VIZFixture;

TEST_F(VIZModes, DecideWhatTraceConsoleOutputAndRegistrationReach) {
    struct Case {
        const char* mode;
        bool traceWritten;   // to the debug output and the screen trace
        bool consoleChanges; // printConsoleMsg and registerConsoleCommand
    };
    // Debug mode lets both through, live mode neither, and disabled mode still traces but refuses
    // console output and new commands.
    for (const Case& c :
         {Case{ConsoleConstants::DEBUG_MODE, true, true}, Case{ConsoleConstants::LIVE_MODE, false, false},
          Case{ConsoleConstants::DISABLED_MODE, true, false}}) {
        SCOPED_TRACE(c.mode);
        auto& viz = makeViz(c.mode);
        // Start-up may already have traced or printed, so the capture is emptied and the console
        // text noted; the checks then see only the calls below.
        traced.clear();
        const std::string outputBefore = viz.console()->output();

        viz.Trace({"a", "1"});
        EXPECT_EQ(!traced.empty() && traced.back() == "a,1", c.traceWritten);
        // Trace joins its arguments with commas, and the screen trace puts each entry on a line of
        // its own behind "> ".
        EXPECT_EQ(viz.screenTrace()->text().find("> a,1\n") != std::string::npos, c.traceWritten);

        viz.printConsoleMsg("hello");
        viz.registerConsoleCommand("probe",
                                   [](const VIZCommandArgs&) { return std::optional<std::string>(); });
        EXPECT_EQ(viz.console()->output() != outputBefore, c.consoleChanges);
        EXPECT_EQ(viz.console()->hasCommand("probe"), c.consoleChanges);
        // The panels' own commands go through the same registration.
        EXPECT_EQ(viz.console()->hasCommand("clearLog"), c.consoleChanges);
        // These two exist in all three modes, even where registerConsoleCommand is refused.
        EXPECT_TRUE(viz.console()->hasCommand("help"));
        EXPECT_TRUE(viz.console()->hasCommand("clearConsole"));

        // Keys open nothing outside debug mode.
        key(49, true, true);
        // Key 49 is the digit 1, the console's shortcut with Ctrl and Shift. consoleChanges is
        // true for debug mode alone, so it also serves as the expected visibility.
        EXPECT_EQ(viz.consoleVisible(), c.consoleChanges);
        // Each case needs a manager of its own; otherwise the commands and the open panel of one
        // mode would carry over to the next.
        VIZManager::reset();
    }
}

TEST_F(VIZModes, ASecondOverlayCannotBeMadeAndTheSessionIdHasNoBlanksOrColons) {
    auto& viz = VIZManager::instance();
    EXPECT_THROW(
        {
            try {
                (void)r51core::ui::UIComponent::create<VIZManager>();
            } catch (const std::logic_error& e) {
                // The message is checked inside and the exception thrown on, so that EXPECT_THROW
                // still sees it.
                EXPECT_STREQ(e.what(), "VIZManager is a singleton, access it via instance method.");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(viz.vizSessionID().find_first_of(" :"), std::string::npos);
    // The id changes once a second. The clock starts on a whole second, so 999 ms later the id is
    // the same and 1000 ms later it differs.
    EXPECT_EQ(viz.vizSessionID(), VIZManager::sessionIdAt(1.7e12 + 999));
    EXPECT_NE(viz.vizSessionID(), VIZManager::sessionIdAt(1.7e12 + 1000));
}

TEST_F(VIZModes, GetTimeIsLocalWithoutLeadingZeros) {
    // 2023-11-14 09:05:07.042 UTC.
    time.clock().setWallMs(1699920000000.0 + 9 * 3600000 + 5 * 60000 + 7 * 1000 + 42);
    // The offset is added to UTC: 09:05:07.042 plus 60 minutes reads 10:5:7:42, with the
    // milliseconds as the last part.
    time.clock().setTimezoneOffsetMinutes(60);
    EXPECT_EQ(VIZManager::getTime(), "10:5:7:42");
}

using VIZKeys = VIZFixture;

TEST_F(VIZKeys, TheBackquoteTogglesTheConsoleAndGoesNoFurther) {
    auto& viz = makeViz();
    // A true result means that the overlay prevented the key's default action.
    EXPECT_TRUE(key(192));
    EXPECT_TRUE(viz.consoleVisible());
    EXPECT_EQ(shows, 1);
    // The cast brings both sides to the same base pointer type; opening the console must put the
    // focus on its command line.
    EXPECT_EQ(stage->focus().get(),
              static_cast<platform::InteractiveObject*>(viz.console()->commandLine().get()));
    EXPECT_TRUE(key(192, true, false, true)); // any modifiers
    EXPECT_FALSE(viz.consoleVisible());
    EXPECT_EQ(hides, 1);
    // The toggling key must leave no text behind in the command line.
    EXPECT_TRUE(viz.console()->commandLine()->text().empty());
}

TEST_F(VIZKeys, CtrlShiftDigitsSwitchPanelsWhichOtherModifiersDoNot) {
    auto& viz = makeViz();
    // Key codes 50 and 51 are the digits 2 and 3. One modifier without the other must leave the
    // overlay closed.
    key(50, true, false); // Ctrl alone
    key(50, false, true); // Shift alone
    EXPECT_EQ(viz.activePanel(), nullptr);
    key(50, true, true);
    EXPECT_EQ(viz.activePanel(), static_cast<vess::viz::VIZComponent*>(viz.performance()));
    key(51, true, true); // to another panel directly
    EXPECT_EQ(viz.activePanel(), static_cast<vess::viz::VIZComponent*>(viz.log()));
    // One child means that the log replaced the performance panel instead of being laid over it.
    EXPECT_EQ(viz.display()->numChildren(), 1);
    key(51, true, true); // the shown one closes the overlay
    EXPECT_EQ(viz.activePanel(), nullptr);
    EXPECT_EQ(viz.display()->numChildren(), 0);
    // Of the three full shortcuts only the last closes the overlay, so going straight from one
    // panel to another does not call the hide callback.
    EXPECT_EQ(hides, 1);
}

TEST_F(VIZKeys, MovesAndOpacityActOnlyOnAnActivePanelWithinTheirBounds) {
    auto& viz = makeViz();
    // The codes are arrow up, arrow down, and the plus and minus keys of the main block.
    for (std::uint32_t code : {38u, 40u, 187u, 189u}) {
        key(code, true, true); // no panel shown: nothing to change, nothing fails
    }
    key(52, true, true);
    auto* panel = viz.activePanel();
    ASSERT_NE(panel, nullptr);
    key(38, true, true);
    // Up docks the panel at the top edge; down sets it flush with the bottom of the 640 high
    // stage.
    EXPECT_EQ(panel->display()->y(), 0);
    key(40, true, true);
    EXPECT_DOUBLE_EQ(panel->display()->y(), 640 - panel->panelHeight());

    EXPECT_DOUBLE_EQ(panel->display()->alpha(), 1.0);
    key(187, true, true); // 1.1 is not below 1.1
    EXPECT_DOUBLE_EQ(panel->display()->alpha(), 1.0);
    // Nine steps of 0.1 lead from 1.0 to 0.1, the lowest opacity allowed. The checks use a
    // tolerance because repeated steps of 0.1 are not exact in floating point.
    for (int i = 0; i < 9; ++i) {
        key(189, true, true);
    }
    EXPECT_NEAR(panel->display()->alpha(), 0.1, 1e-6);
    key(189, true, true); // 0.0 would be below 0.1
    EXPECT_NEAR(panel->display()->alpha(), 0.1, 1e-6);
    key(187, true, true);
    EXPECT_NEAR(panel->display()->alpha(), 0.2, 1e-6);
}

TEST_F(VIZKeys, ALongPressOfTwoSecondsTogglesTheConsoleAndAReleaseCancelsIt) {
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE, {}, true);
    stage->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_DOWN));
    // One millisecond short of the two seconds. After the release, the long wait shows that the
    // timer was cancelled and not merely late.
    time.advance(1999);
    EXPECT_FALSE(viz.consoleVisible());
    stage->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_UP));
    time.advance(5000);
    EXPECT_FALSE(viz.consoleVisible());

    stage->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_DOWN));
    time.advance(1000);
    // A second press replaces the pending timer.
    stage->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_DOWN));
    // Now 2500 ms have passed since the first press but only 1500 since the second, so a surviving
    // first timer would have opened the console. The next 500 ms complete the second press.
    time.advance(1500);
    EXPECT_FALSE(viz.consoleVisible());
    time.advance(500);
    EXPECT_TRUE(viz.consoleVisible());
}

TEST_F(VIZKeys, LiveModeInstallsNoLongPress) {
    // Mobile support is on here, so it is the mode alone that keeps the long press out.
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE, {}, true);
    stage->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_DOWN));
    time.advance(3000);
    EXPECT_FALSE(viz.consoleVisible());
    EXPECT_EQ(shows, 0);
}

using VIZSwitcher = VIZFixture;

TEST_F(VIZSwitcher, HoldsTheButtonsOfTheEnabledPanelsAndHighlightsByPosition) {
    {
        auto& viz = makeViz();
        EXPECT_EQ(viz.vizComponentSwitcher()->labels(),
                  (std::vector<std::string>{" 1 ", " 2 ", " 3 ", " 4 ", " COPY ", " X "}));
        // The reference above dies with its scope, so nothing here can reach the manager after the
        // reset.
        VIZManager::reset();
    }
    Switches some;
    some.performance = false;
    some.trace = false;
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE, some);
    const auto* sw = viz.vizComponentSwitcher();
    // With those two panels off, the row holds neither their digits nor " X ".
    EXPECT_EQ(sw->labels(), (std::vector<std::string>{" 1 ", " 3 ", " COPY "}));
    viz.toggleLog();
    // The log's index is its place among all four: here that is " COPY ".
    EXPECT_EQ(sw->currentIndex(), 2);
    EXPECT_EQ(sw->buttonColor(2), vess::viz::VIZComponentSwitcher::switcherButtonSelectedBGColor);
    EXPECT_EQ(sw->buttonColor(0), vess::viz::VIZComponentSwitcher::switcherButtonBGColor);
}

TEST_F(VIZSwitcher, ShowNextAndPrevClickTheNeighboursAndAnswerFalseAtTheEnds) {
    auto& viz = makeViz();
    auto* sw = viz.vizComponentSwitcher();
    viz.toggleConsole();
    // The console is the first button, so there is nothing before it.
    EXPECT_FALSE(sw->showPrev());
    EXPECT_TRUE(sw->showNext());
    EXPECT_EQ(viz.activePanel(), static_cast<vess::viz::VIZComponent*>(viz.performance()));
    EXPECT_TRUE(sw->showPrev());
    EXPECT_TRUE(viz.consoleVisible());
    // Index 5 is " X ", the last of the six buttons.
    sw->selectButton(5);
    EXPECT_FALSE(sw->showNext());
    sw->selectButton(17); // out of range: ignored
    EXPECT_EQ(sw->currentIndex(), 5);
}

TEST_F(VIZSwitcher, SwipesWalkTheRowAndHidePastItsEnds) {
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE, {}, true);
    // Only the sign and size of offsetX vary: 1 is a swipe to the right and goes back, -1 is one
    // to the left and goes forward.
    auto swipe = [&](double offsetX) {
        viz.display()->dispatchEvent(platform::TransformGestureEvent(
            platform::TransformGestureEvent::GESTURE_SWIPE, true, false, "all", 0, 0, 1, 1, 0, offsetX, 0));
    };
    viz.toggleConsole();
    swipe(1); // rightwards from the first button
    // There is no button before the first, so the swipe closes the overlay instead.
    EXPECT_EQ(hides, 1);

    viz.console()->printConsoleMsg("copied line");
    viz.toggleScreenTrace();
    swipe(-1); // leftwards from the screen trace: " COPY "
    // " COPY " has no panel of its own, so the screen trace stays up while the console's text, not
    // the trace's, lands on the clipboard.
    EXPECT_EQ(viz.activePanel(), static_cast<vess::viz::VIZComponent*>(viz.screenTrace()));
    EXPECT_NE(platform::SystemServices::clipboardText().find("copied line"), std::string::npos);
    swipe(0.5); // other offsets do nothing
    EXPECT_EQ(viz.activePanel(), static_cast<vess::viz::VIZComponent*>(viz.screenTrace()));
}

} // namespace

namespace {

using namespace viztest;

using VIZWheel = VIZFixture;

TEST_F(VIZWheel, WheelEventsOnThePanelsTextStopBeforeTheGame) {
    auto& viz = makeViz();
    // The display has to be on the stage, or a wheel event could not bubble up to the listener
    // below.
    stage->addChild(viz.display());
    viz.toggleConsole();
    int gameSaw = 0;
    auto h = stage->addEventListener(platform::MouseEvent::MOUSE_WHEEL, [&](platform::Event&) { ++gameSaw; });
    viz.console()->outputArea()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_WHEEL));
    viz.console()->commandLine()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_WHEEL));
    EXPECT_EQ(gameSaw, 0);
    // The counterpart to the zero above: from the display itself the event does reach the stage,
    // so it is the text fields that stop it.
    viz.display()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::MOUSE_WHEEL));
    EXPECT_EQ(gameSaw, 1);
    // The listener captures a local by reference and the stage outlives this body, so it must be
    // taken off before the counter is gone.
    h.remove();
}

} // namespace
