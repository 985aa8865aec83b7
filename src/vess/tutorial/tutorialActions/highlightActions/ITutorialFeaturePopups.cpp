/*
 * Supplies the pages that the highlights open, through one replaceable instance for the whole
 * process. current() hands out the installed one and creates the ordinary pages on first need;
 * set() swaps it. The ordinary unlock popup goes through the popup queue, and its closing is
 * learned from an event on the global bus, which is turned into a single onClosed call.
 */
#include "vess/tutorial/tutorialActions/highlightActions/ITutorialFeaturePopups.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace {

class OrdinaryPages final : public ITutorialFeaturePopups {
public:
    void showSocialMeterPage(entities::entityTypes::structures::StructureEntity& building) override {
        platform::trace("ITutorialFeaturePopups: the social meter page stands in for its tutorial variant");
        // A building without a controller opens nothing, and the caller is not told.
        if (auto controller = building.controller()) {
            controller->showClickUI();
        }
    }
    void showBuildingUnlockPopup(entities::entityTypes::structures::StructureEntity& building,
                                 std::function<void()> onClosed) override {
        platform::trace(
            "ITutorialFeaturePopups: the building unlock popup stands in for its tutorial variant");
        auto& popups = r51core::popups::PopupManager::instance();
        if (!popups.initialized()) {
            platform::trace("ITutorialFeaturePopups: no popup queue; the unlock popup counts as closed");
            // Here onClosed runs before this method returns, so a caller must have its own state
            // ready before it calls.
            onClosed();
            return;
        }
        auto popup = r51core::ui::UIComponent::create<vess::ui::popups::BuildingUnlockPopup>(
            static_cast<const backend::seams::IStructureEntity&>(building));
        // The popup says it left its layer on the global bus; the registration goes with that call.
        std::weak_ptr<r51core::popups::Popup> shown = popup;
        // std::function copies its closure, so the callback sits behind a shared pointer: copies
        // of the listener share one slot, and emptying it in one empties it for all.
        auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
        // Created empty and filled by the registration below, so that the listener can remove
        // itself.
        auto handle = std::make_shared<platform::ListenerHandle>();
        *handle = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::popups::PopupEvent::POPUP_REMOVED_FROM_STAGE, [shown, once, handle](platform::Event& e) {
                // The bus reports the removal of other popups too, so only an event that carries
                // this very popup counts.
                const auto* event = dynamic_cast<const r51core::popups::PopupEvent*>(&e);
                if (event == nullptr || event->popup != shown.lock() || !*once) {
                    return;
                }
                handle->remove();
                // The slot is emptied before the call, so a further event for this popup, even one
                // raised from inside the callback, stops at the check above. The local copy keeps
                // the callback alive while it runs.
                auto fn = std::exchange(*once, nullptr);
                fn();
            });
        (void)popups.displayPopup(popup);
    }
};

// The function-local statics are set up on the first call, which also registers the reset once.
// After a process reset the pointer is null, and the next current() starts again with the ordinary
// pages.
std::shared_ptr<ITutorialFeaturePopups>& installed() {
    static std::shared_ptr<ITutorialFeaturePopups> popups;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::tutorialActions::highlightActions::ITutorialFeaturePopups", [] { popups.reset(); });
    return popups;
}

} // namespace

std::shared_ptr<ITutorialFeaturePopups> ITutorialFeaturePopups::ordinary() {
    return std::make_shared<OrdinaryPages>();
}

// The reference lasts only as long as the instance stays installed, so fetch it for each use
// instead of keeping it across a set() or a process reset.
ITutorialFeaturePopups& ITutorialFeaturePopups::current() {
    auto& popups = installed();
    if (!popups) {
        popups = ordinary();
    }
    return *popups;
}

// Null is allowed and brings the ordinary pages back at the next current().
void ITutorialFeaturePopups::set(std::shared_ptr<ITutorialFeaturePopups> popups) {
    installed() = std::move(popups);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
