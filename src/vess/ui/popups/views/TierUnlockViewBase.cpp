/*
 * Drives the kingdom unlock popup from asset loading to the unlock request. Once the art has
 * arrived, the view wires its buttons to replaceable action slots, and refreshButtonStates picks
 * which buttons show, what they say and what their slots run. Inventory events, craft timer ticks
 * and the replies to collect and speed-up calls lead back to that same evaluation, so the view
 * keeps no separate transitions between states. Three flags for calls under way decide whether an
 * evaluation may enable a button again. Deferred callbacks hold a weak reference and check for
 * disposal before they touch the view.
 */
#include "vess/ui/popups/views/TierUnlockViewBase.h"

#include <stdexcept>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordQueries.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/KingdomPreview.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/components/UnlockCraftTile.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"

namespace vess::ui::popups {

namespace {
using backend::seams::SeamRegistry;
using managers::records::RecordQueries;

// Names of the text children looked up inside a button's art: its caption and its price.
constexpr const char* LABEL = "btn_text";
constexpr const char* COST = "value_tf";
constexpr const char* TAPPED = "tapped";
constexpr const char* DETAILS_PAGE = "details_page_view";

std::string text(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key,
                                                                           TierUnlockViewBase::TEXT_GROUP);
}

// Finds a direct child by name and type. A null parent, a parent that is no container and a child
// of another type all give null, so callers test only the result.
template <class T> std::shared_ptr<T> part(const platform::DisplayObject* parent, const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(parent);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}

crafts::managers::CraftSlotManager& craftSlots() {
    return crafts::managers::CraftSlotManager::instance();
}

// An empty field counts as 0.
int numberShown(const platform::TextField& field) {
    // std::stoi throws on text that does not start with a number or does not fit an int; either
    // then counts as 0 instead of breaking the timer tick that asked.
    try {
        return field.text().empty() ? 0 : std::stoi(field.text());
    } catch (const std::exception&) {
        return 0;
    }
}
} // namespace

// Both info texts are looked up once here, and refreshButtonStates swaps between them. The kingdom
// record may be null; onAssetsArrived then reports the popup as incomplete.
TierUnlockViewBase::TierUnlockViewBase(ConstructionKey key, std::string islandTypeKey)
    // The art brings its own close button.
    : PopupViewBase(key, false),
      island_(managers::islands::UserIslandManager::instance().getIslandInfo(islandTypeKey)),
      successText_(text(SUCCESS_TEXT)), craftText_(text(CRAFT_TEXT)) {}

std::string TierUnlockViewBase::labelOf(const std::shared_ptr<platform::Sprite>& button) {
    auto label = part<platform::TextField>(button.get(), LABEL);
    return label ? label->text() : std::string();
}

// refreshButtonStates asks for this whenever the item is not held, so a concrete view has to
// override it; craftTileStatus offers a ready answer.
int TierUnlockViewBase::getItemCraftingStatus() {
    throw std::logic_error(ABSTRACT_ERROR);
}

// addAssetsRequired calls this, so a view without an override throws while it gathers its assets.
// An override may return null: the view then runs without a craft tile.
std::shared_ptr<UnlockCraftTile> TierUnlockViewBase::getUnlockCraftTile() {
    throw std::logic_error(ABSTRACT_ERROR);
}

// Goes from kingdom to requirement material to the recipe registered for that material's key; a
// missing kingdom or material ends the chain with null.
std::shared_ptr<backend::VO::CraftingRecipeBaseVO> TierUnlockViewBase::requirementRecipe() const {
    const auto material = island_ ? RecordQueries::requirement(*island_) : nullptr;
    return material ? crafts::managers::CraftManager::instance().getCraftForMaterial(
                          backend::VO::textOf(material->key))
                    : nullptr;
}

std::shared_ptr<UnlockCraftTile> TierUnlockViewBase::makeRequirementCraftTile() const {
    const std::string key = island_ ? backend::VO::textOf(island_->key) : std::string();
    const auto material = island_ ? RecordQueries::requirement(*island_) : nullptr;
    if (!material) {
        platform::trace("TierUnlockView: the kingdom " + key +
                        " names no requirement material; no craft tile");
        return nullptr;
    }
    // The recipe is checked before the tile is created, so a material that nothing makes yields no
    // tile rather than one without a craft to follow.
    if (!requirementRecipe()) {
        platform::trace("TierUnlockView: no recipe makes " + backend::VO::textOf(material->key) +
                        ", the requirement of " + key + "; no craft tile");
        return nullptr;
    }
    return r51core::assets::WaitingForAssetsSprite::create<UnlockCraftTile>(material);
}

int TierUnlockViewBase::craftTileStatus() const {
    return craftTile_ ? craftTile_->getItemCraftingStatus() : UnlockCraftTile::STATUS_NONE;
}

// The background and the craft tile are waited for, the tile because the first button evaluation
// reads its status. The preview is created but not waited for, so the view does not depend on its
// picture to open.
void TierUnlockViewBase::addAssetsRequired() {
    preview_ = r51core::assets::WaitingForAssetsSprite::create<KingdomPreview>(island_);
    background_ = r51core::assets::WaitingForAssetsSprite::create<SmallPopupBackground>();
    waitForChild(background_);
    craftTile_ = getUnlockCraftTile();
    if (craftTile_) {
        waitForChild(craftTile_);
    }
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::kingdomUnlockPop());
    PopupViewBase::addAssetsRequired();
}

// Wires one button of the art to an action slot. The listener keeps the slot's address, not its
// content, so refreshButtonStates can give the button a new action without converting it again. A
// missing button is logged and returned as null, which the rest of the view tolerates.
std::shared_ptr<platform::Sprite> TierUnlockViewBase::button(const char* name,
                                                             std::function<void()>* action) {
    auto art = part<platform::Sprite>(art_.get(), name);
    if (!art) {
        platform::trace(std::string("TierUnlockView: the unlock art has no \"") + name + "\"");
        return nullptr;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Decided by which slot is passed, not by its content: taps on start-now and unlock-now get
    // the darkened look and spinner, while speed-craft and craft do not.
    const bool service = action == &startNowClick_ || action == &unlockNowClick_;
    (void)VessButton::convertToButton(art, part<platform::TextField>(art.get(), LABEL) ? LABEL : "",
                                      std::nullopt, true,
                                      [this, weak, action, service, art](platform::Event&) {
                                          auto self = weak.lock();
                                          // An empty slot is ignored before anything is disabled,
                                          // so such a tap leaves no spinner behind. The locked
                                          // pointer also keeps the view alive until the action
                                          // returns.
                                          if (!self || isDisposed() || !*action) {
                                              return;
                                          }
                                          // Disabling comes before the action because the action
                                          // may evaluate the states at once and arm the button
                                          // again; the other way round, the button would end up
                                          // disabled after that.
                                          if (service) {
                                              disableForService(art);
                                          }
                                          // Runs a copy because the action can replace or clear
                                          // its own slot, as onRequestCollect does with
                                          // startNowClick_, and that would destroy the function
                                          // while it is executing.
                                          auto run = *action;
                                          run();
                                      });
    return art;
}

void TierUnlockViewBase::onAssetsArrived() {
    art_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::kingdomUnlockPop(), nullptr, false);
    // Without art or kingdom the host popup is told and the base still gets its arrival call. No
    // button is wired and no listener is added, and the state stays Loading.
    if (!art_ || !island_) {
        if (!island_) {
            platform::trace("TierUnlockView: no kingdom record; the popup cannot show it");
        }
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    // 1, 2. The buttons, all hidden; unlock-now's two places.
    startNowBtn_ = button("startNow_btn", &startNowClick_);
    unlockNowBtn_ = button("unlockNow_btn", &unlockNowClick_);
    speedCraftBtn_ = button("speedCraft_btn", &speedCraftClick_);
    craftBtn_ = button("craft_btn", &craftClick_);
    if (unlockNowBtn_) {
        unlockNowSideX_ = unlockNowBtn_->x();
        // Puts unlock-now's middle on start-now's middle. With start-now at x 100 and 200 wide,
        // and unlock-now 120 wide, the result is 100 + 100 - 60 = 140. Without start-now the
        // authored place serves for both cases.
        unlockNowCentreX_ = startNowBtn_
                                ? startNowBtn_->x() + startNowBtn_->width() / 2 - unlockNowBtn_->width() / 2
                                : unlockNowSideX_;
        unlockNowCostTf_ = part<platform::TextField>(unlockNowBtn_.get(), COST);
    }
    if (speedCraftBtn_) {
        speedUpCostTf_ = part<platform::TextField>(speedCraftBtn_.get(), COST);
    }
    hideAllButtons();

    // 3. Texts, the picture, the art over its background, the close button.
    titleField_ = part<platform::TextField>(art_.get(), "title_tf");
    // Measured before any title is written, so that title() fits each text to the authored width
    // and not to that of an earlier text.
    titleWidth_ = titleField_ ? titleField_->width() : 0;
    infoTf_ = part<platform::TextField>(art_.get(), "info_tf");
    if (infoTf_) {
        // Either text runs over several lines of the field's authored width.
        infoTf_->setWordWrap(true);
        infoTf_->setMultiline(true);
    }
    imageHolder_ = part<platform::DisplayObjectContainer>(art_.get(), "imageHolder_mc");
    if (imageHolder_ && preview_) {
        imageHolder_->addChildAt(preview_, 0);
    } else if (!imageHolder_) {
        platform::trace("TierUnlockView: the unlock art has no \"imageHolder_mc\"");
    }
    // Both go in at index 0, the art first, so the background inserted afterwards pushes the art
    // to index 1 and lies beneath it.
    addChildAt(art_, 0);
    if (background_) {
        if (const auto& bg = background_->backgroundSprite()) {
            bg->setWidth(art_->width());
            bg->setHeight(art_->height());
        }
        addChildAt(background_, 0);
    }
    closeArt_ = part<platform::Sprite>(art_.get(), "close_btn");
    if (closeArt_) {
        closeButton_ = makeCloseButton(closeArt_);
    }

    // 4.
    title(island_->text_title());
    if (infoTf_) {
        infoTf_->setText(craftText_);
    }
    // Hook for derived views: the buttons already exist here, and the first evaluation has not yet
    // run.
    configureButtons();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Covers the item arriving by any route while the popup is open: the next evaluation finds it
    // held and offers the unlock.
    inventoryUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::InventoryUpdateEvent::INVENTORY_UPDATE, [this, weak](platform::Event&) {
            if (weak.lock() && !isDisposed()) {
                refreshButtonStates();
            }
        });
    refreshButtonStates();
    setSize(art_->width(), art_->height());
    PopupViewBase::onAssetsArrived();
    invalidate();
}

void TierUnlockViewBase::title(const std::string& value) {
    setTitle(value);
    if (titleField_) {
        titleField_->setText(value);
        if (titleWidth_ > 0) {
            (void)GameText::shrinkTextSizeToWidth(*titleField_, titleWidth_);
        }
    }
}

bool TierUnlockViewBase::checkRequirementsMet() const {
    return island_ && RecordQueries::hasRequirements(*island_);
}

// Changes visibility only; the enabled state and a running spinner stay as they are, so a button
// waiting for a reply can be hidden and shown again.
void TierUnlockViewBase::hideAllButtons() {
    for (const auto* b : {&startNowBtn_, &unlockNowBtn_, &speedCraftBtn_, &craftBtn_}) {
        if (*b) {
            (*b)->setVisible(false);
        }
    }
}

void TierUnlockViewBase::disableForService(const std::shared_ptr<platform::Sprite>& target) {
    if (!target) {
        return;
    }
    VessButton::disableButton(target, VessButtonState::DISABLE_DARKEN);
    // The map creates an empty entry on first use, and a later call finds the spinner already
    // there, so a button never gets a second one.
    auto& spinner = spinners_[target.get()];
    if (!spinner) {
        spinner = VessButton::showLoaderOnButton(target);
    }
}

void TierUnlockViewBase::armAgain(const std::shared_ptr<platform::Sprite>& target) {
    if (!target) {
        return;
    }
    // Remembered and put back so that arming a button never changes whether it is shown; that
    // choice belongs to refreshButtonStates.
    const bool visible = target->visible();
    if (auto it = spinners_.find(target.get()); it != spinners_.end()) {
        overlays::WorldLoadingScreen::removeLoader(it->second);
        spinners_.erase(it);
    }
    VessButton::enableButton(target);
    target->setVisible(visible);
}

// Evaluates everything from scratch and may be called at any time after the art has arrived. The
// order of tests sets the priority: item held, then crafting, then done, then the purchase offer.
// Captions and actions are set together because start-now serves both UNLOCK and COLLECT.
void TierUnlockViewBase::refreshButtonStates() {
    if (isDisposed() || !art_) {
        return;
    }
    // 1.
    hideAllButtons();
    auto show = [](const std::shared_ptr<platform::Sprite>& b) {
        if (b) {
            b->setVisible(true);
        }
    };
    // 2. The item held wins, whatever the slots hold.
    if (checkRequirementsMet()) {
        state_ = State::Unlock;
        listenForTicks(false);
        if (infoTf_) {
            infoTf_->setText(successText_);
        }
        unlockButtonText(text("UNLOCK"));
        startNowClick_ = [this] { onRequestUnlock(); };
        // While an unlock or a collect is under way the button is shown but stays disabled, so an
        // inventory event in between cannot open the way for a second request.
        if (!unlockRequested_ && !collectPending_) {
            armAgain(startNowBtn_);
        }
        show(startNowBtn_);
        return;
    }
    // 3.
    if (infoTf_) {
        infoTf_->setText(craftText_);
    }
    const int status = getItemCraftingStatus();
    if (status == UnlockCraftTile::STATUS_CRAFTING) {
        state_ = State::SpeedUp;
        speedCraftBtnText(text("SPEEDUP"));
        if (speedUpCostTf_) {
            // The old price is blanked on each evaluation; the next timer tick sees the empty
            // field as 0 and writes the current cost.
            speedUpCostTf_->setText("");
            speedUpCostTf_->setAutoSize("right");
        }
        speedCraftClick_ = [this] { onRequestSpeedupCollect(); };
        if (!speedUpPending_ && !unlockRequested_) {
            armAgain(speedCraftBtn_);
        }
        listenForTicks(true);
        show(speedCraftBtn_);
        return;
    }
    if (status == UnlockCraftTile::STATUS_DONE) {
        state_ = State::Collect;
        unlockButtonText(text("COLLECT"));
        startNowClick_ = [this] { onRequestCollect(); };
        listenForTicks(false);
        if (!unlockRequested_ && !collectPending_) {
            armAgain(startNowBtn_);
        }
        show(startNowBtn_);
        return;
    }
    // Reached for each remaining status, including STATUS_NONE from a view without a craft tile.
    state_ = State::UnlockNow;
    listenForTicks(false);
    if (unlockNowCostTf_) {
        // The island manager's price: the requirement's gold price, or its default without one.
        unlockNowCostTf_->setText(std::to_string(RecordQueries::unlockCost(*island_)));
    }
    unlockNowBtnText(text("UNLOCK_NOW"));
    craftBtnText(text("CRAFT"));
    unlockNowClick_ = [this] { onUnlockBtnForGoldClicked(); };
    craftClick_ = [this] { onCraftBtnClicked(); };
    if (!unlockRequested_) {
        armAgain(unlockNowBtn_);
        armAgain(craftBtn_);
    }
    show(unlockNowBtn_);
    const bool tappedTask = !quests::managers::QuestManager::instance()
                                 .listAllActiveQuestsOfSingleType(TAPPED, backend::VO::textOf(island_->key))
                                 .empty();
    // A visit task alone does not make the key craftable: without a recipe for it, Craft would open
    // the workshop on an empty page, so unlock-now stands alone, centred.
    const bool craftable = tappedTask && requirementRecipe() != nullptr;
    if (craftable) {
        show(craftBtn_);
    }
    // Unlock-now returns to its authored side when Craft stands next to it, and takes the centred
    // place when alone. It is set each time because a quest may start or end between evaluations.
    if (unlockNowBtn_) {
        unlockNowBtn_->setX(craftable ? unlockNowSideX_ : unlockNowCentreX_);
    }
}

// Assigning an empty listener ends the subscription. Turning it on twice keeps the first one, so
// repeated evaluations during a craft do not add handlers.
void TierUnlockViewBase::listenForTicks(bool on) {
    if (!on) {
        craftTick_ = platform::ScopedListener();
        return;
    }
    if (craftTick_.active()) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    craftTick_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, [this, weak](platform::Event& event) {
            if (weak.lock() && !isDisposed()) {
                onCraftTimeUpdate(event);
            }
        });
}

void TierUnlockViewBase::onCraftTimeUpdate(platform::Event&) {
    const int left = craftTile_ ? craftTile_->getCraftTimeRemaining() : 0;
    // The craft has run out, or there is no tile: a full evaluation reads the status again and
    // leaves the speed-up state if the slot is no longer crafting.
    if (left <= 0) {
        refreshButtonStates();
        return;
    }
    const int cost = crafts::managers::CraftSlotManager::getSpeedupCost(left);
    // Written only when it changes.
    if (speedUpCostTf_ && numberShown(*speedUpCostTf_) != cost) {
        speedUpCostTf_->setText(std::to_string(cost));
    }
}

void TierUnlockViewBase::setOneLineLabel(const std::shared_ptr<platform::Sprite>& target,
                                         const std::string& value) {
    auto label = part<platform::TextField>(target.get(), LABEL);
    if (!label) {
        return;
    }
    label->setWordWrap(false);
    label->setMultiline(false);
    label->setAutoSize("center");
    label->setText(value);
    // The button's width includes its scale, but the label is placed in unscaled button
    // coordinates. A button 300 wide at scale 1.5 is 200 inside, so a label 80 wide goes to x 60.
    // A scale of 0 counts as 1 to avoid the division.
    label->setX((target->width() / (target->scaleX() != 0 ? target->scaleX() : 1) - label->width()) / 2);
}

void TierUnlockViewBase::unlockButtonText(const std::string& value) {
    setOneLineLabel(startNowBtn_, value);
}

void TierUnlockViewBase::speedCraftBtnText(const std::string& value) {
    setOneLineLabel(speedCraftBtn_, value);
}

void TierUnlockViewBase::craftBtnText(const std::string& value) {
    setOneLineLabel(craftBtn_, value);
}

void TierUnlockViewBase::unlockNowBtnText(const std::string& value) {
    auto label = part<platform::TextField>(unlockNowBtn_.get(), LABEL);
    if (!label) {
        return;
    }
    label->setWordWrap(false);
    label->setMultiline(false);
    // The width has to be read before the new text goes in, as it is the limit the text is then
    // shrunk to. Shrinking can change the label's height, hence the new layout pass.
    const double width = label->width();
    label->setText(value);
    (void)GameText::shrinkTextSizeToWidth(*label, width);
    invalidate();
}

// Heights are taken back to unscaled button units first: a button 60 high at scale 1.5 is 40
// inside, so a field 24 high goes to y 8.
void TierUnlockViewBase::updateLayout() {
    PopupViewBase::updateLayout();
    if (!unlockNowBtn_) {
        return;
    }
    // The label and the cost stand centred on the button's height.
    const double height =
        unlockNowBtn_->height() / (unlockNowBtn_->scaleY() != 0 ? unlockNowBtn_->scaleY() : 1);
    for (const auto& field : {part<platform::TextField>(unlockNowBtn_.get(), LABEL), unlockNowCostTf_}) {
        if (field) {
            field->setY((height - field->height()) / 2);
        }
    }
}

void TierUnlockViewBase::onRequestUnlock(platform::Event*) {
    requestUnlock();
}

// Sends the same request as the unlock with the item held; requestUnlockCB takes no argument that
// would tell the two apart.
void TierUnlockViewBase::onUnlockBtnForGoldClicked(platform::Event*) {
    requestUnlock();
}

// Does nothing by itself; a view that offers crafting overrides it and can call
// openWorkshopOnRequirement.
void TierUnlockViewBase::onCraftBtnClicked(platform::Event*) {}

void TierUnlockViewBase::requestUnlock() {
    if (!requestUnlockCB) {
        return;
    }
    // Set before the request goes out, so an evaluation triggered by the callback already finds
    // it. Nothing in this base clears it, which keeps the buttons disabled for the rest of the
    // popup's life.
    unlockRequested_ = true;
    VessButton::disableButton(startNowBtn_, VessButtonState::DISABLE_DARKEN);
    VessButton::disableButton(unlockNowBtn_, VessButtonState::DISABLE_DARKEN);
    VessButton::disableButton(craftBtn_);
    if (closeArt_) {
        closeArt_->setVisible(false);
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        closeReturn_ = platform::MainLoop::instance().callAfter(CLOSE_BUTTON_DELAY_MS, [this, weak] {
            // Zeroed first because the task has now run; dispose would otherwise try to cancel it.
            closeReturn_ = 0;
            if (weak.lock() && !isDisposed()) {
                showCloseButtonAgain();
            }
        });
    }
    // The callback is taken out of the member before it runs, so a nested call finds it empty and
    // returns, and disposal during the call cannot destroy the function in use.
    auto request = std::exchange(requestUnlockCB, nullptr);
    request();
}

void TierUnlockViewBase::showCloseButtonAgain() {
    if (closeArt_) {
        closeArt_->setVisible(true);
    }
}

// Does not collect anything itself: it drops the used action, and the evaluation installs the one
// that fits the new state. The call to the server is in collectRequirement.
void TierUnlockViewBase::onRequestCollect(platform::Event*) {
    startNowClick_ = nullptr;
    refreshButtonStates();
}

void TierUnlockViewBase::onRequestSpeedupCollect(platform::Event*) {
    speedCraftClick_ = nullptr;
    refreshButtonStates();
}

void TierUnlockViewBase::openWorkshopOnRequirement() {
    const auto recipe = requirementRecipe();
    if (!recipe) {
        platform::trace("TierUnlockView: nothing makes the requirement of " +
                        (island_ ? backend::VO::textOf(island_->key) : std::string()) +
                        "; the workshop stays closed");
        return;
    }
    // Closing the popup may release the last outside reference to this view; this one holds it
    // until the function returns.
    auto keep = weak_from_this().lock();
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string(DETAILS_PAGE), UnlockCraftTile::KINGDOM_UNLOCK, crafts::ui::CraftPageRecord::of(recipe));
    closeParentPopup();
}

void TierUnlockViewBase::speedUpRequirement() {
    if (!craftTile_ || speedUpPending_) {
        return;
    }
    auto& slots = craftSlots();
    // A negative slot must be caught before the cast below, which would turn -1 into 4294967295.
    const int slot = craftTile_->getCraftSlotId();
    // No slot crafts the item: nothing to pay.
    const int cost = slot < 0 ? 0 : slots.getSpeedupCostByGameSlot(static_cast<std::uint32_t>(slot));
    // Gold equal to the cost is enough: 30 gold pays a cost of 30, while 29 opens the purchase
    // popup and leaves the button as it was. A free speed-up skips the comparison.
    if (!slots.isFreeSpeedUp() && cost > UserState::instance().gold()) {
        GamePopupQueue::instance().showBuyMoreGoldPopup(nullptr);
        return;
    }
    speedUpPending_ = true;
    VessButton::disableButton(speedCraftBtn_);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto alive = [this, weak] { return weak.lock() && !isDisposed(); };
    slots.speedUpAndCollectCrafting(
        slot, cost,
        [this, alive](const crafts::managers::CraftSlotManager::Reply&) {
            if (alive()) {
                speedUpPending_ = false;
                // Named with its class so that the base step runs even where a derived view
                // overrides the method to start the speed-up; a virtual call would land in that
                // override again. collectRequirement does likewise.
                TierUnlockViewBase::onRequestSpeedupCollect();
            }
        },
        [this, alive](const crafts::managers::CraftSlotManager::Reply&) {
            // Enabled again, without a message: the player may try once more.
            if (alive()) {
                speedUpPending_ = false;
                refreshButtonStates();
            }
        });
}

void TierUnlockViewBase::collectRequirement() {
    if (!craftTile_ || collectPending_) {
        return;
    }
    // Stays set until a reply comes, which blocks a second collect and keeps evaluations from
    // arming start-now.
    collectPending_ = true;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto alive = [this, weak] { return weak.lock() && !isDisposed(); };
    craftSlots().collectCraftingReward(
        craftTile_->getCraftSlotId(),
        [this, alive](const crafts::managers::CraftSlotManager::Reply&) {
            if (alive()) {
                collectPending_ = false;
                TierUnlockViewBase::onRequestCollect();
            }
        },
        [this, alive](const crafts::managers::CraftSlotManager::Reply&) {
            if (alive()) {
                // Cleared before the evaluation, which would otherwise skip arming start-now and
                // leave its spinner turning.
                collectPending_ = false;
                refreshButtonStates();
            }
        });
}

// Further calls return at once. Listeners, the close button's timer and the actions go first, so
// nothing calls into the view while its parts are taken down.
void TierUnlockViewBase::dispose() {
    if (isDisposed()) {
        return;
    }
    craftTick_ = platform::ScopedListener();
    inventoryUpdate_ = platform::ScopedListener();
    if (closeReturn_ != 0) {
        platform::MainLoop::instance().cancel(closeReturn_);
        closeReturn_ = 0;
    }
    startNowClick_ = nullptr;
    speedCraftClick_ = nullptr;
    unlockNowClick_ = nullptr;
    craftClick_ = nullptr;
    requestUnlockCB = nullptr;
    // Spinners are removed while the buttons still exist, since the map is keyed by their raw
    // addresses.
    for (auto& [button, spinner] : spinners_) {
        overlays::WorldLoadingScreen::removeLoader(spinner);
    }
    spinners_.clear();
    // The casts bring four widget types to one base for the loop; a widget that was never created
    // stays null and is skipped.
    for (auto* widget :
         {static_cast<UIComponentSprite*>(preview_.get()), static_cast<UIComponentSprite*>(craftTile_.get()),
          static_cast<UIComponentSprite*>(closeButton_.get()),
          static_cast<UIComponentSprite*>(background_.get())}) {
        if (widget != nullptr) {
            widget->dispose();
        }
    }
    // The base is disposed while the members still hold their objects; the references are dropped
    // only afterwards.
    PopupViewBase::dispose();
    preview_.reset();
    craftTile_.reset();
    closeButton_.reset();
    background_.reset();
    art_.reset();
    startNowBtn_.reset();
    unlockNowBtn_.reset();
    speedCraftBtn_.reset();
    craftBtn_.reset();
    closeArt_.reset();
    imageHolder_.reset();
    titleField_.reset();
    infoTf_.reset();
    speedUpCostTf_.reset();
    unlockNowCostTf_.reset();
    island_.reset();
}

} // namespace vess::ui::popups
