/*
 * Wraps the welcome view in a full-screen popup of the very important category. The start action
 * travels from show through the constructor to render, which builds the view with it; the view
 * then handles the clicks and the login.
 */
#include "vess/syncedgame/MobileWelcomePopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/syncedgame/MobileWelcomePopupView.h"

namespace vess::syncedgame {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<MobileWelcomePopup>(MobileWelcomePopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

MobileWelcomePopup::MobileWelcomePopup(ConstructionKey key, std::function<void()> startAction)
    : FullScreenPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}),
      startAction_(std::move(startAction)) {}

std::shared_ptr<MobileWelcomePopup> MobileWelcomePopup::show(std::function<void()> startAction) {
    auto popup = r51core::ui::UIComponent::create<MobileWelcomePopup>(std::move(startAction));
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup, true);
    return popup;
}

void MobileWelcomePopup::render() {
    // The view becomes the display before the base render runs. The member is passed without a
    // move, so another render would still have the action.
    display(r51core::assets::WaitingForAssetsSprite::create<MobileWelcomePopupView>(startAction_));
    FullScreenPopup::render();
}

void MobileWelcomePopup::dispose() {
    // Releases whatever the action captured, even if the popup object is still referenced.
    startAction_ = nullptr;
    FullScreenPopup::dispose();
}

} // namespace vess::syncedgame
