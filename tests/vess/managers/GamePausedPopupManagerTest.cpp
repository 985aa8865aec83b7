/*
 * Drives the pause manager through device reports on the global event bus and through direct
 * calls, then checks the frame rate, the mouse input, the audio mute and the alert's parent. The
 * fixture starts each case with the game playing, the splash passed and the hooks armed, so a case
 * that needs another state sets it itself. A report sets alertPopup at once, but the alert reaches
 * its layer and the game freezes only later, so a check of either needs a pump first. The manager,
 * the queue, the layers and the audio are process-wide, which is why set-up and tear-down put them
 * back.
 */
#include "vess/managers/GamePausedPopupManager.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "../ui/popups/PopupArtFixture.h"
#include "extensions/device/NativeDevice.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/DeviceNotificationEvent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/GamePausedAlert.h"

namespace {

using vess::audio::AudioConstants;
using vess::audio::AudioManager;
using vess::events::DeviceNotificationEvent;
using vess::managers::GamePausedPopupManager;
using vess::ui::LayerEnum;

// The alert's art served, both layer stacks on a 30 fps stage whose input was switched off, the
// queue on the popup layer, and a manager past the splash with its device hooks armed.
class GamePausedPopupManagerTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The reference takes a raw pointer while the fixture owns the stage, so TearDown sets it
        // to null before the stage goes.
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(30);
        // Off on purpose: frozen() wants mouse input on and running() wants it off again, so a
        // resume has to restore this value and not just switch input on.
        stage->setMouseChildren(false);
        stage->addChild(displayRoot);
        LayerEnum::initialize(nullptr);
        LayerEnum::initializeStage3D(gpuRoot);
        LayerEnum::stackLayers(displayRoot, gpuRoot);
        // The popup layer is handed over here, so the layer stacks have to be initialised first.
        queue.initialize(LayerEnum::popupLayer(), std::make_shared<r51core::popups::Transition>());
        serveArt();
        // The manager is a singleton and cases change these flags, so each set-up writes them
        // again.
        pause.isGamePlaying = true;
        pause.isGameNotInSplashScreen = true;
        pause.alertPopup = nullptr;
        // As the game does at start-up.
        pause.setAlertFactory(&vess::ui::popups::makeGamePausedAlert);
        // Headset cases count from this call, because the first headset report after arming only
        // records the state.
        pause.armDeviceHooks();
        AudioManager::instance().UnMute(AudioConstants::ALL);
    }
    // Pop-ups are killed and given 50 ms while their layers still exist. The layers go next, then
    // the stage reference, and the base fixture last.
    void TearDown() override {
        queue.killAll();
        pump(50);
        LayerEnum::layerManager()->removeAllLayers();
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }
    // Goes over the bus, so it has an effect only while the hooks are armed. Listeners run before
    // dispatchEvent returns, which is why cases can check alertPopup right after a report.
    void report(const char* type, const char* level) {
        DeviceNotificationEvent e(type, level);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    // All four signs have to agree. A false result means only that one of them is missing, so it
    // doesn't prove the game runs; cases ask running() for that.
    [[nodiscard]] bool frozen() const {
        return stage->frameRate() == GamePausedPopupManager::PAUSED_FRAME_RATE && pause.isFrozen() &&
               AudioManager::instance().IsMuted(AudioConstants::ALL) && stage->mouseChildren();
    }
    // Compares with the 30 fps and the disabled mouse input of SetUp, so it holds after a freeze
    // only if both were restored.
    [[nodiscard]] bool running() const {
        return stage->frameRate() == 30 && !pause.isFrozen() && !stage->mouseChildren() &&
               AudioManager::instance().isGameActive();
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
    GamePausedPopupManager& pause = GamePausedPopupManager::instance();
};

TEST_F(GamePausedPopupManagerTest, LowBatteryFreezesAfterAHundredMillisecondsAndResumeRestores) {
    report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
    ASSERT_TRUE(pause.alertPopup);
    // After 60 ms the alert is on its layer but the delay before the freeze is still running; the
    // 500 ms further down go well past it.
    pump(60, 10);
    ASSERT_EQ(pause.alertPopup->parent(), LayerEnum::superPriorityLayer().get());
    EXPECT_FALSE(pause.isFrozen()) << "not yet";
    pump(500, 10);
    EXPECT_TRUE(frozen());

    auto first = pause.alertPopup;
    report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
    EXPECT_EQ(pause.alertPopup, first) << "a second notification shows no second alert";

    auto view = std::dynamic_pointer_cast<vess::ui::popups::AlertView>(first->display());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->buttons().size(), 1u);
    // The click goes to the alert's only button, so the resume is reached through the alert itself
    // and not through hidePopup.
    view->buttons()[0]->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    pump(100, 10);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(running());
    EXPECT_FALSE(AudioManager::instance().IsMuted(AudioConstants::ALL));
}

// An alert that leaves before its pause ran: the pause is cancelled and the game never freezes.
TEST_F(GamePausedPopupManagerTest, AnEarlyCloseCancelsThePause) {
    pause.showPopup();
    pump(20, 10);
    ASSERT_EQ(pause.alertPopup->parent(), LayerEnum::superPriorityLayer().get());
    pause.hidePopup();
    // Waits far beyond the delay, so a pause that was not cancelled would have frozen the game by
    // the check.
    pump(500, 10);
    EXPECT_TRUE(running());
    EXPECT_EQ(pause.alertPopup, nullptr);
}

// The alert is the UI's, handed in at start-up: a manager that was given none shows nothing and
// freezes nothing.
TEST_F(GamePausedPopupManagerTest, WithoutAnAlertFactoryALowBatteryShowsAndFreezesNothing) {
    pause.setAlertFactory(nullptr);
    report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
    pump(500, 10);
    EXPECT_EQ(pause.alertPopup, nullptr);
    EXPECT_TRUE(running());
}

TEST_F(GamePausedPopupManagerTest, TheHeadsetAndChargingReportsOpenAndCloseIt) {
    report(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, "true");
    EXPECT_EQ(pause.alertPopup, nullptr) << "the first report only tells the headset's state";
    report(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, "true");
    ASSERT_TRUE(pause.alertPopup);
    pump(300, 10);
    EXPECT_TRUE(frozen());
    // The two reports close the alert on opposite levels: "false" for the headset, "true" for
    // charging. Charging "false" leaves the game frozen.
    report(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, "false");
    pump(100, 10);
    EXPECT_TRUE(running());

    report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
    pump(300, 10);
    report(DeviceNotificationEvent::BATTERY_CHARGING_RECEIVED, "false");
    EXPECT_TRUE(frozen());
    report(DeviceNotificationEvent::BATTERY_CHARGING_RECEIVED, "true");
    pump(100, 10);
    EXPECT_TRUE(running());
}

// The splash's normal hide arms the hooks, and the device services' own status
// events drive the alert as the game's do.
TEST_F(GamePausedPopupManagerTest, TheSplashArmsTheHooksForTheDeviceServicesReports) {
    pause.isGameNotInSplashScreen = false;
    pause.setGameNotInSplashScreen(true);
    EXPECT_TRUE(pause.isGameNotInSplashScreen);
    auto device = [](const char* type, const char* level) {
        // Another event class than report() sends, with the same type strings. The level still has
        // to come through, since charging closes the alert on "true".
        extensions::device::DeviceStatusEvent e(type, type, level);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    };
    device(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, "true");
    EXPECT_EQ(pause.alertPopup, nullptr) << "the first report after arming is only noted";
    device(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, "true");
    ASSERT_TRUE(pause.alertPopup);
    pump(300, 10);
    EXPECT_TRUE(frozen());
    device(DeviceNotificationEvent::BATTERY_CHARGING_RECEIVED, "true");
    pump(100, 10);
    EXPECT_EQ(pause.alertPopup, nullptr);
    EXPECT_TRUE(running());
    device(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "whatever");
    EXPECT_TRUE(pause.alertPopup) << "low battery shows it whatever its level";
}

TEST_F(GamePausedPopupManagerTest, NothingShowsBeforeTheSplashOrWhileNotPlaying) {
    pause.isGameNotInSplashScreen = false;
    pause.showPopup();
    EXPECT_EQ(pause.alertPopup, nullptr);
    // The first flag is restored before the second is cleared, so each flag is shown to block the
    // alert by itself.
    pause.isGameNotInSplashScreen = true;
    pause.isGamePlaying = false;
    pause.showPopup();
    EXPECT_EQ(pause.alertPopup, nullptr);
}

// A paused queue keeps the alert waiting; hiding it takes it out, so it never shows later.
TEST_F(GamePausedPopupManagerTest, HidingAnAlertStillWaitingInAPausedQueueDropsIt) {
    queue.disable();
    pause.showPopup();
    // alertPopup is set as soon as the alert is queued, before it has a parent. The copy keeps the
    // alert at hand for the checks after hidePopup.
    auto waiting = pause.alertPopup;
    ASSERT_TRUE(waiting);
    pump(100, 10);
    pause.hidePopup();
    // Enabled only after the hide: an alert still in the queue would come up during the next pump.
    queue.enable();
    pump(500, 10);
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_FALSE(queue.isQueued(waiting));
    EXPECT_TRUE(running());
}

// The process reset's entry, whether the game froze already or the pause is still to come: the
// alert goes, the game runs again, and the device reports reach nothing until the next splash.
TEST_F(GamePausedPopupManagerTest, TheResetTakesTheAlertDownAndLeavesItAsJustMade) {
    const auto names = platform::ProcessReset::tracked();
    EXPECT_NE(std::find(names.begin(), names.end(), "vess::managers::GamePausedPopupManager"), names.end());

    struct Case {
        const char* name;
        double shownForMs;
        bool frozenBefore;
    };
    const Case cases[] = {
        {"frozen", 500, true},
        {"pause pending", 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // reset() clears the splash flag and disarms the hooks, so the second round has to set up
        // its own start.
        pause.isGamePlaying = true;
        pause.isGameNotInSplashScreen = true;
        pause.armDeviceHooks();
        report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
        const auto alert = pause.alertPopup;
        ASSERT_TRUE(alert);
        pump(c.shownForMs, 10);
        ASSERT_EQ(alert->parent(), LayerEnum::superPriorityLayer().get());
        ASSERT_EQ(frozen(), c.frozenBefore);

        pause.reset();
        // In the pending case the alert was up for only 20 ms; a delayed pause that outlived the
        // reset would freeze the game in this time.
        pump(500, 10);

        EXPECT_EQ(pause.alertPopup, nullptr);
        EXPECT_EQ(alert->parent(), nullptr);
        EXPECT_TRUE(running());
        EXPECT_FALSE(pause.isGameNotInSplashScreen);
        EXPECT_TRUE(pause.isGamePlaying);
        // Past a splash that did not arm them, the reports reach nothing.
        pause.isGameNotInSplashScreen = true;
        report(DeviceNotificationEvent::LOW_BATTERY_RECEIVED, "true");
        EXPECT_EQ(pause.alertPopup, nullptr) << "the hooks are unarmed";
    }
}

} // namespace
