#pragma once

#include <string>

namespace backend::seams {

// The crafting model's refusal of a craft at the item's limit, which the inventory's popups show.
class ITradingPost {
public:
    virtual ~ITradingPost() = default;
    // The inventory's item-limit popup for that item, as an independent popup: a craft of it would
    // not fit.
    virtual void showItemLimitPopup(const std::string& itemKey) = 0;
};

} // namespace backend::seams
