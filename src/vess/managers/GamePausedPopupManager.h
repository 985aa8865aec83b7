#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace platform::gpu {
class Stage;
}

namespace r51core::popups {
class Popup;
}

namespace vess::managers {

// The pause alert and the freeze behind it: 100 ms after the alert is on its layer the frame rate
// drops to 0.01 a second, the GPU renderer stops and all audio is muted; when it goes, everything
// is restored. Device reports (headset, battery) open and close it once the splash has armed them.
// A soft restart takes the alert down and thaws the game; the next start's splash arms the hooks.
class GamePausedPopupManager final : public platform::Singleton<GamePausedPopupManager> {
public:
    static constexpr double PAUSE_DELAY_MS = 100;
    static constexpr double PAUSED_FRAME_RATE = 0.01;

    explicit GamePausedPopupManager(Token);
    ~GamePausedPopupManager();
    // Back to just made: no alert, not frozen, the device hooks unarmed; the GPU stage and the alert
    // factory handed in stay, as the wiring of the program.
    void reset();

    void showPopup();
    void hidePopup();
    // The splash's normal hide (true) arms the device hooks: each start's splash arms them anew.
    void setGameNotInSplashScreen(bool value);
    // From now on the headset and battery reports reach the alert; the first headset report is
    // ignored.
    void armDeviceHooks();
    // The GPU stage the freeze stops; held weakly, so it may go first (the game root hands it in
    // once it has made it).
    void setGpuStage(std::weak_ptr<platform::gpu::Stage> stage) { gpuStage_ = std::move(stage); }

    // Makes the pause alert: the game's alert on the top layer, whose button calls `hidePopup` and
    // which reports `alertAdded` and `alertRemoved`. The game sets it at start-up (the UI sits above
    // the managers); without one no alert is made. The manager, a process singleton, outlives
    // every alert and so every callback an alert holds on it.
    using AlertFactory = std::function<std::shared_ptr<r51core::popups::Popup>(GamePausedPopupManager&)>;
    void setAlertFactory(AlertFactory factory) { alertFactory_ = std::move(factory); }
    // The alert is on its layer: the freeze follows after `PAUSE_DELAY_MS` while it stays there.
    void alertAdded(const std::weak_ptr<r51core::popups::Popup>& alert);
    // The alert has left its layer: everything frozen is restored.
    void alertRemoved() { restore(); }

    bool isGamePlaying = true;
    bool isGameNotInSplashScreen = false;
    std::shared_ptr<r51core::popups::Popup> alertPopup;

    // Whether the pause steps ran and the restore steps have not yet.
    [[nodiscard]] bool isFrozen() const { return frozen_; }

private:
    void pause();
    void restore();
    void cancelPendingPause();

    AlertFactory alertFactory_;
    std::uint64_t pendingPause_ = 0;
    bool frozen_ = false;
    double savedFrameRate_ = 0;
    bool savedMouseChildren_ = false;
    bool headsetSeen_ = false;
    platform::ScopedListener headset_, lowBattery_, charging_;
    std::weak_ptr<platform::gpu::Stage> gpuStage_;
};

} // namespace vess::managers
