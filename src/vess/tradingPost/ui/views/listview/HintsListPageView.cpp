/*
 * Turns the trade list into one of hint tiles that fill the sheet in reverse.
 */
#include "vess/tradingPost/ui/views/listview/HintsListPageView.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/tradingPost/ui/tiles/HintsListSubTile.h"

namespace vess::tradingPost::ui::views::listview {

HintsListPageView::HintsListPageView(ConstructionKey key, std::string tradeType)
    : TradingPostListPageView(key, std::move(tradeType)) {
    // Set in the constructor because createTileSheet copies it to the sheet before rendering the
    // first tiles.
    flipTileFillSequence_ = true;
}

vess::ui::TileCreationData::TileClass HintsListPageView::tileClass() const {
    return [] { return r51core::assets::WaitingForAssetsSprite::create<tiles::HintsListSubTile>(); };
}

} // namespace vess::tradingPost::ui::views::listview
