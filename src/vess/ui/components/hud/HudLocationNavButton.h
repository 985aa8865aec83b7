#pragma once

#include <functional>
#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}
namespace platform::gpu {
class Animatable;
}

namespace vess::ui::components::hud {

// The base of the HUD's location buttons and the promotion icon: a widget whose inner button is
// made from one asset and slides out to the right and back in (0.5 s wait, then 1 s). The HUD
// decides which members are enabled and slides the widgets as a whole; a member only builds
// itself, answers its tap and keeps its own decorations.
//
// A visibility request made before the art has come is applied when it comes.
class HudLocationNavButton : public UIComponentSprite {
public:
    static constexpr const char* OPEN_MAP_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenMap.mp3";
    static constexpr double SLIDE_DELAY = 0.5;
    static constexpr double SLIDE_TIME = 1;

    explicit HudLocationNavButton(ConstructionKey key);

    // The inner button slides out (at once when `immediate` or when it is already out) and stops
    // taking taps.
    virtual void hide(bool immediate = false);
    // The inner button takes taps again, is visible and slides in.
    virtual void show();
    // The view-mode table's visibility of the whole widget; the inner button keeps its slide.
    virtual void setButtonVisible(bool visible);
    [[nodiscard]] bool requestedVisible() const { return requestedVisible_; }
    [[nodiscard]] bool slidIn() const { return slidIn_; }
    // The HUD has slid the widget in.
    virtual void onShown() {}
    void playAudio();

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    bool btnReady = false;
    // Null until the art has come.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }
    // The inner button's width wherever it stands; 0 before the art.
    [[nodiscard]] double buttonWidth() const;
    [[nodiscard]] double buttonHeight() const;

    void dispose() override;

protected:
    // Each member names its asset here and in assetDesc().
    void addAssetsRequired() override;
    [[nodiscard]] virtual r51core::assets::AssetDescriptorPtr assetDesc() const;
    // The inner button's display object; by default an instance of assetDesc().
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> makeButtonObject();
    void onAssetsArrived() override;
    // Runs after the inner button is in place and before the requested visibility is applied.
    virtual void onButtonReady() {}

    std::function<void()> clickHandler;

private:
    void slideOut();
    void slideIn();
    void stopSlide();
    void slideTo(bool out);

    std::shared_ptr<platform::Sprite> button_;
    // The wait before a slide; the slide itself is a tween on the inner button.
    std::shared_ptr<platform::gpu::Animatable> pendingSlide_;
    bool requestedVisible_ = true;
    bool slidIn_ = true;
    bool enabled_ = true;
};

} // namespace vess::ui::components::hud
