/*
 * Puts a view of several scenes into the single-scene intro popup by filling `view_` before the
 * base renders.
 */
#include "vess/ui/popups/LSDSceneIntroPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/ui/popups/views/LSDSceneIntroView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<LSDSceneIntroPopup>(LSDSceneIntroPopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

// The base is initialised before `sceneVOs_`, so the first scene is read before the list is moved
// away. An empty list gives the base a null scene.
LSDSceneIntroPopup::LSDSceneIntroPopup(ConstructionKey key,
                                       std::vector<std::shared_ptr<backend::VO::SceneVO>> sceneVOs,
                                       std::function<void()> playCB)
    : SceneIntroPopup(key, sceneVOs.empty() ? nullptr : sceneVOs.front(), std::move(playCB)),
      sceneVOs_(std::move(sceneVOs)) {}

std::shared_ptr<SceneIntroView>
LSDSceneIntroPopup::createLSDDisplay(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& sceneVOs,
                                     const std::function<void()>& playCB) {
    return r51core::assets::WaitingForAssetsSprite::create<LSDSceneIntroView>(sceneVOs, playCB,
                                                                              closeFunction());
}

// The view has to exist before the base's `render`, because `createDisplay` returns null in this
// class. A view that is already there is kept.
void LSDSceneIntroPopup::render() {
    if (!view_) {
        view_ = createLSDDisplay(sceneVOs_, playCB_);
    }
    SceneIntroPopup::render();
}

} // namespace vess::ui::popups
