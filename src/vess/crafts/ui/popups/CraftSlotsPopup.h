#pragma once

#include "vess/ui/popups/VessPopup.h"

namespace vess::crafts::ui::views {
class CraftSlotsOverlayView;
}

namespace vess::crafts::ui::popups {

// The player's four crafting slots side by side (owned, next to buy, locked), opened and closed by
// the workshop's view manager. Centred across only: its view keeps its own height on the screen.
// Normal category; the back key closes it. Each showing tries the slots tutorial, which refuses
// itself once played.
class CraftSlotsPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.crafts.ui.popups::CraftSlotsPopup";
    static constexpr const char* SLOT_TUTORIAL = "crafting_slot_tutorial";

    // Made with `UIComponent::create<CraftSlotsPopup>()`.
    explicit CraftSlotsPopup(ConstructionKey key);

    // The view it shows; null before it renders.
    [[nodiscard]] std::shared_ptr<views::CraftSlotsOverlayView> overlayView() const;

protected:
    void render() override;
    void alignY() override {}
    void onShow() override;
};

} // namespace vess::crafts::ui::popups
