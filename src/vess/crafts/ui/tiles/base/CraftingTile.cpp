/*
 * Builds the workshop tile from its art and redraws it from the state its controller reports. A
 * redraw hides the state-dependent parts, then shows those for a running or complete craft; timer
 * ticks update just the price and bar until the craft completes. Button clicks and server replies
 * become tile events, and a success also marks the tile as collected, redraws it and runs the
 * follow-up. Parts exist only after createUI has found the art, so most methods check for null.
 */
#include "vess/crafts/ui/tiles/base/CraftingTile.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/BuyCraftSlotButton.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/CraftingTileEvent.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::crafts::ui::tiles::base {

namespace {
using components::CraftingTileEvent;
using Reply = r51core::backend::VO::TransportVOPtr;

// Gives null when the parent is null or no container, when no child has the name, or when the
// child is of another type, so callers can chain lookups through missing art.
template <class T> std::shared_ptr<T> part(const platform::DisplayObject* parent, const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(parent);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}

void show(const std::shared_ptr<platform::DisplayObject>& clip, bool value) {
    if (clip) {
        clip->setVisible(value);
    }
}
} // namespace

CraftingTile::CraftingTile(ConstructionKey key) : CraftingTileBase(key) {}

void CraftingTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::activeCraftTile());
    CraftingTileBase::addAssetsRequired();
}

void CraftingTile::createUI() {
    CraftingTileBase::createUI();
    activeCraftTile_ =
        getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::activeCraftTile(), nullptr, false);
    // Without the art no button or clip is made, and updateUI later stops at the same check.
    if (!activeCraftTile_) {
        platform::trace("CraftingTile: no tile art");
        return;
    }
    const auto* art = activeCraftTile_.get();
    lockedMc_ = part<platform::DisplayObject>(art, "locked_mc");
    levelMc_ = part<platform::DisplayObject>(art, "level_mc");
    borderMc_ = part<platform::DisplayObject>(art, "border_mc");
    bgMc_ = part<platform::DisplayObject>(art, "bg_mc");
    clock_ = part<platform::DisplayObject>(art, "clock_mc");
    titleMc_ = part<platform::DisplayObject>(art, "title_mc");
    discountMc_ = part<platform::DisplayObject>(art, "discount_mc");
    imageHolder_ = part<platform::DisplayObjectContainer>(art, "image_holder");
    buyTileInklings_ = part<platform::MovieClip>(art, "inklings_mc");
    if (buyTileInklings_) {
        // A movie clip plays by itself unless stopped; frames count from 1.
        buyTileInklings_->gotoAndStop(1);
    }
    if (craftImage_) {
        craftImage_->setImageHolder(imageHolder_);
    }
    titleTf_ = vess::ui::GameText::createFromChild(
        dynamic_cast<platform::DisplayObjectContainer*>(titleMc_.get()), "title_tf", std::string());
    if (titleTf_) {
        // Measured before any title is written, as updateTitle shrinks each text to this original
        // width.
        titleWidth_ = titleTf_->width();
    }
    // A crafting tile never sells a slot: the button is made, then its clip leaves the tile.
    auto buyClip = activeCraftTile_->getChildByName("buy_btn");
    buySlotButton_ = create<components::BuyCraftSlotButton>(buyClip, controller_);
    removeAsset(buyClip);
    if (auto bar = activeCraftTile_->getChildByName("progress_mc")) {
        progressBar_ = create<components::ProgressBar>(bar);
    }
    actionButton_ =
        create<components::SpeedUpButton>(activeCraftTile_->getChildByName("finishNow_btn"), controller_);
    collectCraftBtn_ =
        create<components::CraftCollectButton>(activeCraftTile_->getChildByName("collect_btn"), controller_);

    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Wraps a member function with any arguments, so one helper serves both the click callbacks
    // and those with a reply. Calls through the member pointer still reach a subclass's override.
    // A late reply to a destroyed or disposed tile does nothing.
    auto guard = [this, weak](auto call) {
        return [this, weak, call](auto&&... args) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*call)(std::forward<decltype(args)>(args)...);
            }
        };
    };
    actionButton_->onSuccessCB = guard(&CraftingTile::onSpeedupSuccess);
    actionButton_->onFailCB = guard(&CraftingTile::onSpeedupAndCollectCraftingFail);
    actionButton_->onClickedCB = guard(&CraftingTile::onActionClicked);
    collectCraftBtn_->onSucceedCB = guard(&CraftingTile::onCollected);
    collectCraftBtn_->onFailedCB = guard(&CraftingTile::onCollectedFailed);
    collectCraftBtn_->onOtherActionCB = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            (void)performAction();
        }
    };
    collectCraftBtn_->onClickedCB = guard(&CraftingTile::onCollectClicked);
    // Stays hidden until a redraw finds a craft in progress.
    actionButton_->setVisible(false);
    setMouseChildren(true);
    addChild(activeCraftTile_);
    questsRefreshed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QUESTS_REFRESHED, [this](platform::Event&) {
            if (!isDisposed()) {
                glowIfRequired();
            }
        });
}

void CraftingTile::removeAsset(const std::shared_ptr<platform::DisplayObject>& clip) {
    if (clip && clip->parent()) {
        clip->parent()->removeChild(clip.get());
    }
}

void CraftingTile::setGlowFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters) {
    setFilters(filters);
}

// Shared by each redraw and by dispose, so an override must cope with running repeatedly and
// during teardown.
void CraftingTile::cleanUpUI() {
    clearImage();
}

// The common starting point of a redraw: a part that the new state doesn't show stays hidden,
// whatever the previous state was. The progress bar isn't touched here; updateTime brings it up to
// date.
void CraftingTile::hideUI() {
    cleanUpUI();
    if (actionButton_) {
        actionButton_->setVisible(false);
    }
    if (collectCraftBtn_) {
        collectCraftBtn_->setVisible(false);
    }
    for (const auto& clip : {lockedMc_, titleMc_, clock_, levelMc_, bgMc_, discountMc_}) {
        show(clip, false);
    }
}

void CraftingTile::updateUI() {
    CraftingTileBase::updateUI();
    if (!activeCraftTile_) {
        return;
    }
    // Expects a controller from here on. An idle slot with data matches neither branch below, so
    // this class leaves its title and buttons hidden for subclasses to show.
    hideUI();
    if (!controller_->hasData()) {
        removeGlobalListeners();
    } else {
        addGlobalListeners();
        if (controller_->isInProgress()) {
            show(titleMc_, true);
            actionButton_->setVisible(true);
            actionButton_->refresh();
            addTitleAndImage();
            auto& tutorial = vess::managers::TutorialStatus::get();
            // While the cart tutorial plays, the buttons keep the enabled state they had.
            if (!(tutorial.isTutorialPlaying() && tutorial.getKey() == CART_TUTORIAL)) {
                enableButtons();
            }
        } else if (controller_->isComplete()) {
            show(titleMc_, true);
            collectCraftBtn_->setVisible(true);
            collectCraftBtn_->refresh();
            addTitleAndImage();
        }
    }
    glowIfRequired();
    // Comes after hideUI, which hid the clock; the clock returns only if the bar is shown.
    updateTime();
}

void CraftingTile::refreshCostDisplay() {
    if (actionButton_) {
        actionButton_->refresh();
    }
}

void CraftingTile::updateTime() {
    if (progressBar_) {
        // The bar is updated first because the clock copies its resulting visibility.
        progressBar_->update(controller_.get());
        show(clock_, progressBar_->shown());
    }
}

void CraftingTile::addTitleAndImage() {
    updateTitle();
    loadImage();
}

void CraftingTile::updateTitle() {
    if (!titleTf_) {
        return;
    }
    titleTf_->setWordWrap(false);
    titleTf_->setMultiline(false);
    auto format = titleTf_->defaultTextFormat();
    format.align = "center";
    // The centred format is set as default before the text, so new text takes it, and applied
    // again to the text itself afterwards.
    titleTf_->setDefaultTextFormat(format);
    titleTf_->setText(getTitle());
    titleTf_->setTextFormat(format);
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*titleTf_, titleWidth_);
}

std::string CraftingTile::getTitle() const {
    return controller_ ? controller_->getTitle() : std::string();
}

bool CraftingTile::performAction() {
    // Any state but idle asks for a collect, and so does a tile without a controller.
    if (controller_ && controller_->isInactive()) {
        dispatchTileEvent(CraftingTileEvent::CRAFT_REQUESTED);
    } else {
        dispatchTileEvent(CraftingTileEvent::COLLECT_REQUESTED);
    }
    return false;
}

void CraftingTile::dispatchTileEvent(const char* type) {
    // The event lives on the stack, so a listener must not keep a reference to it after the
    // dispatch.
    CraftingTileEvent event(type);
    dispatchEvent(event);
}

void CraftingTile::enableButtons() {
    // After a successful collect the buttons are not enabled again, so a redraw can't offer the
    // same craft a second time.
    if (collected_) {
        return;
    }
    if (actionButton_) {
        actionButton_->enable();
    }
    if (collectCraftBtn_) {
        collectCraftBtn_->enable();
    }
}

void CraftingTile::disableButtons() {
    for (components::CraftTileButtonAsset* button :
         {static_cast<components::CraftTileButtonAsset*>(actionButton_.get()),
          static_cast<components::CraftTileButtonAsset*>(collectCraftBtn_.get())}) {
        if (button != nullptr) {
            // Visibility is saved and put back, so disabling changes whether a button reacts and
            // not whether it is seen.
            const bool visible = button->visible();
            button->disable();
            button->setVisible(visible);
        }
    }
}

std::shared_ptr<platform::DisplayObject> CraftingTile::craftBtnSprite() const {
    return collectCraftBtn_ ? collectCraftBtn_->sprite() : nullptr;
}

std::shared_ptr<platform::DisplayObject> CraftingTile::speedUpBtnSprite() const {
    return actionButton_ ? actionButton_->sprite() : nullptr;
}

std::shared_ptr<platform::DisplayObject> CraftingTile::getBitmap() const {
    return craftImage_;
}

std::shared_ptr<platform::BitmapData> CraftingTile::getBitmapData() const {
    return craftImage_ ? craftImage_->bitmapData() : nullptr;
}

// Also runs from a redraw without data, not just at teardown. In this class only createUI
// subscribes to the quests' refresh.
void CraftingTile::removeGlobalListeners() {
    CraftingTileBase::removeGlobalListeners();
    // Kept as the game has it: the quests' refresh is not listened for again later.
    questsRefreshed_ = platform::ScopedListener();
}

void CraftingTile::onCraftTimerUpdated(platform::Event& event) {
    const auto* tick = dynamic_cast<const events::CraftingEvent*>(&event);
    // Ticks for other slots are ignored: with the controller on slot 2, a tick for slot 1 stops
    // here, while one for slot 2 goes on.
    if (tick == nullptr || !controller_ || tick->slotId != controller_->slotId()) {
        return;
    }
    // Completion needs the full redraw, which swaps finish now for collect. Before that, a tick
    // refreshes just the price, the bar and the clock, without reloading the picture.
    if (controller_->isComplete()) {
        updateUI();
        return;
    }
    refreshCostDisplay();
    updateTime();
}

void CraftingTile::onActionClicked() {
    (void)performAction();
}

void CraftingTile::onSpeedupSuccess(const Reply&) {
    dispatchTileEvent(CraftingTileEvent::COLLECT_REQUEST_COMPLETE);
    // Set before the refresh, so that the redraw's enableButtons already finds the craft
    // collected.
    collected_ = true;
    refresh();
    postCollected();
}

void CraftingTile::onSpeedupAndCollectCraftingFail(const Reply&) {
    dispatchTileEvent(CraftingTileEvent::COLLECT_REQUEST_FAILURE);
    // The collected flag stays false, so the redraw may enable the buttons for another try.
    refresh();
}

void CraftingTile::onCollectClicked() {
    // Reports a collect only for a complete craft. In other states the button's other action goes
    // through performAction, which sends its own event.
    if (controller_ && controller_->isComplete()) {
        dispatchTileEvent(CraftingTileEvent::COLLECT_REQUESTED);
    }
}

void CraftingTile::onCollected(const Reply&) {
    dispatchTileEvent(CraftingTileEvent::COLLECT_REQUEST_COMPLETE);
    collected_ = true;
    (void)controller_->checkStatus();
    updateUI();
    postCollected();
}

void CraftingTile::onCollectedFailed(const Reply&) {
    dispatchTileEvent(CraftingTileEvent::COLLECT_REQUEST_FAILURE);
    // The craft is still there to collect, so the buttons just come back, without a redraw.
    enableButtons();
}

void CraftingTile::postCollected() {
    // The callback runs first and needs no recipe; only the story below depends on one.
    if (onCollectCallback) {
        onCollectCallback();
    }
    const auto recipe = controller_ ? controller_->recipeBaseVO() : nullptr;
    if (!recipe) {
        return;
    }
    auto& posts = vaz::VazPostManager::instance();
    const std::string key = backend::VO::textOf(recipe->key);
    // A character's story also names the island of the recipe's kingdom, or passes an empty key if
    // no island is found. Other recipes post a plain craft story.
    if (dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(recipe.get()) != nullptr) {
        const auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo(
            backend::VO::textOf(recipe->getKingdom()));
        posts.vazCharacterComplete(getTitle(), key,
                                   island ? backend::VO::textOf(island->key) : std::string());
    } else {
        posts.vazCraftCompleted(getTitle(), key);
    }
}

void CraftingTile::showAnimation() {
    auto& views = CraftViewManager::instance();
    if (views.activePopup() && craftImage_) {
        views.showCollectCraftAnimation(craftImage_, "", "");
    }
}

void CraftingTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The listener goes first, so a quest refresh can't reach a half-disposed tile.
    questsRefreshed_ = platform::ScopedListener();
    cleanUpUI();
    // The casts give the four part types one common base for the loop. Any of them is null if the
    // art never arrived.
    for (vess::ui::UIComponentSprite* part :
         {static_cast<vess::ui::UIComponentSprite*>(actionButton_.get()),
          static_cast<vess::ui::UIComponentSprite*>(collectCraftBtn_.get()),
          static_cast<vess::ui::UIComponentSprite*>(buySlotButton_.get()),
          static_cast<vess::ui::UIComponentSprite*>(progressBar_.get())}) {
        if (part != nullptr) {
            part->dispose();
        }
    }
    // Dropping the callback releases whatever it captured, which could otherwise keep its owner
    // alive.
    onCollectCallback = nullptr;
    CraftingTileBase::dispose();
    // The pointers are let go only after the base's dispose has run, so the parts still exist,
    // though disposed, while it works.
    actionButton_.reset();
    collectCraftBtn_.reset();
    buySlotButton_.reset();
    progressBar_.reset();
    activeCraftTile_.reset();
    imageHolder_.reset();
}

} // namespace vess::crafts::ui::tiles::base
