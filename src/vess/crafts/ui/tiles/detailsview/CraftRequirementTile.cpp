/*
 * Shows one ingredient of a recipe, how many units are held against how many are needed, and the
 * ways to get the missing ones: craft, ask, play, buy, collect or finish now. setRequirement
 * resolves the ingredient, and refresh then takes a snapshot of the held count and the crafting
 * slot from which visibility, prices and the timer are worked out. Inventory events, slot events
 * and server replies lead back to refresh, so buttons are not switched on one by one elsewhere.
 * While a craft runs, a tick listener drives updateTimer until the time is up, then hands back to
 * refresh. Requests lock the buttons until their reply arrives.
 */
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/popups/CraftInfoDialog.h"
#include "vess/crafts/ui/popups/CraftMultipleSmallPopup.h"
#include "vess/crafts/ui/tiles/detailsview/CraftBuyButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftSpeedUpButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace vess::crafts::ui::tiles::detailsview {

namespace {
using backend::VO::textOf;

// Used both as the item type that setRequirement looks for and as the inventory category that
// heldOf counts in.
constexpr const char* MATERIAL = "material";
// The friend picker's request type of a material.
constexpr std::int32_t MATERIAL_REQUEST_TYPE = 12;

managers::CraftSlotManager& slots() {
    return managers::CraftSlotManager::instance();
}

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Asks the inventory on each call, whereas hasItems_ holds the count as of the last refresh.
std::int64_t heldOf(const std::string& key) {
    return vess::managers::UserInventoryManager::instance().getCountInInventory(MATERIAL, key);
}

// A tween of the image box's plain display-list properties on the toolkit's juggler.
std::shared_ptr<platform::gpu::Tween> tweenBox(const std::shared_ptr<platform::DisplayObject>& box,
                                               double seconds, double delay, double scale,
                                               std::optional<double> alpha) {
    // The raw pointer only names the target, which lets dispose remove the tweens by the same
    // pointer. The accessors below go through a weak reference, so a tween does not keep the box
    // alive.
    auto tween = std::make_shared<platform::gpu::Tween>(box.get(), seconds);
    std::weak_ptr<platform::DisplayObject> weak = box;
    // Binds one property through its getter and setter. Once the box is gone, reads give 0 and
    // writes do nothing.
    auto prop = [&](const char* name, double (platform::DisplayObject::*get)() const,
                    void (platform::DisplayObject::*set)(double), double end) {
        tween->animate(
            name,
            [weak, get] {
                auto b = weak.lock();
                return b ? ((*b).*get)() : 0.0;
            },
            [weak, set](double v) {
                if (auto b = weak.lock()) {
                    ((*b).*set)(v);
                }
            },
            end);
    };
    prop("scaleX", &platform::DisplayObject::scaleX, &platform::DisplayObject::setScaleX, scale);
    prop("scaleY", &platform::DisplayObject::scaleY, &platform::DisplayObject::setScaleY, scale);
    // With no alpha given the box keeps its opacity; the growing half of the pulse uses that.
    if (alpha) {
        prop("alpha", &platform::DisplayObject::alpha, &platform::DisplayObject::setAlpha, *alpha);
    }
    tween->setDelay(delay);
    return tween;
}
} // namespace

CraftRequirementTile::CraftRequirementTile(ConstructionKey key) : UITile(key) {
    // The tile's buttons take the taps, not the tile.
    setMouseChildren(true);
    setName("requirementTile");
}

void CraftRequirementTile::constructed() {
    UITile::constructed();
    // Created up front under the key that onBuyClicked plays.
    audio::AudioManager::instance().CreateAudio(BUY_SOUND);
    // The tile takes its ingredient through setRequirement, not as tile data: the UI is built as
    // soon as the art is in.
    setData(platform::amf::Value());
}

void CraftRequirementTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::craftRecipeTile());
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::infoDialog());
    UITile::addAssetsRequired();
}

// Resolves the ingredient in two steps: the item key gives the item details, and only an item of
// type "material" gets a material_. Without a material_ the predicates below are false and refresh
// hides the buttons. Leaving out the callback clears an earlier one.
void CraftRequirementTile::setRequirement(const Requirement& requirement, RefreshCallback refreshCallback) {
    requirement_ = requirement;
    required_ = requirement ? static_cast<std::int32_t>(requirement->amount) : 0;
    // Cleared before the lookups so that an unknown key or a null requirement does not leave the
    // previous ingredient's data in place.
    itemDetails_.reset();
    material_.reset();
    if (requirement) {
        itemDetails_ = vess::managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(
            requirement->itemKey);
        if (itemDetails_ && textOf(itemDetails_->item_type) == MATERIAL) {
            material_ =
                vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(requirement->itemKey);
            if (material_) {
                watchInventory();
            }
        }
    }
    // Stored before refresh, because refresh calls it and the owner should hear of this first
    // update.
    refreshCallback_ = std::move(refreshCallback);
    refresh();
}

// --- predicates -------------------------------------------------------------------------------

bool CraftRequirementTile::canRequest() const {
    // canRequest and canPlay exclude each other through is_viral: a viral material that also drops
    // as loot offers asking, not playing.
    return material_ && !hasAvailable() && material_->is_viral != 0;
}

bool CraftRequirementTile::canPlay() const {
    return material_ && !hasAvailable() && backend::VO::MaterialTypeVO::isLootDrop(*material_) &&
           material_->is_viral == 0;
}

bool CraftRequirementTile::canCraftValue() const {
    // Independent of is_viral, so crafting can be offered next to asking or playing.
    return material_ && !hasAvailable() && backend::VO::MaterialTypeVO::isCraftable(*material_);
}

bool CraftRequirementTile::canShowInfo() const {
    // Compares with the live inventory instead of hasItems_. A "basic" material with 3 required
    // and 2 held shows its info; with 3 held it does not.
    return material_ && textOf(material_->item_type) == "basic" &&
           heldOf(textOf(material_->key)) < static_cast<std::int64_t>(required_);
}

// The recipe decides when there is one, otherwise the item key does, and only for a craftable
// material. The result is 0 when no slot is found. State 1 is a running craft, which can be sped
// up, and state 2 is one ready to collect.
int CraftRequirementTile::getCraftingState(const Recipe& recipe, const std::string& itemKey) const {
    Slot slot;
    if (recipe) {
        slot = slots().getCraftSlotVOForRecipe(recipe);
    } else if (!itemKey.empty()) {
        auto m = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(itemKey);
        if (!m || !backend::VO::MaterialTypeVO::isCraftable(*m)) {
            return 0;
        }
        slot = slots().getCraftSlotVOForItemKey(itemKey);
    } else {
        return 0;
    }
    return slot ? static_cast<int>(slot->crafting_state) : 0;
}

bool CraftRequirementTile::requirementCraftingStarted() const {
    // Goes through the virtual getCraftingState, so a subclass that follows a different slot
    // changes this answer as well.
    const int state = getCraftingState(requirementRecipeData_, requirement_ ? requirement_->itemKey : "");
    return state == 1 || state == 2;
}

// True while the recipe this ingredient belongs to is itself being crafted or waits to be
// collected; updateVisibility then takes the buttons down.
bool CraftRequirementTile::outputCraftingStarted() const {
    if (!outputRecipeData_) {
        return false;
    }
    const int state = getCraftingState(outputRecipeData_);
    return state == 1 || state == 2;
}

// Prices the missing units, with the last one costing only the speed-up if a craft is already
// under way. With 5 required, 2 held and a price of 10, the cost is 2 * 10 + 10 = 30; if a running
// craft can be finished for 4, it is 2 * 10 + 4 = 24.
std::int32_t CraftRequirementTile::goldRequired() const {
    if (hasAvailable() || !material_) {
        return 0;
    }
    const std::int32_t shortBy = required_ - hasItems_;
    const std::int32_t price = material_->real_cash_cost_int();
    std::int32_t last = price;
    if (requirementCraftingStarted()) {
        // The slot number is -1 when there is no slot, and it must be tested before the cast,
        // which would turn -1 into a huge unsigned number.
        last = inGameCraftSlotNum_ >= 0
                   ? slots().getSpeedupCostByGameSlot(static_cast<std::uint32_t>(inGameCraftSlotNum_))
                   : 0;
    }
    return (shortBy - 1) * price + last;
}

// --- slots --------------------------------------------------------------------------------------

CraftRequirementTile::Slot CraftRequirementTile::getSlot() const {
    if (!requirement_) {
        return nullptr;
    }
    const auto list = requirementRecipeData_ ? slots().getSortedCraftSlotsVOForRecipe(requirementRecipeData_)
                                             : slots().getSortedCraftSlotsVOForItemKey(requirement_->itemKey);
    return list.empty() ? nullptr : list.front();
}

CraftRequirementTile::Slot CraftRequirementTile::getSlotByItemKey(const std::string& itemKey) const {
    const auto list = slots().getSortedCraftSlotsVOForItemKey(itemKey);
    return list.empty() ? nullptr : list.front();
}

int CraftRequirementTile::getTimeRemaining() const {
    // Having no slot also gives 0, so zero alone does not mean finished; updateVisibility combines
    // it with requirementCraftingStarted.
    return craftSlotVO_ ? slots().getTimeRemainingForSlot(craftSlotVO_) : 0;
}

// --- UI -----------------------------------------------------------------------------------------

void CraftRequirementTile::createUI() {
    // Wraps the named children of the tile art in buttons, texts and a progress bar, and refreshes
    // only when they all exist, since the refresh sets their visibility.
    UITile::createUI();
    art_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::craftRecipeTile(), nullptr, false);
    // Without art the controls stay null, which is why the other methods test each one before use.
    if (!art_) {
        platform::trace("CraftRequirementTile: no tile art");
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Turns a member function into a click handler. The locked self keeps the tile alive until the
    // handler returns, even if the handler closes the popup that holds the tile.
    auto on = [this, weak](void (CraftRequirementTile::*handler)(platform::Event&)) {
        return [this, weak, handler](platform::Event& event) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*handler)(event);
            }
        };
    };
    auto child = [this](const char* name) { return art_->getChildByName(name); };
    imageHolder_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("imageHolder_mc"));
    craftBtn_ = create<CraftTileButton>(child("craft_btn"), on(&CraftRequirementTile::onCraftClicked));
    askBtn_ = create<CraftTileButton>(child("ask_btn"), on(&CraftRequirementTile::onAskClicked));
    playBtn_ = create<CraftTileButton>(child("play_btn"), on(&CraftRequirementTile::onPlayClicked));
    infoBtn_ = create<CraftTileButton>(child("info_btn"), on(&CraftRequirementTile::onInfoClicked));
    collectBtn_ = create<CraftTileButton>(child("collect_btn"), on(&CraftRequirementTile::onCollectClicked));
    buyBtn_ = create<CraftBuyButton>(child("buy_btn"), on(&CraftRequirementTile::onBuyClicked));
    collectNowBtn_ =
        create<CraftSpeedUpButton>(child("collect_now_btn"), on(&CraftRequirementTile::onCollectNowClicked));
    moreBtn_ = create<CraftTileButton>(child("moreButton"), on(&CraftRequirementTile::onCraftMoreClicked));
    askBtn_->setLabel(text("ASK", "generic"));
    playBtn_->setLabel(text("PLAY", "generic"));
    craftBtn_->setLabel(text("CRAFT", "crafting"));
    infoBtn_->setLabel(text("INFO", "generic"));
    collectBtn_->setLabel(text("COLLECT", "crafting"));
    moreBtn_->setVisible(false);
    if (auto bar = child("progress_mc")) {
        progressBar_ = create<components::ProgressBar>(bar, 0.0);
        progressBar_->show(false);
    }
    clock_ = child("clock_mc");
    if (clock_) {
        clock_->setVisible(false);
    }
    titleText_ = vess::ui::GameText::createFromChild(art_.get(), "title_tf", std::string());
    if (titleText_) {
        // Taken while the field still has its drawn size; setTitle turns on auto-size and then
        // needs this height as its limit.
        titleTextHeight = titleText_->height();
        titleText_->setMultiline(true);
        titleText_->setWordWrap(true);
    }
    // A title given before the text field existed was only stored, so it is applied now.
    setTitle(title_);
    requiredText_ = vess::ui::GameText::createFromChild(art_.get(), "count_tf", std::string());
    checkMark_ = child("checkmark_mc");
    if (checkMark_) {
        checkMark_->setVisible(false);
    }
    addChild(art_);
    auto panel = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::infoDialog(), nullptr, false);
    if (panel) {
        panel->setVisible(false);
    }
    // The panel may be null here if its asset is not available; the info button's clip is passed
    // along with it.
    dialog_ = std::make_shared<popups::CraftInfoDialog>(panel, child("info_btn"));
    refresh();
    loadImage();
}

void CraftRequirementTile::setTitle(const std::string& value) {
    // Kept even when there is no text field yet, so that createUI can apply it.
    title_ = value;
    if (!titleText_) {
        return;
    }
    titleText_->setText(value);
    titleText_->setAutoSize("center");
    (void)vess::ui::GameText::shrinkTextSizeToTextHeight(*titleText_, titleTextHeight);
}

// Recomputes the tile from the current inventory and slots. It may run before the UI exists: the
// snapshot is then taken and the owner told, while the drawing steps are skipped. Calling it again
// is harmless to the subscriptions, as the tick is added only when none is active.
void CraftRequirementTile::refresh() {
    UITile::refresh();
    if (isDisposed()) {
        return;
    }
    if (!material_) {
        // An item that is no material (a building's silver, say) can be neither crafted, asked for,
        // played for nor bought here: the art's buttons, all shown as drawn, would stack over the tile.
        if (uiCreated() && art_) {
            auto hide = [](const auto& button) {
                if (button) {
                    button->setVisible(false);
                }
            };
            for (const auto& button : {playBtn_, askBtn_, craftBtn_, infoBtn_, collectBtn_, moreBtn_}) {
                hide(button);
            }
            hide(buyBtn_);
            hide(collectNowBtn_);
            // Nor is it counted against the inventory.
            hide(requiredText_);
            hide(checkMark_);
        }
        return;
    }
    const std::string key = textOf(material_->key);
    setTitle(material_->text_title());
    // Must come before getSlot: CraftMultipleTile subtracts hasItems_ from its unit number to
    // choose the slot, and an old count would choose the wrong one.
    hasItems_ = static_cast<std::int32_t>(heldOf(key));
    craftSlotVO_ = getSlot();
    // -1 stands for no slot; the collect and speed-up paths test for it before they use the
    // number.
    inGameCraftSlotNum_ = craftSlotVO_ ? slots().getInGameSlotInitedForSlotId(craftSlotVO_->slot_id) : -1;
    if (uiCreated() && art_) {
        updateVisibility();
    }
    if (requiredText_) {
        requiredText_->setText(std::to_string(hasItems_) + "/" + std::to_string(required_));
    }
    // Called after the count, slot and visibility are up to date, so an owner that reads the tile
    // from its callback sees the new state.
    if (refreshCallback_) {
        refreshCallback_();
    }
    if (buyBtn_) {
        buyBtn_->setCost(material_->real_cash_cost_int());
    }
    // Ticks are needed only while a craft is under way and the info case does not apply.
    // updateTimer ends the subscription, and a later refresh can start it again.
    if (progressBar_ && !canShowInfo() && requirementCraftingStarted() && !timerUpdate_.active()) {
        timerUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, [this](platform::Event&) {
                if (!isDisposed()) {
                    updateTimer();
                }
            });
    }
}

// Decides visibility from a few facts: o, the output is being crafted; r, this ingredient is; t,
// the seconds left; and whether enough is held. Take a craftable material that is not "basic", 1
// of 3 held, with a craft running and t = 30: collect-now, the bar and the clock show, while
// craft, collect and buy are hidden. At t = 0 collect replaces collect-now and the bar goes.
void CraftRequirementTile::updateVisibility() {
    const bool o = outputCraftingStarted();
    const bool r = requirementCraftingStarted();
    const int t = getTimeRemaining();
    const bool enough = hasAvailable();
    const bool info = canShowInfo();
    const bool craftable = canCraftValue();
    auto show = [](const auto& button, bool value) {
        if (button) {
            button->setVisible(value);
        }
    };
    show(playBtn_, canPlay() && !o);
    show(askBtn_, canRequest() && !o);
    show(craftBtn_, craftable && !o && !r);
    show(infoBtn_, info && !o);
    show(collectBtn_, craftable && !o && r && t == 0);
    show(collectNowBtn_, craftable && !o && r && t > 0);
    show(moreBtn_, false);
    // Buying is offered only while no craft of this ingredient is under way; from then on
    // collecting or finishing now takes its place.
    show(buyBtn_, !enough && !o && !r);
    // The info case hides the check mark, since canShowInfo reads the inventory itself and may see
    // a shortage.
    const bool check = enough && !o && !info;
    if (checkMark_) {
        checkMark_->setVisible(check);
    }
    if (requiredText_) {
        requiredText_->setVisible(!o);
    }
    // Where the info case or the check mark holds, the bar keeps what it showed.
    if (!info && !check) {
        const bool bar = !o && r && t > 0;
        if (progressBar_) {
            progressBar_->show(bar);
        }
        if (clock_) {
            clock_->setVisible(bar);
        }
    }
    if (craftSlotVO_) {
        (void)slots().updateSlotStatus(craftSlotVO_);
    }
}

// Runs on each tick, and directly from onSpeedupSuccess with no event, so the argument is not
// used. It moves the bar, brings the finish-now price up to date and stops the ticks once there is
// nothing left to count.
void CraftRequirementTile::updateTimer(platform::Event*) {
    if (!progressBar_ || isDisposed()) {
        return;
    }
    const int t = getTimeRemaining();
    progressBar_->setTime(t);
    const bool o = outputCraftingStarted();
    // Read from the control itself, so it reflects the last updateVisibility; a bar must not
    // reappear over a check mark.
    const bool check = checkMark_ && checkMark_->visible();
    if (requirementRecipeData_) {
        // The total is a double, so the division keeps its fraction: with 60 seconds in all and 15
        // left, progress is 1 - 15 / 60 = 0.75. A total of 0 would divide by zero and is skipped.
        const double total = requirementRecipeData_->crafting_time_int();
        if (total > 0) {
            progressBar_->setProgress(1 - t / total);
        }
        if (!o && !check) {
            progressBar_->show(getCraftingState(requirementRecipeData_) == 1);
        }
    } else if (requirement_) {
        // With no recipe set on the tile, the total time comes from the recipe that the
        // ingredient's slot names.
        if (auto slot = getSlotByItemKey(requirement_->itemKey)) {
            auto recipe = managers::CraftManager::instance().getCraftRecipeVOByKey(
                textOf(slot->crafting_recipe_type_key));
            if (recipe) {
                const double total = recipe->crafting_time_int();
                if (total > 0) {
                    progressBar_->setProgress(1 - t / total);
                }
                if (!o && !check) {
                    progressBar_->show(getCraftingState(recipe) == 1);
                }
            }
        }
    }
    if (clock_) {
        // The clock follows the bar, whichever branch above decided it.
        clock_->setVisible(progressBar_->shown());
    }
    // The price is asked for again on each tick, so the button shows the current speed-up cost as
    // time passes.
    if (collectNowBtn_ && inGameCraftSlotNum_ >= 0) {
        collectNowBtn_->setCost(
            slots().getSpeedupCostByGameSlot(static_cast<std::uint32_t>(inGameCraftSlotNum_)),
            refreshCallback_);
    }
    // The listener is dropped before refresh because refresh subscribes only when none is active.
    // If the craft still counts as started, it can therefore listen again.
    if (!progressBar_->shown() || t <= 0) {
        timerUpdate_ = platform::ScopedListener();
        refresh();
    }
}

// --- subscriptions ------------------------------------------------------------------------------

void CraftRequirementTile::watchInventory() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // Both setRequirement and onStage come here, so each subscription is added only if it is not
    // active; otherwise one event would be handled twice.
    if (!inventoryUpdate_.active()) {
        inventoryUpdate_ = bus.addEventListener(events::InventoryUpdateEvent::INVENTORY_UPDATE,
                                                [this](platform::Event& event) {
                                                    if (!isDisposed()) {
                                                        onInventoryUpdate(event);
                                                    }
                                                });
    }
    if (!slotUpdate_.active()) {
        slotUpdate_ =
            bus.addEventListener(events::CraftingEvent::SLOT_UPDATE, [this](platform::Event& event) {
                if (!isDisposed()) {
                    slotUpdated(event);
                }
            });
    }
}

void CraftRequirementTile::onInventoryUpdate(platform::Event& event) {
    // Updates for other items are ignored, as they cannot change this ingredient's count.
    const auto* update = dynamic_cast<const events::InventoryUpdateEvent*>(&event);
    if (update && material_ && update->inventoryItemTypeKey == textOf(material_->key)) {
        refresh();
    }
}

void CraftRequirementTile::slotUpdated(platform::Event&) {
    // Slot events are not filtered by item: the refresh looks up the ingredient's slot again and
    // works out which one it follows now.
    refresh();
}

void CraftRequirementTile::removeGlobalListeners() {
    // Assigning an empty listener ends the subscription. This serves both leaving the stage and
    // disposal.
    inventoryUpdate_ = platform::ScopedListener();
    slotUpdate_ = platform::ScopedListener();
    timerUpdate_ = platform::ScopedListener();
}

void CraftRequirementTile::onStage() {
    UITile::onStage();
    if (material_ && !isDisposed()) {
        // Leaving the stage dropped the listeners, so they are added again here, and the refresh
        // catches up with changes missed in between.
        watchInventory();
        refresh();
    }
}

void CraftRequirementTile::onStageLost() {
    removeGlobalListeners();
    UITile::onStageLost();
}

// --- buttons ------------------------------------------------------------------------------------

void CraftRequirementTile::disableButtons() {
    // Blocks further taps while a request is out. The success and failure replies to buying,
    // collecting and speeding up all go through enableButtons, so a new request path has to do the
    // same or the tile stays locked.
    for (const auto& button : {playBtn_, askBtn_, craftBtn_, infoBtn_, collectBtn_, moreBtn_}) {
        if (button) {
            button->disable();
        }
    }
    if (buyBtn_) {
        buyBtn_->disable();
    }
    if (collectNowBtn_) {
        collectNowBtn_->disable();
    }
}

void CraftRequirementTile::enableButtons() {
    if (isDisposed()) {
        return;
    }
    for (const auto& button : {playBtn_, askBtn_, craftBtn_, infoBtn_, collectBtn_}) {
        if (button) {
            button->enable();
        }
    }
    if (buyBtn_) {
        buyBtn_->enable();
    }
    if (collectNowBtn_) {
        collectNowBtn_->enable();
    }
    // Enabling showed them all: the table decides again.
    refresh();
}

void CraftRequirementTile::onCraftClicked(platform::Event&) {
    requestCraftItem();
}

// Goes from material to recipe to craft type and opens the details page only if each step finds
// something. The open event is sent last, so listeners hear of it only when the page was really
// requested.
void CraftRequirementTile::requestCraftItem() {
    if (!canCraftValue()) {
        return;
    }
    auto& recipes = managers::CraftManager::instance();
    auto recipe = recipes.getCraftForMaterial(textOf(material_->key));
    if (!recipe) {
        return;
    }
    auto craftType = recipes.getCraftRecipeTypeByKey(textOf(recipe->key));
    if (!craftType) {
        return;
    }
    CraftViewManager::instance().showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW),
                                                   *craftType, CraftPageRecord::of(recipe));
    platform::Event event(OPEN_CRAFT_SCREEN);
    dispatchEvent(event);
}

void CraftRequirementTile::onAskClicked(platform::Event&) {
    if (!material_) {
        return;
    }
    // Closes the open popups before the friend request appears. This tile may sit in one of them;
    // the click wrapper still holds it, so reading material_ afterwards works.
    r51core::popups::PopupManager::instance().killAll();
    vess::managers::MessageCenterStatus::get().showRequestFromFriendPopup(textOf(material_->key),
                                                                          MATERIAL_REQUEST_TYPE);
}

void CraftRequirementTile::onPlayClicked(platform::Event&) {
    // Checked again at the tap, since the button shows the state of the last refresh.
    if (!canPlay()) {
        return;
    }
    const std::string key = textOf(material_->key);
    std::string kingdom = islandKey_;
    // An island set on the tile takes precedence. Otherwise the quest manager looks for an
    // unlocked one that rewards this material, and the key stays empty if there is none.
    if (kingdom.empty()) {
        kingdom = quests::managers::QuestManager::instance().getUnlockedIslandKeyWithReward(key).value_or("");
    }
    auto selector = r51core::ui::UIComponent::create<vess::ui::popups::sceneSelector::SceneSelectorPopup>();
    selector->setCurrentIslandKey(kingdom);
    selector->setSelectedMaterial(key);
    r51core::popups::PopupManager::instance().displayPopup(selector, true, true);
}

void CraftRequirementTile::onInfoClicked(platform::Event&) {
    if (dialog_ && material_) {
        dialog_->createDialog(textOf(material_->key));
    }
}

void CraftRequirementTile::onBuyClicked(platform::Event&) {
    audio::AudioManager::instance().Play(BUY_SOUND);
    if (!material_) {
        return;
    }
    // Each tap buys a single unit, and the buttons stay locked until the reply, so quick taps do
    // not send several purchases.
    disableButtons();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    vess::managers::MaterialManager::instance().addMaterialItem(
        textOf(material_->key), 1,
        [this, weak](const Reply& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                // Unlocking refreshes the tile first, so the count is up to date when the
                // animation starts. Tracking comes last and needs the reply.
                enableButtons();
                playCollectAnimation(false);
                trackPurchase(reply);
            }
        },
        [this, weak](const Reply&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                enableButtons();
            }
        });
}

// Reports the purchase in two parts: the cash spent, as a negative amount (a price of 5 is sent as
// -5), then one entry for each "basic" or "drop" material in the reply's list of modified
// inventory. A reply without that list still reports the cash.
void CraftRequirementTile::trackPurchase(const Reply& reply) {
    if (!r51core::backend::managers::TrackerWrapper::isInitialized() || !material_) {
        return;
    }
    auto& tracker = r51core::backend::managers::TrackerWrapper::getTrackerWrapperInstance();
    const auto& user = UserState::instance();
    tracker.trackPayment("crafting_material", "real_cash", -material_->real_cash_cost_int(),
                         textOf(material_->key), user.level(), user.xp());
    if (!reply || !reply->payload.has(vess::managers::UserInventoryManager::MODIFIED_INVENTORY_KEY)) {
        return;
    }
    const auto list = reply->payload.get(vess::managers::UserInventoryManager::MODIFIED_INVENTORY_KEY);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto record = list.at(i);
        // A missing or mistyped key becomes an empty string and a bad amount becomes 0, so a
        // malformed record does not stop the loop.
        const std::string key =
            record.get("item_type_key").isString() ? record.get("item_type_key").asString() : "";
        auto m = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(key);
        if (!m) {
            continue;
        }
        const std::string& type = textOf(m->item_type);
        if (type != "basic" && type != "drop") {
            continue;
        }
        const double amount = record.get("amount").isNumber() ? record.get("amount").asNumber() : 0;
        const double balance = static_cast<double>(heldOf(key)) + amount;
        // "basic" materials are reported under "crafting" and drops under "crafting_material",
        // with the recipe key as the reason for the change.
        tracker.trackPayment(type == "basic" ? "crafting" : "crafting_material", key, amount, craftRecipeKey_,
                             user.level(), user.xp(), balance);
    }
}

void CraftRequirementTile::playCollectAnimation(bool killPopup) {
    // Uses the tile's own thumbnail, which is null if no picture was ever requested. Buying passes
    // false and leaves the popup open; collecting and speeding up pass true.
    CraftViewManager::instance().showCollectCraftAnimation(thumbBitmap_, "", "", killPopup);
}

void CraftRequirementTile::onCollectClicked(platform::Event&) {
    (void)requestCollect();
}

// Returns true once the request has been sent, not when the reward has arrived. It needs a slot in
// state 2 with an in-game number; otherwise nothing is sent and the buttons stay as they are.
bool CraftRequirementTile::requestCollect() {
    if (!craftSlotVO_ || craftSlotVO_->crafting_state != 2 || inGameCraftSlotNum_ < 0) {
        return false;
    }
    disableButtons();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    slots().collectCraftingReward(
        inGameCraftSlotNum_,
        [this, weak](const Reply& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onCollected(reply);
            }
        },
        [this, weak](const Reply& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onCollectedFailed(reply);
            }
        });
    return true;
}

void CraftRequirementTile::onCollected(const Reply&) {
    // This already refreshes, so craftSlotVO_ below is the slot chosen after the reply, and may be
    // null.
    enableButtons();
    if (craftSlotVO_) {
        (void)slots().updateSlotStatus(craftSlotVO_);
    }
    refresh();
    playCollectAnimation(true);
}

void CraftRequirementTile::onCollectedFailed(const Reply&) {
    enableButtons();
}

void CraftRequirementTile::onCollectNowClicked(platform::Event&) {
    requestSpeedup();
}

// Checks that the player can pay before anything is sent. A price of 12 with 10 gold opens the
// buy-gold popup and stops here; 12 with 12 goes on, and a free speed-up skips the check.
void CraftRequirementTile::requestSpeedup() {
    if (!craftSlotVO_ || craftSlotVO_->crafting_state != 1 || inGameCraftSlotNum_ < 0) {
        return;
    }
    if (collectNowBtn_) {
        collectNowBtn_->disable();
    }
    if (!slots().isFreeSpeedUp()) {
        const int price = slots().getSpeedupCostByGameSlot(static_cast<std::uint32_t>(inGameCraftSlotNum_));
        if (price > UserState::instance().gold()) {
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            // The speed-up is not retried after the popup: its callback only unlocks the buttons,
            // and the player has to tap again.
            vess::ui::popups::GamePopupQueue::instance().showBuyMoreGoldPopup([this, weak] {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    enableButtons();
                }
            });
            return;
        }
    }
    speedUpAndCollect();
}

void CraftRequirementTile::speedUpAndCollect() {
    if (inGameCraftSlotNum_ < 0) {
        return;
    }
    disableButtons();
    // The price is read again, so the amount sent is the one valid now, not the one compared with
    // the player's gold before.
    const int price = slots().getSpeedupCostByGameSlot(static_cast<std::uint32_t>(inGameCraftSlotNum_));
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    slots().speedUpAndCollectCrafting(
        inGameCraftSlotNum_, price,
        [this, weak](const Reply& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onSpeedupSuccess(reply);
            }
        },
        [this, weak](const Reply& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onSpeedupAndCollectCraftingFail(reply);
            }
        });
}

void CraftRequirementTile::onSpeedupSuccess(const Reply&) {
    enableButtons();
    if (craftSlotVO_) {
        (void)slots().updateSlotStatus(craftSlotVO_);
    }
    refresh();
    // Brings the bar, clock and price up to date at once instead of on the next tick.
    updateTimer();
    playCollectAnimation(true);
}

void CraftRequirementTile::onSpeedupAndCollectCraftingFail(const Reply&) {
    enableButtons();
}

void CraftRequirementTile::onCraftMoreClicked(platform::Event&) {
    if (!requirement_) {
        return;
    }
    // The popup gets its own copy of the requirement, so changes to it there do not reach this
    // tile.
    auto popup = r51core::ui::UIComponent::create<popups::CraftMultipleSmallPopup>(
        std::make_shared<vess::util::common::ItemAmount>(*requirement_));
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// --- picture and pulse --------------------------------------------------------------------------

void CraftRequirementTile::loadImage() {
    // Sends at most one request per tile. The flag stays set whether the load succeeds or fails,
    // so later calls return here.
    if (!material_ || !imageHolder_ || imageRequested_) {
        return;
    }
    imageRequested_ = true;
    if (!thumbBitmap_) {
        thumbBitmap_ = std::make_shared<platform::Bitmap>();
    }
    auto spinner = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*imageHolder_);
    // Bitmap caching is off while the spinner runs; both onImageLoaded and onImageError turn it on
    // again.
    setCacheAsBitmap(false);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    std::weak_ptr<platform::MovieClip> weakSpinner = spinner;
    const double w = imageHolder_->width();
    const double h = imageHolder_->height();
    (void)vess::managers::util::LoadImageUtil::loadImage(
        material_->imagePath(), thumbBitmap_, imageHolder_, w, h,
        [this, weak, weakSpinner](const std::shared_ptr<platform::Bitmap>& bitmap) {
            // The spinner is removed before the tile is checked, so it goes away even when the
            // tile was disposed during the load.
            vess::ui::overlays::WorldLoadingScreen::removeLoader(weakSpinner.lock());
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageLoaded(bitmap);
            }
        },
        [this, weak, weakSpinner] {
            vess::ui::overlays::WorldLoadingScreen::removeLoader(weakSpinner.lock());
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageError();
            }
        },
        vess::managers::util::LoadImageUtil::SHOW_ALL);
}

void CraftRequirementTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    setCacheAsBitmap(true);
    // Centring waits for the load because the picture's size is not known earlier.
    if (bitmap) {
        r51core::ui::Align::alignToParent(bitmap.get(), r51core::ui::Align::CENTER_ALL);
    }
}

void CraftRequirementTile::onImageError() {
    setCacheAsBitmap(true);
}

// Pulses the picture box: it grows to PULSE_SCALE, then returns to scale 1 while its alpha moves
// to PULSE_ALPHA. The index delays the start by that many pulse lengths, so tiles numbered 0, 1
// and 2 begin one after another, with index 2 waiting 2 * PULSE_SECONDS.
void CraftRequirementTile::showAnimation(int index) {
    if (!imageHolder_) {
        return;
    }
    auto& juggler = vess::ui::ToolkitJuggler::instance();
    auto grow = tweenBox(imageHolder_, PULSE_SECONDS, index * PULSE_SECONDS, PULSE_SCALE, std::nullopt);
    std::weak_ptr<platform::DisplayObject> weakBox = imageHolder_;
    // The second half is created only when the first has ended, and not at all if the box is gone
    // by then.
    grow->setOnComplete([weakBox] {
        if (auto box = weakBox.lock()) {
            vess::ui::ToolkitJuggler::instance().add(tweenBox(box, PULSE_SECONDS, 0, 1, PULSE_ALPHA));
        }
    });
    juggler.add(grow);
}

void CraftRequirementTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Tweens go first, while the box pointer that identifies them is still valid; otherwise the
    // juggler would go on running them for a disposed tile.
    if (imageHolder_) {
        vess::ui::ToolkitJuggler::instance().removeTweens(imageHolder_.get());
    }
    if (dialog_) {
        dialog_->dispose();
    }
    removeGlobalListeners();
    for (const auto& button : {playBtn_, askBtn_, craftBtn_, infoBtn_, collectBtn_, moreBtn_}) {
        if (button) {
            button->dispose();
        }
    }
    if (buyBtn_) {
        buyBtn_->dispose();
    }
    if (collectNowBtn_) {
        collectNowBtn_->dispose();
    }
    if (progressBar_) {
        progressBar_->dispose();
    }
    // Releases whatever the owner's callback captured, and no later call can reach the owner
    // through this tile.
    refreshCallback_ = nullptr;
    UITile::dispose();
}

} // namespace vess::crafts::ui::tiles::detailsview
