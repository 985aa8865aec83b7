/*
 * Fills the row inherited from DetailsViewBase with a trade's ingredients and keeps its output
 * tile in step with the player's stock. When the assets arrive, showTiles builds the ingredient
 * tiles first and the output tile after them. refreshCount then adds up the ingredient prices and
 * hands the output tile the total and the short flag from checkIngredients. Without a recipe the
 * same steps run, but no output tile is made.
 */
#include "vess/tradingPost/ui/views/details/TradingPostDetailPageView.h"

#include <utility>

#include "backend/VO/TradingRecipeVO.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/tradingPost/datatypes/TradeRecipeItems.h"
#include "vess/tradingPost/ui/tiles/TradeOutputTile.h"

namespace vess::tradingPost::ui::views::details {

TradingPostDetailPageView::TradingPostDetailPageView(ConstructionKey key, std::string tradeType,
                                                     Recipe recipe)
    : DetailsViewBase(key, std::move(tradeType)), _tradeRecipeVO(std::move(recipe)) {}

std::shared_ptr<vess::ui::popups::PopupSubview> TradingPostDetailPageView::make(const std::string& tradeType,
                                                                                Recipe recipe) {
    return r51core::assets::WaitingForAssetsSprite::create<TradingPostDetailPageView>(tradeType,
                                                                                      std::move(recipe));
}

std::optional<vess::crafts::ui::views::DetailsViewBase::ItemAmount::List>
TradingPostDetailPageView::getRequirements() const {
    if (!_tradeRecipeVO) {
        return std::nullopt;
    }
    return datatypes::TradeRecipeItems::ingredients(*_tradeRecipeVO);
}

bool TradingPostDetailPageView::checkIngredients() const {
    if (!_tradeRecipeVO) {
        return false;
    }
    const auto& stock = vess::managers::UserInventoryManager::instance();
    for (const auto& item : datatypes::TradeRecipeItems::ingredients(*_tradeRecipeVO)) {
        // Equal amounts count as enough: needing 5 with 5 held passes, while needing 5 with 4 held
        // returns true at once. Null entries are skipped.
        if (item && item->amount > static_cast<double>(stock.getMaterialCountInInventory(item->itemKey))) {
            return true;
        }
    }
    return false;
}

void TradingPostDetailPageView::showTiles() {
    // Each run builds the row from nothing: the ingredient tiles and signs, then a new output tile.
    if (_outputTileTrade) {
        if (auto* row = _outputTileTrade->parent()) {
            (void)row->removeChild(_outputTileTrade);
        }
        _outputTileTrade->dispose();
        _outputTileTrade.reset();
    }
    setRequirements(getRequirements());
    if (_tradeRecipeVO) {
        const bool short_ = checkIngredients();
        // goldRequired_ still holds the sum of the last refreshCount here, so this amount is
        // provisional until the refreshCount at the end of showTiles sets the new one.
        _outputTileTrade = r51core::assets::WaitingForAssetsSprite::create<tiles::TradeOutputTile>(
            backend::VO::textOf(_tradeRecipeVO->key), short_, short_ ? goldRequired_ : 0);
        appendToRow(_outputTileTrade);
    }
    refreshOutputTile();
    refreshCount();
}

void TradingPostDetailPageView::onAssetsArrived() {
    DetailsViewBase::onAssetsArrived();
    showTiles();
}

void TradingPostDetailPageView::refreshCount() {
    // Starts from zero so that repeated refreshes don't pile up: tiles priced 3, 0 and 4 give 7
    // each time.
    goldRequired_ = 0;
    for (const auto& tile : tiles_) {
        if (tile) {
            goldRequired_ += tile->goldRequired();
        }
    }
    if (!_outputTileTrade) {
        return;
    }
    _outputTileTrade->setPurchaseAmount(goldRequired_);
    _outputTileTrade->setPurchaseFlag(checkIngredients());
    _outputTileTrade->update();
}

void TradingPostDetailPageView::dispose() {
    if (_outputTileTrade) {
        // The field is emptied too, so a refreshCount that comes during the base's dispose stops
        // at its null test.
        _outputTileTrade->dispose();
        _outputTileTrade.reset();
    }
    DetailsViewBase::dispose();
}

} // namespace vess::tradingPost::ui::views::details
