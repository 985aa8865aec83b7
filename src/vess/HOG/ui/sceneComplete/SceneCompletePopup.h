#pragma once

#include <functional>
#include <memory>

#include "platform/amf/Value.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopupView.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::HOG::ui::sceneComplete {

// The result tally's popup, in the scene's own category; unlike other game popups it leaves the
// world screens running, and the back key does not close it.
class SceneCompletePopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.sceneComplete::SceneCompletePopup";
    // The start parameter (true) that makes the tally the tutorial's own view.
    static constexpr const char* SHOW_TUTORIAL_SCENE_COMPLETE_POPUP = "showTutorialSceneCompletePopup";

    using Scenes = SceneCompletePopupView::Scenes;
    using Results = SceneCompletePopupView::Results;
    using Rewards = SceneCompletePopupView::Rewards;
    using Progress = SceneCompletePopupView::Progress;

    SceneCompletePopup(ConstructionKey key, std::function<void()> onContinueCB,
                       std::function<void()> playAgainCB, Scenes sceneVOList, Results resultVOList,
                       Rewards rewards, Progress sceneProgressVOList, double masterLevel,
                       double previousMastery = 0, bool showPlayAgainBtn = true,
                       platform::amf::Value extraParams = platform::amf::Value(),
                       SceneCompletePopupView::Parts parts = {});

    [[nodiscard]] const std::shared_ptr<SceneCompletePopupView>& view() const { return view_; }
    [[nodiscard]] const platform::amf::Value& extraParams() const { return extraParams_; }

protected:
    void render() override;

private:
    platform::amf::Value extraParams_;
    std::shared_ptr<SceneCompletePopupView> view_;
};

} // namespace vess::HOG::ui::sceneComplete
