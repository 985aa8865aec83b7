/*
 * Builds a row of tiles on a paper background once the assets have arrived, then places both in
 * updateLayout. onAssetsArrived runs its steps through virtual calls, so a subclass can supply the
 * tiles, their spacing or the sheet without touching the order. Sizes are kept in points and
 * multiplied by scaleFactor when they reach the sheet or the sub-header. A page change and the
 * callback given to render both ask for a new layout.
 */
#include "vess/tradingPost/ui/views/listview/BaseListPageView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tradingPost/ui/tiles/BaseListTile.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::tradingPost::ui::views::listview {

BaseListPageView::BaseListPageView(ConstructionKey key) : PopupSubview(key) {}

std::vector<vess::ui::TileCreationData> BaseListPageView::getCraftTileData() {
    // onAssetsArrived calls this, so a subclass that doesn't override it throws as soon as its
    // assets are in.
    throw std::logic_error("Please extend the base class and implement getCraftTileData");
}

vess::ui::TileCreationData::TileClass BaseListPageView::tileClass() const {
    return [] { return r51core::assets::WaitingForAssetsSprite::create<tiles::BaseListTile>(); };
}

void BaseListPageView::setSubText(const std::string& value) {
    subText_ = value;
    if (subHeader_) {
        subHeader_->setText(value);
    }
}

double BaseListPageView::pageWidth() const {
    // Bounds without a width fall back to the sprite's own, and a scale that isn't positive counts
    // as 1. A width of 2048 at scale 2 gives 1024 points.
    return (viewBounds_.width > 0 ? viewBounds_.width : width()) / (scaleFactor > 0 ? scaleFactor : 1);
}

void BaseListPageView::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftItemTileContainer());
    PopupSubview::addAssetsRequired();
}

void BaseListPageView::onAssetsArrived() {
    PopupSubview::onAssetsArrived();
    // 1. The paper overlay.
    paperOverlay_ = getSpriteBitmapCached(vess::datatypes::VessAssetDescriptorEnum::craftItemTileContainer(),
                                          nullptr, false);
    // 2. The tiles and their geometry.
    tiles_ = getCraftTileData();
    // Needs tiles_ filled, since the spacing depends on their number, and must come before
    // createTileSheet, which reads the results.
    setTileSheetParams();
    // 3, 4. The sheet on its first page.
    createTileSheet();
    // 5. Behind everything, the sheet, the sub-header inside the overlay.
    if (paperOverlay_) {
        paperHeight_ = paperOverlay_->height();
        paperOverlay_->setVisible(false);
        addChildAt(paperOverlay_, 0);
    }
    if (_tileSheet) {
        _tileSheet->setVisible(false);
        addChild(_tileSheet);
    }
    addSubHeaderText();
    invalidate();
}

void BaseListPageView::setTileSheetParams(bool overwriteMaxColumns, double extraScrollWidth) {
    const double w = DEFAULT_TILE_WIDTH;
    const double W = pageWidth();
    const auto shown = static_cast<double>(
        std::min<std::size_t>(static_cast<std::size_t>(MAX_TILE_COLUMNS) * TOTAL_ROWS, tiles_.size()));
    TILE_SHEET_WIDTH = W;
    // Shares the leftover width among the gaps, one before each tile and one after the last. With
    // a width of 1000 and 4 tiles of 166, 336 is left for 5 gaps of 67.2. With no tiles the
    // divisor is 1, so nothing divides by zero.
    TILE_PADDING = (W + extraScrollWidth - shown * w) / (shown + 1);
    TILE_PADDING_LEFT = TILE_PADDING;
    if (overwriteMaxColumns) {
        MAX_TILE_COLUMNS = static_cast<unsigned>(shown);
    }
}

void BaseListPageView::createTileSheet() {
    const double s = scaleFactor;
    // An empty list can leave MAX_TILE_COLUMNS at 0, and the sheet is still given one column.
    _tileSheet = r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        static_cast<int>(std::max(1u, MAX_TILE_COLUMNS)), 0, static_cast<int>(TOTAL_ROWS), 0,
        static_cast<int>(TILE_SHIFT), 0);
    _tileSheet->setHCardSpacing(TILE_PADDING * s);
    _tileSheet->padding().left = TILE_PADDING_LEFT * s;
    _tileSheet->setShowPageIndicators(false);
    _tileSheet->enableSwipeAction();
    _tileSheet->flipTileFillSequence = flipTileFillSequence_;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The weak pointer avoids a cycle, as the page owns the sheet, and lock tells whether the page
    // still exists before its members are used.
    pageChange_ = _tileSheet->addEventListener(platform::Event::CHANGE, [this, weak](platform::Event&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
    showTiles(tiles_);
}

void BaseListPageView::showTiles(const std::vector<vess::ui::TileCreationData>& tiles) {
    if (!_tileSheet) {
        return;
    }
    const double s = scaleFactor;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    _tileSheet->render(tiles, platform::Rectangle(0, 0, TILE_SHEET_WIDTH * s, DEFAULT_TILE_HEIGHT * s),
                       [this, weak](vess::ui::TileSheet&) {
                           if (auto self = weak.lock(); self && !isDisposed()) {
                               invalidate();
                           }
                       });
    setPageNumber(0);
}

void BaseListPageView::setPageNumber(int page, bool updateTileSheet) {
    if (_tileSheet && updateTileSheet) {
        // A negative page becomes 0 before the cast, which would otherwise turn -1 into a huge
        // unsigned number.
        _tileSheet->gotoPage(static_cast<unsigned>(std::max(page, 0)), nullptr, false);
    }
}

void BaseListPageView::addSubHeaderText() {
    subHeader_ = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = 18 * scaleFactor;
    format.align = "center";
    format.color = 0x4A2E10;
    subHeader_->setDefaultTextFormat(format);
    subHeader_->setHeight(26 * scaleFactor);
    subHeader_->setMouseEnabled(false);
    subHeader_->setText(subText_);
    if (paperOverlay_) {
        // A child is scaled with its parent, so the width is converted to the overlay's own units:
        // 900 wide at scaleX 1.5 gives 600. The lower limit keeps a zero scale out of the
        // division.
        subHeader_->setWidth(paperOverlay_->width() / std::max(paperOverlay_->scaleX(), 0.0001));
        paperOverlay_->addChild(subHeader_);
    }
}

void BaseListPageView::updateLayout() {
    PopupSubview::updateLayout();
    const double pageW = viewBounds_.width > 0 ? viewBounds_.width : width();
    const double pageH = viewBounds_.height > 0 ? viewBounds_.height : height();
    if (!paperOverlay_) {
        return;
    }
    // The paper overhangs the page by 5% on each side: a page 1000 wide gets paper 1100 wide at x
    // = -50.
    paperOverlay_->setWidth(pageW * 1.1);
    // Against the paper's own height at every pass: a page no taller than its paper shows the
    // paper brought down to the page, and the paper comes back whole once the page grows again.
    paperOverlay_->setHeight(std::min(pageH, paperHeight_));
    paperOverlay_->setX((pageW - paperOverlay_->width()) / 2);
    paperOverlay_->setY((pageH - paperOverlay_->height()) / 2);
    paperOverlay_->setVisible(true);
    // A sheet that has no height yet stays hidden until a later layout finds one.
    if (_tileSheet && _tileSheet->height() > 0) {
        _tileSheet->setX(0);
        _tileSheet->setY((pageH - _tileSheet->height()) / 2);
        _tileSheet->setVisible(true);
    }
}

void BaseListPageView::dispose() {
    pageChange_ = platform::ScopedListener();
    if (_tileSheet) {
        _tileSheet->dispose();
        _tileSheet.reset();
    }
    paperOverlay_.reset();
    subHeader_.reset();
    tiles_.clear();
    PopupSubview::dispose();
}

} // namespace vess::tradingPost::ui::views::listview
