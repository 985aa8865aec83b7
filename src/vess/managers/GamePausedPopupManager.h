#pragma once

#include <cstdint>
#include <memory>

#include "backend/seams/IGamePausedPopup.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace vess::ui::popups {
class AlertPopup;
}

namespace vess::managers {

// The pause alert and the freeze behind it: 100 ms after the alert is on its layer the frame rate
// drops to 0.01 a second, the GPU renderer stops and all audio is muted; when it goes, everything
// is restored. Device reports (headset, battery) open and close it once the splash has armed them.
// A soft restart takes the alert down and thaws the game; the next start's splash arms the hooks.
class GamePausedPopupManager final : public platform::Singleton<GamePausedPopupManager>,
                                     public backend::seams::IGamePausedPopup {
public:
    static constexpr double PAUSE_DELAY_MS = 100;
    static constexpr double PAUSED_FRAME_RATE = 0.01;

    explicit GamePausedPopupManager(Token);
    ~GamePausedPopupManager() override;
    // Back to just made: no alert, not frozen, the device hooks unarmed.
    void reset();

    void showPopup() override;
    void hidePopup() override;
    // The splash's normal hide (true) arms the device hooks: each start's splash arms them anew.
    void setGameNotInSplashScreen(bool value) override;
    // From now on the headset and battery reports reach the alert; the first headset report is
    // ignored.
    void armDeviceHooks();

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
};

} // namespace vess::managers
