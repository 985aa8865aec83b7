#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/gpu/TextureSmoothing.h"
#include "platform/render/Affine.h"
#include "platform/render/Batcher.h"

namespace platform::render {
class Renderer;
}

namespace platform::gpu {

class Texture;

// A quad baked by flattening: corners already in the flattened object's space, colour with the
// subtree's alpha applied, and what it samples.
struct BakedQuad {
    std::shared_ptr<Texture> texture; // null for a solid quad
    float x[4], y[4];                 // top-left, top-right, bottom-left, bottom-right
    float u[4], v[4];
    render::Rgba color[4];
    render::BlendMode blend = render::BlendMode::Normal;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    bool repeat = false;
};

// What display objects draw through: the current transform, alpha and blend mode, clip rectangles
// and the batcher. While recording (flattening) quads are kept instead of drawn.
class Painter {
public:
    // The renderer must outlive the painter.
    explicit Painter(render::Renderer& renderer);
    // A painter that only records; nothing reaches GL. The vector must outlive the painter.
    explicit Painter(std::vector<BakedQuad>& recordInto);

    [[nodiscard]] render::Renderer* renderer() { return renderer_; }
    [[nodiscard]] bool recording() const { return record_ != nullptr; }

    struct State {
        render::Affine matrix;
        float alpha = 1;
        render::BlendMode blend = render::BlendMode::Normal;
    };
    [[nodiscard]] State& state() { return state_; }
    void pushState() { stack_.push_back(state_); }
    void popState() {
        state_ = stack_.back();
        stack_.pop_back();
    }

    // A quad of `w` x `h` at (x, y) in the current space. Corners are top-left, top-right,
    // bottom-left, bottom-right; `colors` are straight 0xRRGGBB with per-corner alpha.
    struct QuadSpec {
        float x = 0, y = 0, w = 0, h = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        std::uint32_t rgb[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        float alpha[4] = {1, 1, 1, 1};
        TextureSmoothing smoothing = TextureSmoothing::Bilinear;
        bool repeat = false;
    };
    void drawQuad(const std::shared_ptr<Texture>& texture, const QuadSpec& q);
    // Quads baked earlier, drawn through the current transform and alpha.
    void drawBaked(const std::vector<BakedQuad>& quads);

    // Clipping to a rectangle in the current space (its stage-space bounds when rotated). Nested
    // clips intersect. Ignored while recording.
    void pushClip(const Rectangle& local);
    void popClip();
    // The current clip in stage space; empty optional when nothing clips.
    [[nodiscard]] const std::vector<Rectangle>& clips() const { return clips_; }

    // Flushes the batcher (before state it does not track).
    void finish();

private:
    void emit(const std::shared_ptr<Texture>& texture, const float* xs, const float* ys, const float* us,
              const float* vs, const render::Rgba* colors, render::BlendMode blend,
              TextureSmoothing smoothing, bool repeat);

    render::Renderer* renderer_ = nullptr;
    std::vector<BakedQuad>* record_ = nullptr;
    State state_;
    std::vector<State> stack_;
    std::vector<Rectangle> clips_;
};

} // namespace platform::gpu
