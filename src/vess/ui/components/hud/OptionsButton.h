#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::ui::components::hud {

// The HUD's options button: its "hit_mc" opens the settings view.
class OptionsButton : public UIComponentSprite {
public:
    static constexpr const char* NAME = "optionsBtn";

    explicit OptionsButton(ConstructionKey key);

    // Opens the settings view; the web build's drop-down changes what a tap does.
    virtual void showSettings();

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& hit() const { return hit_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Runs once the options button itself is built, before the widget reports ready.
    virtual void buildExtras() {}
    [[nodiscard]] virtual bool handlesWebParts() const { return false; }

private:
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> hit_;
};

} // namespace vess::ui::components::hud
