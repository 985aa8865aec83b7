/*
 * Applies the player's sound, music and quality settings to the game, saves changes to the server
 * and opens the settings pages. updateSettings() takes a whole profile, announces what differs
 * from the one before and applies it. The save methods write into the live profile first and then
 * send the new value, so the profile is the shared state that the later steps read. Page requests
 * go through pages_ and are only logged when none is set.
 */
#include "vess/managers/UserSettingsManager.h"

#include "backend/ServiceEnum.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "extensions/device/DeviceContext.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/events/UserProfileEvent.h"
#include "vess/managers/SettingsPagesAccess.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers {

namespace {

using backend::seams::SeamRegistry;
using events::UserProfileEvent;

void announce(const char* type) {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(UserProfileEvent(type));
}

// The saves run from controls shown only once the player's data has arrived; one that comes
// earlier has no profile to write into.
const std::shared_ptr<backend::VO::UserProfileVO>& profileOrLog(const char* what) {
    const auto& profile = UserState::instance().userProfile();
    if (!profile) {
        korvex::KorvexHub::log().warn("UserSettingsManager",
                                      "%s before the player's profile arrived; ignored", std::string(what));
    }
    return profile;
}

// Nobody handed the pages in: the request goes, as every unwired one does, into the verbose log.
SettingsPagesAccess* pagesOrLog(const std::shared_ptr<SettingsPagesAccess>& pages, const char* what) {
    if (!pages) {
        korvex::KorvexHub::log().verbose("UserSettingsManager", "no settings pages; dropped %s",
                                         std::string(what));
    }
    return pages.get();
}

} // namespace

void UserSettingsManager::reset() {
    lastVO_.reset();
    xpromoTilePoint.reset();
    isSettingsPopupOpen = false;
    showFBHighlight = false;
}

// A null profile changes nothing. The first profile after a reset has nothing to be compared with,
// so all four events go out.
void UserSettingsManager::updateSettings(const std::shared_ptr<backend::VO::UserProfileVO>& vo) {
    if (!vo) {
        korvex::KorvexHub::log().warn("UserSettingsManager",
                                      "the user record has no profile; settings unchanged");
        return;
    }
    // The record given last time is the user state's, which the saves have written into since.
    const auto* last = lastVO_.get();
    // A value already saved here is not announced again: after music is switched off, that profile
    // holds 0, and a new one with 0 brings no music event.
    if (last == nullptr || last->music_on != vo->music_on) {
        announce(UserProfileEvent::MUSIC_UPDATE);
    }
    if (last == nullptr || last->sound_on != vo->sound_on) {
        announce(UserProfileEvent::SOUND_UPDATE);
    }
    if (last == nullptr || last->quality_high != vo->quality_high) {
        announce(UserProfileEvent::QUALITY_UPDATE);
    }
    if (last == nullptr || last->quality_preset != vo->quality_preset) {
        announce(UserProfileEvent::QUALITY_PRESET_UPDATE);
    }
    // Applied on every call, changed or not, and after the events, so a listener runs before the
    // new state is in force. The quality preset is only announced.
    applySound(vo->sound_on != 0);
    applyMusic(vo->music_on != 0);
    applyQuality(vo->quality_high != 0);
    lastVO_ = vo;
}

void UserSettingsManager::applySound(bool on) {
    auto& audio = audio::AudioManager::instance();
    on ? audio.UnMute(audio::AudioConstants::SOUND) : audio.Mute(audio::AudioConstants::SOUND);
}

// Music and ambience share one switch, so both are muted or unmuted together.
void UserSettingsManager::applyMusic(bool on) {
    auto& audio = audio::AudioManager::instance();
    for (const char* type : {audio::AudioConstants::MUSIC, audio::AudioConstants::AMBIENCE}) {
        on ? audio.UnMute(type) : audio.Mute(type);
    }
}

// The quality setting acts here through the structures' animations: high runs them, low stops
// them.
void UserSettingsManager::applyQuality(bool on) {
    structures::PlayerStructureManager::instance().animationsActive(on);
}

void UserSettingsManager::setSoundAndSave(bool on) {
    const auto& profile = profileOrLog("setSoundAndSave");
    if (!profile) {
        return;
    }
    const int value = on ? 1 : 0;
    // Written before handleExternalAppMusic() runs, since that reads the profile and would
    // otherwise decide on the old value.
    profile->sound_on = value;
    // Sent without callbacks: the change takes effect locally at once and does not wait for the
    // server.
    backend::VessDataManager::instance().send(backend::ServiceEnum::SET_SOUND, nullptr, nullptr,
                                              {platform::amf::Value(value)});
    applySound(on);
    handleExternalAppMusic();
}

void UserSettingsManager::setMusicAndSave(bool on) {
    const auto& profile = profileOrLog("setMusicAndSave");
    if (!profile) {
        return;
    }
    const int value = on ? 1 : 0;
    profile->music_on = value;
    backend::VessDataManager::instance().send(backend::ServiceEnum::SET_MUSIC, nullptr, nullptr,
                                              {platform::amf::Value(value)});
    applyMusic(on);
    handleExternalAppMusic();
}

void UserSettingsManager::handleExternalAppMusic() {
    const auto& profile = profileOrLog("handleExternalAppMusic");
    if (!profile) {
        return;
    }
    // The shared context: one made per save would never be released.
    auto& device = device::mobile::MobileDeviceInfo::instance().context();
    // Audio focus is given up only when both are off; with sound at 0 and music at 1 the game
    // still needs it.
    if (profile->sound_on == 0 && profile->music_on == 0) {
        device.androidAudioAbandonFocus();
    } else {
        (void)device.androidAudioGainFocus();
    }
}

void UserSettingsManager::setQualityHigh(bool on) {
    const auto& profile = profileOrLog("setQualityHigh");
    if (!profile) {
        return;
    }
    const int value = on ? 1 : 0;
    profile->quality_high = value;
    // The reply may come after the profile has been replaced, so it is held weakly and a released
    // one is ignored.
    std::weak_ptr<backend::VO::UserProfileVO> written = profile;
    backend::VessDataManager::instance().send(backend::ServiceEnum::SET_HIGH_QUALITY,
                                              [written](const r51core::backend::VO::TransportVOPtr&) {
                                                  // Unlike sound and music, quality takes effect only
                                                  // on the success reply. It reads the profile's value
                                                  // at that moment, not the one sent: after a quick on
                                                  // and off, both replies find 0 and the animations
                                                  // stay off.
                                                  if (auto p = written.lock()) {
                                                      applyQuality(p->quality_high != 0);
                                                  }
                                              },
                                              nullptr, {platform::amf::Value(value)});
}

void UserSettingsManager::showSettings() {
    isSettingsPopupOpen = true;
    if (auto* pages = pagesOrLog(pages_, "showSettingsView")) {
        pages->showSettingsView();
    }
}

void UserSettingsManager::showSettingsWithFBHighlight() {
    // Set before the page is opened, so the flag is already in place while the page is being
    // shown.
    showFBHighlight = true;
    if (auto* pages = pagesOrLog(pages_, "showSettingsView")) {
        pages->showSettingsView();
    }
}

// Every device that is not iOS gets the second zone name.
std::string UserSettingsManager::xPromoTileZone() {
    return r51core::managers::DeviceConfigManager::instance().deviceIsiOS() ? "xpromo_tile"
                                                                            : "goo_xpromo_tile";
}

// Does nothing while the ad service is disabled, so callers need no check of their own.
void UserSettingsManager::hideXPromoZone() {
    if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled()) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(xPromoTileZone());
    }
}

void UserSettingsManager::showLanguageSelectionView() {
    // The promotion tile is hidden before the new page opens, and also when no pages are set.
    hideXPromoZone();
    if (auto* pages = pagesOrLog(pages_, "showLanguageSelectionView")) {
        pages->showLanguageSelectionView();
    }
}

void UserSettingsManager::showCreditsView() {
    hideXPromoZone();
    if (auto* pages = pagesOrLog(pages_, "showCreditsView")) {
        pages->showCreditsView();
    }
}

} // namespace vess::managers
