/*
 * Creates the game's common popups, sets them up and only then hands them to the popup manager.
 * The small and gold popups are displayed as independent ones, while the level-up popup takes the
 * manager's ordinary display call.
 */
#include "vess/ui/popups/managers/GamePopupQueue.h"

#include "r51core/popups/PopupManager.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/popups/BuyMoreGoldPopup.h"
#include "vess/ui/popups/LevelUpPopup.h"

namespace vess::ui::popups {

void GamePopupQueue::showSmallPopup(const std::string& message, const std::string& buttonText) {
    auto popup = r51core::ui::UIComponent::create<VessPopupTemplateSmall>();
    popup->configureMessage(message);
    // The callback belongs to the popup's own button, so it holds the popup weakly; a shared
    // pointer there would make the popup keep itself alive.
    std::weak_ptr<VessPopupTemplateSmall> weak = popup;
    popup->configureDefaultButton(buttonText, [weak] {
        if (auto p = weak.lock()) {
            p->closePopup();
        }
    });
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// The button only closes the popup and does not call `onClose` itself; the callback is handed to
// the popup when it is created.
void GamePopupQueue::showSmallPopupWithClose(const std::string& message, const std::string& buttonText,
                                             std::function<void()> onClose) {
    auto popup = r51core::ui::UIComponent::create<VessPopupTemplateSmall>(std::move(onClose));
    popup->configureMessage(message);
    std::weak_ptr<VessPopupTemplateSmall> weak = popup;
    popup->configureDefaultButton(buttonText, [weak] {
        if (auto p = weak.lock()) {
            p->closePopup();
        }
    });
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

void GamePopupQueue::showBuyMoreGoldPopup(std::function<void()> onClose) {
    auto popup = r51core::ui::UIComponent::create<BuyMoreGoldPopup>();
    // An empty `onClose` leaves the callback the popup was created with untouched.
    if (onClose) {
        popup->onCloseCallback = std::move(onClose);
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

void GamePopupQueue::showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) {
    (void)r51core::popups::PopupManager::instance().displayPopup(
        r51core::ui::UIComponent::create<LevelUpPopup>(levelRow));
}

void GamePopupQueue::killActivePopups() {
    r51core::popups::PopupManager::instance().killActivePopups();
}

} // namespace vess::ui::popups
