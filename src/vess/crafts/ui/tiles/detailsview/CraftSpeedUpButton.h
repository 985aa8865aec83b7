#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"

namespace platform {
class TextField;
}

namespace vess::crafts::ui::tiles::detailsview {

// The finish-now button of an ingredient tile: "FINISH_NOW_BTN" and the price in "value_tf".
class CraftSpeedUpButton : public CraftTileButton {
public:
    CraftSpeedUpButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip,
                       ClickHandler onClick);

    // When the price shown (an empty field reads 0) differs from the new one, the callback runs
    // before the new price is written: the page recounts its craft-now price from the tiles.
    void setCost(std::int32_t price, const std::function<void()>& refreshCallback = {});
    // The number shown, 0 for an empty field.
    [[nodiscard]] std::int32_t shownCost() const;
    [[nodiscard]] const std::shared_ptr<platform::TextField>& valueTf() const { return valueTf_; }

protected:
    void createUI() override;

private:
    std::shared_ptr<platform::TextField> valueTf_;
};

} // namespace vess::crafts::ui::tiles::detailsview
