#pragma once

#include <functional>
#include <memory>

#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::ui::popups {

class SceneIntroView;

// The popup between a scene tile and its scene: the intro view of one scene, whose Play calls the
// opener's play callback. The device back key closes it.
class SceneIntroPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SceneIntroPopup";

    SceneIntroPopup(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                    std::function<void()> playCB);

    [[nodiscard]] const std::shared_ptr<SceneIntroView>& view() const { return view_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& sceneVO() const { return sceneVO_; }

protected:
    void render() override;
    // The view of the scene, closing this popup; made when the popup is first rendered.
    [[nodiscard]] virtual std::shared_ptr<SceneIntroView>
    createDisplay(const std::shared_ptr<backend::VO::SceneVO>& sceneVO, const std::function<void()>& playCB);
    // The view's close: this popup's own.
    [[nodiscard]] std::function<void()> closeFunction();

    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
    std::function<void()> playCB_;
    std::shared_ptr<SceneIntroView> view_;
};

} // namespace vess::ui::popups
