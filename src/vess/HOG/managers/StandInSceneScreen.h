#pragma once

#include <memory>

#include "vess/HOG/managers/ISceneScreen.h"
#include "vess/screens/base/Stage3DScreen.h"

namespace vess::HOG::managers {

// The scene screen where no screen factory is handed in (the scene flow's own tests; the game root
// always hands its factory in): the module's tree fitted into the GPU area and centred, with no
// camera, no mask and no swap animation.
class StandInSceneScreen final : public screens::Stage3DScreen, public ISceneScreen {
public:
    [[nodiscard]] static std::shared_ptr<StandInSceneScreen> create();
    StandInSceneScreen();

    [[nodiscard]] std::shared_ptr<r51core::ui::Screen> screen() override;
    void changeSceneSprite(const std::shared_ptr<helper::HogScene>& sceneSP, bool animate) override;
    void removeSceneSprite() override;
    [[nodiscard]] bool isShowing(const helper::HogScene& sceneSP) const override {
        return shown_.get() == &sceneSP;
    }
    void addMaskToScene() override {}
    void removeMaskFromScene() override {}
    [[nodiscard]] platform::gpu::Stage* gpuStage() const override;
    void postSwitchFrom() override;

private:
    void fit(helper::HogScene& scene) const;

    std::shared_ptr<helper::HogScene> shown_;
};

} // namespace vess::HOG::managers
