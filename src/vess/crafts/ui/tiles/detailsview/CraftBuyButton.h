#pragma once

#include <cstdint>
#include <memory>

#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"

namespace platform {
class TextField;
}

namespace vess::crafts::ui::tiles::detailsview {

// The buy button of an ingredient tile: "CRAFT_BUY_BTN" left-aligned and the price in "cost_tf".
class CraftBuyButton : public CraftTileButton {
public:
    CraftBuyButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip, ClickHandler onClick);

    // The whole number, shrunk to the field's first width and centred in its parent across.
    void setCost(std::int32_t price);
    [[nodiscard]] const std::shared_ptr<platform::TextField>& costTf() const { return costTf_; }

protected:
    void createUI() override;

private:
    std::shared_ptr<platform::TextField> costTf_;
    double costWidth_ = 0;
};

} // namespace vess::crafts::ui::tiles::detailsview
