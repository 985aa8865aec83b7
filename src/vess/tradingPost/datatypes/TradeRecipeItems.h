#pragma once

#include "backend/VO/TradingRecipeVO.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::tradingPost::datatypes {

// A trading recipe's item lists, read from its notation: an unreadable list is empty (logged), so
// a bad row trades nothing instead of failing the page that shows it.
class TradeRecipeItems {
public:
    TradeRecipeItems() = delete;

    [[nodiscard]] static vess::util::common::ItemAmount::List
    ingredients(const backend::VO::TradingRecipeVO& r);
    [[nodiscard]] static vess::util::common::ItemAmount::List outputs(const backend::VO::TradingRecipeVO& r);
    // The first entry, or null.
    [[nodiscard]] static std::shared_ptr<vess::util::common::ItemAmount>
    first(const vess::util::common::ItemAmount::List& list);
};

} // namespace vess::tradingPost::datatypes
