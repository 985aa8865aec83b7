#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "backend/seams/IScenePlay.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace vess::HOG::managers {

// Scene play until scene play is built, for the console's scene runs: a HUD that is ready at once,
// no camera, and a controller that finds nothing by itself. `findAll` makes it find every chosen
// object, one a second, through the scene flow, and end the module as a controller does.
class StandInScenePlay final : public backend::seams::IScenePlay {
public:
    static constexpr double FIND_INTERVAL_MS = 1000;

    ~StandInScenePlay() override;
    void buildHud(const std::string& kind, std::function<void()> onReady) override;
    void disposeHud() override {}
    void setCloseButtonVisible(bool) override {}
    void createHandlers(const std::string& kind, double width, double height) override;
    void dropHandlers() override;
    void resetInputHandler() override {}
    void waitForUserReady() override {}
    void userReadyToStartScene() override {}
    [[nodiscard]] std::string getSpecialObjectName() const override { return {}; }
    void setInputTutorialMode(bool) override {}
    [[nodiscard]] bool isZoomed() const override { return false; }
    void toggleFullScene() override {}

    // Starts the finds of the running module (and of each later one); false without a module.
    bool findAll();
    // Called with the server's total once the run's finish reply has been handled.
    std::function<void(const std::string& sceneName, std::int32_t total)> onFinished;

private:
    void findNext();

    bool handlers_ = false;
    bool finding_ = false;
    platform::MainLoop::TaskId timer_ = 0;
    platform::ListenerHandle score_;
};

} // namespace vess::HOG::managers
