#pragma once

#include <map>
#include <memory>
#include <string>

namespace backend::VO {
class TradingRecipeVO;
}

namespace vess::managers {

// The trading post's recipes as static data lists them, for the features that sell a trade while
// the trading post itself answers none.
class TradingRecipeRows {
public:
    using RecipeMap = std::map<std::string, std::shared_ptr<backend::VO::TradingRecipeVO>>;

    TradingRecipeRows() = delete;

    // The recipes whose category, upper-cased, is `tradeType`, by recipe key; empty before static
    // data or without any.
    [[nodiscard]] static RecipeMap byTradeType(const std::string& tradeType);
};

} // namespace vess::managers
