#include "vess/ui/popups/managers/PopupExitAlert.h"

#include <string>
#include <utility>
#include <vector>

#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

void PopupExitAlert::show(const std::string& title, const std::string& message, const std::string& yesLabel,
                          const std::string& noLabel, std::function<void(int button)> onButton) {
    auto alert = r51core::ui::UIComponent::create<AlertPopup>(
        title, message, std::vector<std::string>{yesLabel, noLabel}, "", false, false);
    alert->setLayer(LayerEnum::superPriorityLayer());
    alert->onButtonClickedCB = [onButton = std::move(onButton)](int index) {
        if (onButton) {
            onButton(index);
        }
    };
    alert_ = alert;
    (void)r51core::popups::PopupManager::instance().displayPopup(alert, true, true);
}

void PopupExitAlert::close() {
    // Also after a button: the alert's own close after its callback finds it on its way out. The
    // queue's kill leaves one already going alone and stops input to it.
    if (auto alert = std::exchange(alert_, {}).lock()) {
        (void)r51core::popups::PopupManager::instance().killPopup(alert);
    }
}

} // namespace vess::ui::popups
