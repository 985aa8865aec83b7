#pragma once

namespace backend::seams {

// The game-paused popup of the popup framework, as the start-up splash drives it: told once the
// game is past the splash, then opened and closed by the device's headset and battery reports.
class IGamePausedPopup {
public:
    virtual ~IGamePausedPopup() = default;
    virtual void setGameNotInSplashScreen(bool value) = 0;
    virtual void showPopup() = 0;
    virtual void hidePopup() = 0;
};

} // namespace backend::seams
