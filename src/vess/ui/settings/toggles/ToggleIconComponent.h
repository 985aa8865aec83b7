#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::ui::settings {

// A switch of the settings page: a slider showing on or off, with an icon above it. Hidden until
// its pictures are in; every tap on the switch art plays the toolkit's click sound and reaches
// onClicked.
class ToggleIconComponent : public UIComponentSprite {
public:
    ToggleIconComponent(ConstructionKey key, r51core::assets::AssetDescriptorPtr iconDescriptor);

    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool value);
    [[nodiscard]] bool enabled() const { return enabled_; }
    // Mouse input of the whole component.
    void setEnabled(bool value);
    // Whatever the icon holder shows is replaced by `icon` (null empties it).
    void setIcon(const std::shared_ptr<platform::DisplayObject>& icon);

    // The switch art once built (null before), and its two sliders.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& switchArt() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& sliderOn() const { return sliderOn_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& sliderOff() const { return sliderOff_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& icon() const { return icon_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    // Flips `active` and plays the sound hook.
    virtual void onClicked(platform::Event& event);
    virtual void playAudio() {}

private:
    r51core::assets::AssetDescriptorPtr iconDescriptor_;
    bool active_ = false;
    bool enabled_ = true;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::DisplayObject> sliderOn_;
    std::shared_ptr<platform::DisplayObject> sliderOff_;
    std::shared_ptr<platform::DisplayObjectContainer> iconHolder_;
    std::shared_ptr<platform::DisplayObject> icon_;
    platform::ScopedListener click_;
};

} // namespace vess::ui::settings
