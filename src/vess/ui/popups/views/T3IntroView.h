#pragma once

#include <memory>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class SceneVO;
}
namespace platform {
class Sprite;
}

namespace vess::ui::popups {

// The theatre intro's view: the page's art as its background and its "PlayButton", which starts
// the timed scene running at the moment of the tap (not necessarily the one the view was made
// with). The intro does not close itself.
class T3IntroView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::T3IntroView";

    T3IntroView(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playButton() const { return playButton_; }
    // Starts the running timed scene; nothing without one.
    void onPlayClicked();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<platform::Sprite> playButton_;
};

} // namespace vess::ui::popups
