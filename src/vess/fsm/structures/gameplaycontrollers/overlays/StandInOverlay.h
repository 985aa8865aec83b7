#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"

namespace vess::fsm::gameplaycontrollers {

// The overlay of a kind that no installed maker makes (the scene-unlock, location and quest
// overlays until they are built, and every kind while no maker is installed): it draws nothing,
// its art counts as arrived (a tap on a hub building opens its page, or first clears the faces of
// helping friends), and each animation completes at once, so that no show waits for ever. The
// drop sequence ends with its event on the global bus, as the real one does.
class StandInOverlay final : public IBuildingLockOverlay,
                             public ISceneUnlockReadyOverlay,
                             public IDavaveBuildingOverlay,
                             public IIslandOverlay {
public:
    StandInOverlay(std::string kind, int priority) : kind_(std::move(kind)), priority_(priority) {}

    [[nodiscard]] const std::string& kind() const override { return kind_; }
    [[nodiscard]] int priority() const override { return priority_; }
    void onStateChange(const std::string&) override {}
    void removeMe() override {}
    void setPosition(double, double) override {}
    void setVisible(bool) override {}
    [[nodiscard]] std::shared_ptr<worldengine::WorldObjectRenderer> displayObject() const override {
        return nullptr;
    }
    void dispose() override { disposed_ = true; }

    // Both locks' opening.
    void playUnlockAnimation(std::function<void()> onComplete) override;
    void playHintAnimation() override;

    void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) override { scene_ = std::move(scene); }
    [[nodiscard]] std::shared_ptr<backend::VO::SceneVO> sceneData() const override { return scene_; }
    void setCraftTileImage(std::shared_ptr<platform::BitmapData>) override {}
    void playAnimation() override {}
    void setIsShowingInkingAnimation(bool) override {}
    void playDropAnimation(const platform::Rectangle& destination) override;

    TouchAnswer touch() override;
    void refreshFacepileData(const std::vector<std::string>& pictureUrls) override { faces_ = pictureUrls; }
    [[nodiscard]] bool visitMode() const override { return visitMode_; }
    void setVisitMode(bool visit) override { visitMode_ = visit; }
    void removeOverlay() override { touchable_ = false; }
    void disableEvent() override { touchable_ = false; }
    void showRedeemAnimation() override {}

    void setPriority(int priority) override { priority_ = priority; }
    void setScale(double, double) override {}
    void moveBy(double, double) override {}
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO>) override {}

private:
    std::string kind_;
    int priority_;
    std::shared_ptr<backend::VO::SceneVO> scene_;
    std::vector<std::string> faces_;
    bool visitMode_ = false;
    bool touchable_ = true;
    bool disposed_ = false;
};

} // namespace vess::fsm::gameplaycontrollers
