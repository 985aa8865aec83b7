#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Event;
class Sprite;
namespace gpu {
class Tween;
}
} // namespace platform

namespace vess::crafts::inventory::ui {

// The workshop header's right button on every workshop page but the inventory: it opens the
// inventory, with its own sound. A collected craft flies into it, and it bounces as it lands.
class InventoryButton : public vess::ui::UIComponentSprite {
public:
    // The name a script's tap reaches it by.
    static constexpr const char* NAME = "InventoryBtn";
    static constexpr const char* LABEL_FIELD = "label_tf";
    static constexpr const char* LABEL_KEY = "CRAFT_INVENTORY_BTN";
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenInventory.mp3";
    // The bounce: down to this depth (points) and back, each half in this time (seconds).
    static constexpr double BOUNCE_DEPTH = 20;
    static constexpr double BOUNCE_TIME = 0.3;

    explicit InventoryButton(ConstructionKey key);
    ~InventoryButton() override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }
    // The bounce; a new one starts from where the art stands.
    void animate();
    [[nodiscard]] bool isBouncing() const { return bounce_ != nullptr; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void onClicked(platform::Event& event);
    virtual void showNewPopup();

private:
    void bounceTo(double y, bool thenBack);
    void stopBounce();

    std::shared_ptr<platform::Sprite> button_;
    std::shared_ptr<platform::gpu::Tween> bounce_;
};

} // namespace vess::crafts::inventory::ui
