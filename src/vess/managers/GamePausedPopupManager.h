#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform::gpu {
class Stage;
}

namespace vess::ui::popups {
class AlertPopup;
}

namespace vess::managers {

// The pause alert and the freeze behind it: 100 ms after the alert is on its layer the frame rate
// drops to 0.01 a second, the GPU renderer stops and all audio is muted; when it goes, everything
// is restored. Device reports (headset, battery) open and close it once the splash has armed them.
// Lives as long as the process: a soft restart does not reset it.
class GamePausedPopupManager final {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr double PAUSE_DELAY_MS = 100;
    static constexpr double PAUSED_FRAME_RATE = 0.01;

    explicit GamePausedPopupManager(Token);
    ~GamePausedPopupManager();
    static GamePausedPopupManager& instance();
    // No alert, no freeze, no device hooks; the GPU stage handed in stays.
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

    bool isGamePlaying = true;
    bool isGameNotInSplashScreen = false;
    std::shared_ptr<ui::popups::AlertPopup> alertPopup;

    // Whether the pause steps ran and the restore steps have not yet.
    [[nodiscard]] bool isFrozen() const { return frozen_; }

private:
    void onAlertAdded(const std::weak_ptr<ui::popups::AlertPopup>& alert);
    void pause();
    void restore();
    void cancelPendingPause();

    std::uint64_t pendingPause_ = 0;
    bool frozen_ = false;
    double savedFrameRate_ = 0;
    bool savedMouseChildren_ = false;
    bool headsetSeen_ = false;
    platform::ScopedListener headset_, lowBattery_, charging_;
    std::weak_ptr<platform::gpu::Stage> gpuStage_;
};

} // namespace vess::managers
