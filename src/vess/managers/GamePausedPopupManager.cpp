#include "vess/managers/GamePausedPopupManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "extensions/device/NativeDevice.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/net/StatusEvent.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/mobile/MobileDeviceAudio.h"
#include "vess/events/DeviceNotificationEvent.h"

namespace vess::managers {

namespace {
using events::DeviceNotificationEvent;

// The device services report with their own status events; the game's own kind carries the same.
std::string levelOf(const platform::Event& e) {
    if (const auto* report = dynamic_cast<const DeviceNotificationEvent*>(&e)) {
        return report->level;
    }
    if (const auto* device = dynamic_cast<const extensions::device::DeviceStatusEvent*>(&e)) {
        return device->level;
    }
    if (const auto* status = dynamic_cast<const platform::net::StatusEvent*>(&e)) {
        return status->level();
    }
    return {};
}
} // namespace

GamePausedPopupManager::GamePausedPopupManager(Token) {}

GamePausedPopupManager::~GamePausedPopupManager() {
    cancelPendingPause();
}

void GamePausedPopupManager::reset() {
    headset_ = {};
    lowBattery_ = {};
    charging_ = {};
    headsetSeen_ = false;
    cancelPendingPause();
    if (auto alert = std::exchange(alertPopup, nullptr)) {
        // The queue may have been reset before this manager: then the alert is only taken off.
        if (auto& queue = r51core::popups::PopupManager::instance(); queue.initialized()) {
            (void)queue.killPopup(alert);
        } else if (alert->parent() != nullptr) {
            alert->parent()->removeComponent(*alert);
        }
    }
    // A frozen game is thawed: the stage, the GPU renderer and the audio of the next start run.
    if (frozen_) {
        restore();
    }
    savedFrameRate_ = 0;
    savedMouseChildren_ = false;
    isGamePlaying = true;
    isGameNotInSplashScreen = false;
}

void GamePausedPopupManager::setGameNotInSplashScreen(bool value) {
    isGameNotInSplashScreen = value;
    if (value) {
        armDeviceHooks();
    }
}

void GamePausedPopupManager::armDeviceHooks() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    headsetSeen_ = false;
    headset_ =
        bus.addEventListener(DeviceNotificationEvent::HEADSET_UNPLUG_RECEIVED, [this](platform::Event& e) {
            // The first report only tells the state the headset was in.
            if (!std::exchange(headsetSeen_, true)) {
                return;
            }
            levelOf(e) == "true" ? showPopup() : hidePopup();
        });
    lowBattery_ = bus.addEventListener(DeviceNotificationEvent::LOW_BATTERY_RECEIVED,
                                       [this](platform::Event&) { showPopup(); });
    charging_ =
        bus.addEventListener(DeviceNotificationEvent::BATTERY_CHARGING_RECEIVED, [this](platform::Event& e) {
            if (levelOf(e) == "true") {
                hidePopup();
            }
        });
}

void GamePausedPopupManager::showPopup() {
    if (!isGamePlaying || !isGameNotInSplashScreen) {
        return;
    }
    auto& queue = r51core::popups::PopupManager::instance();
    // On screen is among the staged popups, whatever their layer (this one is not the queue's).
    const auto& staged = queue.stagedPopUps();
    if (alertPopup &&
        (std::find(staged.begin(), staged.end(), alertPopup) != staged.end() || queue.isQueued(alertPopup))) {
        return;
    }
    auto alert = alertFactory_ ? alertFactory_(*this) : nullptr;
    if (!alert) {
        return;
    }
    alertPopup = alert;
    queue.displayIndependantPopup(alert, true);
}

void GamePausedPopupManager::hidePopup() {
    if (!isGamePlaying || !alertPopup) {
        return;
    }
    // Staged or still waiting in a paused queue: either way it goes, and never comes back.
    auto alert = std::exchange(alertPopup, nullptr);
    (void)r51core::popups::PopupManager::instance().killPopup(alert);
}

void GamePausedPopupManager::alertAdded(const std::weak_ptr<r51core::popups::Popup>& alert) {
    cancelPendingPause();
    pendingPause_ = platform::MainLoop::instance().callAfter(PAUSE_DELAY_MS, [this, alert] {
        pendingPause_ = 0;
        // Only an alert still on its layer freezes the game.
        if (auto shown = alert.lock(); shown && shown->parent() != nullptr) {
            pause();
        }
    });
}

void GamePausedPopupManager::cancelPendingPause() {
    if (pendingPause_ != 0) {
        platform::MainLoop::instance().cancel(pendingPause_);
        pendingPause_ = 0;
    }
}

void GamePausedPopupManager::pause() {
    if (frozen_) {
        return;
    }
    frozen_ = true;
    if (auto* stage = r51core::device::StageReference::stage()) {
        savedMouseChildren_ = stage->mouseChildren();
        stage->setMouseChildren(true);
        savedFrameRate_ = stage->frameRate();
        stage->setFrameRate(PAUSED_FRAME_RATE);
    }
    if (auto gpu = gpuStage_.lock()) {
        gpu->stop();
    }
    auto& audio = audio::AudioManager::instance();
    audio.isGameActive(false);
    audio.Mute(audio::AudioConstants::ALL);
}

void GamePausedPopupManager::restore() {
    // An alert that leaves before its pause ran cancels the pause: the game was never frozen.
    cancelPendingPause();
    auto& audio = audio::AudioManager::instance();
    audio.isGameActive(true);
    if (device::mobile::MobileDeviceAudio::instance().isExternalMusicPlaying()) {
        audio.Mute(audio::AudioConstants::ALL);
    } else {
        audio.RestoreSettings();
    }
    if (!std::exchange(frozen_, false)) {
        return;
    }
    if (auto* stage = r51core::device::StageReference::stage()) {
        stage->setFrameRate(savedFrameRate_);
        stage->setMouseChildren(savedMouseChildren_);
    }
    if (auto gpu = gpuStage_.lock()) {
        gpu->start();
    }
}

} // namespace vess::managers
