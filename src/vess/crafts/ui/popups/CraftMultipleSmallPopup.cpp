/*
 * Builds one tile per needed unit of a material on the generic popup panel and sizes the panel
 * around them. The close button is made while assets are being requested, but the panel, the row
 * and the tiles only come in init(), once the art has arrived. From then on the tiles' updates and
 * the late art of tiles and button lead back to updateLayout(), which works out sizes and
 * positions anew from the first tile and the needed amount. dispose() lets go of the listeners
 * before the tiles.
 */
#include "vess/crafts/ui/popups/CraftMultipleSmallPopup.h"

#include <string>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftMultipleTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace vess::crafts::ui::popups {

namespace {
// Runs for its side effect during static initialization; the bool is only there to have something
// to initialize.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CraftMultipleSmallPopup>(
        CraftMultipleSmallPopup::QUALIFIED_NAME, {});
    return true;
}();

// A factor of zero or less counts as 1, so the padding never collapses or turns negative.
double uiScale() {
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    return scale > 0 ? scale : 1;
}
} // namespace

CraftMultipleSmallPopup::CraftMultipleSmallPopup(ConstructionKey key,
                                                 std::shared_ptr<vess::util::common::ItemAmount> requiredItem)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}),
      requiredItem_(std::move(requiredItem)) {
    // An empty sprite stands in as the display until init() hangs the panel on it.
    display(std::make_shared<platform::Sprite>());
}

// Runs before init(), so the button exists by the time the panel takes it as a child.
void CraftMultipleSmallPopup::addAssetsRequired() {
    std::weak_ptr<UIComponent> weak = weak_from_this();
    closeBtn_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupCloseButtonSmall>(
        [this, weak] {
            // The lock covers a popup that is already gone, and holds a living one until
            // closePopup() has returned.
            if (auto self = weak.lock()) {
                closePopup();
            }
        });
    // Its width is known only once its own art is in: the corner is placed again then.
    closeBtnReady_ = closeBtn_->addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                                 [this](platform::Event&) {
                                                     // The button's art may come before the panel's;
                                                     // nothing is placed then, because init() ends with a
                                                     // layout of its own.
                                                     if (popupSprite_) {
                                                         updateLayout();
                                                     }
                                                 });
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::genericPopup());
    VessPopup::addAssetsRequired();
}

void CraftMultipleSmallPopup::onAssetsArrived() {
    VessPopup::onAssetsArrived();
    init();
}

void CraftMultipleSmallPopup::init() {
    popupSprite_ = r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(
        datatypes::VessAssetDescriptorEnum::genericPopup(), this, false);
    // Without the panel there is nothing to hang the row or the button on, so no tiles are made
    // and bg_ and rowContainer_ stay null, which updateLayout() checks for.
    if (!popupSprite_) {
        onArtIncomplete();
        return;
    }
    bg_ = popupSprite_->getChildByName("background");
    // The generic panel brings parts this popup has no use for; they are hidden, and a name the
    // art lacks is skipped.
    for (const char* name : {"body_text", "title_text", "lock", "button", "divider"}) {
        if (auto part = popupSprite_->getChildByName(name)) {
            part->setVisible(false);
        }
    }
    display()->addChild(popupSprite_);
    popupSprite_->addChild(closeBtn_);

    rowContainer_ =
        r51core::assets::WaitingForAssetsSprite::create<vess::ui::RowContainer>(popupSprite_.get());
    rowContainer_->setVAlign(r51core::ui::Align::TOP);
    // Without an item the amount is 0: the loop makes no tile, and requiredItem_ is not
    // dereferenced in it.
    const auto amount = requiredItem_ ? static_cast<int>(requiredItem_->amount) : 0;
    auto recipe = requiredItem_
                      ? managers::CraftManager::instance().getCraftForMaterial(requiredItem_->itemKey)
                      : nullptr;
    std::weak_ptr<UIComponent> weak = weak_from_this();
    for (int unit = 1; unit <= amount; ++unit) {
        auto tile = r51core::assets::WaitingForAssetsSprite::create<tiles::detailsview::CraftMultipleTile>();
        tile->setRequirementRecipeData(recipe);
        // Each tile gets its own item carrying its place in the row: a need of 3 makes tiles with
        // 1, 2 and 3 in all three numbers, not three tiles of 1.
        tile->setRequirement(
            std::make_shared<vess::util::common::ItemAmount>(requiredItem_->itemKey, unit, unit, unit),
            [this, weak] {
                // The tile may call back after the popup was destroyed or disposed, so both are
                // checked before the layout is touched.
                if (auto self = weak.lock(); self && !isDisposed()) {
                    updateTiles();
                }
            });
        // A tile is as wide as its art, badge and divider once it is laid out with them.
        tileListeners_.emplace_back(tile->addEventListener(
            vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT, [this](platform::Event&) {
                if (!isDisposed()) {
                    updateLayout();
                }
            }));
        tileListeners_.emplace_back(
            tile->addEventListener(tiles::detailsview::CraftRequirementTile::OPEN_CRAFT_SCREEN,
                                   [this](platform::Event& event) { onOpenCraftScreen(event); }));
        rowContainer_->addChild(tile);
        (void)rowContainer_->waitForChild(tile);
        tiles_.push_back(tile);
    }
    // The divider separates a tile from the next one, and the last has none after it.
    if (!tiles_.empty()) {
        tiles_.back()->setDividerVisible(false);
    }
    updateLayout();
}

void CraftMultipleSmallPopup::updateTiles() {
    updateLayout();
}

void CraftMultipleSmallPopup::updateLayout() {
    // With scale 1, a first tile of 100 by 150 and a need of 3, the background becomes 320 by 170
    // and the row starts 10 in from its left and top edges. At scale 2 the padding doubles to 40
    // and the inset to 20. The first tile's size stands for all of them.
    const double scale = uiScale();
    if (!tiles_.empty() && bg_ && rowContainer_) {
        const auto& first = tiles_.front();
        const double amount = requiredItem_ ? requiredItem_->amount : 0;
        bg_->setHeight(first->height() + BACKGROUND_PADDING * scale);
        bg_->setWidth(first->width() * amount + BACKGROUND_PADDING * scale);
        rowContainer_->setX(bg_->x() + BACKGROUND_PADDING / 2 * scale);
        rowContainer_->setY(bg_->y() + BACKGROUND_PADDING / 2 * scale);
    }
    VessPopup::updateLayout();
    // Placed last, from the background's final size. Half the button sticks out on each side of
    // the corner: for a background at 0, 0 that is 320 wide, a 40 by 40 button goes to 300, -20.
    if (bg_ && closeBtn_) {
        closeBtn_->setX(bg_->x() + bg_->width() - closeBtn_->width() / 2);
        closeBtn_->setY(bg_->y() - closeBtn_->height() / 2);
    }
}

// Removes by type through the popup manager instead of calling closePopup() on this one popup.
void CraftMultipleSmallPopup::onOpenCraftScreen(platform::Event&) {
    (void)r51core::popups::PopupManager::instance().killActiveOfType<CraftMultipleSmallPopup>();
}

// Listeners go first, so nothing the tiles or the button send while being disposed can start a
// layout. A popup disposed before it requested its assets has no button yet, hence the null check.
void CraftMultipleSmallPopup::dispose() {
    closeBtnReady_ = {};
    tileListeners_.clear();
    for (const auto& tile : tiles_) {
        tile->dispose();
    }
    tiles_.clear();
    if (closeBtn_) {
        closeBtn_->dispose();
    }
    VessPopup::dispose();
}

} // namespace vess::crafts::ui::popups
