#pragma once

#include <memory>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopupView.h"

namespace r51core::ui {
class UIComponent;
}
namespace vess::ui {
class UIComponentSprite;
}

namespace vess::HOG::ui::sceneComplete {

// The tally of the tutorial's scene: the stars fill without the reward forms, and, when the scene
// was started with "showArrowOnDoneButton", an arrow above Done points down at it. The arrow lies
// on the popup tooltip layer, outside the view, placed once where Done stands on the final page;
// it goes when the view is disposed.
class TutorialSceneCompletePopupView : public SceneCompletePopupView {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.HOG.ui.sceneComplete::TutorialSceneCompletePopupView";
    static constexpr const char* SHOW_ARROW_ON_DONE_BUTTON = "showArrowOnDoneButton";
    // Pointing down: the arrow's body runs up from its point.
    static constexpr double ARROW_ROTATION = 270;
    // Design points between Done's top edge and the arrow's point, at UI scale 1.
    static constexpr double ARROW_GAP = 20;
    static constexpr int FORM_CLIPS = 6; // "form0" to "form5"
    static constexpr int STAR_ENTRIES = 5;

    TutorialSceneCompletePopupView(ConstructionKey key, std::function<void()> onContinueCB,
                                   std::function<void()> playAgainCB, Scenes sceneVOList,
                                   Results resultVOList, Rewards rewards, Progress sceneProgressVOList,
                                   double masterLevel, double previousMastery = 0,
                                   bool showPlayAgainBtn = true,
                                   platform::amf::Value extraParams = platform::amf::Value(),
                                   Parts parts = {});
    ~TutorialSceneCompletePopupView() override;

    [[nodiscard]] const platform::amf::Value& extraParams() const { return extraParams_; }
    // The arrow once made (on the final page with the flag), else null.
    [[nodiscard]] const std::shared_ptr<vess::ui::UIComponentSprite>& arrow() const { return _arrow; }
    // The arrow's wrapper on the tooltip layer once the arrow is shown, else null.
    [[nodiscard]] const std::shared_ptr<r51core::ui::UIComponent>& arrowWrapper() const { return _wrapper; }
    [[nodiscard]] bool arrowShown() const { return _wrapper != nullptr; }

    void dispose() override;

protected:
    std::vector<std::shared_ptr<platform::MovieClip>> getFormsVector() override;
    void addTutorialArrow() override;
    void removeTutorialArrow() override;

private:
    [[nodiscard]] bool arrowAsked() const;
    void showArrow();

    platform::amf::Value extraParams_;
    std::shared_ptr<vess::ui::UIComponentSprite> _arrow;
    std::shared_ptr<r51core::ui::UIComponent> _wrapper;
    platform::ScopedListener arrowReady_;
};

} // namespace vess::HOG::ui::sceneComplete
