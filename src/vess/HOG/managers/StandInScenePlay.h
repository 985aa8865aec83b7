#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/seams/IScenePlay.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace r51core::ui {
class UIComponent;
}
namespace vess::HOG::controllers {
class HintController;
}
namespace vess::HOG::ui::hud {
class BaseHOGSceneTopHud;
}
namespace vess::HOG::UIEventHandlers {
class StandInSceneInputHandler;
}

namespace vess::HOG::managers {

// Scene play until scene play is built, for the console's scene runs: the real top HUD (installed
// as the scene's ISceneTopHud while its module runs; a HUD whose art fails still lets the module
// play), the stand-in input handler with its camera, and a controller that finds nothing by
// itself. It makes the hint controller once, for `hints()` to be installed as ISceneHints. `findAll` makes it
// find every chosen object, one a second, through the scene flow, and end the module as a controller does.
class StandInScenePlay final : public backend::seams::IScenePlay {
public:
    static constexpr double FIND_INTERVAL_MS = 1000;

    StandInScenePlay();
    ~StandInScenePlay() override;
    void buildHud(const std::string& kind, std::function<void()> onReady) override;
    void disposeHud() override;
    void setCloseButtonVisible(bool) override {}
    void createHandlers(const std::string& kind, double width, double height) override;
    void dropHandlers() override;
    void resetInputHandler() override {}
    void waitForUserReady() override {}
    void userReadyToStartScene() override {}
    [[nodiscard]] std::string getSpecialObjectName() const override { return {}; }
    void setInputTutorialMode(bool) override {}
    [[nodiscard]] bool isZoomed() const override;
    void toggleFullScene() override;

    [[nodiscard]] const std::shared_ptr<controllers::HintController>& hints() const { return hints_; }
    // The module's HUD and input handler; null between modules.
    [[nodiscard]] const std::shared_ptr<ui::hud::BaseHOGSceneTopHud>& hud() const { return hud_; }
    [[nodiscard]] UIEventHandlers::StandInSceneInputHandler* inputHandler() const { return input_.get(); }

    // Starts the finds of the running module (and of each later one); false without a module.
    bool findAll();
    // Called with the server's total once the run's finish reply has been handled.
    std::function<void(const std::string& sceneName, std::int32_t total)> onFinished;

private:
    void findNext();

    std::shared_ptr<controllers::HintController> hints_;
    std::shared_ptr<ui::hud::BaseHOGSceneTopHud> hud_;
    std::shared_ptr<r51core::ui::UIComponent> hudComponent_;
    std::unique_ptr<UIEventHandlers::StandInSceneInputHandler> input_;
    bool handlers_ = false;
    bool finding_ = false;
    platform::MainLoop::TaskId timer_ = 0;
    platform::ListenerHandle score_;
};

} // namespace vess::HOG::managers
