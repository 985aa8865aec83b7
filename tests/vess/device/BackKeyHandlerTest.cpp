/*
 * Presses the back key on a stage and checks what the handler does with it: nothing, a page back,
 * a closed popup, a resumed scene, a scene asked to exit, or the exit confirmation. Fakes stand in
 * for the game context and the alert. They answer from plain fields and record the calls made on
 * them, and outcome() joins those records with the popup queue's state into one text. The handler
 * and the confirmation share the stage, so an open confirmation changes what the next press does.
 */
#include "vess/device/BackKeyHandler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../r51core/popups/PopupTestSupport.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/NativeApplication.h"
#include "r51core/Game.h"

using vess::device::BackKeyHandler;
using vess::device::ExitConfirmation;
using vess::device::StagedPopupKind;

namespace {

// The answers of the overlay, the tutorial, the popup classes and the scene HUD, and what was asked of them.
struct FakeContext : vess::device::IBackKeyContext {
    bool overlayHidden = true;
    bool tutorialPlaying = false;
    bool firstTutorialPlayed = true;
    // The defaults describe a closable game popup with no scene, tutorial or overlay in the way. A
    // test sets just the fields it cares about.
    StagedPopupKind kind = StagedPopupKind::GamePopup;
    bool hasView = true;
    int history = 1;
    bool closable = true;
    bool sceneRunning = false;
    bool sceneTakesExit = false;
    std::vector<std::string> calls;

    [[nodiscard]] bool isLoadingOverlayHidden() const override { return overlayHidden; }
    [[nodiscard]] bool isTutorialPlaying() const override { return tutorialPlaying; }
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return firstTutorialPlayed; }
    [[nodiscard]] StagedPopupKind kindOf(const PopupPtr&) const override { return kind; }
    [[nodiscard]] bool pagedPopupHasView(const PopupPtr&) const override { return hasView; }
    [[nodiscard]] int pagedPopupHistoryLength(const PopupPtr&) const override { return history; }
    void showLastView(const PopupPtr&) override { calls.emplace_back("previous page"); }
    [[nodiscard]] bool closableByBackKey(const PopupPtr&) const override { return closable; }
    [[nodiscard]] bool checkSceneRunning() const override { return sceneRunning; }
    void resumeSceneAndroid() override { calls.emplace_back("scene resumed"); }
    bool exitSceneAndroid() override {
        calls.emplace_back("scene asked to exit");
        // The call is recorded before the answer, so a refused request still shows. The scene
        // takes the exit when it is running and willing; any other case returns false and leaves
        // the key to the confirmation.
        return sceneRunning && sceneTakesExit;
    }
};

struct FakeAlert : vess::device::IExitAlert {
    std::vector<std::string> calls;
    // The alert's callback is kept here, so a test can press a button itself by calling it with
    // the button's index.
    std::function<void(int)> onButton;
    void show(const std::string& title, const std::string&, const std::string& yes, const std::string& no,
              std::function<void(int)> cb) override {
        calls.push_back("show " + title + " " + yes + "/" + no);
        onButton = std::move(cb);
    }
    void close() override { calls.emplace_back("close"); }
};

class BackKeyHandlerTest : public ::testing::Test, public popuptest::PopupFixture {
protected:
    void SetUp() override {
        // The confirmation reads its texts from the launch variables. These values differ from one
        // another, so a swapped title or button shows in the recorded text.
        Value texts = Value::object();
        texts.set(ExitConfirmation::TITLE_KEY, Value::string("Leave?"));
        texts.set(ExitConfirmation::YES_KEY, Value::string("Oui"));
        texts.set(ExitConfirmation::NO_KEY, Value::string("Non"));
        r51core::Game::setFlashVars(texts);
    }
    using Value = platform::amf::Value;

    // Presses the back key on the stage; whether the runtime would have left the application.
    bool pressBack() {
        // Clears the exit flag first, so the result tells about this press and not an earlier one.
        platform::NativeApplication::instance().reset();
        stage->handleKey(true, platform::Keyboard::BACK);
        return platform::NativeApplication::instance().exitRequested();
    }
    // What the press did: the context's calls, the alert's, and whether the staged popup went.
    std::string outcome(const std::shared_ptr<popuptest::NamedPopup>& staged) {
        // The parts are joined by source: context, then alert, then popup. The text does not show
        // in which order the calls of different sources happened.
        std::string out;
        for (const auto& c : context.calls) {
            out += (out.empty() ? "" : ", ") + c;
        }
        for (const auto& c : alert.calls) {
            out += (out.empty() ? "" : ", ") + c;
        }
        // A popup counts as closed once it is no longer the last staged one. With a null argument
        // this part is left out.
        if (staged && queue.lastStagedPopup() != staged) {
            out += (out.empty() ? "" : ", ") + std::string("popup closed");
        }
        return out.empty() ? "nothing" : out;
    }

    FakeContext context;
    FakeAlert alert;
    // Members are built in the order they are declared. The confirmation takes the alert, and the
    // handler takes the context and the confirmation, so those must stand above.
    ExitConfirmation exit{*stage, alert};
    BackKeyHandler handler{*stage, context, exit};
};

} // namespace

TEST_F(BackKeyHandlerTest, TheBackKeyTable) {
    struct Row {
        const char* name;
        bool tutorialPlaying, overlayHidden, popup;
        StagedPopupKind kind;
        bool hasView;
        int history;
        bool closable, sceneRunning, firstTutorialPlayed, sceneTakesExit;
        const char* expected;
    };
    using K = StagedPopupKind;
    // The first row shows that a playing tutorial swallows the key even with a closable popup
    // staged. Among paged popups, a history of 2 goes back a page and a history of 1 closes the
    // popup, but without a view the confirmation appears despite the 2. A closable game popup over
    // a scene also resumes that scene.
    const Row rows[] = {
        {"tutorial playing", true, true, true, K::GamePopup, true, 1, true, false, true, false, "nothing"},
        {"loading overlay up", false, false, false, K::Other, true, 1, true, false, true, false, "nothing"},
        {"paged, no view", false, true, true, K::PagedFullScreen, false, 2, true, false, true, false,
         "show Leave? Oui/Non"},
        {"paged, two pages", false, true, true, K::PagedFullScreen, true, 2, true, false, true, false,
         "previous page"},
        {"paged, one page", false, true, true, K::PagedFullScreen, true, 1, true, false, true, false,
         "popup closed"},
        {"game popup closable", false, true, true, K::GamePopup, true, 1, true, false, true, false,
         "popup closed"},
        {"game popup closable in a scene", false, true, true, K::GamePopup, true, 1, true, true, true, false,
         "scene resumed, popup closed"},
        {"game popup not closable", false, true, true, K::GamePopup, true, 1, false, true, true, false,
         "show Leave? Oui/Non"},
        {"other popup", false, true, true, K::Other, true, 1, true, true, true, true, "nothing"},
        {"no popup, in a scene", false, true, false, K::Other, true, 1, true, true, true, true,
         "scene asked to exit"},
        {"no popup, no scene", false, true, false, K::Other, true, 1, true, false, true, false,
         "scene asked to exit, show Leave? Oui/Non"},
        // A new player gets the confirmation without the scene being asked.
        {"no popup, new player", false, true, false, K::Other, true, 1, true, true, false, true,
         "show Leave? Oui/Non"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // All rows share one fixture, so the context starts from its defaults and the recorded
        // calls from empty.
        context = FakeContext{};
        context.tutorialPlaying = r.tutorialPlaying;
        context.firstTutorialPlayed = r.firstTutorialPlayed;
        context.overlayHidden = r.overlayHidden;
        context.kind = r.kind;
        context.hasView = r.hasView;
        context.history = r.history;
        context.closable = r.closable;
        context.sceneRunning = r.sceneRunning;
        context.sceneTakesExit = r.sceneTakesExit;
        alert.calls.clear();
        std::shared_ptr<popuptest::NamedPopup> staged;
        if (r.popup) {
            staged = make("staged");
            // The popup has to be really on display, since outcome() would otherwise report one
            // that never got there as closed.
            ASSERT_EQ(queue.displayPopup(staged), "display");
        }
        EXPECT_FALSE(pressBack()) << "the back key left the application";
        EXPECT_EQ(outcome(staged), r.expected);
        // A row may leave the confirmation open, and the next back press would then dismiss it
        // instead of reaching the next row's case.
        exit.close();
        queue.killAll();
        // Sets the emptied queue up again with its layer and transition for the next row.
        queue.initialize(layer, transition);
    }
}

TEST_F(BackKeyHandlerTest, SecondBackKeyDismissesTheConfirmationAndRestoresTheStagesInput) {
    // Starts from false so that the restored value differs from the true the confirmation sets.
    // Starting from true would not show whether the old value was remembered.
    stage->setMouseChildren(false); // as a blocking popup leaves it
    EXPECT_FALSE(pressBack());
    ASSERT_TRUE(exit.isExitConfirm());
    EXPECT_TRUE(stage->mouseChildren()); // the alert must be pressable
    EXPECT_FALSE(pressBack());
    EXPECT_FALSE(exit.isExitConfirm());
    EXPECT_FALSE(stage->mouseChildren());
    // Two presses give one show and one close; the second press opens no further alert.
    EXPECT_EQ(alert.calls, (std::vector<std::string>{"show Leave? Oui/Non", "close"}));
}

TEST_F(BackKeyHandlerTest, TheConfirmationsButtonsLeaveOrStay) {
    EXPECT_FALSE(pressBack());
    // Calling an empty callback would throw, so the test stops here if no alert was shown.
    ASSERT_TRUE(alert.onButton);
    // Index 1 is the second button, the one that stays: the confirmation closes and no exit is
    // requested.
    alert.onButton(1);
    EXPECT_FALSE(exit.isExitConfirm());
    EXPECT_FALSE(platform::NativeApplication::instance().exitRequested());

    // The first answer closed the confirmation, so this press opens it again. It also clears the
    // exit flag, which leaves button 0 as the cause of the exit below.
    EXPECT_FALSE(pressBack());
    ASSERT_TRUE(exit.isExitConfirm());
    alert.onButton(0);
    EXPECT_TRUE(platform::NativeApplication::instance().exitRequested());
}

TEST_F(BackKeyHandlerTest, WithoutTheSubsystemsTheBackKeyNeverLeavesAndOtherKeysAreLeftAlone) {
    vess::device::NoBackKeyContext none;
    // This second handler listens on the same stage and shares the confirmation with the fixture's
    // handler.
    BackKeyHandler bare{*stage, none, exit};
    // Both handlers hear the key; neither the real context's nor the bare one's rule may leave.
    context.overlayHidden = false;
    EXPECT_FALSE(pressBack());
    EXPECT_EQ(outcome(nullptr), "nothing");

    // The event is built by hand and passed straight to the handler, so its prevented flag can be
    // read afterwards. A key other than back must keep its default action.
    platform::KeyboardEvent other(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                  platform::Keyboard::BACKQUOTE);
    handler.onKeyDown(other);
    EXPECT_FALSE(other.isDefaultPrevented());
}
