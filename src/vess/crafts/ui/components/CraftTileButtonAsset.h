#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/backend/VO/CallbackPair.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class InteractiveObject;
}

namespace vess::crafts::ui::components {

class CraftTileController;

// The base of the craft buttons: an authored button clip of a crafting tile and the tile's
// controller, from which the members decide what the button says. Made with
// `create<T>(sprite, controller)`; the texts are built and the first label shown at once.
class CraftTileButtonAsset : public vess::ui::SpriteHolder {
public:
    using ReplyCallback = std::function<void(const r51core::backend::VO::TransportVOPtr&)>;

    CraftTileButtonAsset(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite,
                         std::shared_ptr<CraftTileController> controller);

    [[nodiscard]] const std::shared_ptr<CraftTileController>& controller() const { return controller_; }
    [[nodiscard]] bool visible() const;
    // The wrapper and the wrapped clip alike.
    virtual void setVisible(bool value);
    // "disable_darken", "disable_visibility", "disable_touch" or none (desaturated).
    void disable(const std::string& disableType = "");
    // Enabling also shows the button.
    void enable();
    [[nodiscard]] bool enabled() const { return enabled_; }
    virtual void refresh() {}
    // Our label and price fields took the places of the art's own; entering another frame of the
    // art (its disabled one) builds those again, which would show the art's caption and price under
    // ours. Takes such rebuilt copies off `clip`; every button that replaced its art's texts calls it
    // after a frame change.
    static void dropRebuiltTextFields(platform::DisplayObject* clip);

    void dispose() override;

protected:
    void constructed() override;
    virtual void createUI() {}
    [[nodiscard]] std::shared_ptr<platform::InteractiveObject> button() const;

    std::shared_ptr<CraftTileController> controller_;

private:
    bool enabled_ = true;
};

} // namespace vess::crafts::ui::components
