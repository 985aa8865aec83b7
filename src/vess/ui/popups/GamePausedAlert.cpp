/*
 * Builds the pause alert and wires it to its manager: the button at index 0 asks the manager to
 * hide the popup, and the two layer callbacks report when the alert goes on and comes off its
 * layer.
 */
#include "vess/ui/popups/GamePausedAlert.h"

#include <string>
#include <vector>

#include "r51core/managers/I18nManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

namespace {
std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}
} // namespace

std::shared_ptr<r51core::popups::Popup> makeGamePausedAlert(managers::GamePausedPopupManager& manager) {
    auto alert = r51core::ui::UIComponent::create<AlertPopup>(
        generic("GAME_PAUSED_POPUP_TITLE"), generic("GAME_PAUSED_POPUP_MESSAGE"),
        std::vector<std::string>{generic("RESUME")}, "", false, false);
    alert->setLayer(LayerEnum::superPriorityLayer());
    alert->setCallBackAt(0, [&manager] { manager.hidePopup(); });
    // The callback is stored in the alert itself, so a shared pointer captured there would form a
    // cycle and the alert could not be freed.
    std::weak_ptr<r51core::popups::Popup> weak = alert;
    alert->onAddedToLayerCallback = [&manager, weak] { manager.alertAdded(weak); };
    alert->onRemovedFromLayerCallback = [&manager] { manager.alertRemoved(); };
    return alert;
}

} // namespace vess::ui::popups
