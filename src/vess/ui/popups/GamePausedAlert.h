#pragma once

#include <memory>

namespace r51core::popups {
class Popup;
}
namespace vess::managers {
class GamePausedPopupManager;
}

namespace vess::ui::popups {

// The pause alert as the game shows it: "game paused" with one resume button, on the super
// priority layer, reporting its layer changes to the manager that asked for it. The game hands
// this to `GamePausedPopupManager::setAlertFactory` at start-up. The alert's callbacks hold the
// manager by reference: the manager, a process singleton, outlives the alert.
[[nodiscard]] std::shared_ptr<r51core::popups::Popup>
makeGamePausedAlert(managers::GamePausedPopupManager& manager);

} // namespace vess::ui::popups
