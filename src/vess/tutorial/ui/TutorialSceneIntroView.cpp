/*
 * Adapts the scene intro view to the tutorial through one overridden hook: the base sets up its
 * close button, then the override hides that button and puts the tutorial filter on Play. The
 * class registers itself under its qualified name during static initialization.
 */
#include "vess/tutorial/ui/TutorialSceneIntroView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::tutorial::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialSceneIntroView>(
        TutorialSceneIntroView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialSceneIntroView::TutorialSceneIntroView(ConstructionKey key, Scene sceneVO,
                                               std::function<void()> playCB, std::function<void()> onClose)
    : SceneIntroView(key, std::move(sceneVO), std::move(playCB), std::move(onClose)) {}

void TutorialSceneIntroView::configureCloseBtn() {
    // The base call comes first, so that its own setup of the button cannot undo the hiding below.
    SceneIntroView::configureCloseBtn();
    // Through the wrapper too: it shows its art again when it becomes ready.
    if (closeButton_) {
        closeButton_->setVisible(false);
    }
    if (_sceneIntroAssets) {
        if (auto art = _sceneIntroAssets->getChildByName(CLOSE_BUTTON)) {
            art->setVisible(false);
        }
    }
    if (_playBtn) {
        _playBtn->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    }
}

} // namespace vess::tutorial::ui
