#pragma once

#include "vess/ui/popups/AlertPopup.h"

namespace vess::tradingPost::ui::popups {

// The energy gained from items is at its maximum: the most an item may bring, and one button that
// closes the alert and opens the energy list.
class MaxEnergyAlertPopup : public vess::ui::popups::AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tradingPost.ui.popups::MaxEnergyAlertPopup";
    static constexpr const char* ICON = "$CATALOG$/img/materials/$UISCALE$/fuel_pack_lg.jxr";

    explicit MaxEnergyAlertPopup(ConstructionKey key);

    // Through the popup queue.
    static void show();
    // The button's tap.
    void pressBuyEnergy() { onButtonClicked(0); }

protected:
    void onButtonClicked(int index) override;
};

} // namespace vess::tradingPost::ui::popups
