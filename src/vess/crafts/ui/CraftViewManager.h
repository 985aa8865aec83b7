#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/ui/popups/history/HistoryItem.h"
#include "vess/ui/popups/history/PageData.h"

namespace platform {
class Bitmap;
class BitmapData;
} // namespace platform
namespace r51core::ui {
class UIComponent;
}
namespace vess::ui::stage3DEffects {
class CraftKingdomObjectEffect;
}
namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform::gpu {
class Tween;
}
namespace vess::ui::popups {
class FullScreenPopupPageHolder;
class PopupSubview;
class VessPopup;
} // namespace vess::ui::popups

namespace vess::crafts::ui {

// The one way into the workshop: every road names a page kind (`CraftViewTypeEnum`) with a craft
// type and a record. The manager picks the page, lets the hub's crafting data catch up first when
// it is stale, shows the page in the shared page holder with its back history, and opens and
// closes the slots popup. It also plays the flight of a collected item into the workshop's
// inventory button, or hands a kingdom object to the kingdom's effect.
//
// Pages come from a registry (page kind -> page class, or a maker for the tutorial pages the
// manager builds itself); a kind with a workshop page but nothing registered shows the stand-in
// page, which names the request.
class CraftViewManager : public platform::Singleton<CraftViewManager> {
    friend Singleton;

public:
    using ShellPtr = std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>;
    using SubviewClass = vess::ui::popups::history::SubviewClass;
    using SubviewPtr = std::shared_ptr<vess::ui::popups::PopupSubview>;
    // Builds a tutorial page from the request's type and data.
    using TutorialPageMaker =
        std::function<SubviewPtr(const std::string& type, const vess::ui::popups::history::PageData& data)>;
    // The hub's refresh as the workshop waits for it: whether one is due (a true answer starts the
    // interval again), the call, and one wait for its end, failed or not.
    struct HubSyncGate {
        std::function<bool()> checkForSyncCall;
        std::function<void()> performDavaveInfoSyncCall;
        std::function<void(std::function<void()>)> waitForNextUpdate;
    };
    // Makes the slots popup.
    using SlotsPopupMaker = std::function<std::shared_ptr<vess::ui::popups::VessPopup>()>;
    // A page asked for: its kind, its craft type and its record.
    struct Request {
        std::string viewType;
        std::string craftType;
        vess::ui::popups::history::PageData data;
    };

    static constexpr const char* CRAFT_CLOSE_BUTTON_CLICKED = "craft_close_button_clicked";
    static constexpr const char* DAVAVE_UPDATE_EVENT = "davave_update_event";
    static constexpr const char* SOUND_ANIMATION_BEGIN =
        "$CATALOG$/sounds/UI/BV_UI_Crafting_AnimationBegin.mp3";
    static constexpr const char* SOUND_ANIMATION_END = "$CATALOG$/sounds/UI/BV_UI_Crafting_AnimationEnd.mp3";
    static constexpr const char* SOUND_OPEN_WORKSHOP = "$CATALOG$/sounds/UI/BV_UI_OpenInklingWorkShop.mp3";
    // The collect flight's timing (seconds) and scale.
    static constexpr double POP_TIME = 0.1;
    static constexpr double SHRINK_TIME = 0.6;
    static constexpr double FLY_TIME = 0.8;
    static constexpr double BOUNCE_DELAY_MS = 500;
    static constexpr double POP_SCALE = 1.5;

    CraftViewManager(const CraftViewManager&) = delete;
    CraftViewManager& operator=(const CraftViewManager&) = delete;
    ~CraftViewManager();

    // --- the registry
    // The registrations are wiring, not state: a soft restart keeps them.
    //
    // A page class for a page kind (null takes the registration back).
    void registerPage(const std::string& viewType, SubviewClass pageClass);
    void registerTutorialPage(const std::string& viewType, TutorialPageMaker maker);
    // Replaces the slots popup's class (null: the slots popup itself); for tests.
    void setSlotsPopupMaker(SlotsPopupMaker maker) { slotsPopupMaker_ = std::move(maker); }
    // Replaces the hub sync manager as the refresh gate (an empty gate: the manager); for tests.
    void setHubSyncGate(HubSyncGate gate);
    // The page class of a kind: the registered one, else the kingdom page for its kind, else the
    // stand-in for a kind with a workshop page, else null.
    [[nodiscard]] SubviewClass getSubViewClass(const std::string& viewType) const;

    // --- opening
    // The page of `viewType` (none or empty: the kingdom page). Null while the request waits for
    // the hub's refresh.
    ShellPtr showCraftingPopup(const std::optional<std::string>& viewType = std::nullopt,
                               const std::string& craftType = "", vess::ui::popups::history::PageData data = {});
    // The page at once, without the refresh gate.
    void resetAndShowSubView(const std::string& viewType, const std::string& craftType = "",
                             vess::ui::popups::history::PageData data = {});
    // A quest link to a recipe: its details page when no slot holds it, else the slots popup.
    void showCraftingPopupOnQuestLink(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe);
    // Null when a slots popup is already shown or queued.
    std::shared_ptr<vess::ui::popups::VessPopup> showActiveCraftPopup();
    void hideActiveCraftPopup();
    void hideCraftingPopup();
    // Whether the workshop's holder is shown or queued.
    [[nodiscard]] bool isWorkshopUp() const;
    // Whether a slots popup is shown or queued.
    [[nodiscard]] bool isSlotsPopupActive() const;

    // --- what is up
    [[nodiscard]] ShellPtr activePopup() const;
    [[nodiscard]] SubviewPtr activeSubView() const;
    [[nodiscard]] const SubviewPtr& tutorialSubView() const { return tutorialSubView_; }
    // Whether a request waits for the hub's refresh.
    [[nodiscard]] bool hasPendingRequest() const { return pending_.has_value(); }
    // The request that waits for the hub's refresh, if one does.
    [[nodiscard]] const std::optional<Request>& pendingRequest() const { return pending_; }

    // --- the collect animation
    // `thumbBitmap` is the collected item as its tile shows it (on a stage); `specialFormIncluded`
    // the recipe's special form (empty for ordinary items); `craftKingdom` its kingdom (may be
    // empty).
    void showCollectCraftAnimation(const std::shared_ptr<platform::Bitmap>& thumbBitmap,
                                   const std::string& specialFormIncluded, const std::string& craftKingdom,
                                   bool killPopup = true);
    // Cancels the bounce to come and ends a running flight (the slots popup stays).
    void killInventoryButtonTween();
    // The copy in flight, for tests; null when none flies.
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& flyingCopy() const { return flyingCopy_; }
    // Whether a kingdom-object effect waits for the island view.
    [[nodiscard]] bool waitsForIslandView() const { return switchedView_.active(); }
    // The kingdom-object effect started last while it plays, for tests.
    [[nodiscard]] std::shared_ptr<vess::ui::stage3DEffects::CraftKingdomObjectEffect> lastEffect() const {
        return lastEffect_.lock();
    }

    // Preloads the animation's two sounds.
    void initialize();
    // Forgets the waiting request and the kingdom effect's wait, then `cleanup()`.
    void reset();
    // Tells the tutorial that the workshop closed.
    void cleanup();

private:
    CraftViewManager();

    void showPage(const Request& request);
    void onHubUpdated();
    void runTutorialTriggers(const std::string& viewType);
    [[nodiscard]] int slotsUsedCount() const;
    void goOnWithKingdomEffect(const std::shared_ptr<platform::BitmapData>& image, const std::string& form);
    void startFlight(const std::shared_ptr<platform::Bitmap>& thumbBitmap, bool killPopup);
    void fly(bool killPopup);
    void endFlight(bool killPopup);

    std::map<std::string, SubviewClass> pages_;
    // The workshop's own first page.
    SubviewClass kingdomPageClass_;
    std::map<std::string, TutorialPageMaker> tutorialPages_;
    SlotsPopupMaker slotsPopupMaker_;
    HubSyncGate hubSync_;
    std::weak_ptr<vess::ui::popups::VessPopup> slotsPopup_;

    // One slot: a second request made while the first waits is shown at once.
    std::optional<Request> pending_;
    // Bumped by reset, so that a refresh that ends afterwards shows nothing.
    std::uint64_t waitGeneration_ = 0;
    SubviewPtr tutorialSubView_;

    platform::ScopedListener switchedView_;
    std::weak_ptr<vess::ui::stage3DEffects::CraftKingdomObjectEffect> lastEffect_;
    std::shared_ptr<platform::Bitmap> flyingCopy_;
    std::shared_ptr<r51core::ui::UIComponent> flyingComponent_;
    // The step running now: pop, settle or fly.
    std::shared_ptr<platform::gpu::Tween> flyTween_;
    platform::MainLoop::TaskId bounceTask_ = 0;
};

} // namespace vess::crafts::ui
