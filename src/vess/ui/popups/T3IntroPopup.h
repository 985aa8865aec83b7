#pragma once

#include <memory>

#include "vess/ui/popups/FullScreenPopup.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::ui::popups {

// The theatre's full-screen intro of a timed scene: one Play button over the page's art. Ranked in
// the popup queue after the building unlock popup and before the scene intro.
class T3IntroPopup : public FullScreenPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::T3IntroPopup";

    T3IntroPopup(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO);

    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& sceneVO() const { return sceneVO_; }
    void dispose() override;

protected:
    void render() override;

private:
    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
};

} // namespace vess::ui::popups
