/*
 * Puts a scene's unlock view into a popup and gives it a callback that closes the popup. Only a
 * weak reference to the view is kept, so view() answers null once the view is gone.
 */
#include "vess/ui/popups/SceneUnlockPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/SceneUnlockView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneUnlockPopup>(SceneUnlockPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

SceneUnlockPopup::SceneUnlockPopup(ConstructionKey key, std::string sceneName)
    : VessPopup(key), sceneName_(std::move(sceneName)) {}

void SceneUnlockPopup::render() {
    // Weak, so that the view's callback does not keep the popup alive; a close that comes too late
    // does nothing.
    std::weak_ptr<r51core::popups::Popup> weak =
        std::static_pointer_cast<r51core::popups::Popup>(shared_from_this());
    // Each render makes a new view, and view_ follows the latest one.
    auto view = r51core::assets::WaitingForAssetsSprite::create<SceneUnlockView>(sceneName_, [weak] {
        if (auto self = std::dynamic_pointer_cast<VessPopup>(weak.lock())) {
            self->closeThisPopup();
        }
    });
    view_ = view;
    display(view);
    VessPopup::render();
}

} // namespace vess::ui::popups
