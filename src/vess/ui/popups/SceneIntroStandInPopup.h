#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/ui/popups/TwoButtonPopupBase.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::ui::popups {

// The scene intro until the intro popups exist: the small two-button popup with the scene's title
// (a chain's first module's), its description, "PLAY" and "CLOSE". Play closes the popup and then
// starts the scene through `play`.
class SceneIntroStandInPopup : public TwoButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SceneIntroStandInPopup";
    static constexpr const char* PLAY_BUTTON = "playBtn";

    SceneIntroStandInPopup(ConstructionKey key, std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes,
                           std::function<void()> play);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playButton() const { return _button1Sprite; }
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes() const { return scenes_; }
    // The Play button's action, for a tutorial or a test that presses it.
    void pressPlay() { onButton1Clicked(); }

protected:
    void addAssetsRequired() override;
    void init() override;
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButton1Text() const override;
    [[nodiscard]] std::optional<std::string> getButton2Text() const override;
    void onButton1Clicked(platform::Event* e = nullptr) override;

private:
    std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes_;
    std::function<void()> play_;
};

} // namespace vess::ui::popups
