#include "vess/ui/overlays/SplashOverlayComponent.h"

#include "backend/seams/IGamePausedPopup.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/SeamRegistry.h"
#include "extensions/device/NativeDevice.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/NativeApplication.h"
#include "platform/net/StatusEvent.h"
#include "r51core/Game.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/device/mobile/MobileDeviceAudio.h"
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
    // The device-report listener: the component whose splash went last. It outlives the root's
    // hold on it; a later start's component takes its place, so one report opens one popup.
    std::shared_ptr<SplashOverlayComponent> reporter;
    // The device may sleep again 5000 ms after a final hide, unless a new start came first.
    platform::MainLoop::TaskId sleepAgain = 0;
};

void cancelSleepAgain(State& s) {
    if (s.sleepAgain != 0) {
        platform::MainLoop::instance().cancel(s.sleepAgain);
        s.sleepAgain = 0;
    }
}

State& state() {
    // Never destroyed: the device-report listener may stand to the end of the process, and its
    // splash must not be taken down after the clocks it used.
    static State& s = *new State;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess.ui.overlays::SplashOverlayComponent",
        [] {
            cancelSleepAgain(s);
            s.reporter.reset();
            s.isHide = false;
        },
        platform::ProcessReset::Scope::Process);
    return s;
}

std::string levelOf(const platform::Event& e) {
    if (const auto* device = dynamic_cast<const extensions::device::DeviceStatusEvent*>(&e)) {
        return device->level;
    }
    if (const auto* status = dynamic_cast<const platform::net::StatusEvent*>(&e)) {
        return status->level();
    }
    return {};
}

backend::seams::IGamePausedPopup& pausedPopup() {
    return backend::seams::SeamRegistry::instance().get<backend::seams::IGamePausedPopup>();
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
    hudListener_ = platform::ScopedListener();
    hudReady_ = true;
    tryToHide();
}

void SplashOverlayComponent::worldReady() {
    worldReady_ = true;
    auto& tutorial = backend::seams::SeamRegistry::instance().get<backend::seams::ITutorialProbe>();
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
    auto& tutorial = backend::seams::SeamRegistry::instance().get<backend::seams::ITutorialProbe>();
    if (!tutorial.isFirstTutorialPlayed()) {
        if (askedForVideo_) {
            return;
        }
        askedForVideo_ = true;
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
    cancelSleepAgain(s);
    s.sleepAgain = platform::MainLoop::instance().callAfter(SLEEP_AGAIN_DELAY_MS, [] {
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
    auto keep = shared_from_this();
    hideOverlay();
    backend::seams::SeamRegistry::instance().get<backend::seams::IPopupFront>().closeSlowConnectionPopups();
    if (finallyHidden_) {
        return;
    }
    finallyHidden_ = true;
    listenToDeviceReports();
    pausedPopup().setGameNotInSplashScreen(true);
    auto& audio = device::mobile::MobileDeviceAudio::instance();
    audio.initHeadsetPlug();
    audio.batteryStateRegisterReceiver();
}

void SplashOverlayComponent::listenToDeviceReports() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    deviceListeners_.emplace_back(
        bus.addEventListener(HEADSET_UNPLUG, [this](platform::Event& e) { onHeadset(e); }));
    deviceListeners_.emplace_back(bus.addEventListener(BATTERY_CHARGING, [](platform::Event& e) {
        if (levelOf(e) == "true") {
            pausedPopup().hidePopup();
        }
    }));
    deviceListeners_.emplace_back(
        bus.addEventListener(LOW_BATTERY, [](platform::Event&) { pausedPopup().showPopup(); }));
    state().reporter = std::static_pointer_cast<SplashOverlayComponent>(shared_from_this());
}

void SplashOverlayComponent::onHeadset(platform::Event& e) {
    // The first report tells the state at the moment reporting started.
    if (!headsetReady_) {
        headsetReady_ = true;
        return;
    }
    if (levelOf(e) == "true") {
        pausedPopup().showPopup();
    } else {
        pausedPopup().hidePopup();
    }
}

} // namespace vess::ui::overlays
