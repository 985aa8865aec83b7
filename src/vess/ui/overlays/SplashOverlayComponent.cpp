/*
 * Takes a splash down once two readiness signals are in, then starts what had to wait for that
 * moment. The HUD event and worldReady() each set a flag and call tryToHide(), which goes on only
 * when both flags are set. It then either asks the tutorial for the intro video, whose callback
 * ends in finalHide(), or calls finalHide() itself and schedules the return to the normal idle
 * mode. The hidden flag and the pending timer belong to the process rather than to one component,
 * so each constructor resets both.
 */
#include "vess/ui/overlays/SplashOverlayComponent.h"

#include "backend/seams/IPopupFront.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/NativeApplication.h"
#include "r51core/Game.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/device/mobile/MobileDeviceAudio.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/overlays/MobileIntroSplashOverlay.h"

namespace vess::ui::overlays {

namespace {

[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SplashOverlayComponent>(
        SplashOverlayComponent::QUALIFIED_NAME, {});
    return true;
}();

struct State {
    bool isHide = false;
    // The device may sleep again 5000 ms after a final hide, unless a new start came first.
    platform::MainLoop::TaskId sleepAgain = 0;
};

void cancelSleepAgain(State& s) {
    // An id of 0 means that no task is pending, so a second call does nothing.
    if (s.sleepAgain != 0) {
        platform::MainLoop::instance().cancel(s.sleepAgain);
        s.sleepAgain = 0;
    }
}

State& state() {
    // Never destroyed: its pending task must not be cancelled after the clock it used is gone.
    static State& s = *new State;
    // Initialised on the first call of state() only, so the reset hook is registered once.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess.ui.overlays::SplashOverlayComponent",
        [] {
            cancelSleepAgain(s);
            s.isHide = false;
        },
        platform::ProcessReset::Scope::Process);
    return s;
}

} // namespace

SplashOverlayComponent::SplashOverlayComponent(ConstructionKey key,
                                               std::shared_ptr<MobileIntroSplashOverlay> overlay)
    : VessUIComponent(key, overlay), overlay_(std::move(overlay)) {
    auto& s = state();
    s.isHide = false;
    // A new start keeps the screen awake until its own splash has gone.
    cancelSleepAgain(s);
    hudListener_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        WORLD_HUD_READY, [this](platform::Event&) { onHudReady(); });
}

SplashOverlayComponent::~SplashOverlayComponent() = default;

bool SplashOverlayComponent::_isHide() {
    return state().isHide;
}

void SplashOverlayComponent::onAddedToLayer() {
    resize();
    overlay_->show();
}

void SplashOverlayComponent::resize() {
    overlay_->center(r51core::Game::appWidth(), r51core::Game::appHeight());
}

void SplashOverlayComponent::onHudReady() {
    // One announcement is enough, so the handle is emptied before the flag is set.
    hudListener_ = platform::ScopedListener();
    hudReady_ = true;
    tryToHide();
}

void SplashOverlayComponent::worldReady() {
    worldReady_ = true;
    auto& tutorial = vess::managers::TutorialStatus::get();
    // With both flags now set, tryToHide() goes straight on to its video branch.
    if (!tutorial.isFirstTutorialPlayed()) {
        // A new player does not wait for the HUD.
        hudReady_ = true;
        hudListener_ = platform::ScopedListener();
    }
    tryToHide();
}

void SplashOverlayComponent::tryToHide() {
    if (!worldReady_ || !hudReady_) {
        return;
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    if (!tutorial.isFirstTutorialPlayed()) {
        // tryToHide() can be reached again while the video is being asked for; the flag keeps the
        // request to one.
        if (askedForVideo_) {
            return;
        }
        askedForVideo_ = true;
        // The video's callback may come after the component has gone; the lock then fails and
        // nothing is hidden.
        std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
        tutorial.playFirstIntroVideo([weak] {
            if (auto self = std::static_pointer_cast<SplashOverlayComponent>(weak.lock())) {
                self->finalHide();
            }
        });
        return;
    }
    finalHide();
    auto& s = state();
    // A second pass would overwrite the id of a timer still pending, which nobody could cancel any
    // more.
    cancelSleepAgain(s);
    s.sleepAgain = platform::MainLoop::instance().callAfter(SLEEP_AGAIN_DELAY_MS, [] {
        // Cleared first, as the task has run and its id must not be cancelled later. The lambda
        // uses only process-wide state, so the component may be gone by now.
        state().sleepAgain = 0;
        platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_NORMAL);
    });
}

void SplashOverlayComponent::hideOverlay() {
    // The layer may hold the last reference: taken off it, the component must last the hide out.
    auto keep = shared_from_this();
    overlay_->hide();
    if (parent() != nullptr) {
        parent()->removeComponent(*this);
    }
    r51core::popups::PopupManager::instance().enable();
    state().isHide = true;
}

void SplashOverlayComponent::forceHide() {
    hideOverlay();
}

void SplashOverlayComponent::finalHide() {
    // The reference held inside hideOverlay() ends when that returns, and members are still used
    // below.
    auto keep = shared_from_this();
    hideOverlay();
    backend::seams::SeamRegistry::instance().get<backend::seams::IPopupFront>().closeSlowConnectionPopups();
    // A repeated final hide stops here, so the steps below run once per component. forceHide()
    // does not set the flag, so a final hide after a forced one still runs them.
    if (finallyHidden_) {
        return;
    }
    finallyHidden_ = true;
    // From now on the pause popup follows the headset and battery reports.
    managers::GamePausedPopupManager::instance().setGameNotInSplashScreen(true);
    auto& audio = device::mobile::MobileDeviceAudio::instance();
    audio.initHeadsetPlug();
    audio.batteryStateRegisterReceiver();
}

} // namespace vess::ui::overlays
