#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::crafts::ui::components {

// The workshop header's left button on every workshop page but the supplies page: it opens the
// supplies page, with its own sound.
class CraftSuppliesButton : public vess::ui::UIComponentSprite {
public:
    // The name a script's tap reaches it by.
    static constexpr const char* NAME = "SuppliesBtn";
    static constexpr const char* LABEL_FIELD = "label_tf";
    static constexpr const char* LABEL_KEY = "CRAFT_SUPPLIES_BTN";
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenSupplies.mp3";

    explicit CraftSuppliesButton(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }
    // What a tap does: the sound, then the supplies page.
    void onTap();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::shared_ptr<platform::Sprite> button_;
};

} // namespace vess::crafts::ui::components
