#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class TradingRecipeVO;
}

namespace backend::seams {

// The trading post, as the HUD's counters open it and the out-of-energy popup sells its packs.
class ITradingPost {
public:
    using RecipeMap = std::map<std::string, std::shared_ptr<VO::TradingRecipeVO>>;

    virtual ~ITradingPost() = default;
    // The trading recipes whose category, upper-cased, is `tradeType`, by recipe key. None: the
    // trading post is not there to answer, and static data's rows of that category stand for it.
    [[nodiscard]] virtual std::optional<RecipeMap>
    getTradeRecipeListByTradeType(const std::string& tradeType) const {
        static_cast<void>(tradeType);
        return std::nullopt;
    }
    // Opens the trading post popup on `viewType` for `tradeType`, with `pageData` (may be empty) as
    // the page's data.
    virtual void showTradingPostPopup(const std::string& viewType, const std::string& tradeType,
                                      const std::string& pageData) = 0;
};

} // namespace backend::seams
