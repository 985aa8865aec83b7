#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/VessSharedGame.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ConsentChain.h"
#include "vess/device/DeviceLifecycle.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/device/IBackKeyContext.h"
#include "vess/device/IConsentChainHost.h"
#include "vess/device/IDeviceLifecycleHost.h"
#include "vess/device/IExitAlert.h"
#include "vess/device/INativeDialogs.h"
#include "vess/device/IUpdatePromptHost.h"
#include "vess/device/UpdatePrompts.h"

namespace platform::net {
class URLMonitor;
}

namespace vess {

namespace ui::popups {
class PopupExitAlert;
}

// The application's main class: the game root with the device's part of the start. It hands the
// device configuration this install's identity, keeps the device's lifecycle and back key, runs the
// first-run consents (on iOS and Android) and the required-version gate between the configuration
// reply and the framework sequence, and offers the optional update once the world is loaded.
//
// The back key does nothing while the splash is up; its exit confirmation is the game's alert popup.
class VessMobile final : public VessSharedGame,
                         private device::IConsentChainHost,
                         private device::IUpdatePromptHost,
                         private device::IDeviceLifecycleHost {
public:
    // The stage must outlive the game (the runtime's).
    VessMobile(platform::Stage& stage, GpuStageMaker gpuStage,
               device::DeviceOs os = device::DeviceOs::Desktop);
    ~VessMobile() override;

    [[nodiscard]] std::string getAppVersion() const override;

    // The world map is ready: the splash is told, then the optional update for the latest
    // version, with one button.
    void worldLoaded() override;

    // The loading overlay's and the scene's answers to the back key, once they exist; null puts the
    // default back. The popups answer for themselves. `context` must outlive its use.
    void setBackKeyContext(device::IBackKeyContext* context);

    [[nodiscard]] device::UpdatePrompts& updatePrompts() { return updatePrompts_; }
    [[nodiscard]] const device::ConsentChain& consentChain() const { return consentChain_; }
    [[nodiscard]] device::ExitConfirmation& exitConfirmation() { return exitConfirmation_; }
    // The connectivity monitor, started once per process; null when the probe address is unknown.
    [[nodiscard]] const platform::net::URLMonitor* connectivityMonitor() const { return monitor_.get(); }
    // Whether the required-version gate stopped the start.
    [[nodiscard]] bool stoppedForUpdate() const { return stoppedForUpdate_; }

protected:
    void onLaunchParameters(bool fromServer) override;

private:
    // Forwards to the installed context, so the handler keeps one reference for its life.
    class BackKeyContextSlot;

    // device::IConsentChainHost
    void setNotificationsEnabled(bool enabled) override;
    void forceGameClose() override;
    void onConsentsSettled() override;
    // device::IUpdatePromptHost
    void prepareForUpdatePopup(bool forced) override;
    [[nodiscard]] bool isTutorialPlaying() const override;
    [[nodiscard]] bool isFirstTutorialPlayed() const override;
    // device::IDeviceLifecycleHost
    void setGamePlaying(bool playing) override;
    void hidePausePopup() override;
    void prepareContextRebuild(bool isDeviceContextRestored) override;
    void setRendering(bool running) override;
    void setAudioActive(bool active) override;
    void muteAll() override;
    void restoreAudioSettings() override;
    [[nodiscard]] bool isExternalMusicPlaying() const override;
    void setAudioFocus(bool gained) override;

    // After the consents: the required-version gate, then the framework sequence.
    void afterConsents();
    void startConnectivityMonitor();

    device::DeviceOs os_;
    bool fromServer_ = false;
    bool stoppedForUpdate_ = false;
    std::unique_ptr<BackKeyContextSlot> backKeyContext_;
    std::unique_ptr<ui::popups::PopupExitAlert> exitAlert_;
    std::unique_ptr<device::INativeDialogs> dialogs_;
    device::ExitConfirmation exitConfirmation_;
    device::BackKeyHandler backKey_;
    device::DeviceLifecycle lifecycle_;
    device::UpdatePrompts updatePrompts_;
    device::ConsentChain consentChain_;
    std::unique_ptr<platform::net::URLMonitor> monitor_;
    platform::ScopedListener monitorStatus_;
    platform::ScopedListener activationTracking_;
};

} // namespace vess
