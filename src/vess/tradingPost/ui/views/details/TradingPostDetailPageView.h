#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/crafts/ui/views/DetailsViewBase.h"

namespace backend::VO {
class TradingRecipeVO;
}
namespace vess::tradingPost::ui::tiles {
class TradeOutputTile;
}

namespace vess::tradingPost::ui::views::details {

// One trade in a row: its ingredient tiles with plus signs between them, the equals sign and the
// output tile, which trades or, while an ingredient is short, buys the trade for the gems the
// ingredient tiles price. The price and the mode follow every refresh of an ingredient tile, so
// the button follows the stock while the page is open. No title, description or rewards.
class TradingPostDetailPageView : public vess::crafts::ui::views::DetailsViewBase {
public:
    using Recipe = std::shared_ptr<backend::VO::TradingRecipeVO>;

    TradingPostDetailPageView(ConstructionKey key, std::string tradeType, Recipe recipe);

    // The page as the trading post's opener makes it.
    [[nodiscard]] static std::shared_ptr<vess::ui::popups::PopupSubview> make(const std::string& tradeType,
                                                                              Recipe recipe);

    [[nodiscard]] std::string getTitle() const override { return {}; }
    void showTiles() override;
    // True when some ingredient needs more than the player holds.
    [[nodiscard]] bool checkIngredients() const;

    [[nodiscard]] const Recipe& tradeRecipe() const { return _tradeRecipeVO; }
    [[nodiscard]] const std::shared_ptr<tiles::TradeOutputTile>& outputTile() const {
        return _outputTileTrade;
    }

    void dispose() override;

protected:
    void onAssetsArrived() override;
    void refreshCount() override;
    [[nodiscard]] std::optional<ItemAmount::List> getRequirements() const override;

private:
    Recipe _tradeRecipeVO;
    std::shared_ptr<tiles::TradeOutputTile> _outputTileTrade;
};

} // namespace vess::tradingPost::ui::views::details
