// The scene exit confirmation on the generated popup art, with the hint controller as a recording
// double; the scene flow's side of the abort is in the scene flow's own tests.
#include "vess/HOG/ui/popups/HogExitConfirmationPopup.h"

#include <memory>
#include <string>
#include <vector>

#include "vess/tutorial/TutorialTestRun.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/device/IExitAlert.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"
#include "vess/ui/popups/managers/PopupBackKeyContext.h"

namespace {

using vess::HOG::ui::popups::HogExitConfirmationPopup;
using Log = std::vector<std::string>;

// The idle timer of the scene flow's hints, which the scene's popups lock and release.
inline bool idleLocked() {
    return vess::HOG::managers::HogManager::instance().scenePlay().hints()->idleTimerLocked();
}

// Answers just the two questions that matter for the back key here; the other answers are
// inherited.
struct OverlayHidden : vess::device::NoBackKeyContext {
    [[nodiscard]] bool isLoadingOverlayHidden() const override { return true; }
    // A returning player: the running scene may take the exit.
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return true; }
};


// Never calls the callback it is given, so no exit can be confirmed through an alert during a
// test.
struct NoAlert : vess::device::IExitAlert {
    void show(const std::string&, const std::string&, const std::string&, const std::string&,
              std::function<void(int)>) override {}
    void close() override {}
};

// Opens the popup on the generated art and writes the two scene events into one log, though they
// travel on different buses, so that a test can compare their order.
class HogExitConfirmationPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The hints belong to a singleton that outlives the test, so a lock left by an earlier
        // test is released first.
        vess::HOG::managers::HogManager::instance().scenePlay().hints()->releaseIdleTimer();
        tutorialtest::setReturningPlayersTutorialProgress();
        r51core::managers::I18nManager::instance().parse(
            "<texts><scenes><exit_hog_confirm_title>Leave the scene?</exit_hog_confirm_title>"
            "<exit_hog_confirm_body>Your finds are lost.</exit_hog_confirm_body></scenes>"
            "<generic><EXIT>Exit</EXIT><RESUME>Resume</RESUME></generic></texts>");
        moduleEnded_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
            vess::events::hog::HogEvent::MODULE_ENDED,
            [this](platform::Event&) { log.push_back("module_ended"); });
        // The scene flow announces an abort that reaches it on the GPU bus.
        aborted_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            vess::events::hog::HogEvent::ABORT_SCENE,
            [this](platform::Event&) { log.push_back("abort_scene"); });
    }
    void TearDown() override {
        // The listeners are dropped before anything else, so that nothing sent during the teardown
        // is logged.
        moduleEnded_ = {};
        aborted_ = {};
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // Serves the art anew on each call, which lets a test open the popup several times with
    // different settings. The edit can take parts out of the art.
    std::shared_ptr<HogExitConfirmationPopup> open(const Edit& edit = {}) {
        serveArt(edit);
        startQueue();
        auto popup = r51core::ui::UIComponent::create<HogExitConfirmationPopup>();
        queue().displayIndependantPopup(popup);
        pump(500);
        return popup;
    }
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // A missing field gives a text that no test expects, so the comparison fails with a readable
    // message instead of following a null pointer.
    static std::string label(const platform::Sprite& button) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(button.getChildByName("label_tf"));
        return tf ? tf->text() : "(no label)";
    }

    // Declared before the two listeners that write to it, and so destroyed after them.
    Log log;
    platform::ScopedListener moduleEnded_;
    platform::ScopedListener aborted_;
};

} // namespace

TEST_F(HogExitConfirmationPopupTest, ExitStopsTheScenesInputBeforeTheAbortThenForgetsTheLoot) {
    auto popup = open();
    ASSERT_TRUE(popup->built());
    ASSERT_TRUE(popup->exitButton());
    click(*popup->exitButton());
    pump(500);
    // The whole log is compared, so each event must come exactly once and the end of the module
    // before the abort.
    EXPECT_EQ(log, (Log{"module_ended", "abort_scene"}));
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(HogExitConfirmationPopupTest, ResumeClosesThePopupAndReleasesTheIdleTimerOnly) {
    auto popup = open();
    // Whoever opened it locked the idle timer.
    vess::HOG::managers::HogManager::instance().scenePlay().hints()->lockIdleTimer();
    // Makes sure the lock has taken hold; otherwise the check after the click would pass without
    // the popup doing anything.
    ASSERT_TRUE(idleLocked());
    ASSERT_TRUE(popup->resumeButton());
    click(*popup->resumeButton());
    pump(500);
    EXPECT_FALSE(idleLocked());
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(HogExitConfirmationPopupTest, TheBackKeyClosesItWithoutLeavingTheScene) {
    // Each object is built on those before it: the popup context wraps the plain one, and the
    // handler takes the stage, that context and the exit dialogue. As locals they go in reverse
    // order, the handler first.
    OverlayHidden others;
    vess::ui::popups::PopupBackKeyContext context{others};
    NoAlert alert;
    vess::device::ExitConfirmation exit{*stage, alert};
    vess::device::BackKeyHandler handler{*stage, context, exit};
    auto popup = open();
    EXPECT_TRUE(popup->closeButtonAndr());
    stage->handleKey(true, platform::Keyboard::BACK);
    pump(500);
    EXPECT_TRUE(popup->isDisposed());
    // The top HUD releases the idle timer when the back key closes it; here none runs.
    EXPECT_EQ(log, Log{});
}

TEST_F(HogExitConfirmationPopupTest, TheButtonsStandInACentredRowRaisedAboveTheirPlace) {
    struct Case {
        double uiScale;
    };
    for (const Case c : {Case{1}, Case{2}, Case{0.5}}) {
        SCOPED_TRACE(c.uiScale);
        // Set before the popup is opened, because the row's distances are worked out from the
        // scale while it is built.
        r51core::device::StageReference::setStageUIscaleX(c.uiScale);
        auto popup = open();
        // The title, body, close button and background are dereferenced below without a check of
        // their own.
        ASSERT_TRUE(popup->built());
        EXPECT_EQ(popup->titleField()->text(), "Leave the scene?");
        EXPECT_EQ(popup->bodyField()->text(), "Your finds are lost.");
        auto exitBtn = popup->exitButton();
        auto resumeBtn = popup->resumeButton();
        ASSERT_TRUE(exitBtn && resumeBtn);
        EXPECT_EQ(label(*exitBtn), "Exit");
        EXPECT_EQ(label(*resumeBtn), "Resume");
        EXPECT_FALSE(popup->closeButton()->visible()) << "left only through its buttons or the back key";

        auto row = popup->buttonRow();
        ASSERT_TRUE(row);
        EXPECT_EQ(exitBtn->parent(), row.get());
        EXPECT_EQ(resumeBtn->parent(), row.get());
        EXPECT_EQ(row->parent(), popup->templateSprite().get());
        EXPECT_DOUBLE_EQ(exitBtn->x(), 0);
        // The gap is divided by the UI scale so that it stays 10 on the screen: 10 at scale 1, 5
        // at scale 2, 20 at scale 0.5.
        EXPECT_DOUBLE_EQ(resumeBtn->x(), exitBtn->width() + 10 / c.uiScale);
        // Centred on the panel, also once the close button's art is in before the popup is built.
        const auto& bg = *popup->background();
        EXPECT_NEAR(row->x(), bg.x() + (bg.width() - row->width()) / 2, 1e-9);
        // The base stood button 1 on the panel's bottom edge: half its height below it.
        EXPECT_NEAR(row->y(), bg.y() + bg.height() - exitBtn->height() / 2 - 13 / c.uiScale, 1e-9);
        // Clears the popup away before the next scale is set, so that each case is measured on a
        // popup of its own.
        queue().killAll();
        pump(100);
    }
}

TEST_F(HogExitConfirmationPopupTest, MissingButtonArtLeavesNoRowAndNoCrash) {
    // Only the exit button's art is taken out, yet the whole row has to be absent: the resume
    // button is not put into a row by itself.
    auto popup = open(without({"ExitButton"}));
    EXPECT_FALSE(popup->buttonRow());
    EXPECT_EQ(log, Log{});
}
