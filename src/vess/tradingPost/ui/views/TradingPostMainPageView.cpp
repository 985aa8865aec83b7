/*
 * Lays out the trading post's main page as one sheet of tiles, one for each trade type in the
 * list. Asking for assets also creates the sheet, hidden, and makes the page wait for it. Once the
 * sheet has rendered, its callback shows it and invalidates the page, and updateLayout centres it.
 */
#include "vess/tradingPost/ui/views/TradingPostMainPageView.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/ITile.h"

namespace vess::tradingPost::ui::views {

TradingPostMainPageView::TradingPostMainPageView(ConstructionKey key) : PopupSubview(key) {}

std::string TradingPostMainPageView::getTitle() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("TRADING_POST_TITLE", "trading");
}

std::vector<vess::ui::TileCreationData> TradingPostMainPageView::getTileData() const {
    std::vector<vess::ui::TileCreationData> tiles;
    for (const auto& type : datatypes::TradeTypeEnum::TRADE_TYPE_LIST()) {
        const auto make = datatypes::TradeTypeEnum::getMainPageTileFor(type);
        const platform::amf::Value data(type);
        // The factory runs after this loop step has ended, so it holds its own copies of the maker
        // and the data.
        tiles.emplace_back(
            [make, data]() {
                auto tile = make();
                tile->render(data);
                return tile;
            },
            data);
    }
    return tiles;
}

void TradingPostMainPageView::addAssetsRequired() {
    PopupSubview::addAssetsRequired();
    createTileSheet();
}

// A second call keeps the existing sheet, so asking for the assets again does not add another.
void TradingPostMainPageView::createTileSheet() {
    if (sheet_) {
        return;
    }
    // The cast cuts the scaled padding down to a whole number: 12.5 becomes 12.
    sheet_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        NUM_COL, static_cast<int>(TILE_SHEET_PADDING * scaleFactor), NUM_ROW,
        static_cast<int>(TILE_SHEET_PADDING * scaleFactor), 0, 0);
    sheet_->setShowPageIndicators(false);
    // Stays hidden until the render callback in showTiles, so half-built tiles are not seen.
    // sheet_ must be set before showTiles, which does nothing without it.
    sheet_->setVisible(false);
    showTiles(getTileData());
    (void)waitForChild(sheet_);
    addChild(sheet_);
}

void TradingPostMainPageView::showTiles(const std::vector<vess::ui::TileCreationData>& tiles) {
    if (!sheet_) {
        return;
    }
    // The sheet may finish after the page is gone; the weak pointer and the disposed check keep
    // the callback from using a sheet already released.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    sheet_->render(tiles, std::nullopt, [this, weak](vess::ui::TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            sheet_->setVisible(true);
            invalidate();
        }
    });
}

void TradingPostMainPageView::updateLayout() {
    PopupSubview::updateLayout();
    if (!sheet_) {
        return;
    }
    // Until the view bounds have a width, the page's own is used. A page of 800 and a sheet of 600
    // give x = 100; a wider sheet gets a negative x and overhangs equally on both sides.
    const double pageW = viewBounds_.width > 0 ? viewBounds_.width : width();
    sheet_->setX((pageW - sheet_->width()) / 2);
    sheet_->setY(0);
}

// The sheet is disposed and cleared before the base, so a later updateLayout or showTiles finds
// none and returns.
void TradingPostMainPageView::dispose() {
    if (sheet_) {
        sheet_->dispose();
        sheet_.reset();
    }
    PopupSubview::dispose();
}

} // namespace vess::tradingPost::ui::views
