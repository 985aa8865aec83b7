/*
 * Builds a list tile from the first output of its trade recipe, on top of the shared trade tile.
 * addAssetsRequired queues the clip, makeLayout finds the picture holder and title field in it,
 * and createUI fills both before the base puts the layout on the tile. The icon comes through a
 * callback that may run after the tile is gone. A tile without a recipe or an output is shown
 * locked.
 */
#include "vess/tradingPost/ui/tiles/HintsListSubTile.h"

#include "backend/VO/TradingRecipeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/tradingPost/datatypes/TradeRecipeItems.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::tradingPost::ui::tiles {

namespace {
// The flag exists only for its initializer, which registers the class during static
// initialization, before anything can look it up by name.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HintsListSubTile>(HintsListSubTile::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

HintsListSubTile::HintsListSubTile(ConstructionKey key) : TradeBaseListSubTile(key) {}

void HintsListSubTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftItemTile());
    TradeBaseListSubTile::addAssetsRequired();
}

std::shared_ptr<platform::Sprite> HintsListSubTile::makeLayout() {
    auto layout =
        getSpriteBitmapCached(vess::datatypes::VessAssetDescriptorEnum::craftItemTile(), nullptr, false);
    if (layout) {
        // The cached copy keeps the export's name, which the player's taps find it by.
        layout->setName("craftItemTile");
        imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(layout->getChildByName("imageHolder"));
        // The field starts with title(), so a title set before the layout existed is not lost;
        // later ones reach it through setTitle.
        titleTf_ = vess::ui::GameText::createFromChild(layout.get(), "titleText", title());
        if (titleTf_) {
            titleTf_->setMultiline(true);
            titleTf_->setWordWrap(true);
        }
    }
    return layout;
}

void HintsListSubTile::createUI() {
    if (!uiCreated()) {
        // The outputs are needed before the base's createUI runs, so the recipe is read here; the
        // base reads it again, which gives the same result.
        init();
        setLocked(false);
        const auto output =
            recipe_ ? datatypes::TradeRecipeItems::first(datatypes::TradeRecipeItems::outputs(*recipe_))
                    : nullptr;
        if (output) {
            loadTradeItemInfo(output->itemKey);
            if (imageHolder_) {
                // The callback holds the tile weakly, so a slow icon does not keep it alive. The
                // disposed check is needed as well, because a tile can be disposed while someone
                // still holds it.
                std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
                vess::managers::ItemTransactionManager::instance().addTransactionItemIcon(
                    output->itemKey, imageHolder_,
                    [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
                        if (auto self = weak.lock(); self && !isDisposed()) {
                            onImageLoaded(bitmap);
                        }
                    });
            }
        } else {
            setLocked(true);
        }
    }
    TradeBaseListSubTile::createUI();
}

// Opens the details page with the whole recipe, so without one there is nothing to show and the
// tap is dropped.
void HintsListSubTile::onMouseClick(platform::Event&) {
    if (!recipe_ || isDisposed()) {
        return;
    }
    (void)TradingPostUIHelper::showTradingPostPopup(
        vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_DETAILS_PAGE_VIEW, datatypes::TradeTypeEnum::HINTS, recipe_);
}

} // namespace vess::tradingPost::ui::tiles
