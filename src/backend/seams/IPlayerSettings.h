#pragma once

#include <string>

namespace backend::seams {

// The player settings service and the audio manager as the settings pages use them: the settings
// popup's shared flags, the two audio switches that save themselves, the other settings pages, and
// the audio muted while the referral store is over the game.
class IPlayerSettings {
public:
    virtual ~IPlayerSettings() = default;
    [[nodiscard]] virtual bool isSettingsPopupOpen() const = 0;
    virtual void setSettingsPopupOpen(bool open) = 0;
    [[nodiscard]] virtual bool showFBHighlight() const = 0;
    virtual void setShowFBHighlight(bool show) = 0;
    // Where the cross-promotion tile stands on the stage, for the popups that show its ad again.
    virtual void setXpromoTilePoint(double x, double y) = 0;
    virtual void setMusicAndSave(bool on) = 0;
    virtual void setSoundAndSave(bool on) = 0;
    virtual void showLanguageSelectionView() = 0;
    virtual void showCreditsView() = 0;
    // The audio manager: mute every type, re-apply the player's switches, the game's activity flag.
    virtual void muteAll() = 0;
    virtual void restoreAudioSettings() = 0;
    virtual void setGameActive(bool active) = 0;
};

} // namespace backend::seams
