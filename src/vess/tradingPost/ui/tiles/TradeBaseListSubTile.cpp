/*
 * Carries what the trading post's list tiles share: reading the recipe, placing the layout,
 * showing title and lock, and reporting a trade's result. When assets arrive, makeLayout of the
 * derived class supplies the clip; createUI then reads the recipe, runs the text and banner hooks,
 * and adds the clip once. Derived classes fill the shared fields, which stay null when the clip
 * lacks the part, so each use checks them first.
 */
#include "vess/tradingPost/ui/tiles/TradeBaseListSubTile.h"

#include <exception>

#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/tradingPost/datatypes/BannerTypeEnum.h"
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"

namespace vess::tradingPost::ui::tiles {

TradeBaseListSubTile::TradeBaseListSubTile(ConstructionKey key) : UITile(key) {}

// The text is kept even without a field, so it can be set before the layout is made.
void TradeBaseListSubTile::setTitle(const std::string& value) {
    title_ = value;
    if (titleTf_) {
        titleTf_->setText(value);
    }
}

// A layout without a "locked" child is accepted: the button mode and the cursor still change.
void TradeBaseListSubTile::setLocked(bool flag) {
    if (layout_) {
        if (auto lock = layout_->getChildByName("locked")) {
            lock->setVisible(flag);
        }
    }
    setButtonMode(!flag);
    setUseHandCursor(!flag);
}

double TradeBaseListSubTile::tileWidth() const {
    return layout_ ? layout_->width() : UITile::tileWidth();
}

double TradeBaseListSubTile::tileHeight() const {
    return layout_ ? layout_->height() : UITile::tileHeight();
}

// The layout is made before the base step, so its children are there for any building that
// follows. The null check keeps the same clip if assets arrive again.
void TradeBaseListSubTile::onAssetsArrived() {
    if (!layout_) {
        // The layout's parts answer no tap of their own: the tile, which takes its children's
        // pointer input, is the one button.
        layout_ = makeLayout();
    }
    UITile::onAssetsArrived();
}

// Data that is no object or has no "VO" gives a null recipe. The name is set only while empty, so
// a name given earlier stays and repeated calls do no harm.
void TradeBaseListSubTile::init() {
    const auto& d = data();
    recipe_ = d.isObject() && d.has("VO") ? backend::VO::TradingRecipeVO::from(d.get("VO")) : nullptr;
    // The player taps a tile by its trade.
    if (recipe_ && name().empty()) {
        setName(backend::VO::textOf(recipe_->key));
    }
}

// The recipe is read on every call, but the parts are built once. Text and banners are prepared
// before the layout is added, so the clip does not appear with its banners still showing.
void TradeBaseListSubTile::createUI() {
    init();
    if (!built_) {
        built_ = true;
        setupTextFields();
        setupBanners();
        if (layout_) {
            addChild(layout_);
        }
        updateLayout();
    }
    UITile::createUI();
}

// An unknown key leaves the title as it was. A known type without a title sets an empty one, and
// an exception is traced with the old title kept, so a bad title does not stop the tile.
void TradeBaseListSubTile::loadTradeItemInfo(const std::string& itemKey) {
    auto& items = vess::managers::ItemTransactionManager::instance();
    transactionItemTypeVO_ = items.getTransactionItemTypeVOByKey(itemKey);
    if (!transactionItemTypeVO_) {
        return;
    }
    try {
        setTitle(items.getTitleFromTransactionItemTypeVO(*transactionItemTypeVO_).value_or(""));
    } catch (const std::exception& e) {
        platform::trace(std::string("TradeBaseListSubTile: no title for ") + itemKey + ": " + e.what());
    }
}

// A name that is missing, or is not a Sprite, gives a null banner.
void TradeBaseListSubTile::setupBanners() {
    auto banner = [this](const char* name) {
        auto clip =
            layout_ ? std::dynamic_pointer_cast<platform::Sprite>(layout_->getChildByName(name)) : nullptr;
        if (clip) {
            clip->setVisible(false);
        }
        return clip;
    };
    redBanner_ = banner(datatypes::BannerTypeEnum::RED_BANNER);
    greenBanner_ = banner(datatypes::BannerTypeEnum::GREEN_BANNER);
    blueBanner_ = banner(datatypes::BannerTypeEnum::BLUE_BANNER);
}

void TradeBaseListSubTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    if (bitmap && imageHolder_) {
        // The picture is centred in the holder's own coordinates, so the scale is divided out
        // first: a holder 150 wide at scale 1.5 is 100 units inside, and a bitmap 60 wide goes to
        // x = 20. The y stays as the loader left it.
        bitmap->setX((imageHolder_->width() / imageHolder_->scaleX() - bitmap->width()) / 2);
    }
}

void TradeBaseListSubTile::onMakeTrade(const r51core::backend::VO::TransportVOPtr&) {
    // The flag is set before the popup opens, because the popup reads it.
    _purchaseFailed = false;
    popups::TradeResultPopup::show("TRADE_SUCCESSFUL", true, false);
}

void TradeBaseListSubTile::onMakeTradeWithError(const r51core::backend::VO::TransportVOPtr&) {
    _purchaseFailed = true;
    popups::TradeResultPopup::show("TRADE_FAILED", true, true);
}

// Only references to display parts are dropped; the recipe and title text stay readable.
void TradeBaseListSubTile::dispose() {
    UITile::dispose();
    if (layout_) {
        layout_.reset();
    }
    imageHolder_.reset();
    titleTf_.reset();
    redBanner_.reset();
    greenBanner_.reset();
    blueBanner_.reset();
}

} // namespace vess::tradingPost::ui::tiles
