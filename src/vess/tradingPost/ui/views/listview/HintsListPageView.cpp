#include "vess/tradingPost/ui/views/listview/HintsListPageView.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/tradingPost/ui/tiles/HintsListSubTile.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::tradingPost::ui::views::listview {

HintsListPageView::HintsListPageView(ConstructionKey key, std::string tradeType)
    : TradingPostListPageView(key, std::move(tradeType)) {}

vess::ui::TileCreationData::TileClass HintsListPageView::tileClass() const {
    return [] { return r51core::assets::WaitingForAssetsSprite::create<tiles::HintsListSubTile>(); };
}

void HintsListPageView::createTileSheet() {
    TradingPostListPageView::createTileSheet();
    if (_tileSheet) {
        _tileSheet->flipTileFillSequence = true;
    }
}

} // namespace vess::tradingPost::ui::views::listview
