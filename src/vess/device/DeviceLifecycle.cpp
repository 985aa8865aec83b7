/*
 * Carries the application through background and foreground by switching the host's rendering and
 * audio and the stage's frame rate. Deactivation saves the frame rate that activation later sets
 * again, so the two work as a pair through that one field. Activation and invoke share the same
 * audio restoring, which leaves the game muted while other music plays.
 */
#include "vess/device/DeviceLifecycle.h"

#include "backend/VessDataManager.h"
#include "platform/core/Event.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/InvokeEvent.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"

namespace vess::device {

// Taking the stage's rate here gives an activation that comes before any deactivation a real rate
// to set.
DeviceLifecycle::DeviceLifecycle(platform::Stage& stage, IDeviceLifecycleHost& host, DeviceOs os)
    : stage_(stage), host_(host), os_(os), currentFrameRate_(stage.frameRate()) {}

// The listeners are held in members because each subscription lasts only as long as its
// ScopedListener; the lambdas use `this`.
void DeviceLifecycle::listen() {
    auto& app = platform::NativeApplication::instance();
    activate_ = app.addEventListener(platform::Event::ACTIVATE, [this](platform::Event&) { activate(); });
    deactivate_ =
        app.addEventListener(platform::Event::DEACTIVATE, [this](platform::Event&) { deactivate(); });
    invoke_ = app.addEventListener(platform::InvokeEvent::INVOKE, [this](platform::Event&) { invoke(); });
}

void DeviceLifecycle::deactivate() {
    host_.setGamePlaying(false);
    host_.setAudioFocus(false);
    // Some devices keep the textures of a lost context; those whose model says Nexus do not report
    // the re-upload reliably, so they get no splash for it.
    const auto& identification =
        r51core::managers::DeviceConfigManager::instance().mobileDeviceIdentification();
    const std::string model = identification ? identification->deviceModel() : std::string();
    // The search is case-sensitive: "Nexus 5" passes false, while another model, or the empty text
    // used when there is no identification, passes true.
    host_.prepareContextRebuild(model.find("Nexus") == std::string::npos);
    // Registered at the first deactivation and kept through later ones, so repeated trips to the
    // background don't subscribe again.
    if (!textureUploadStarted_.active()) {
        textureUploadStarted_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::events::TextureStateEvent::TEXTURE_UPLOAD_STARTED,
            [](platform::Event&) { backend::VessDataManager::instance().showSplashScreenPopupAndroid(); });
    }
    // Must be read before the drop: a stage at 60 saves 60 and comes back at 60, whereas reading
    // afterwards would save 0.01.
    currentFrameRate_ = stage_.frameRate();
    stage_.setFrameRate(BACKGROUND_FRAME_RATE);
    host_.setRendering(false);
    host_.setAudioActive(false);
    host_.muteAll();
}

void DeviceLifecycle::restoreAudio() {
    // Audio is made active first in both cases; with external music playing it is then muted, so
    // the player's settings are not applied over that music.
    host_.setAudioActive(true);
    if (host_.isExternalMusicPlaying()) {
        host_.muteAll();
    } else {
        host_.restoreAudioSettings();
    }
}

void DeviceLifecycle::activate() {
    restoreAudio();
    stage_.setFrameRate(currentFrameRate_);
    host_.setRendering(true);
    if (os_ == DeviceOs::Android) {
        host_.setGamePlaying(true);
        // The old listener belongs to the timer about to be replaced, so it is released while that
        // timer still exists.
        hidePauseListener_ = platform::ScopedListener();
        // Fires once, 500 ms after the activation. A further activation within that time replaces
        // the timer and the wait starts anew.
        hidePause_ = std::make_unique<platform::Timer>(HIDE_PAUSE_POPUP_DELAY_MS, 1);
        hidePauseListener_ = hidePause_->addEventListener(
            platform::TimerEvent::TIMER, [this](platform::Event&) { host_.hidePausePopup(); });
        hidePause_->start();
        host_.setAudioFocus(true);
    }
}

void DeviceLifecycle::invoke() {
    // Listeners of the global event run before the audio is restored. Frame rate and rendering are
    // left as they are, since an invoke does not itself count as an activation.
    platform::Event invoked(INVOKED);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(invoked);
    restoreAudio();
}

} // namespace vess::device
