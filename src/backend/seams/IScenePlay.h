#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// Scene view and scene play as the scene flow drives a module: the module's HUD, its input handler
// and gameplay controller (chosen by the scene kind), and the scene camera. The flow owns the run;
// these own what is drawn and tapped.
class IScenePlay {
public:
    virtual ~IScenePlay() = default;
    // Builds the HUD of a module of `kind` and calls `onReady` once it is ready (within the call
    // when it has nothing to wait for).
    virtual void buildHud(const std::string& kind, std::function<void()> onReady) = 0;
    // Disposes the module's HUD; nothing without one.
    virtual void disposeHud() = 0;
    // The top HUD's close button.
    virtual void setCloseButtonVisible(bool visible) = 0;
    // The input handler, then the gameplay controller, of a module of `kind` (one of the six kinds);
    // the controller reads the running scene from the scene flow.
    virtual void createHandlers(const std::string& kind, double width, double height) = 0;
    // Drops the module's input handler and controller.
    virtual void dropHandlers() = 0;
    // The input handler's soft-restart reset.
    virtual void resetInputHandler() = 0;
    // The controller holds its tiles back until `userReadyToStartScene`.
    virtual void waitForUserReady() = 0;
    virtual void userReadyToStartScene() = 0;
    // The title of the special-object controller's special object; "" in other modules.
    [[nodiscard]] virtual std::string getSpecialObjectName() const = 0;
    virtual void setInputTutorialMode(bool on) = 0;
    [[nodiscard]] virtual bool isZoomed() const = 0;
    virtual void toggleFullScene() = 0;
    // The phone camera moved to a quadrant (0 to 3) or back to the whole scene (4): the controller
    // refills the object list from it. Without a controller there is no list: hence the body.
    virtual void cullItemsInRegion(std::int32_t region) { static_cast<void>(region); }
    // The camera's hint mode: while on, it ignores pans, zooms, swipes and quadrant switches.
    // Nothing without a camera; not pure, so scene play's implementation adds it when it has one.
    virtual void setCameraHintMode(bool on) { static_cast<void>(on); }
    // The object-list tile that holds the special-object controller's special object: none when it
    // is in no tile or the module has no such controller; nullopt while there is no gameplay
    // controller at all (the flow then falls back on the last announced tile).
    [[nodiscard]] virtual std::optional<std::shared_ptr<platform::DisplayObject>> findSpecialTile() const {
        return std::nullopt;
    }
};

} // namespace backend::seams
