/*
 * Shows one inventory item and lets a consumable be traded in from its own button. render() takes
 * the type and key and looks up the material, createUI() builds the art from them, and refresh()
 * fills in whatever depends on the current count. While the tile is on stage, inventory updates
 * for the same type and key call refresh() again. A press goes from pressUse() to requestTrade(),
 * and the answer returns through enableUseButton(), which clears waitingForTrade_ and removes the
 * button if none are left.
 */
#include "vess/crafts/inventory/ui/tiles/InventoryTile.h"

#include <algorithm>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TradingRecipeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::crafts::inventory::ui {

namespace {
using datatypes::VessAssetDescriptorEnum;
using vess::managers::TradingPostManager;
using vess::managers::UserInventoryManager;
using vess::ui::VessButton;

void logMissing(const char* what) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "InventoryTile",
                               std::string("the tile art has no \"") + what + "\"");
}
} // namespace

InventoryTile::InventoryTile(ConstructionKey key) : UITile(key) {
    // Only the Use button acts: a tap on the tile itself does nothing.
    setMouseChildren(true);
}

// Expects an array of item type and item key, such as ["material", "abc"]; anything shorter is
// ignored and the tile keeps what it had. The fields are set before the base call so that whatever
// it triggers sees the new item.
void InventoryTile::render(const platform::amf::Value& data) {
    if (!data.isArray() || data.size() < 2) {
        return;
    }
    itemType_ = data.at(0).asString();
    itemKey_ = data.at(1).asString();
    hasRecords_ =
        UserInventoryManager::instance().getInventoryByTypeAndItemType(itemType_, itemKey_) != nullptr;
    // Other item types get no material, which keeps title, count, picture and Use button off the
    // tile.
    material_ = itemType_ == MATERIAL
                    ? vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(itemKey_)
                    : nullptr;
    UITile::render(data);
}

void InventoryTile::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::inventoryTile());
    UITile::addAssetsRequired();
}

void InventoryTile::createUI() {
    art_ = getClipAsset(VessAssetDescriptorEnum::inventoryTile(), nullptr, false);
    if (!art_) {
        logMissing("InventoryTile");
        // The base step still runs without art; refresh() tests art_ and stays out.
        UITile::createUI();
        return;
    }
    art_->gotoAndStop(1);
    art_->setMouseChildren(false);
    art_->setMouseEnabled(false);
    addChild(art_);
    // Sizes are kept in points: art 160 wide at a scaleFactor of 2 gives 80. Art 200 high gives
    // 100, or 140 for a consumable. The room is reserved by kind and not by count, so the height
    // stays when the button goes.
    tileWidth_ = art_->width() / scaleFactor;
    // A consumable's Use button hangs below the art: the sheet keeps its row that much taller.
    tileHeight_ =
        art_->height() / scaleFactor + (material_ && material_->is_consumable != 0 ? USE_BUTTON_ROOM : 0);
    // The tile's whole cell, Use button included, counts in its bounds: the list stacks the blocks
    // by them.
    graphics()->clear();
    // Zero alpha keeps the rectangle invisible while it still gives the tile its full extent.
    graphics()->beginFill(0xFFFFFF, 0);
    graphics()->drawRect(0, 0, tileWidth(), tileHeight());
    graphics()->endFill();
    // An item of another type, or one whose records are gone, shows its background only.
    if (material_ && hasRecords_) {
        refreshUI();
    }
    UITile::createUI();
    // The sheet measured the tile before its art came: it lays its rows out again.
    (void)dispatchResize();
}

void InventoryTile::refreshUI() {
    if (auto square = art_->getChildByName("craftSquare_mc")) {
        square->setVisible(false);
    }
    titleTf_ = vess::ui::GameText::createFromChild(art_.get(), "title_tf");
    if (titleTf_) {
        titleTf_->setAutoSize("center");
    } else {
        logMissing("title_tf");
    }
    countTf_ = vess::ui::GameText::createFromChild(art_.get(), "count_tf");
    if (!countTf_) {
        logMissing("count_tf");
    }
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("imageHolder_mc"));
    const std::string url = getURL();
    if (holder && !url.empty()) {
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        // The limits are given in the holder's own coordinates, since the picture goes inside it:
        // a holder 50 wide at a scale of 0.5 offers 100. The lower bound on the scale avoids a
        // division by zero.
        image_ = vess::managers::util::LoadImageUtil::loadImage(
            url, nullptr, holder, holder->width() / std::max(holder->scaleX(), 1e-9),
            holder->height() / std::max(holder->scaleY(), 1e-9),
            [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
                // The picture can arrive after the tile is gone. The lock has to succeed before
                // isDisposed() or any other member is touched through this.
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onIconLoaded(bitmap);
                }
            },
            nullptr, vess::managers::util::LoadImageUtil::SHOW_ALL);
    } else if (!holder) {
        logMissing("imageHolder_mc");
    }
}

// Empty here; a subclass can override it to act when the picture has loaded.
void InventoryTile::onIconLoaded(const std::shared_ptr<platform::Bitmap>&) {}

// The bitmap object can exist before its pixels do, so both are tested.
bool InventoryTile::iconShown() const { return image_ && image_->bitmapData(); }

// Can be called before the art exists or after dispose(), hence the guard. It may run any number
// of times: the texts are set anew and an existing Use button is kept, not doubled.
void InventoryTile::refresh() {
    if (!uiCreated() || !art_ || !material_ || !hasRecords_ || isDisposed()) {
        return;
    }
    const std::int64_t count = updateAmount();
    if (countTf_) {
        countTf_->setText(std::to_string(count) + "/" + std::to_string(material_->max_limit_int()));
    }
    // At zero the button goes; above zero one is added only for a consumable that has none yet.
    if (count == 0) {
        removeUseButton();
    } else if (canUseItem() && !useButton_) {
        useButton_ = createUseButton();
    }
    if (titleTf_) {
        // Wrapping is turned off before the text is set, so the title is measured as a single
        // line. Fitting is given the full font size again on each refresh, so a shorter title is
        // not tied to an earlier reduced size.
        titleTf_->setMultiline(false);
        titleTf_->setWordWrap(false);
        titleTf_->setText(getTitle());
        vess::ui::DisplayUtils::shrinkTextSizeToFitInWidth(
            *titleTf_, static_cast<std::int32_t>(TITLE_WIDTH * scaleFactor), TITLE_FONT_SIZE);
        // The title is a child of the art, so it is centred in the art's unscaled width: in 100, a
        // title 60 wide goes to x = 20.
        const double artWidth = art_ ? art_->width() / std::max(art_->scaleX(), 1e-9) : tileWidth();
        titleTf_->setX((artWidth - titleTf_->width()) / 2);
        if (auto holder = art_->getChildByName("imageHolder_mc")) {
            // Set after the fitting, because the title's height depends on the size it ended up
            // with.
            holder->setY(titleTf_->y() + titleTf_->height());
        }
    }
}

std::int64_t InventoryTile::updateAmount() {
    return UserInventoryManager::instance().getCountInInventory(itemType_, itemKey_);
}

bool InventoryTile::canUseItem() const {
    return material_ && material_->is_consumable != 0 &&
           UserInventoryManager::instance().getCountInInventory(itemType_, itemKey_) > 0;
}

// The item key stands in when the material has no title text, so the tile is not left unnamed.
std::string InventoryTile::getTitle() const {
    if (!material_) {
        return {};
    }
    const std::string title = material_->text_title();
    return title.empty() ? itemKey_ : title;
}

std::string InventoryTile::getURL() const {
    return material_ ? material_->imagePath() : std::string();
}

// The button's handler checks that the tile still exists and is not disposed before it passes the
// tap to pressUse().
std::shared_ptr<vess::ui::GenericLabelButton> InventoryTile::createUseButton() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto button = r51core::assets::WaitingForAssetsSprite::create<vess::ui::GenericLabelButton>(
        VessAssetDescriptorEnum::GreenButtonSmall(), USE_LABEL, [this, weak](vess::ui::GenericLabelButton&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                pressUse();
            }
        });
    button->setName(USE_BUTTON_NAME);
    button->setExplicitWidth(tileWidth());
    button->setY(art_ ? art_->height() : tileHeight());
    addChild(button);
    return button;
}

void InventoryTile::removeUseButton() {
    // Moving the pointer out empties useButton_ first, so a second call, or one made during the
    // removal, finds nothing to do.
    if (auto button = std::move(useButton_)) {
        removeChild(button);
        button->dispose();
    }
}

bool InventoryTile::useEnabled() const {
    return useButton_ && useButton_->mouseEnabled() && !waitingForTrade_;
}

void InventoryTile::pressUse() {
    if (!useButton_ || waitingForTrade_) {
        return;
    }
    // Set before the request goes out: an answer that came back at once would clear the flag, and
    // setting it afterwards would leave the button blocked. It also makes a second tap during the
    // trade do nothing.
    waitingForTrade_ = true;
    VessButton::disableButton(useButton_, vess::ui::GenericLabelButton::SINGLE_USE_STYLE);
    (void)requestTrade();
}

// Returns whether a request was sent. Both answers check that the tile is alive, since the player
// may close the inventory while the trade is under way.
bool InventoryTile::requestTrade() {
    auto& post = TradingPostManager::instance();
    const auto recipe = post.getTradeRecipeUsingMaterial(ENERGY_PACK, itemKey_);
    if (!recipe) {
        // Nothing can use it: the button stays grey until the inventory is opened again.
        return false;
    }
    const auto& outputs = post.outputsOf(backend::VO::textOf(recipe->key));
    // Taken from the first output of the recipe, as a whole number; no outputs, or a null first
    // one, give "0". It is stored now because the success handler does not get the recipe.
    energyAmount_ = outputs.empty() || !outputs.front()
                        ? std::string("0")
                        : std::to_string(static_cast<long long>(outputs.front()->amount));
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    post.requestTrade(
        recipe,
        [this, weak](const r51core::backend::VO::TransportVOPtr&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onTradeSucceeded();
            }
        },
        [this, weak](const r51core::backend::VO::TransportVOPtr&) {
            // The manager has shown the error already (the max-energy alert for 101003).
            if (auto self = weak.lock(); self && !isDisposed()) {
                enableUseButton();
            }
        },
        false);
    return true;
}

void InventoryTile::onTradeSucceeded() {
    vess::managers::PlayerStatsTracker tracker;
    // Without an initialised tracker the trade goes unrecorded, but the button is still enabled
    // below.
    if (tracker.isInitialized()) {
        tracker.trackGameAction("inventory", "energy_pack", energyAmount_);
    }
    enableUseButton();
}

void InventoryTile::enableUseButton() {
    waitingForTrade_ = false;
    if (useButton_) {
        VessButton::enableButton(useButton_);
    }
    // Enabling shows the button again: the count decides whether it stays.
    updateUseButton();
}

// Only removes: a button for a count that has risen again is added by refresh().
void InventoryTile::updateUseButton() {
    if (updateAmount() == 0) {
        removeUseButton();
    }
}

void InventoryTile::onStage() {
    UITile::onStage();
    // Keeps a second onStage() without a loss in between from replacing a listener that is still
    // active.
    if (!inventoryUpdate_.active()) {
        inventoryUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::InventoryUpdateEvent::INVENTORY_UPDATE, [this](platform::Event& event) {
                const auto* update = dynamic_cast<events::InventoryUpdateEvent*>(&event);
                // The event is sent for the whole inventory, so each tile picks out its own item
                // by both type and key.
                if (!isDisposed() && update && update->inventoryItemType == itemType_ &&
                    update->inventoryItemTypeKey == itemKey_) {
                    refresh();
                }
            });
    }
}

void InventoryTile::onStageLost() {
    // Assigning an empty listener ends the subscription; its callback holds a bare this, so it
    // must not outlast the tile.
    inventoryUpdate_ = platform::ScopedListener();
    UITile::onStageLost();
}

void InventoryTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Updates are cut off before anything is taken down, so none can reach refresh() halfway
    // through.
    inventoryUpdate_ = platform::ScopedListener();
    removeUseButton();
    UITile::dispose();
    if (art_) {
        // The asset is handed back while the pointer still names it, then the pointer is dropped.
        releaseAsset(art_);
        art_.reset();
    }
    image_.reset();
    material_.reset();
}

} // namespace vess::crafts::inventory::ui
