#pragma once

#include <functional>

#include "vess/ui/popups/views/SceneIntroView.h"

namespace vess::tutorial::ui {

// The scene intro in the tutorial: the close button is hidden and Play glows, so the player can
// only play.
class TutorialSceneIntroView : public vess::ui::popups::SceneIntroView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui::TutorialSceneIntroView";
    static constexpr const char* CLOSE_BUTTON = "closeBtn";

    TutorialSceneIntroView(ConstructionKey key, Scene sceneVO, std::function<void()> playCB,
                           std::function<void()> onClose = nullptr);

protected:
    void configureCloseBtn() override;
};

} // namespace vess::tutorial::ui
