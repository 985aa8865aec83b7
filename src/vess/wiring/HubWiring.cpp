#include "vess/wiring/HubWiring.h"

#include <memory>
#include <string>
#include <vector>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/SceneFlowDoor.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/DavaveButtonHighlightAction.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/ui/popups/VovidavuPopup.h"
#include "vess/ui/popups/VovidavuPopupController.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/DavaveHouseView.h"
#include "vess/ui/popups/views/NewspaperView.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/T3PopupView.h"
#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"

namespace vess::wiring {

namespace {
using managers::DavaveIslandManager;
using managers::T3SceneManager;
using ui::popups::PopupManagerBV;
using ui::popups::VovidavuPopupController;

void openOutOfEnergyPopup(const std::string& triggerOrigin) {
    auto popup = r51core::ui::UIComponent::create<ui::popups::OutOfEnergyPopup>();
    popup->setTriggerOrigin(triggerOrigin);
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// False while the hub building or its controller is not on the map yet.
bool updateHubFacepile(const std::string& baseKey, const std::vector<std::string>& urls) {
    using fsm::gameplaycontrollers::DavaveIslandGameplayController;
    const auto entity =
        managers::structures::PlayerStructureManager::instance().getStructureByBaseId(baseKey);
    const auto* owner = dynamic_cast<const entities::WorldObjectEntity*>(entity.get());
    const auto controller =
        owner ? std::dynamic_pointer_cast<DavaveIslandGameplayController>(owner->gameplayController())
              : nullptr;
    if (!controller) {
        return false;
    }
    controller->updateFacepile(urls);
    return true;
}

void openTheatrePage(const T3SceneManager::Row& row) {
    using namespace ui::popups;
    (void)PopupManagerBV::instance().showSubviewClassWithHolderView(
        PopupManagerBV::SubviewClass::of<T3PopupView>(),
        r51core::assets::WaitingForAssetsSprite::create<ModifiedHeaderPageHolderView>(),
        T3PopupView::pageDataFor(row));
}

void leaveScene() {
    HOG::managers::HogManager::instance().exitHogGamePlay();
}

void openSocialMeterPage() {
    (void)PopupManagerBV::instance().showSubviewClass(
        PopupManagerBV::SubviewClass::of<ui::popups::SocialMeterView>());
}
} // namespace

Wires hubPageWires() {
    return {
        // The hub's newspaper and house pages sit above the managers that open them.
        {"NewspaperView handed to the newspaper",
         {handIn(onInstance<&managers::NewspaperManager::setPageOpener>, &ui::popups::NewspaperView::show)}},
        {"DavaveHouseView handed to the hub manager",
         {handIn(onInstance<&DavaveIslandManager::setHousePageOpener>, &ui::popups::DavaveHouseView::show)}},
    };
}

Wires hubWires() {
    return {
        // The hub's managers sit below the scene flow, the popups and the building controllers.
        {"the scene flow, the out-of-energy popup and the hub buildings' facepiles handed to the hub",
         {handIn(onInstance<&T3SceneManager::setSceneFlow>,
                 [] { return &HOG::managers::SceneFlowDoor::door(); }),
          handIn(onInstance<&T3SceneManager::setOutOfEnergyOpener>, &openOutOfEnergyPopup),
          handIn(onInstance<&DavaveIslandManager::setFacepileUpdater>, &updateHubFacepile)}},
        // The hub's managers sit below the theatre and meter pages, which the root hands them here;
        // the idle hint joins the idle popups' table, and its flow is told how to leave a scene.
        {"the hub pages handed to the hub managers: T3PopupView, SocialMeterView; VovidavuPopup",
         {handIn(onInstance<&T3SceneManager::setPageOpener>, &openTheatrePage),
          handIn(onInstance<&DavaveIslandManager::setSocialMeterPageOpener>, &openSocialMeterPage),
          {&ui::popups::VovidavuPopup::registerIdlePopup, &ui::popups::VovidavuPopup::unregisterIdlePopup},
          handIn(onInstance<&VovidavuPopupController::setSceneExit>, &leaveScene),
          handIn(onInstance<&VovidavuPopupController::setHubHighlightStarter>,
                 &tutorial::tutorialActions::highlightActions::DavaveButtonHighlightAction::startForShowMe),
          // A flow under way ends before its parts are taken back.
          {nullptr, [] { VovidavuPopupController::instance().endFlow(); }}}},
    };
}

} // namespace vess::wiring
