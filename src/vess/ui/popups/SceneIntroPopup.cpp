/*
 * Shows one scene's intro view in a popup and gives the view two callbacks: the opener's play and
 * a close that leads back to this popup. The view is made through the overridable createDisplay()
 * and kept in view_ for later renders.
 */
#include "vess/ui/popups/SceneIntroPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/SceneIntroView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneIntroPopup>(SceneIntroPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

SceneIntroPopup::SceneIntroPopup(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                                 std::function<void()> playCB)
    : VessPopup(key), sceneVO_(std::move(sceneVO)), playCB_(std::move(playCB)) {
    closeButtonAndr_ = true;
}

std::function<void()> SceneIntroPopup::closeFunction() {
    // Weak, because the view receives this callback and the popup owns the view; a strong pointer
    // could make them keep each other alive. The lock also guards `this`: once the popup is gone,
    // the call does nothing.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    return [this, weak] {
        if (auto self = weak.lock()) {
            closeThisPopup();
        }
    };
}

std::shared_ptr<SceneIntroView>
SceneIntroPopup::createDisplay(const std::shared_ptr<backend::VO::SceneVO>& sceneVO,
                               const std::function<void()>& playCB) {
    return r51core::assets::WaitingForAssetsSprite::create<SceneIntroView>(sceneVO, playCB, closeFunction());
}

void SceneIntroPopup::render() {
    if (!view_) {
        view_ = createDisplay(sceneVO_, playCB_);
    }
    // An override of createDisplay() may return null; nothing is displayed then, but the base
    // render still runs.
    if (view_) {
        display(view_);
    }
    VessPopup::render();
}

} // namespace vess::ui::popups
