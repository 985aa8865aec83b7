/*
 * Shows one crafting slot and follows it through its states. The index picks the slot through the
 * controller, and updateUI() turns the slot's state into a frame of the art and a set of visible
 * buttons. Slot events lead to a full redraw, while a timer tick moves only the progress bar until
 * the craft is complete. A collect takes two paths: the global event starts the flight of the
 * picture, and the button's success callback posts the story.
 */
#include "vess/crafts/ui/tiles/CraftSlotTile.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/datatypes/CraftStateEnum.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/BuyCraftSlotButton.h"
#include "vess/crafts/ui/components/CraftSlotCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/CraftOutputTileDrawer.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::crafts::ui::tiles {

namespace {
using components::CraftTileController;
using vess::ui::VessButtonState;

// After the slot tile's own listeners of the same events: the slot manager's state is stored first.
constexpr int LATE_PRIORITY = 10;

managers::CraftSlotManager& slots() {
    return managers::CraftSlotManager::instance();
}

// Looks up a child by name and type in one step. The result is null if the parent is null or no
// container, or if the child is missing or of another type, so callers have a single case to test.
template <class T> std::shared_ptr<T> part(const platform::DisplayObject* parent, const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(parent);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}

// Lets showFrame() test a label first, so the clip is not sent to a frame its art does not have.
bool hasLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& frame : clip.currentLabels()) {
        if (frame.name == label) {
            return true;
        }
    }
    return false;
}

// An event that is not a CraftingEvent gives -1.
std::int32_t slotIdOf(const platform::Event& event) {
    if (const auto* crafting = dynamic_cast<const events::CraftingEvent*>(&event)) {
        return crafting->slotId;
    }
    return -1;
}
} // namespace

CraftSlotTile::CraftSlotTile(ConstructionKey key, int index) : CraftingTileBase(key), index_(index) {
    // The buttons inside take the taps, not the tile.
    setMouseChildren(true);
    setName("tile" + std::to_string(index));
}

// A tile made with a negative index is not rendered here and waits for a render() call with its
// number. This is not done in the constructor, where virtual calls would not reach a subclass.
void CraftSlotTile::constructed() {
    CraftingTileBase::constructed();
    if (index_ >= 0) {
        render(platform::amf::Value(static_cast<double>(index_)));
    }
}

// A number replaces the index and the name: 2 gives index 2 and "tile2". Other data keeps the
// current index. The controller gets its slot before the base class renders, so the redraw reads
// the right slot.
void CraftSlotTile::render(const platform::amf::Value& data) {
    if (data.isNumber()) {
        index_ = static_cast<int>(data.asNumber());
        setName("tile" + std::to_string(index_));
    }
    if (controller_) {
        controller_->setFromGameSlotId(index_);
    }
    CraftingTileBase::render(data);
    refresh();
}

// This is the controller's gameSlotId(), or -1 without a controller. The event handlers below
// compare with its slotId() instead, so the two should not be swapped.
int CraftSlotTile::slotId() const {
    return controller_ ? controller_->gameSlotId() : -1;
}

// Reads the state last stored by showFrame(); a value that matches none of the frames gives an
// empty string.
std::string CraftSlotTile::stateWords() const {
    if (state_ == FRAME_INACTIVE) {
        return "idle";
    }
    if (state_ == FRAME_IN_PROGRESS) {
        return "in progress";
    }
    if (state_ == FRAME_COMPLETE) {
        return "complete";
    }
    if (state_ == FRAME_CAN_PURCHASE) {
        return "for sale";
    }
    if (state_ == FRAME_LOCKED) {
        return "locked";
    }
    return {};
}

void CraftSlotTile::addAssetsRequired() {
    // createUI() takes its art from this same descriptor, so the two have to change together.
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftSlotTile());
    CraftingTileBase::addAssetsRequired();
}

void CraftSlotTile::createUI() {
    CraftingTileBase::createUI();
    art_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::craftSlotTile(), nullptr, false);
    // Without the art none of the buttons are created. updateUI() therefore tests art_ before it
    // uses them without null checks.
    if (!art_) {
        platform::trace("CraftSlotTile: no tile art");
        return;
    }
    addChild(art_);
    tileMc_ = part<platform::MovieClip>(art_.get(), "tile_mc");
    if (tileMc_) {
        // The clip is stopped on its first frame before its children are looked up, so the
        // background and the image holder are the ones from that frame.
        tileMc_->gotoAndStop(1);
        bgMc_ = tileMc_->getChildByName("bg_mc");
        if (craftImage_) {
            craftImage_->setImageHolder(
                part<platform::DisplayObjectContainer>(tileMc_.get(), "imageHolder_mc"));
        }
    } else {
        platform::trace("CraftSlotTile: the tile art has no \"tile_mc\"");
    }
    titleTf_ = vess::ui::GameText::createFromChild(art_.get(), "title_tf", std::string());
    // The field's size and position are measured before any title is set. updateTitle() goes back
    // to these values each time.
    if (titleTf_) {
        titleWidth_ = titleTf_->width();
        titleHeight_ = titleTf_->height();
        titleY_ = titleTf_->y();
        titleSize_ = titleTf_->defaultTextFormat().size.value_or(14);
    }
    auto make = [this](const char* name) { return art_->getChildByName(name); };
    buyBtn_ = create<components::BuyCraftSlotButton>(make("buy_btn"), controller_);
    finishNowBtn_ = create<components::SpeedUpButton>(make("finishNow_btn"), controller_);
    collectBtn_ = create<components::CraftSlotCollectButton>(make("collect_btn"), controller_);
    if (auto bar = make("progress_mc")) {
        progressBar_ = create<components::ProgressBar>(bar, 0.0);
    }

    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The callbacks can outlast the tile. The lock is tried first, so isDisposed() is not called
    // on a destroyed tile, and a disposed tile that is still held counts as gone too.
    auto alive = [this, weak] {
        auto self = weak.lock();
        return self && !isDisposed() ? self : nullptr;
    };
    collectBtn_->onOtherActionCB = [] { CraftViewManager::instance().hideActiveCraftPopup(); };
    collectBtn_->onSucceedCB = [this, alive](const r51core::backend::VO::TransportVOPtr&) {
        if (alive()) {
            postStory();
        }
    };
    finishNowBtn_->onSuccessCB = [this, alive](const r51core::backend::VO::TransportVOPtr& reply) {
        if (alive()) {
            refresh();
            // Without a reply the tile is redrawn but no story is posted.
            if (reply) {
                postStory();
            }
        }
    };
    finishNowBtn_->onFailCB = [this, alive](const r51core::backend::VO::TransportVOPtr&) {
        if (alive()) {
            refresh();
        }
    };
}

// The state is stored even if the art lacks the frame, so stateWords() stays right with incomplete
// art.
void CraftSlotTile::showFrame(const char* frame) {
    state_ = frame;
    if (tileMc_ && hasLabel(*tileMc_, frame)) {
        tileMc_->gotoAndStop(std::string(frame));
    }
}

void CraftSlotTile::updateUI() {
    CraftingTileBase::updateUI();
    if (!art_) {
        return;
    }
    // Hidden up front, so that only the in-progress case has to show it again.
    finishNowBtn_->setVisible(false);
    const auto slot = controller_->craftSlotVO();
    // Indexes start at 0, so the count of owned slots is also the index of the next one to buy.
    // With three owned, a tile without a slot is for sale at index 3 and locked at any other.
    const int owned = static_cast<int>(slots().getAvailableCraftSlotList().size());
    if (slot) {
        switch (controller_->craftingState()) {
        case datatypes::CraftStateEnum::CRAFTING_STATE_IN_PROGRESS:
            showFrame(FRAME_IN_PROGRESS);
            // Cancels a clear that an earlier idle update left for the next frame; the picture
            // loaded below must not be wiped by it.
            clearPending_ = false;
            updateTitle();
            loadImage();
            finishNowBtn_->enable();
            finishNowBtn_->refresh();
            finishNowBtn_->setVisible(true);
            // The finish-now button stands where the collect button does.
            collectBtn_->setVisible(false);
            buyBtn_->setVisible(false);
            break;
        case datatypes::CraftStateEnum::CRAFTING_STATE_COMPLETED:
            showFrame(FRAME_COMPLETE);
            clearPending_ = false;
            updateTitle();
            loadImage();
            collectBtn_->enable();
            buyBtn_->setVisible(false);
            break;
        default:
            // Every state other than in progress and completed is drawn as idle.
            showFrame(FRAME_INACTIVE);
            // Not now: a collect's flight takes the picture from the tile after this update.
            clearPending_ = true;
            doNextFrame("clearImage", [this] {
                // Checked again a frame later, because a new craft may have started or the
                // controller may be gone by then.
                if (clearPending_ && controller_ && controller_->isInactive()) {
                    clearImage();
                }
                clearPending_ = false;
            });
            collectBtn_->enable();
            buyBtn_->setVisible(false);
            break;
        }
        addGlobalListeners();
    } else if (index_ == owned) {
        showFrame(FRAME_CAN_PURCHASE);
        collectBtn_->setVisible(false);
        buyBtn_->enable();
    } else {
        showFrame(FRAME_LOCKED);
        finishNowBtn_->disable(VessButtonState::DISABLE_VISIBILITY);
        collectBtn_->disable(VessButtonState::DISABLE_VISIBILITY);
        // A locked slot shows its buy button darkened. It is made visible explicitly, since an
        // earlier state may have hidden it.
        buyBtn_->disable(VessButtonState::DISABLE_DARKEN);
        buyBtn_->setVisible(true);
    }
    collectBtn_->refresh();
    if (progressBar_) {
        progressBar_->update(controller_.get());
    }
}

// Fits the title to the width the field was built with and keeps its lower edge in place. A field
// built at y 100 with height 20 that shrinks to height 16 ends at y 104.
void CraftSlotTile::updateTitle() {
    if (!titleTf_) {
        return;
    }
    // Each title starts from the field as it was built, so a short one is not left at a long one's size.
    auto format = titleTf_->defaultTextFormat();
    format.size = titleSize_;
    titleTf_->setDefaultTextFormat(format);
    titleTf_->setY(titleY_);
    titleTf_->setText(controller_->getTitle());
    // The default format applies to text set later, while this call formats the text already in
    // the field, so it has to follow setText().
    titleTf_->setTextFormat(format);
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*titleTf_, titleWidth_, 2, 8);
    // Kept on its bottom line: moved down by the height it lost.
    titleTf_->setY(titleY_ + (titleHeight_ - titleTf_->height()));
}

void CraftSlotTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    if (!bitmap || !bgMc_ || !craftImage_ || !craftImage_->imageHolder()) {
        return;
    }
    // Centred on the background, in the holder's coordinates.
    auto holder = craftImage_->imageHolder();
    const auto bounds = bgMc_->getBounds(holder.get());
    // With the background at x 10 and 100 wide, a picture 60 wide is placed at 10 + (100 - 60) / 2
    // = 30. A picture larger than the background sticks out equally on both sides.
    bitmap->setX(bounds.x + (bounds.width - bitmap->width()) / 2);
    bitmap->setY(bounds.y + (bounds.height - bitmap->height()) / 2);
}

void CraftSlotTile::addGlobalListeners() {
    CraftingTileBase::addGlobalListeners();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // updateUI() comes here on each redraw of a tile that has a slot, so a listener that is
    // already active is left alone and not registered again.
    if (!collected_.active()) {
        collected_ = bus.addEventListener(
            events::CraftingEvent::COLLECTED,
            [this](platform::Event& event) {
                if (!isDisposed()) {
                    onCraftCollected(event);
                }
            },
            false, LATE_PRIORITY);
    }
    if (!purchased_.active()) {
        purchased_ = bus.addEventListener(
            events::CraftingEvent::SLOT_PURCHASED,
            [this](platform::Event& event) {
                if (!isDisposed()) {
                    onSlotPurchased(event);
                }
            },
            false, LATE_PRIORITY);
    }
}

void CraftSlotTile::removeGlobalListeners() {
    CraftingTileBase::removeGlobalListeners();
    // An empty ScopedListener replaces the old one, which ends its registration. The active()
    // tests then allow a later call to register again.
    collected_ = platform::ScopedListener();
    purchased_ = platform::ScopedListener();
}

void CraftSlotTile::onSlotUpdated(platform::Event& event) {
    if (controller_ && slotIdOf(event) == controller_->slotId()) {
        refresh();
    }
}

void CraftSlotTile::onCraftTimerUpdated(platform::Event& event) {
    if (!controller_ || slotIdOf(event) != controller_->slotId()) {
        return;
    }
    // Completion changes the frame, the title and the buttons, so it needs the full redraw.
    if (controller_->isComplete()) {
        refresh();
        return;
    }
    // Only the bar and its time: the price shown is the one of the last full update.
    if (progressBar_) {
        progressBar_->update(controller_.get());
    }
}

void CraftSlotTile::onSlotPurchased(platform::Event&) {
    const int owned = static_cast<int>(slots().getAvailableCraftSlotList().size());
    // Concerns the tile that is next for sale after the purchase. When the count goes from 3 to 4,
    // tile 4 changes from locked to for sale. Once all slots are owned, no tile matches. The count
    // has to include the new slot already, hence the late priority.
    if (owned < static_cast<int>(managers::CraftSlotManager::SLOT_COUNT) && owned == index_ && controller_) {
        controller_->refreshSlot();
        refresh();
    }
}

void CraftSlotTile::onCraftCollected(platform::Event& event) {
    if (!controller_ || slotIdOf(event) != controller_->slotId()) {
        return;
    }
    const auto recipe = controller_->recipeBaseVO();
    if (!recipe) {
        return;
    }
    // Without a special form the tile's own picture is used for the flight.
    const auto form = managers::CraftManager::instance().specialFormIncluded(recipe.get());
    if (!form) {
        playCollectAnimation(craftImage_, "");
        return;
    }
    // The kingdom object is drawn from the recipe's output tile, off screen.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    CraftOutputTileDrawer::instance().drawCraftOutputTile(
        recipe, [this, weak, form = *form](std::shared_ptr<platform::BitmapData> image) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                playCollectAnimation(std::make_shared<platform::Bitmap>(std::move(image)), form);
            }
        });
}

// The recipe is read from the controller at the moment of the flight; without one the kingdom is
// empty. A picture that is not a Bitmap is passed on as null.
void CraftSlotTile::playCollectAnimation(const std::shared_ptr<platform::DisplayObject>& picture,
                                         const std::string& specialForm) {
    const auto recipe = controller_ ? controller_->recipeBaseVO() : nullptr;
    const std::string kingdom = recipe ? backend::VO::textOf(recipe->getKingdom()) : std::string();
    CraftViewManager::instance().showCollectCraftAnimation(
        std::dynamic_pointer_cast<platform::Bitmap>(picture), specialForm, kingdom);
}

void CraftSlotTile::postStory() {
    const auto recipe = controller_ ? controller_->recipeBaseVO() : nullptr;
    if (!recipe) {
        return;
    }
    auto& posts = vaz::VazPostManager::instance();
    const std::string title = controller_->getTitle();
    const std::string key = backend::VO::textOf(recipe->key);
    // The type of the recipe picks the story. A character's story also names the island of the
    // recipe's kingdom, with an empty key if no island is found.
    if (dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(recipe.get()) != nullptr) {
        const auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo(
            backend::VO::textOf(recipe->getKingdom()));
        posts.vazCharacterComplete(title, key, island ? backend::VO::textOf(island->key) : std::string());
    } else {
        posts.vazCraftCompleted(title, key);
    }
}

void CraftSlotTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Listeners go first, so no event reaches the tile while its parts are being taken down.
    removeGlobalListeners();
    // These pointers are null when the tile was never built or its art was missing.
    for (auto* button : std::initializer_list<vess::ui::UIComponentSprite*>{
             finishNowBtn_.get(), collectBtn_.get(), buyBtn_.get(), progressBar_.get()}) {
        if (button != nullptr) {
            button->dispose();
        }
    }
    CraftingTileBase::dispose();
    // The members are released after the base class is done, so they are still valid while it
    // runs. With art_ empty, a late updateUI() returns before it touches a button.
    finishNowBtn_.reset();
    collectBtn_.reset();
    buyBtn_.reset();
    progressBar_.reset();
    art_.reset();
    tileMc_.reset();
    bgMc_.reset();
    titleTf_.reset();
}

} // namespace vess::crafts::ui::tiles
