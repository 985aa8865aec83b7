/*
 * Puts the scene's result tally into a popup. The constructor picks between the tutorial's view
 * and the plain one and builds it from the caller's data; render() later hands that view to the
 * popup for display. The class also registers itself under its qualified name when the program
 * starts.
 */
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/HOG/ui/sceneComplete/TutorialSceneCompletePopupView.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
// A namespace-scope constant, so the lambda runs during static initialisation; its value is not
// read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneCompletePopup>(SceneCompletePopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

SceneCompletePopup::SceneCompletePopup(ConstructionKey key, std::function<void()> onContinueCB,
                                       std::function<void()> playAgainCB, Scenes sceneVOList,
                                       Results resultVOList, Rewards rewards, Progress sceneProgressVOList,
                                       double masterLevel, double previousMastery, bool showPlayAgainBtn,
                                       platform::amf::Value extraParams, SceneCompletePopupView::Parts parts)
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::SCENE_TYPE_CATEGORY}),
      extraParams_(std::move(extraParams)) {
    // The scene's world keeps running under its tally.
    pausesGpu_ = false;
    // The tutorial's scene asks for the tutorial's own tally view.
    bool tutorial = false;
    if (extraParams_.isObject() && extraParams_.has(SHOW_TUTORIAL_SCENE_COMPLETE_POPUP)) {
        // The flag has to be a real boolean: a number 1 or the text "true" still gives the plain
        // view.
        const auto flag = extraParams_.get(SHOW_TUTORIAL_SCENE_COMPLETE_POPUP);
        tutorial = flag.isBoolean() && flag.asBool();
    }
    if (tutorial) {
        // The arguments are moved into the view here, so this branch has to return: going on would
        // build a second view from emptied arguments. `extraParams_` is not moved, because the
        // popup still offers it through extraParams().
        view_ = r51core::assets::WaitingForAssetsSprite::create<TutorialSceneCompletePopupView>(
            std::move(onContinueCB), std::move(playAgainCB), std::move(sceneVOList), std::move(resultVOList),
            std::move(rewards), std::move(sceneProgressVOList), masterLevel, previousMastery,
            showPlayAgainBtn, extraParams_, std::move(parts));
        return;
    }
    view_ = r51core::assets::WaitingForAssetsSprite::create<SceneCompletePopupView>(
        std::move(onContinueCB), std::move(playAgainCB), std::move(sceneVOList), std::move(resultVOList),
        std::move(rewards), std::move(sceneProgressVOList), masterLevel, previousMastery, showPlayAgainBtn,
        std::move(parts));
}

void SceneCompletePopup::render() {
    // The view exists since construction; it is handed over before the base class renders.
    display(view_);
    VessPopup::render();
}

} // namespace vess::HOG::ui::sceneComplete
