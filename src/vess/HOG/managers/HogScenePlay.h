#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/seams/IScenePlay.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/HOG/managers/HogModuleParts.h"

namespace vess::HOG::controllers {
class HintController;
class HogBaseGamePlayController;
} // namespace vess::HOG::controllers
namespace vess::HOG::UIEventHandlers {
class HogBaseUIEventHandler;
}
namespace vess::HOG::ui::hud {
class HogHuDUI;
}

namespace vess::HOG::managers {

// Scene play as the scene flow drives each module: the module's scene HUD on the HUD layer (its top
// HUD is the scene's ISceneTopHud while the module runs), the input handler and the gameplay controller
// chosen by kind (HogPlayFactory), and the camera queries. It makes the hint controller once, for its
// lifetime, to be installed as ISceneHints next to it.
class HogScenePlay final : public backend::seams::IScenePlay {
public:
    // The console's cheats select one listed object a second.
    static constexpr double FIND_INTERVAL_MS = 1000;

    HogScenePlay();
    ~HogScenePlay() override;
    HogScenePlay(const HogScenePlay&) = delete;
    HogScenePlay& operator=(const HogScenePlay&) = delete;

    // The scene play installed as IScenePlay, or null when another one is.
    [[nodiscard]] static HogScenePlay* current();
    // The running module's parts: its tree from the scene flow, the installed scene play's HUD,
    // hint controller and input handler.
    [[nodiscard]] static HogModuleParts moduleParts();

    void buildHud(const std::string& kind, std::function<void()> onReady) override;
    void disposeHud() override;
    void setCloseButtonVisible(bool visible) override;
    void createHandlers(const std::string& kind, double width, double height) override;
    void dropHandlers() override;
    void resetInputHandler() override;
    void waitForUserReady() override;
    void userReadyToStartScene() override;
    [[nodiscard]] std::string getSpecialObjectName() const override;
    [[nodiscard]] std::optional<std::shared_ptr<platform::DisplayObject>> findSpecialTile() const override;
    void setInputTutorialMode(bool on) override;
    [[nodiscard]] bool isZoomed() const override;
    void toggleFullScene() override;
    void setCameraHintMode(bool on) override;
    void cullItemsInRegion(std::int32_t region) override;

    [[nodiscard]] const std::shared_ptr<controllers::HintController>& hints() const { return hints_; }
    [[nodiscard]] const HogModuleParts& hudParts() const { return hud_; }
    [[nodiscard]] const std::shared_ptr<ui::hud::HogHuDUI>& hogHUD() const { return hogHud_; }
    // The module's handler and controller; null between modules.
    [[nodiscard]] UIEventHandlers::HogBaseUIEventHandler* inputHandler() const { return input_.get(); }
    [[nodiscard]] controllers::HogBaseGamePlayController* gamePlayController() const {
        return controller_.get();
    }

    // Selects every listed object of the running module, and of each later one, one a second,
    // through the input handler's selection; false without a module.
    bool findAll();
    // Called with the server's total once the run's finish reply has been handled.
    std::function<void(const std::string& sceneName, std::int32_t total)> onFinished;

private:
    void findNext();

    std::shared_ptr<controllers::HintController> hints_;
    HogModuleParts hud_;
    std::shared_ptr<ui::hud::HogHuDUI> hogHud_;
    std::vector<platform::ScopedListener> hudFailures_;
    std::unique_ptr<UIEventHandlers::HogBaseUIEventHandler> input_;
    std::unique_ptr<controllers::HogBaseGamePlayController> controller_;
    bool finding_ = false;
    platform::MainLoop::TaskId timer_ = 0;
    platform::ScopedListener score_;
};

} // namespace vess::HOG::managers
