/*
 * Shows the update notice in one of two ways, chosen by showXButton_. With a close button,
 * construction does nothing extra and the creator queues the popup; without one, the popup
 * displays itself and disables the queue. The view is made only at render time.
 */
#include "vess/ui/popups/GameUpdatePopup.h"

#include <memory>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/GameUpdatePopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<GameUpdatePopup>(GameUpdatePopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

GameUpdatePopup::GameUpdatePopup(ConstructionKey key, std::string title, std::string message,
                                 bool showTwoButtons, bool showXButton)
    : VessPopup(key), title_(std::move(title)), message_(std::move(message)), showTwoButtons_(showTwoButtons),
      showXButton_(showXButton) {}

// These steps cannot move into the constructor, because shared_from_this() needs a shared pointer
// that already owns the object. The popup's layer is set before it is displayed, and the queue is
// disabled last, after the popup has gone through it.
void GameUpdatePopup::runConstructorSteps() {
    VessPopup::runConstructorSteps();
    if (showXButton_) {
        return;
    }
    setLayer(LayerEnum::superPriorityLayer());
    auto& queue = r51core::popups::PopupManager::instance();
    queue.changeLayer(LayerEnum::nativeConversationlayer());
    queue.displayIndependantPopup(std::static_pointer_cast<Popup>(shared_from_this()), true);
    queue.disable();
}

void GameUpdatePopup::render() {
    display(r51core::assets::WaitingForAssetsSprite::create<GameUpdatePopupView>(
        title_, message_, showTwoButtons_, showXButton_));
    VessPopup::render();
}

} // namespace vess::ui::popups
