/*
 * Turns a workshop request into a page on screen and plays what follows when a crafted item is
 * collected. A request may first wait in `pending_` for the hub's refresh; after that `showPage`
 * builds or looks up the page, gives it to the popup front and checks which tutorials now apply. A
 * collected item takes one of two roads: a kingdom object waits for its island view and becomes an
 * effect, anything else flies as a bitmap copy through three chained tweens. Listeners, tweens and
 * timers that outlast a call are kept in members, so that `reset` can drop them.
 */
#include "vess/crafts/ui/CraftViewManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/helpers/CraftKingdomRecipeHelper.h"
#include "vess/crafts/inventory/ui/components/InventoryButton.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/crafts/ui/views/CraftStandInPage.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/huds/CurrentWorldHud.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"
#include "vess/ui/stage3DEffects/CraftKingdomObjectEffect.h"

namespace vess::crafts::ui {

namespace {
using backend::seams::SeamRegistry;
using r51core::popups::PopupManager;
using vess::ui::popups::PopupManagerBV;
using vess::ui::popups::PopupViewData;

constexpr const char* CRAFT_ITEM_CATEGORY = "craft_item";
constexpr const char* UPGRADE_BUILDING_TUTORIAL = "upgrade_building_tutorial";
constexpr const char* COMPLEX_CRAFTING_TUTORIAL = "complex_crafting_tutorial";
constexpr const char* PLAY_BUTTON_TUTORIAL = "play_button_tutorial";

// A popup that is disposed or marked for kill counts as gone even if the queue still lists it, so
// a new one can be opened while the old one is closing.
bool isShownOrQueued(const PopupManager::PopupPtr& popup) {
    if (!popup || popup->isDisposed() || popup->markedForKill()) {
        return false;
    }
    const auto& queue = PopupManager::instance();
    return queue.isStaged(popup) || queue.isQueued(popup);
}

double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

void playSound(const char* name) {
    audio::AudioManager::instance().CreateAndPlay(name, audio::AudioConstants::SOUND);
}

// The copy in flight as a layer component, so that the overlay layer places it.
class FlyingCopy final : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.crafts.ui::FlyingCopy";
    using UIComponent::UIComponent;
};

// The constant exists only for its initializer, which registers the class during static
// initialization; the attribute keeps the unread value from raising a warning.
[[maybe_unused]] const bool flyingCopyRegistered = [] {
    platform::ClassRegistry::instance().registerClass<FlyingCopy>(FlyingCopy::QUALIFIED_NAME, {});
    return true;
}();

// A tween of plain display-list properties, driven by the toolkit's juggler.
std::shared_ptr<platform::gpu::Tween> tweenCopy(const std::shared_ptr<platform::Bitmap>& copy, double time,
                                                double x, double y, double scaleX, double scaleY) {
    auto tween = std::make_shared<platform::gpu::Tween>(copy.get(), time);
    // The accessors hold the copy weakly, so a tween still in the juggler does not keep a removed
    // copy alive. Once the copy is gone, reading gives 0 and writing does nothing.
    std::weak_ptr<platform::Bitmap> weak = copy;
    // Each call adds one animated property to the same tween, so position and scale run over the
    // same time and share one completion callback.
    auto prop = [&](const char* name, double (platform::DisplayObject::*get)() const,
                    void (platform::DisplayObject::*set)(double), double end) {
        tween->animate(
            name,
            [weak, get] {
                auto c = weak.lock();
                return c ? ((*c).*get)() : 0.0;
            },
            [weak, set](double v) {
                if (auto c = weak.lock()) {
                    ((*c).*set)(v);
                }
            },
            end);
    };
    prop("x", &platform::DisplayObject::x, &platform::DisplayObject::setX, x);
    prop("y", &platform::DisplayObject::y, &platform::DisplayObject::setY, y);
    prop("scaleX", &platform::DisplayObject::scaleX, &platform::DisplayObject::setScaleX, scaleX);
    prop("scaleY", &platform::DisplayObject::scaleY, &platform::DisplayObject::setScaleY, scaleY);
    vess::ui::ToolkitJuggler::instance().add(tween);
    return tween;
}
} // namespace

// The empty gate makes `setHubSyncGate` install the real sync manager, so the default wiring is
// written in one place.
CraftViewManager::CraftViewManager() : kingdomPageClass_(SubviewClass::of<views::CraftKingdomPageView>()) {
    setHubSyncGate({});
}

void CraftViewManager::setHubSyncGate(HubSyncGate gate) {
    // A gate lacking even one function is replaced as a whole: `showCraftingPopup` calls all three
    // without checking them, and a mixed gate could ask one source and wait for another.
    if (!gate.checkForSyncCall || !gate.performDavaveInfoSyncCall || !gate.waitForNextUpdate) {
        using vess::managers::DavaveInfoSyncManager;
        gate = {[] { return DavaveInfoSyncManager::instance().checkForSyncCall(); },
                [] { DavaveInfoSyncManager::instance().performDavaveInfoSyncCall(); },
                [](std::function<void()> onUpdate) {
                    DavaveInfoSyncManager::instance().waitForNextUpdate(std::move(onUpdate));
                }};
    }
    hubSync_ = std::move(gate);
}

CraftViewManager::~CraftViewManager() = default;

// --- the registry ------------------------------------------------------------------------------

void CraftViewManager::registerPage(const std::string& viewType, SubviewClass pageClass) {
    // A null class erases the entry instead of storing it, so `getSubViewClass` falls through to
    // its defaults rather than returning a null registration.
    if (pageClass) {
        pages_[viewType] = std::move(pageClass);
    } else {
        pages_.erase(viewType);
    }
}

void CraftViewManager::registerTutorialPage(const std::string& viewType, TutorialPageMaker maker) {
    if (maker) {
        tutorialPages_[viewType] = std::move(maker);
    } else {
        tutorialPages_.erase(viewType);
    }
}

CraftViewManager::SubviewClass CraftViewManager::getSubViewClass(const std::string& viewType) const {
    // The registry is asked first, so a registration for the kingdom page kind replaces the
    // built-in class.
    if (auto it = pages_.find(viewType); it != pages_.end()) {
        return it->second;
    }
    if (viewType == CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW && kingdomPageClass_) {
        return kingdomPageClass_;
    }
    if (CraftViewTypeEnum::hasPage(viewType)) {
        return SubviewClass::of<views::CraftStandInPage>();
    }
    return {};
}

// --- opening -----------------------------------------------------------------------------------

CraftViewManager::ShellPtr CraftViewManager::showCraftingPopup(const std::optional<std::string>& viewType,
                                                               const std::string& craftType,
                                                               vess::ui::popups::history::PageData data) {
    // A missing kind and an empty string mean the same here; both become the kingdom page.
    Request request{viewType && !viewType->empty() ? *viewType : CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW,
                    craftType, std::move(data)};
    // During a tutorial the gate is not even asked: its steps need the page at once, and asking
    // would restart the refresh interval for a refresh nobody performs.
    if (!vess::managers::TutorialStatus::get().isTutorialPlaying()) {
        const auto& sync = hubSync_;
        if (sync.checkForSyncCall()) {
            // One slot: an earlier request still waiting is replaced by this one.
            pending_ = std::move(request);
            // The number ties the callback to this request. If request 1 waits and request 2
            // replaces it, the counter stands at 2, so the callback holding 1 does nothing and
            // only the one holding 2 shows the page.
            const auto generation = ++waitGeneration_;
            // The wait is registered before the refresh is started, so an end reported during the
            // call itself still reaches it.
            sync.waitForNextUpdate([generation] {
                auto& self = CraftViewManager::instance();
                if (self.waitGeneration_ == generation) {
                    self.onHubUpdated();
                }
            });
            sync.performDavaveInfoSyncCall();
            return nullptr;
        }
    }
    showPage(request);
    return activePopup();
}

// Goes back through `showCraftingPopup` rather than straight to `showPage`, so the gate is asked
// again; if another refresh is due by then, the request waits once more.
void CraftViewManager::onHubUpdated() {
    if (!pending_) {
        return;
    }
    // The request is moved out and the slot cleared before the call below, because that call may
    // fill `pending_` again; clearing afterwards would lose the new wait.
    auto request = std::move(*pending_);
    pending_.reset();
    (void)showCraftingPopup(request.viewType, request.craftType, std::move(request.data));
}

void CraftViewManager::resetAndShowSubView(const std::string& viewType, const std::string& craftType,
                                           vess::ui::popups::history::PageData data) {
    showPage(Request{viewType.empty() ? CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW : viewType, craftType,
                     std::move(data)});
}

// Common end of the gated and the direct road. Tutorial kinds are built here and made the active
// subview directly, while other kinds are passed on as a class together with their record.
void CraftViewManager::showPage(const Request& request) {
    auto record = std::make_shared<PopupViewData>(request.viewType, request.craftType, request.data);
    auto& front = PopupManagerBV::instance();
    if (CraftViewTypeEnum::isTutorialView(request.viewType)) {
        SubviewPtr page;
        if (auto it = tutorialPages_.find(request.viewType); it != tutorialPages_.end()) {
            page = it->second(request.craftType, request.data);
        }
        // Reached both when no maker is registered and when a maker returns null, so the lines
        // below can rely on a page.
        if (!page) {
            page = r51core::assets::WaitingForAssetsSprite::create<views::CraftStandInPage>();
        }
        // The record learns its view before the page receives the record, so a page reading its
        // data in `setData` already finds itself there.
        record->view = page;
        page->setData(vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(record)));
        // The items tutorial page is shown like the others but not remembered, so
        // `tutorialSubView()` keeps naming the tutorial page set before it.
        if (request.viewType != CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL) {
            tutorialSubView_ = page;
        }
        (void)front.setActiveSubView(page, true);
        // Sent only for tutorial pages, and only after the page has been made active, so a
        // listener that asks for the active subview is told of the new one.
        events::CraftSwitchPageEvent activated(events::CraftSwitchPageEvent::CRAFT_SUBVIEW_ACTIVATED);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(activated);
    } else {
        std::string viewType = request.viewType;
        // When the helper finds nothing left to craft for this type, the list gives way to the
        // completed page. The record's kind is changed along with the class, otherwise the page
        // data would name a page other than the one shown.
        if (viewType == CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW &&
            helpers::CraftKingdomRecipeHelper::hasNothingLeftToCraft(request.craftType)) {
            viewType = CraftViewTypeEnum::CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW;
            record->viewType = viewType;
        }
        (void)front.showSubviewClass(
            getSubViewClass(viewType),
            vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(record)));
    }
    // Must follow the page change, because the triggers inspect the active subview. They get the
    // kind as requested, not the one swapped in above.
    runTutorialTriggers(request.viewType);
}

void CraftViewManager::runTutorialTriggers(const std::string& viewType) {
    auto& tutorial = vess::managers::TutorialStatus::get();
    // The lessons of the ingredients' own buttons come only while a quest asks for a craft.
    const bool craftQuestActive = !quests::managers::QuestManager::instance()
                                       .listAllActiveQuestsOfTypeName({CRAFT_ITEM_CATEGORY})
                                       .empty();
    // Null when the active page is not a details page; the checks that read tiles depend on this.
    const auto page = std::dynamic_pointer_cast<views::DetailsViewBase>(activeSubView());
    // The cast to the crafting details page also fails for a null `page`, so its tiles can be read
    // inside the block without another check.
    if (craftQuestActive && viewType == CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW &&
        std::dynamic_pointer_cast<views::CraftDetailsView>(page)) {
        const auto& tiles = page->tiles();
        if (std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return t && t->canCraftValue(); })) {
            (void)tutorial.tryLaunchingTutorial(COMPLEX_CRAFTING_TUTORIAL);
        }
    }
    // The upgrade lesson needs no active craft quest, unlike the two lessons around it.
    if (viewType == CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW) {
        (void)tutorial.tryLaunchingTutorial(UPGRADE_BUILDING_TUTORIAL);
    }
    // Whether a tutorial is playing is asked here again, since one of the launches above may just
    // have started one; two lessons would then compete for the same page.
    if (craftQuestActive && page && !tutorial.isTutorialPlaying() &&
        !tutorial.isTutorialPlayed(PLAY_BUTTON_TUTORIAL)) {
        const auto& tiles = page->tiles();
        // One tile is enough, but it must meet all three conditions: it can be played for, its
        // output is not being crafted yet, and none of it is available. A tile with the item
        // already at hand does not count.
        if (std::any_of(tiles.begin(), tiles.end(), [](const auto& t) {
                return t && t->canPlay() && !t->outputCraftingStarted() && !t->hasAvailable();
            })) {
            (void)tutorial.tryLaunchingTutorial(PLAY_BUTTON_TUTORIAL);
        }
    }
}

int CraftViewManager::slotsUsedCount() const {
    return static_cast<int>(managers::CraftSlotManager::instance().getSlotsUsedCount());
}

void CraftViewManager::showCraftingPopupOnQuestLink(
    const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) {
    if (!recipe) {
        return;
    }
    // Status 0 leads to the details page, where the craft can be started; any other status means a
    // slot is already concerned with the recipe, so the slots are shown instead.
    if (managers::CraftSlotManager::instance().getCraftingStatusFor(recipe) == 0) {
        const auto craftType =
            managers::CraftManager::instance().getCraftTypeByCraftRecipeKey(backend::VO::textOf(recipe->key));
        (void)showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW), craftType,
                                CraftPageRecord::of(recipe));
    } else {
        (void)showActiveCraftPopup();
    }
}

std::shared_ptr<vess::ui::popups::VessPopup> CraftViewManager::showActiveCraftPopup() {
    // The sound comes before the check, so it is heard even when the popup is already up and
    // nothing new opens.
    playSound(SOUND_OPEN_WORKSHOP);
    if (isSlotsPopupActive()) {
        return nullptr;
    }
    auto popup =
        slotsPopupMaker_ ? slotsPopupMaker_() : r51core::ui::UIComponent::create<popups::CraftSlotsPopup>();
    if (!popup) {
        return nullptr;
    }
    // Remembered before display and only weakly: the popup queue decides how long the popup lives,
    // and an expired pointer simply reads as no popup.
    slotsPopup_ = popup;
    PopupManager::instance().displayIndependantPopup(popup);
    managers::CraftSlotManager::instance().dispatchScoreUpdate();
    return popup;
}

// Two tests are needed: the first finds the popup by class, the second finds one built by
// `slotsPopupMaker_`, whose class may be different.
bool CraftViewManager::isSlotsPopupActive() const {
    return PopupManager::instance().isTypeActive<popups::CraftSlotsPopup>(true) ||
           isShownOrQueued(slotsPopup_.lock());
}

void CraftViewManager::hideActiveCraftPopup() {
    if (!isSlotsPopupActive()) {
        return;
    }
    auto& queue = PopupManager::instance();
    (void)queue.killActiveOfType<popups::CraftSlotsPopup>();
    // A stand-in slots popup (tests) is not of that class.
    if (auto popup = slotsPopup_.lock(); popup && queue.isStaged(popup) && !popup->markedForKill()) {
        (void)queue.killPopup(popup);
    }
}

// The front may still hold a shell that is closing, so having an active popup is not enough; it
// must also be staged or queued and not marked for kill.
bool CraftViewManager::isWorkshopUp() const {
    return isShownOrQueued(activePopup());
}

void CraftViewManager::hideCraftingPopup() {
    if (auto shell = activePopup(); shell && isShownOrQueued(shell)) {
        (void)PopupManager::instance().killPopup(shell);
    }
}

CraftViewManager::ShellPtr CraftViewManager::activePopup() const {
    return PopupManagerBV::instance().activePopup();
}

// Null in three cases: no shell, a shell that has no view yet, or a view without a subview.
// Callers must check the result.
CraftViewManager::SubviewPtr CraftViewManager::activeSubView() const {
    auto shell = activePopup();
    if (!shell || !shell->view()) {
        return nullptr;
    }
    return shell->view()->subView();
}

// --- the collect animation ---------------------------------------------------------------------

void CraftViewManager::showCollectCraftAnimation(const std::shared_ptr<platform::Bitmap>& thumbBitmap,
                                                 const std::string& specialFormIncluded,
                                                 const std::string& craftKingdom, bool killPopup) {
    // A special form selects the kingdom effect, and `killPopup` then plays no part, since that
    // road closes the active popups itself. An empty form selects the flight.
    if (!specialFormIncluded.empty()) {
        // A new effect replaces the wait of an earlier one.
        switchedView_ = platform::ScopedListener();
        auto& islands = vess::managers::islands::UserIslandManager::instance();
        const auto& active = islands.getActiveIsland();
        // An island switch is needed only when the item names a kingdom and that kingdom is not
        // the active one; having no active island counts as being elsewhere. With an empty kingdom
        // the effect is tried in the present view.
        if (!craftKingdom.empty() && (!active || *active != craftKingdom)) {
            PopupManager::instance().killActivePopups();
            auto data = thumbBitmap ? thumbBitmap->bitmapData() : nullptr;
            // The listener is set before the switch is asked for, so an event sent during the
            // switch is not missed. It keeps the image data rather than the bitmap, whose tile may
            // go away with the popups closed above.
            switchedView_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
                events::WorldEvents::SWITCHED_VIEW, [data, specialFormIncluded](platform::Event&) {
                    CraftViewManager::instance().goOnWithKingdomEffect(data, specialFormIncluded);
                });
            (void)islands.switchToIslandView(craftKingdom);
            return;
        }
        goOnWithKingdomEffect(thumbBitmap ? thumbBitmap->bitmapData() : nullptr, specialFormIncluded);
        return;
    }
    startFlight(thumbBitmap, killPopup);
}

void CraftViewManager::goOnWithKingdomEffect(const std::shared_ptr<platform::BitmapData>& image,
                                             const std::string& form) {
    // A switch that ends in a view other than the game island leaves the listener in place, so the
    // effect goes on waiting for a later switch. When called directly from
    // `showCollectCraftAnimation`, the effect is just left out.
    if (vess::ui::huds::CurrentWorldHud{}.viewMode() !=
        vess::managers::islands::UserIslandManager::GAME_ISLAND_VIEW) {
        return;
    }
    switchedView_ = platform::ScopedListener();
    lastEffect_ = vess::ui::stage3DEffects::CraftKingdomObjectEffect::create(image, form);
    PopupManager::instance().killActivePopups();
}

void CraftViewManager::startFlight(const std::shared_ptr<platform::Bitmap>& thumbBitmap, bool killPopup) {
    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    // The flight needs the workshop's shell, an image and the overlay layer. If one is missing
    // nothing flies, and `killPopup` is not acted on either.
    if (!activePopup() || !thumbBitmap || !layer) {
        return;
    }
    // A flight still running lands first: one copy flies at a time.
    if (flyingCopy_) {
        // False, because the slots popup belongs to the new flight now; its own `killPopup`
        // decides at landing.
        endFlight(false);
    }
    // A second bitmap on the same image data, so the tile keeps its thumbnail while the copy
    // moves.
    auto copy = std::make_shared<platform::Bitmap>(thumbBitmap->bitmapData(), "auto", true);
    auto component =
        r51core::ui::UIComponent::create<FlyingCopy>(std::static_pointer_cast<platform::DisplayObject>(copy));
    // The copy has to be in the layer before the measuring below, which works in the coordinates
    // of the copy's parent.
    layer->addComponent(component);
    flyingCopy_ = copy;
    flyingComponent_ = component;

    // The thumbnail's on-screen rectangle in the overlay's coordinates.
    platform::Rectangle rect;
    // Without a parent or a stage the rectangle stays empty, and for an image with a real size
    // both scales below then come out as 0.
    if (auto* parent = copy->parent(); parent != nullptr && thumbBitmap->stage() != nullptr) {
        rect = thumbBitmap->getBounds(parent);
    }
    const double w = rect.width;
    const double h = rect.height;
    // Scale that makes the copy as large as the thumbnail appears on screen: a 200 wide image
    // shown 100 wide gives 0.5. The width check avoids a division by zero.
    const double baseScaleX = thumbBitmap->bitmapData() && thumbBitmap->bitmapData()->width() > 0
                                  ? w / thumbBitmap->bitmapData()->width()
                                  : 1.0;
    const double baseScaleY = thumbBitmap->bitmapData() && thumbBitmap->bitmapData()->height() > 0
                                  ? h / thumbBitmap->bitmapData()->height()
                                  : 1.0;
    copy->setX(rect.x);
    copy->setY(rect.y);
    copy->setScaleX(baseScaleX);
    copy->setScaleY(baseScaleY);
    // The pop moves the copy up and left while it grows. With a width of 100 the shift is 100 *
    // 0.5 / 1.5 = 33.3, cut to 33, while the width goes to 150.
    const double dx = std::trunc(w * 0.5 / POP_SCALE);
    const double dy = std::trunc(h * 0.5 / POP_SCALE);

    if (!killPopup) {
        playSound(SOUND_ANIMATION_BEGIN);
    }
    flyTween_ =
        tweenCopy(copy, POP_TIME, rect.x - dx, rect.y - dy, baseScaleX * POP_SCALE, baseScaleY * POP_SCALE);
    // The rectangle and scales are captured by value, as this runs after `startFlight` has
    // returned and the thumbnail may have changed by then.
    flyTween_->setOnComplete([this, killPopup, rect, baseScaleX, baseScaleY] {
        // If the workshop was closed during the pop there is no button to fly to. The flight ends
        // with true whatever `killPopup` says, so an idle slots popup closes too.
        if (!activePopup()) {
            endFlight(true);
            return;
        }
        if (!killPopup) {
            playSound(SOUND_ANIMATION_END);
        }
        // Second step: back to the thumbnail's place and size, so that the flight proper starts
        // from where the item was seen.
        flyTween_ = tweenCopy(flyingCopy_, SHRINK_TIME, rect.x, rect.y, baseScaleX, baseScaleY);
        flyTween_->setOnComplete([this, killPopup] { fly(killPopup); });
    });
}

// Third step. Aims at the inventory button when the header has one on the stage, else at a fixed
// point near the top left corner.
void CraftViewManager::fly(bool killPopup) {
    if (!flyingCopy_) {
        return;
    }
    const double s = uiScale();
    // Fallback in stage coordinates, grown with the interface: at a scale factor of 2 it is (40,
    // 100).
    platform::Point target(20 * s, 50 * s);
    if (auto* parent = flyingCopy_->parent()) {
        auto shell = activePopup();
        const auto& header = shell && shell->view() ? shell->view()->header() : nullptr;
        const auto button =
            header ? std::dynamic_pointer_cast<inventory::ui::InventoryButton>(header->rightButton())
                   : nullptr;
        if (button && button->stage() != nullptr) {
            // The point is taken inside the button, carried to the stage and from there into the
            // parent of the copy, as button and copy sit in different containers.
            target = parent->globalToLocal(button->localToGlobal(platform::Point(20 * s, 50 * s)));
            std::weak_ptr<inventory::ui::InventoryButton> weakButton = button;
            // The bounce is timed against the flight: it begins 500 ms after the start, 300 ms
            // before the 0.8 second tween ends. The button is held weakly because the page may
            // close in between.
            bounceTask_ = platform::MainLoop::instance().callAfter(BOUNCE_DELAY_MS, [weakButton] {
                auto& self = CraftViewManager::instance();
                // Cleared first, so that `killInventoryButtonTween` does not try to cancel a task
                // that has already run.
                self.bounceTask_ = 0;
                if (auto b = weakButton.lock()) {
                    b->animate();
                }
            });
        } else {
            target = parent->globalToLocal(target);
        }
    }
    const auto& data = flyingCopy_->bitmapData();
    // The copy ends 30 units wide and 30 high, times the interface scale, whatever the shape of
    // the image: at scale 1 a 120 by 60 image ends at 0.25 and 0.5.
    const double endScaleX = data && data->width() > 0 ? 30 * s / data->width() : 1.0;
    const double endScaleY = data && data->height() > 0 ? 30 * s / data->height() : 1.0;
    flyTween_ = tweenCopy(flyingCopy_, FLY_TIME, target.x, target.y, endScaleX, endScaleY);
    flyTween_->setOnComplete([this, killPopup] { endFlight(killPopup); });
}

// Serves both the normal landing and an early stop. Each part is checked and then cleared, so
// calling it with nothing in flight touches no display object; the request to close the slots
// popup is still honoured.
void CraftViewManager::endFlight(bool killPopup) {
    if (flyTween_) {
        // The member is emptied before `stop` runs, and the local pointer keeps the tween alive
        // until the call has returned.
        auto tween = std::move(flyTween_);
        tween->stop();
    }
    if (flyingComponent_) {
        if (auto* layer = flyingComponent_->parent(); layer != nullptr) {
            layer->removeComponent(*flyingComponent_);
        }
        flyingComponent_.reset();
    }
    if (flyingCopy_) {
        if (auto* parent = flyingCopy_->parent()) {
            parent->removeChild(flyingCopy_);
        }
        flyingCopy_.reset();
    }
    // Even when asked to close, the slots popup stays while at least one slot is in use, so the
    // player can go on with the other crafts.
    if (killPopup && slotsUsedCount() == 0) {
        hideActiveCraftPopup();
    }
}

void CraftViewManager::killInventoryButtonTween() {
    // 0 stands for no task. A bounce that has already begun is left to finish; only one still to
    // come is cancelled.
    if (bounceTask_ != 0) {
        platform::MainLoop::instance().cancel(bounceTask_);
        bounceTask_ = 0;
    }
    if (flyTween_ || flyingCopy_) {
        endFlight(false);
    }
}

// --- lifecycle ---------------------------------------------------------------------------------

void CraftViewManager::initialize() {
    audio::AudioManager::instance().CreateAudio(SOUND_ANIMATION_BEGIN, audio::AudioConstants::SOUND);
    audio::AudioManager::instance().CreateAudio(SOUND_ANIMATION_END, audio::AudioConstants::SOUND);
}

// Drops what is in progress but keeps the registered pages, the makers and the gate. The slots
// popup and the effect are merely forgotten here, as both are held weakly.
void CraftViewManager::reset() {
    // Clearing `pending_` alone would not do: a refresh begun before the reset could end while a
    // new request is waiting and show that one too early. The raised number makes the old callback
    // miss.
    ++waitGeneration_;
    pending_.reset();
    switchedView_ = platform::ScopedListener();
    killInventoryButtonTween();
    tutorialSubView_.reset();
    slotsPopup_.reset();
    lastEffect_.reset();
    cleanup();
}

// Uses the tutorial's own bus, not the global event manager that carries the page change event.
void CraftViewManager::cleanup() {
    vess::managers::TutorialStatus::get().bus().dispatchEvent(
        vess::events::TutorialEvent(std::string(CRAFT_CLOSE_BUTTON_CLICKED)));
}

} // namespace vess::crafts::ui
