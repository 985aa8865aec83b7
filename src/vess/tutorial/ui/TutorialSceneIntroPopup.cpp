/*
 * Puts the tutorial's view into the game's scene intro popup: construction is passed on to the
 * base class unchanged, and createDisplay() supplies the different view.
 */
#include "vess/tutorial/ui/TutorialSceneIntroPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/tutorial/ui/TutorialSceneIntroView.h"

namespace vess::tutorial::ui {

namespace {
// Only the initialiser's side effect matters: it registers the class under its qualified name
// during static initialisation.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialSceneIntroPopup>(
        TutorialSceneIntroPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialSceneIntroPopup::TutorialSceneIntroPopup(ConstructionKey key,
                                                 std::shared_ptr<backend::VO::SceneVO> sceneVo,
                                                 std::function<void()> playCB)
    : SceneIntroPopup(key, std::move(sceneVo), std::move(playCB)) {}

std::shared_ptr<vess::ui::popups::SceneIntroView>
TutorialSceneIntroPopup::createDisplay(const std::shared_ptr<backend::VO::SceneVO>& sceneVO,
                                       const std::function<void()>& playCB) {
    // The view receives the popup's closeFunction() beside the play callback, so it needs no
    // reference to the popup's type.
    return r51core::assets::WaitingForAssetsSprite::create<TutorialSceneIntroView>(sceneVO, playCB,
                                                                                   closeFunction());
}

} // namespace vess::tutorial::ui
