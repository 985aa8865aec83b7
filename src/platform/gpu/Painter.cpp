/*
 * Turns quads in local space into transformed, coloured corners, then either records them or
 * writes them to the renderer's batcher. Fresh and baked quads meet in emit(), the one place that
 * chooses between the two. The current state supplies matrix, alpha and blend mode, while clips
 * live on a separate stack kept in stage space.
 */
#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/gpu/BlendMode.h"
#include "platform/gpu/Texture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::gpu {

// AUTO takes the mode passed in as `inherited`; a name outside the known set throws instead of
// falling back to a default.
render::BlendMode BlendMode::toRender(const std::string& name, render::BlendMode inherited) {
    if (name == AUTO) {
        return inherited;
    }
    if (name == NORMAL) {
        return render::BlendMode::Normal;
    }
    if (name == NONE) {
        return render::BlendMode::Copy;
    }
    if (name == ADD) {
        return render::BlendMode::Add;
    }
    if (name == MULTIPLY) {
        return render::BlendMode::Multiply;
    }
    if (name == SCREEN) {
        return render::BlendMode::Screen;
    }
    if (name == ERASE) {
        return render::BlendMode::Erase;
    }
    throw ArgumentError("Invalid blend mode: " + name);
}

namespace {

render::Rgba premultiplied(std::uint32_t rgb, float alpha) {
    return render::Rgba::fromRgb(rgb, std::clamp(alpha, 0.0f, 1.0f));
}

// Baked colours are already multiplied by their alpha, so fading scales the colour channels along
// with alpha. At 0.5 a channel of 255 becomes 127.5, rounded to 128.
render::Rgba scaled(render::Rgba c, float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    auto s = [alpha](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * alpha)); };
    return {s(c.r), s(c.g), s(c.b), s(c.a)};
}

} // namespace

Painter::Painter(render::Renderer& renderer) : renderer_(&renderer) {}
Painter::Painter(std::vector<BakedQuad>& recordInto) : record_(&recordInto) {}

void Painter::drawQuad(const std::shared_ptr<Texture>& texture, const QuadSpec& q) {
    const auto& m = state_.matrix;
    // The corner order (top-left, top-right, bottom-left, bottom-right) must match the texture
    // coordinates below, the colours in QuadSpec and the indices in emit().
    float lx[4] = {q.x, q.x + q.w, q.x, q.x + q.w};
    float ly[4] = {q.y, q.y, q.y + q.h, q.y + q.h};
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = m.mapX(lx[i], ly[i]);
        ys[i] = m.mapY(lx[i], ly[i]);
    }
    float us[4] = {q.u0, q.u1, q.u0, q.u1};
    float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    render::Rgba colors[4];
    for (int i = 0; i < 4; ++i) {
        // The product is clamped, not its factors: a corner alpha of 2 under a state alpha of 0.5
        // draws fully opaque.
        colors[i] = premultiplied(q.rgb[i], q.alpha[i] * state_.alpha);
    }
    emit(texture, xs, ys, us, vs, colors, state_.blend, q.smoothing, q.repeat);
}

void Painter::drawBaked(const std::vector<BakedQuad>& quads) {
    const auto& m = state_.matrix;
    for (const auto& b : quads) {
        float xs[4], ys[4];
        render::Rgba colors[4];
        for (int i = 0; i < 4; ++i) {
            xs[i] = m.mapX(b.x[i], b.y[i]);
            ys[i] = m.mapY(b.x[i], b.y[i]);
            colors[i] = scaled(b.color[i], state_.alpha);
        }
        // A quad keeps its baked blend mode only under a Normal state; any other current mode
        // overrides it for the whole batch of quads.
        render::BlendMode blend = state_.blend == render::BlendMode::Normal ? b.blend : state_.blend;
        emit(b.texture, xs, ys, b.u, b.v, colors, blend, b.smoothing, b.repeat);
    }
}

void Painter::emit(const std::shared_ptr<Texture>& texture, const float* xs, const float* ys, const float* us,
                   const float* vs, const render::Rgba* colors, render::BlendMode blend,
                   TextureSmoothing smoothing, bool repeat) {
    // Recording stops here, before any texture or renderer is touched, so a recording painter
    // works with a null renderer_. Positions are stored after the matrix was applied, and
    // drawBaked later maps them through the matrix current at that time.
    if (record_ != nullptr) {
        BakedQuad b;
        b.texture = texture;
        for (int i = 0; i < 4; ++i) {
            b.x[i] = xs[i];
            b.y[i] = ys[i];
            b.u[i] = us[i];
            b.v[i] = vs[i];
            b.color[i] = colors[i];
        }
        b.blend = blend;
        b.smoothing = smoothing;
        b.repeat = repeat;
        record_->push_back(std::move(b));
        return;
    }
    auto& batcher = renderer_->batcher();
    render::Batcher::Mode mode = render::Batcher::ColorOnly;
    bool flipped = false;
    if (texture) {
        render::Texture* gl = texture->glTexture();
        if (gl == nullptr) {
            return; // disposed, or the context is away: nothing to sample
        }
        batcher.setTexture(gl->id());
        flipped = gl->flippedY();
        // The texture's own sampling is used only for trilinear smoothing of a mipmapped texture
        // that does not repeat. Otherwise trilinear is handled like bilinear, and only None turns
        // smoothing off.
        if (smoothing == TextureSmoothing::Trilinear && texture->mipMapping() && !repeat) {
            batcher.useTextureSampling();
        } else {
            batcher.setSampling(smoothing != TextureSmoothing::None, repeat);
        }
        mode = render::Batcher::Textured;
    }
    batcher.setBlendMode(blend);
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    render::Vertex* v = batcher.reserve(4, 6, &idx, &base, mode);
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].u = us[i];
        // Textures stored upside down are mirrored here, so callers need not know: v = 0.25
        // becomes 0.75.
        v[i].v = flipped ? 1.0f - vs[i] : vs[i];
        v[i].r = colors[i].r;
        v[i].g = colors[i].g;
        v[i].b = colors[i].b;
        v[i].a = colors[i].a;
    }
    // Two triangles, 0-1-2 and 1-3-2, share the diagonal from top-right to bottom-left and wind
    // the same way.
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base + 1;
    idx[4] = base + 3;
    idx[5] = base + 2;
}

// Maps the corners and keeps the box around them, so a 10 x 10 clip rotated by 45 degrees covers
// about 14.1 x 14.1.
void Painter::pushClip(const Rectangle& local) {
    const auto& m = state_.matrix;
    float xs[4] = {float(local.x), float(local.right()), float(local.x), float(local.right())};
    float ys[4] = {float(local.y), float(local.y), float(local.bottom()), float(local.bottom())};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        float gx = m.mapX(xs[i], ys[i]);
        float gy = m.mapY(xs[i], ys[i]);
        minX = std::min(minX, gx);
        maxX = std::max(maxX, gx);
        minY = std::min(minY, gy);
        maxY = std::max(maxY, gy);
    }
    Rectangle r(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    if (!clips_.empty()) {
        // Each entry already includes the clips outside it, so the last one alone is the effective
        // clip and popping it brings back the previous one.
        r = r.intersection(clips_.back());
    }
    clips_.push_back(r);
    if (renderer_ != nullptr) {
        renderer_->pushScissor(float(r.x), float(r.y), float(r.width), float(r.height));
    }
}

void Painter::popClip() {
    // An extra pop does nothing here, and so cannot take a scissor off the renderer that this
    // painter did not push.
    if (clips_.empty()) {
        return;
    }
    clips_.pop_back();
    if (renderer_ != nullptr) {
        renderer_->popScissor();
    }
}

void Painter::finish() {
    // Only a drawing painter has a batcher to flush; for a recording one this does nothing.
    if (renderer_ != nullptr) {
        renderer_->batcher().flush();
    }
}

} // namespace platform::gpu
