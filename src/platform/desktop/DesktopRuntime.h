#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/desktop/DesktopOptions.h"

union SDL_Event;

namespace platform {
class Stage;
}

namespace platform::gpu {
class FrameDriver;
class InputRouter;
class Stage;
} // namespace platform::gpu

namespace platform::render {
class DisplayRenderer;
class RenderWindow;
class Renderer;
} // namespace platform::render

namespace platform::desktop {

// The device the game runs on, on desktop: an SDL window (or SDL's offscreen driver when
// headless) with the GL renderer, the stage sized to the window's drawable, and SDL's events fed
// into the stage and the application's lifecycle:
//   - pointer and wheel events in drawable pixels; Ctrl+wheel and two-finger touch become zoom
//     gestures (so the plain wheel stays a "mouseWheel"); SDL's mouse events made from touches are
//     dropped, since the stage already lets the primary touch act as the mouse;
//   - keys with the runtime's key codes, Escape being the back key (its default action quits);
//   - focus loss or minimising sends "deactivate", the return "activate" (only ever after a
//     "deactivate": the application starts active);
//   - a resize resizes the stage (stage and full-screen size are the drawable size); below 1 fps
//     expose and resize draw the stage again as it stands (the last frame's picture, at the new
//     size), so a window at 0.01 fps is never blank;
//   - a lost GL device re-creates the context, which the renderer announces.
// Its frame handlers take the frame's first and last phases: SDL's events are pumped in the input
// phase, the stage is drawn in the render phase and shown (and captured) in the present phase, so
// whatever the frame's scripts and animations did, in handlers registered before or after the
// runtime, is in the picture of that frame.
class DesktopRuntime {
public:
    // Opens the window and makes the stage. Throws platform::Error when no GL ES 3 context can be
    // had.
    explicit DesktopRuntime(DesktopOptions options);
    DesktopRuntime(const DesktopRuntime&) = delete;
    DesktopRuntime& operator=(const DesktopRuntime&) = delete;
    ~DesktopRuntime();

    [[nodiscard]] const DesktopOptions& options() const { return options_; }
    [[nodiscard]] Stage& stage() { return *stage_; }
    [[nodiscard]] const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    [[nodiscard]] render::Renderer& renderer() { return *renderer_; }
    [[nodiscard]] render::DisplayRenderer& displayRenderer() { return *display_; }
    [[nodiscard]] render::RenderWindow& window() { return *window_; }

    // The GPU layer's stage, drawn below the display list; optional, so it is made on the first
    // call, as large as the drawable, and wired once: it is the renderer's underlay, its
    // resources are restored after a context loss (ContextRegistry), its juggler and "enterFrame"
    // run in the animation phase, and pointer input the display list leaves to it reaches its
    // touches. Later calls return the same stage. It lives as long as the runtime.
    gpu::Stage& gpuStage();
    [[nodiscard]] const std::shared_ptr<gpu::Stage>& gpuStagePtr() {
        gpuStage();
        return gpuStage_;
    }
    [[nodiscard]] bool hasGpuStage() const { return gpuStage_ != nullptr; }

    // Runs the main loop until the application quits (window closed, back key, --frames reached).
    // Returns the process exit code: 0, or 1 when the screenshot could not be written.
    int run();

    // One SDL event, as the loop hands it over; public so tests can feed synthetic ones.
    void handleEvent(const SDL_Event& event);
    // Drains SDL's queue.
    void pumpEvents();
    // Draws the stage into the frame without presenting it (readable through the renderer).
    void drawFrame();
    // Draws and presents one frame now (the frame handler does this every frame).
    void renderFrame();

    // Whether each frame's picture is drawn and shown (on by default). A headless script run turns
    // it off: nobody sees its frames, and the pictures it writes draw the stage themselves. The
    // frames are counted all the same, and --screenshot's last frame is still drawn.
    void setDrawsEveryFrame(bool draws) { drawsEveryFrame_ = draws; }

    [[nodiscard]] std::uint64_t framesRendered() const { return frames_; }
    [[nodiscard]] const std::string& lastError() const { return error_; }

private:
    // A headless or script run: nothing in it depends on a person or the system around it (no
    // vsync, no system dialogs or URLs, a fixed DPI).
    [[nodiscard]] bool sealed() const { return options_.headless || !options_.script.empty(); }
    void presentFrame();
    void setActive(bool active);
    void showAgain();
    void resizeStage();
    void applyCapabilities();
    void applyFolders();
    [[nodiscard]] double scaleX() const;
    [[nodiscard]] double scaleY() const;

    DesktopOptions options_;
    std::unique_ptr<render::RenderWindow> window_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<render::DisplayRenderer> display_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<gpu::Stage> gpuStage_;
    std::unique_ptr<gpu::FrameDriver> gpuDriver_;
    std::unique_ptr<gpu::InputRouter> gpuInput_;
    std::uint64_t pumpHandler_ = 0;
    std::uint64_t renderHandler_ = 0;
    std::uint64_t presentHandler_ = 0;
    std::uint64_t frames_ = 0;
    bool minimized_ = false;
    bool hasFocus_ = true;
    bool screenshotFailed_ = false;
    bool drawsEveryFrame_ = true;
    std::string error_;

    // Touch points by SDL finger id, in drawable pixels, for the two-finger zoom.
    struct Finger {
        int id;
        double x, y;
    };
    std::map<std::int64_t, Finger> fingers_;
    int nextTouchId_ = 1;
    double pinchDistance_ = 0;
    bool pinching_ = false;
};

} // namespace platform::desktop
