/*
 * Draws an item's title and picture on shared tile art and turns the whole tile into one button.
 * The title may be set before or after the art arrives, because it is kept in title_ and applied
 * in either case. The picture needs the box found in the art, so loadCraftItemInfo loads one only
 * once onAssetsArrived has run. Handlers that fire later hold the tile weakly and do nothing after
 * it is gone or disposed.
 */
#include "vess/tradingPost/ui/tiles/BaseListTile.h"

#include <exception>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::tradingPost::ui::tiles {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<BaseListTile>(BaseListTile::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

BaseListTile::BaseListTile(ConstructionKey key) : UITile(key) {
    tileWidth_ = WIDTH;
    tileHeight_ = HEIGHT;
}

// Falls back to the constants set in the constructor until the art is in, so a list can lay out
// tiles early; afterwards the real art decides.
double BaseListTile::tileWidth() const {
    return layout_ ? layout_->width() : UITile::tileWidth();
}

double BaseListTile::tileHeight() const {
    return layout_ ? layout_->height() : UITile::tileHeight();
}

void BaseListTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftItemTile());
    UITile::addAssetsRequired();
}

void BaseListTile::onAssetsArrived() {
    // Once the art is held, a repeated arrival skips this block, so the art is not added twice and
    // the tap handler is not attached twice.
    if (!layout_) {
        layout_ =
            getSpriteBitmapCached(vess::datatypes::VessAssetDescriptorEnum::craftItemTile(), nullptr, false);
        if (layout_) {
            layout_->setName("craftItemTile");
            imageHolder_ =
                std::dynamic_pointer_cast<platform::Sprite>(layout_->getChildByName("imageHolder"));
            titleTf_ = vess::ui::GameText::createFromChild(layout_.get(), "titleText", title_);
            if (titleTf_) {
                titleTf_->setMultiline(true);
                titleTf_->setWordWrap(true);
            }
            if (auto lock = layout_->getChildByName("locked")) {
                lock->setVisible(false);
            }
            addChild(layout_);
        }
        // The tile's own button keeps this handler, so capturing a shared pointer would make the
        // tile hold itself alive.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)vess::ui::VessButton::convertToButton(
            std::dynamic_pointer_cast<platform::InteractiveObject>(shared_from_this()), "", std::nullopt,
            false, [this, weak](platform::Event& e) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onClicked(e);
                }
            });
    }
    UITile::onAssetsArrived();
}

void BaseListTile::createUI() {
    // The subclass hook runs before the base builds the UI, so state prepared in init() is ready
    // by then.
    init();
    UITile::createUI();
}

void BaseListTile::loadCraftItemInfo(const std::string& itemKey) {
    auto& items = vess::managers::ItemTransactionManager::instance();
    // A failed title lookup costs only the title: it is traced, the text becomes empty and the
    // picture is still loaded. An item without a title also gets the empty text.
    try {
        title_ = items.getTitleFromTransactionItemKey(itemKey).value_or("");
    } catch (const std::exception& e) {
        platform::trace(std::string("BaseListTile: no title for ") + itemKey + ": " + e.what());
        title_.clear();
    }
    if (titleTf_) {
        titleTf_->setText(title_);
    }
    const auto url = items.getTransactionItemImageURL(itemKey);
    if (!url || !imageHolder_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Loaded at its own size, to be fitted once it is in.
    image_ = vess::managers::util::LoadImageUtil::loadImage(
        *url, nullptr, nullptr, 0, 0, [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
            // The lock keeps the tile alive during the call, which makes the captured this usable;
            // the isDisposed() check covers a tile that is disposed but still referenced
            // elsewhere.
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageLoaded(bitmap);
            }
        });
}

void BaseListTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    // A null bitmap leaves the box empty and the tile otherwise usable.
    if (bitmap && imageHolder_) {
        (void)vess::ui::DisplayUtils::centerImage(*imageHolder_, bitmap);
    }
}

void BaseListTile::dispose() {
    // Makes a second call harmless. The references to the art are dropped only after the base has
    // finished its own disposal.
    if (isDisposed()) {
        return;
    }
    UITile::dispose();
    layout_.reset();
    imageHolder_.reset();
    titleTf_.reset();
    image_.reset();
}

} // namespace vess::tradingPost::ui::tiles
