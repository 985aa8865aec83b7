#pragma once

#include <memory>

#include "vess/ui/settings/toggles/ToggleIconComponent.h"

namespace vess::ui::settings {

// The connect switches of the social networks: on while the network is logged in; a tap when off
// starts a log-in (the switch takes no taps until it ends), a tap when on opens the network's
// logout confirmation.
class NetworkToggle : public ToggleIconComponent {
public:
    struct Kind {
        r51core::assets::AssetDescriptorPtr icon;
        int networkBit = 0;
        bool restrictedCheck = false;
        bool hidesXPromoZone = false;
        const char* disableStyle = "disable_touch";
        bool spinner = false;
    };

    NetworkToggle(ConstructionKey key, Kind kind);

    [[nodiscard]] int networkBit() const { return kind_.networkBit; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& spinner() const { return spinner_; }
    void dispose() override;

protected:
    void onClicked(platform::Event& event) override;

private:
    void loginEnded(bool connected);
    void removeSpinner();

    Kind kind_;
    std::shared_ptr<platform::DisplayObject> spinner_;
    platform::ScopedListener readyListener_;
    platform::ScopedListener failedListener_;
};

class FaceBookToggle : public NetworkToggle {
public:
    explicit FaceBookToggle(ConstructionKey key);
    // The tap handling as if the player had tapped the switch (the highlight arrow's catcher).
    void callClickHandler(platform::Event& event) { onClicked(event); }
};

class GameCenterToggle : public NetworkToggle {
public:
    explicit GameCenterToggle(ConstructionKey key);
};

class GooglePlusToggle : public NetworkToggle {
public:
    explicit GooglePlusToggle(ConstructionKey key);
};

} // namespace vess::ui::settings
