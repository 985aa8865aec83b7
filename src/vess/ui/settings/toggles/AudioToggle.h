#pragma once

#include <string>

#include "vess/ui/settings/toggles/ToggleIconComponent.h"

namespace vess::ui::settings {

// The music and sound switches: they show the player's profile, save through the player settings
// service, and ask before switching on. While another app's audio plays they show off and take no
// taps.
class AudioToggle : public ToggleIconComponent {
public:
    struct Kind {
        r51core::assets::AssetDescriptorPtr icon;
        bool music = false;
        const char* refreshEvent = "";
        const char* titleKey = "";
        const char* messageKey = "";
    };

    AudioToggle(ConstructionKey key, Kind kind);

    [[nodiscard]] bool externalAudioPlaying() const { return externalAudio_; }
    void dispose() override;

protected:
    void onClicked(platform::Event& event) override;

private:
    [[nodiscard]] bool profileOn() const;
    void save(bool on);
    void refresh();
    void onExternalSound(bool playing);

    Kind kind_;
    bool externalAudio_ = false;
    platform::ScopedListener refreshListener_;
    platform::ScopedListener externalOnListener_;
    platform::ScopedListener externalOffListener_;
};

} // namespace vess::ui::settings
