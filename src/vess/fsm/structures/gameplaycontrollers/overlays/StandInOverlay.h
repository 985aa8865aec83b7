#pragma once

#include <memory>
#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"

namespace vess::fsm::gameplaycontrollers {

// Every overlay kind until the GPU UI's overlays exist: it draws nothing, and each animation
// completes at once, so that no show waits for ever. The drop sequence ends with its event on the
// global bus, as the real one does.
class StandInOverlay final : public IBuildingLockOverlay, public ISceneUnlockReadyOverlay {
public:
    StandInOverlay(std::string kind, int priority) : kind_(std::move(kind)), priority_(priority) {}

    [[nodiscard]] const std::string& kind() const { return kind_; }
    [[nodiscard]] int priority() const override { return priority_; }
    void onStateChange(const std::string&) override {}
    void removeMe() override {}
    void setPosition(double, double) override {}
    void setVisible(bool) override {}
    [[nodiscard]] std::shared_ptr<worldengine::WorldObjectRenderer> displayObject() const override {
        return nullptr;
    }
    void dispose() override { disposed_ = true; }

    void playUnlockAnimation(std::function<void()> onComplete) override;
    void playHintAnimation() override;

    void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) override { scene_ = std::move(scene); }
    [[nodiscard]] std::shared_ptr<backend::VO::SceneVO> sceneData() const override { return scene_; }
    void setCraftTileImage(std::shared_ptr<platform::BitmapData>) override {}
    void playAnimation() override {}
    void setIsShowingInkingAnimation(bool) override {}
    void playDropAnimation(const platform::Rectangle& destination) override;

private:
    std::string kind_;
    int priority_;
    std::shared_ptr<backend::VO::SceneVO> scene_;
    bool disposed_ = false;
};

} // namespace vess::fsm::gameplaycontrollers
