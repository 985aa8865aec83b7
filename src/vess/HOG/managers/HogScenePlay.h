#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/SceneObjectVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/HOG/controllers/IHintCamera.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/HOG/managers/HogModuleParts.h"

namespace platform {
class DisplayObject;
}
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

// Scene play as the scene flow drives each module: the module's scene HUD on the HUD layer, the input
// handler and the gameplay controller chosen by kind (HogPlayFactory), and the camera queries. The
// scene flow owns it, so every run plays through it whatever started the run. It makes the hint
// controller once, for its lifetime.
class HogScenePlay final : public helper::ICameraSurround, public controllers::IHintCamera {
public:
    // The console's cheats select one listed object a second.
    static constexpr double FIND_INTERVAL_MS = 1000;

    HogScenePlay();
    ~HogScenePlay() override;
    HogScenePlay(const HogScenePlay&) = delete;
    HogScenePlay& operator=(const HogScenePlay&) = delete;

    // The running module's parts: its tree from the scene flow, this play's HUD, hint controller and
    // input handler.
    [[nodiscard]] HogModuleParts moduleParts();

    // Builds the HUD of a module of `kind` and calls `onReady` once it is ready (within the call
    // when it has nothing to wait for).

    void buildHud(const std::string& kind, std::function<void()> onReady);
    // Disposes the module's HUD; nothing without one.
    void disposeHud();
    void setCloseButtonVisible(bool visible);
    // Hides the close button's picture as well as the button.
    void hideCloseButtonArt();
    // The input handler, then the gameplay controller, of a module of `kind` (one of the six kinds);
    // the controller from `controllerMaker` when one is given, whatever the kind.
    void createHandlers(const std::string& kind, double width, double height,
                        const std::function<std::unique_ptr<controllers::HogBaseGamePlayController>(
                            const std::map<std::string, std::shared_ptr<backend::VO::SceneObjectVO>>&)>&
                            controllerMaker = nullptr);
    void dropHandlers();
    void resetInputHandler();
    void waitForUserReady();
    void userReadyToStartScene();
    // The title of the special-object controller's special object; "" in other modules.
    [[nodiscard]] std::string getSpecialObjectName() const;
    // The object-list tile that holds the special-object controller's special object: none when it
    // is in no tile or the module has no such controller; nullopt while there is no gameplay
    // controller at all (the flow then falls back on the last announced tile).
    [[nodiscard]] std::optional<std::shared_ptr<platform::DisplayObject>> findSpecialTile() const;
    void setInputTutorialMode(bool on);
    [[nodiscard]] bool isZoomed() const override;
    void toggleFullScene() override;
    // The camera's hint mode: while on, it ignores pans, zooms, swipes and quadrant switches.
    void setCameraHintMode(bool on) override;
    // The phone camera moved to a quadrant (0 to 3) or back to the whole scene (4): the controller
    // refills the object list from it.
    void cullItemsInRegion(std::int32_t region) override;
    // The running module's top HUD, as the camera sees it; nothing without one.
    [[nodiscard]] bool hasHud() const override { return hud_.topHogHud != nullptr; }
    [[nodiscard]] double getHudHeight() override;
    void resizeHandler() override;
    void setSelectedMiniMapRegion(std::int32_t region) override;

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
    // Back to the just-made state between runs and at a soft restart: no HUD, no handlers, no
    // finds, the idle timer gone.
    void reset();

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
};

} // namespace vess::HOG::managers
