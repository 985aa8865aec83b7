/*
 * Puts a friend picker on screen as a popup of very important category. The static show creates
 * the popup and hands it to the popup manager; render later builds the view from the stored key
 * and type and makes it the display.
 */
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/Game.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/messagecenter/popups/RequestFromFriendPopupView.h"

namespace vess::messagecenter::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RequestFromFriendPopup>(
        RequestFromFriendPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

RequestFromFriendPopup::RequestFromFriendPopup(ConstructionKey key, std::string materialKey,
                                               std::int32_t requestType)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY}),
      materialKey_(std::move(materialKey)), requestType_(requestType) {}

std::shared_ptr<RequestFromFriendPopup> RequestFromFriendPopup::show(const std::string& materialKey,
                                                                     std::int32_t requestType) {
    auto& popups = r51core::popups::PopupManager::instance();
    // Callers must be ready for a null result: before the manager is initialised nothing is
    // created or queued.
    if (!popups.initialized()) {
        platform::trace("RequestFromFriendPopup: the popup queue is not set up; " + materialKey +
                        " not shown");
        return nullptr;
    }
    auto popup = r51core::ui::UIComponent::create<RequestFromFriendPopup>(materialKey, requestType);
    popups.displayIndependantPopup(popup, true);
    return popup;
}

double RequestFromFriendPopup::popupHeight() const {
    return r51core::Game::appHeight();
}

// As popupHeight equals the game height, the two halves cancel: a height of 800 gives 400 - 400 =
// 0, the top edge.
void RequestFromFriendPopup::alignY() {
    if (display()) {
        setY(r51core::Game::appHeight() * 0.5 - popupHeight() * 0.5);
    }
}

void RequestFromFriendPopup::render() {
    // shared_from_this needs the popup to be held by a shared_ptr already.
    auto self = std::static_pointer_cast<ui::popups::VessPopup>(shared_from_this());
    // The scale applies to both sides: a 1000 by 800 game area gives a 900 by 720 view.
    view_ = r51core::assets::WaitingForAssetsSprite::create<RequestFromFriendPopupView>(
        VIEW_SCALE * r51core::Game::appWidth(), VIEW_SCALE * r51core::Game::appHeight(), materialKey_,
        requestType_);
    // The parent is set before the view goes on display, so its close paths have a popup to close.
    view_->setParentPopup(self);
    display(view_);
    VessPopup::render();
}

} // namespace vess::messagecenter::popups
