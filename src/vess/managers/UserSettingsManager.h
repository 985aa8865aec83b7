#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Singleton.h"
#include "platform/display/Point.h"

namespace backend::VO {
class UserProfileVO;
}

namespace vess::managers {

class SettingsPagesAccess;

// The player's sound, music and quality settings, kept by the server in the profile: applied when
// the player's data arrives (each change announced on the bus), saved when the player switches
// one, and the settings pages opened. Made once per process; a soft restart keeps it.
class UserSettingsManager
    : public platform::Singleton<UserSettingsManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // The ad zone of the settings page's cross-promotion tile on the running platform.
    [[nodiscard]] static std::string xPromoTileZone();

    // The record becomes the last applied one; it is the user state's own, which the saves below
    // write into, so the next call compares against the player's latest choices.
    void updateSettings(const std::shared_ptr<backend::VO::UserProfileVO>& vo);
    void setSoundAndSave(bool on);
    void setMusicAndSave(bool on);
    // Gives up the device's audio focus when both sound and music are off, asks for it otherwise.
    void handleExternalAppMusic();
    // Applied only once the server accepts it.
    void setQualityHigh(bool on);

    // The pages open through the ones the game root hands in (they sit in the UI, above the
    // managers); without them a request is logged and dropped.
    void setSettingsPages(std::shared_ptr<SettingsPagesAccess> pages) { pages_ = std::move(pages); }
    void showSettings();
    // The theatre's Facebook log-in: the settings page with its arrow at the Facebook toggle; the
    // page counts as opened from elsewhere than the settings button.
    void showSettingsWithFBHighlight();
    void showLanguageSelectionView();
    void showCreditsView();

    // Shared with the settings page and its neighbours.
    std::optional<platform::Point> xpromoTilePoint;
    bool isSettingsPopupOpen = false;
    bool showFBHighlight = false;

    void reset();

private:
    UserSettingsManager() = default;
    static void applySound(bool on);
    static void applyMusic(bool on);
    static void applyQuality(bool on);
    void hideXPromoZone();

    std::shared_ptr<backend::VO::UserProfileVO> lastVO_;
    // Wiring, not state: the reset keeps it.
    std::shared_ptr<SettingsPagesAccess> pages_;
};

} // namespace vess::managers
