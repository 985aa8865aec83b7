#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/VO/TradingRecipeVO.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/ISingleton.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers {

// The trading post's recipes, by key and by upper-cased category, and the trade call. The manager
// keeps no balance of its own: a trade's energy, gems and items come with the reply's common
// records ("userStatsVO", "modifiedInventoryVOList").
class TradingPostManager final : public platform::Singleton<TradingPostManager>, public ISingleton {
    friend Singleton;

public:
    using Recipe = std::shared_ptr<backend::VO::TradingRecipeVO>;
    using RecipeMap = std::map<std::string, Recipe>;
    using ReplyCallback = std::function<void(const r51core::backend::VO::TransportVOPtr&)>;

    static constexpr const char* TRADE_SUCCESSFUL = "TRADE_SUCCESSFUL";
    static constexpr const char* MAKE_TRADE = "trading.makeTrade";

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    [[nodiscard]] Recipe getRecipesVOByKey(const std::string& key) const;
    // The recipes of an upper-cased category by key; none before the recipes arrive or for a
    // category without recipes. Callers upper-case a trade type themselves.
    [[nodiscard]] std::optional<RecipeMap> getTradeRecipeListByTradeType(const std::string& category) const;
    // The first recipe by key of the category whose ingredients name the material; none when
    // either is empty or no recipe does.
    [[nodiscard]] Recipe getTradeRecipeUsingMaterial(const std::string& category,
                                                     const std::string& materialKey) const;
    // The parsed ingredient and output lists of a loaded recipe (empty for an unknown one).
    [[nodiscard]] const vess::util::common::ItemAmount::List& ingredientsOf(const std::string& key) const;
    [[nodiscard]] const vess::util::common::ItemAmount::List& outputsOf(const std::string& key) const;

    // Sends "trading.makeTrade" with the recipe's key; nothing without a recipe. A failure goes to
    // the error reporter first (the max-energy alert for 101003, the refresh popup otherwise).
    void requestTrade(const Recipe& recipe, ReplyCallback onSuccess = nullptr,
                      ReplyCallback onFailure = nullptr, bool showSucceedAlert = false);

    // Shows the "TRADE_SUCCESSFUL" alert; the popups' layer installs it (without one the success
    // is only logged).
    std::function<void()> succeedAlert;

    void onTradingRecipesData(const std::vector<Recipe>& rows);

    TradingPostManager(const TradingPostManager&) = delete;
    TradingPostManager& operator=(const TradingPostManager&) = delete;

    explicit TradingPostManager(Token) {}

private:
    struct Entry {
        Recipe recipe;
        vess::util::common::ItemAmount::List ingredients;
        vess::util::common::ItemAmount::List outputs;
    };

    std::map<std::string, Entry> byKey_;
    std::map<std::string, RecipeMap> byCategory_;
    bool isReady_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers
