#pragma once

#include <memory>

#include "vess/HOG/managers/ISceneScreen.h"

namespace vess::screens {

class HogScreen;

// The scene screen as the scene flow drives it. `install` gives the flow the factory that makes
// one for the game; the screen's record is kept for the whole run (not disposed on a transition),
// since the flow registers its view once and switches back to it for every scene.
class HogSceneScreenAdapter final : public HOG::managers::ISceneScreen {
public:
    explicit HogSceneScreenAdapter(std::shared_ptr<HogScreen> screen);
    static void install();

    [[nodiscard]] std::shared_ptr<r51core::ui::Screen> screen() override;
    void changeSceneSprite(const std::shared_ptr<HOG::helper::HogScene>& sceneSP, bool animate) override;
    void removeSceneSprite() override;
    [[nodiscard]] bool isShowing(const HOG::helper::HogScene& sceneSP) const override;
    void addMaskToScene() override;
    void removeMaskFromScene() override;
    [[nodiscard]] platform::gpu::Stage* gpuStage() const override;

    [[nodiscard]] const std::shared_ptr<HogScreen>& hogScreen() const { return screen_; }

private:
    std::shared_ptr<HogScreen> screen_;
};

} // namespace vess::screens
