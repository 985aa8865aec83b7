#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/render/Batcher.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderTarget.h"

namespace platform::render {

class RenderWindow;

// The GL side of a frame: targets, clipping and the context's life, shared by the display list and
// the GPU layer. A frame is drawn straight into the window's back buffer; readFrame() and
// screenshot() read it back between endFrame() and present(). With setKeepFrame(true) the frame is
// drawn into an offscreen target the size of the drawable instead and copied to the window on
// present(), so that it can be shown again at any time (expose and resize while the frame rate is
// 0.01) and read back after presenting. Headless and windowed runs take the same path.
//
// Clipping state (scissor rectangles, stencil depth) belongs to the target it was set on.
class Renderer {
public:
    // The window must outlive the renderer.
    explicit Renderer(RenderWindow& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    [[nodiscard]] RenderWindow& window() { return window_; }
    [[nodiscard]] Batcher& batcher() { return *batcher_; }

    // --- frames
    // Binds the frame target (resized to the drawable), clears it to the colour and runs the
    // underlay (the GPU layer, drawn below the display list).
    void beginFrame(std::uint32_t backgroundRgb);
    // Flushes what is batched.
    void endFrame();
    // Shows the frame in the window (again, when it is kept).
    void present();
    void setKeepFrame(bool keep);
    [[nodiscard]] bool keepsFrame() const { return keepFrame_; }
    [[nodiscard]] int frameWidth() const { return frameWidth_; }
    [[nodiscard]] int frameHeight() const { return frameHeight_; }
    [[nodiscard]] bool hasFrame() const { return hasFrame_; }
    // The frame's pixels; empty when there is none to read (not drawn, or presented and not kept).
    [[nodiscard]] PixelImage readFrame();
    // Writes the frame as a PNG. False with the reason in `error` when it cannot.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    // Drawn after the clear, before the display list: the GPU layer's stage.
    void setUnderlay(std::function<void(Renderer&)> underlay) { underlay_ = std::move(underlay); }
    [[nodiscard]] const std::function<void(Renderer&)>& underlay() const { return underlay_; }

    // --- targets
    // Draws into `target` until popTarget(); clears it to transparent when asked.
    void pushTarget(RenderTarget& target, bool clear = true);
    void popTarget();
    [[nodiscard]] PixelImage readTarget(RenderTarget& target);
    [[nodiscard]] int targetWidth() const;
    [[nodiscard]] int targetHeight() const;

    // --- clipping, in pixels of the current target (y down)
    // Intersects with the current scissor rectangle.
    void pushScissor(float x, float y, float w, float h);
    void popScissor();
    // Limits drawing to where `drawShape` draws (through the batcher); fragments with alpha 0 are
    // not part of the shape. Nested calls intersect. popStencil takes the same shape again.
    void pushStencil(const std::function<void()>& drawShape);
    void popStencil(const std::function<void()>& drawShape);
    [[nodiscard]] int stencilDepth() const;

    // --- the context
    // Destroys the GL context and makes a new one, as a lost device does; GL objects re-create
    // themselves (textures from their sources) and "context3DCreate" is announced on
    // contextEvents(), after the new context is current.
    void recreateContext();
    [[nodiscard]] EventDispatcher& contextEvents() { return contextEvents_; }

private:
    struct TargetState {
        RenderTarget* target = nullptr;
        int width = 0;
        int height = 0;
        std::size_t scissorBase = 0; // this target's rectangles start here in scissors_
        int stencilDepth = 0;
        BlendMode outerBlend = BlendMode::Normal;
    };
    void bind(TargetState& state);
    void applyScissor(const TargetState& state);
    PixelImage readBound(int width, int height);

    RenderWindow& window_;
    std::unique_ptr<Batcher> batcher_;
    std::unique_ptr<RenderTarget> frame_;
    std::vector<TargetState> targets_;
    // One stack for all targets, so that a frame reuses its storage instead of allocating.
    std::vector<std::array<int, 4>> scissors_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool hasFrame_ = false;
    bool frameReadable_ = false;
    bool keepFrame_ = false;
    bool frameStencilDirty_ = true;
    std::function<void(Renderer&)> underlay_;
    EventDispatcher contextEvents_;
};

} // namespace platform::render
