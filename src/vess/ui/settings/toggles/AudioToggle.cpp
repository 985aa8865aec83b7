/*
 * Runs both audio switches from one class, with a Kind record carrying what differs: icon, profile
 * field, refresh event and alert texts. Bus events and taps all end in setActive, which stores the
 * state and asks for a layout pass. Switching off saves at once, while switching on is saved only
 * from the alert's first button. The bus listeners capture this, so dispose drops them before the
 * base class lets go of the art.
 */
#include "vess/ui/settings/toggles/AudioToggle.h"

#include <memory>
#include <utility>

#include "backend/VO/UserProfileVO.h"
#include "extensions/device/IOSDevice.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UserProfileEvent.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/settings/toggles/MusicToggle.h"
#include "vess/ui/settings/toggles/SoundToggle.h"

namespace vess::ui::settings {

namespace {
std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}
} // namespace

AudioToggle::AudioToggle(ConstructionKey key, Kind kind) : ToggleIconComponent(key, kind.icon), kind_(kind) {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    refreshListener_ = bus.addEventListener(kind_.refreshEvent, [this](platform::Event&) { refresh(); });
    externalOnListener_ = bus.addEventListener(extensions::device::IOSDevice::EXTERNAL_SOUND_PLAYING,
                                               [this](platform::Event&) { onExternalSound(true); });
    externalOffListener_ = bus.addEventListener(extensions::device::IOSDevice::EXTERNAL_SOUND_NOT_PLAYING,
                                                [this](platform::Event&) { onExternalSound(false); });
    // The art is not built yet, so this only records the starting state; the sliders follow it in
    // updateLayout.
    setActive(profileOn());
}

// A missing profile counts as off. The profile fields are numbers and any nonzero value means on,
// so music_on = 1 gives true for the music kind.
bool AudioToggle::profileOn() const {
    const auto& profile = UserState::instance().userProfile();
    if (!profile) {
        return false;
    }
    return (kind_.music ? profile->music_on : profile->sound_on) != 0;
}

// Only taps lead here. The refresh and external sound handlers change what is shown and leave the
// saved setting alone.
void AudioToggle::save(bool on) {
    auto& settings = managers::UserSettingsManager::instance();
    kind_.music ? settings.setMusicAndSave(on) : settings.setSoundAndSave(on);
}

void AudioToggle::refresh() {
    setActive(profileOn());
}

void AudioToggle::onClicked(platform::Event&) {
    if (active()) {
        setActive(false);
        save(false);
        return;
    }
    // The switch stays off while the alert is open. Index 0 below is YES, the first label; NO gets
    // no callback, so nothing changes.
    auto alert = r51core::ui::UIComponent::create<popups::AlertPopup>(
        generic(kind_.titleKey), generic(kind_.messageKey),
        std::vector<std::string>{generic("YES"), generic("NO")}, "", false);
    // The alert may be answered after the switch is gone. The weak pointer avoids keeping the
    // switch alive, the lock holds it for the length of the call, and isDisposed covers a switch
    // torn down but still referenced elsewhere.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    alert->setCallBackAt(0, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            setActive(true);
            save(true);
        }
    });
    r51core::popups::PopupManager::instance().displayIndependantPopup(alert, true);
}

// Repeated events with the same value stop at the first check, so the art is disabled or enabled
// once per change.
void AudioToggle::onExternalSound(bool playing) {
    if (playing == externalAudio_) {
        return;
    }
    externalAudio_ = playing;
    if (playing) {
        setActive(false);
        if (switchArt()) {
            VessButton::disableButton(switchArt(), "disable_darken");
        }
    } else {
        // The profile was not touched while the other sound played, so it still holds the player's
        // choice: with sound_on = 1 the slider goes off on the first event and back on here.
        setActive(profileOn());
        if (switchArt()) {
            VessButton::enableButton(switchArt());
        }
    }
}

void AudioToggle::dispose() {
    refreshListener_ = platform::ScopedListener();
    externalOnListener_ = platform::ScopedListener();
    externalOffListener_ = platform::ScopedListener();
    externalAudio_ = false;
    ToggleIconComponent::dispose();
}

// The true picks music_on and setMusicAndSave.
MusicToggle::MusicToggle(ConstructionKey key)
    : AudioToggle(key, {datatypes::VessAssetDescriptorEnum::settingsMusicIcon(), true,
                        events::UserProfileEvent::MUSIC_UPDATE, "MUSIC_CONFIRMATION_POPUP_TITLE",
                        "MUSIC_CONFIRMATION_POPUP_ALERT_MSG"}) {}

// The false picks sound_on and setSoundAndSave.
SoundToggle::SoundToggle(ConstructionKey key)
    : AudioToggle(key, {datatypes::VessAssetDescriptorEnum::settingsSoundsIcon(), false,
                        events::UserProfileEvent::SOUND_UPDATE, "SOUND_CONFIRMATION_POPUP_TITLE",
                        "SOUND_CONFIRMATION_POPUP_ALERT_MSG"}) {}

} // namespace vess::ui::settings
