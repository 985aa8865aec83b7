#pragma once

#include <functional>
#include <memory>

#include "vess/ui/popups/SceneIntroPopup.h"

namespace vess::tutorial::ui {

// The scene intro popup of the tutorial's scene tile: its view is a `TutorialSceneIntroView`,
// which offers only Play; `playCB` starts the scene.
class TutorialSceneIntroPopup : public vess::ui::popups::SceneIntroPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui::TutorialSceneIntroPopup";

    TutorialSceneIntroPopup(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVo,
                            std::function<void()> playCB);

protected:
    [[nodiscard]] std::shared_ptr<vess::ui::popups::SceneIntroView>
    createDisplay(const std::shared_ptr<backend::VO::SceneVO>& sceneVO,
                  const std::function<void()>& playCB) override;
};

} // namespace vess::tutorial::ui
