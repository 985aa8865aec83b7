#pragma once

#include "vess/crafts/ui/components/BasicCraftButton.h"

namespace vess::crafts::ui::components {

// Buys the next crafting slot. The price is the entry of the rule "slot_variable_cost" at the
// controller's display index, read once when the button is built; a missing or unreadable entry is
// 0 gems.
class BuyCraftSlotButton : public BasicCraftButton {
public:
    using BasicCraftButton::BasicCraftButton;

    [[nodiscard]] int price() const { return price_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& costTf() const { return costTf_; }
    // The rule's entry at `index` as whole gems; 0 when missing or unreadable.
    [[nodiscard]] static int slotPrice(int index);

    ReplyCallback onSlotPurchaseCB;
    ReplyCallback onSlotFailedCB;

    void dispose() override;

protected:
    void createUI() override;
    void onClicked(platform::Event& event) override;

private:
    int price_ = 0;
    std::shared_ptr<r51core::ui::CustomTextField> costTf_;
};

} // namespace vess::crafts::ui::components
