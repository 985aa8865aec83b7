/*
 * Draws an object into an offscreen target, blurs it there and composites the result into the
 * current one. The first half of render() fills content_, runs the blur passes and records in
 * area_ and cachedMatrix_ where the picture belongs; a valid cache skips all of it. The second
 * half places the picture from those records and applies the painter's alpha and blend mode. Tint
 * and offset act only in this second half, so changes to them show even on a cached picture.
 */
#include "platform/gpu/FragmentFilter.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TargetDrawing.h"

namespace platform::gpu {

namespace {

// Nine taps folded into five bilinear fetches (Gaussian weights), along uDir in UV units.
const char* const BLUR_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
uniform vec2 uDir;
in vec2 vUV;
in vec4 vColor;
flat in int vMode;
out vec4 fragColor;
void main() {
    vec4 s = texture(uTex, vUV) * 0.2270270270;
    s += (texture(uTex, vUV + uDir * 1.3846153846) + texture(uTex, vUV - uDir * 1.3846153846)) * 0.3162162162;
    s += (texture(uTex, vUV + uDir * 3.2307692308) + texture(uTex, vUV - uDir * 3.2307692308)) * 0.0702702703;
    fragColor = s;
}
)";

// The silhouette in one premultiplied colour.
const char* const TINT_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uStrength;
in vec2 vUV;
in vec4 vColor;
flat in int vMode;
out vec4 fragColor;
void main() {
    fragColor = uColor * clamp(texture(uTex, vUV).a * uStrength, 0.0, 1.0);
}
)";

render::Affine toAffine(const Matrix& m) {
    return {float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)};
}

} // namespace

FragmentFilter::FragmentFilter(double blurX, double blurY, double resolution)
    : resolution_(resolution > 0 ? resolution : 1), blurX_(std::max(0.0, blurX)),
      blurY_(std::max(0.0, blurY)) {}

FragmentFilter::~FragmentFilter() = default;

// Also leaves cached mode, so cache() has to be called again to keep a later picture. The render
// targets stay allocated for reuse.
void FragmentFilter::clearCache() {
    cacheMode_ = false;
    cacheValid_ = false;
}

void FragmentFilter::render(DisplayObject& object, Painter& painter) {
    if (painter.recording() || painter.renderer() == nullptr) {
        object.render(painter); // a bake keeps geometry only
        return;
    }
    render::Renderer& r = *painter.renderer();
    // Programs belong to the filter, not to a static: a static would outlive the window whose
    // context compiled it.
    if (!blurProgram_) {
        blurProgram_ = std::make_unique<render::ShaderProgram>(render::ShaderProgram::defaultVertexSource(),
                                                               BLUR_FRAGMENT);
        tintProgram_ = std::make_unique<render::ShaderProgram>(render::ShaderProgram::defaultVertexSource(),
                                                               TINT_FRAGMENT);
    }
    auto& batcher = r.batcher();
    const render::Affine m = painter.state().matrix;
    // A cached picture follows its object's moves and scalings; a turn, a skew or a mirror since
    // it was drawn draws it afresh.
    const auto upright = [](const render::Affine& a) { return a.b == 0 && a.c == 0 && a.a > 0 && a.d > 0; };
    // A picture can only be shifted and stretched along the axes. While the object is turned,
    // skewed or mirrored, even cached mode therefore redraws it on each call.
    if (cacheValid_ && !(upright(m) && upright(cachedMatrix_))) {
        cacheValid_ = false;
    }
    if (!(cacheMode_ && cacheValid_)) {
        Rectangle local = object.getBounds(&object);
        Rectangle global = Matrix(m.a, m.b, m.c, m.d, m.tx, m.ty).transformRect(local);
        // Room for the blur to fade out before the edge of the target. At blur 4 and resolution 1
        // the farthest tap is about 3.2 pixels away, and the margin is 10.
        double pad = std::ceil(std::max(blurX_, blurY_) * 2) + 2;
        global.inflate(pad, pad);
        int tw = std::clamp(static_cast<int>(std::ceil(global.width * resolution_)), 1, 4096);
        int th = std::clamp(static_cast<int>(std::ceil(global.height * resolution_)), 1, 4096);
        area_ = global;
        cachedMatrix_ = m;
        // Quads still waiting in the batch belong to the current target and must be drawn before
        // it is switched.
        batcher.flush();

        render::TargetDrawing::ensure(content_, tw, th);
        r.pushTarget(*content_, true);
        {
            Painter inner(r);
            auto toTarget =
                Matrix(resolution_, 0, 0, resolution_, -global.x * resolution_, -global.y * resolution_);
            // Applies the object's matrix, then moves the corner of the area to 0,0 at the
            // filter's resolution. With resolution 0.5 and the area starting at x 40, a point at
            // 60 lands on 60 * 0.5 - 20 = 10.
            inner.state().matrix = toAffine(toTarget) * m;
            object.render(inner);
            inner.finish();
        }
        r.popTarget();
        ++passes_;

        // Without any blur the composite step uses the plain picture.
        blurred_ = content_.get();
        if (blurX_ > 0 || blurY_ > 0) {
            // Horizontal then vertical; each pass spreads its taps by a quarter of the blur.
            render::RenderTarget* src = content_.get();
            for (int pass = 0; pass < 2; ++pass) {
                render::TargetDrawing::ensure(pingPong_[pass], tw, th);
                // The spread is in target pixels, and the shader wants fractions of the texture. A
                // blur of 4 at resolution 0.5 gives 0.5 pixels, which is 0.005 on a target 100
                // wide.
                double spread = (pass == 0 ? blurX_ : blurY_) * resolution_ / 4.0;
                float dirX = pass == 0 ? float(spread / tw) : 0.0f;
                float dirY = pass == 1 ? float(spread / th) : 0.0f;
                r.pushTarget(*pingPong_[pass], true);
                batcher.setProgram(&(*blurProgram_));
                // glUniform calls act on the program bound at that moment, so it is bound here
                // without waiting for the batch to be drawn.
                glUseProgram((*blurProgram_).id());
                glUniform2f(glGetUniformLocation((*blurProgram_).id(), "uDir"), dirX, dirY);
                batcher.setBlendMode(render::BlendMode::Copy);
                render::TargetDrawing::draw(r, *src, 0, 0, float(tw), float(th), render::Rgba{}, true);
                // Draws the quad while the blur program, its direction and the target are still in
                // place.
                batcher.flush();
                batcher.setProgram(nullptr);
                batcher.setBlendMode(render::BlendMode::Normal);
                r.popTarget();
                // The vertical pass reads what the horizontal one wrote.
                src = pingPong_[pass].get();
            }
            blurred_ = src;
        }
        cacheValid_ = true;
    }

    float alpha = painter.state().alpha;
    batcher.setBlendMode(painter.state().blend);
    // From where the picture was drawn to where its object is now (the same place when uncached).
    float x = float(area_.x), y = float(area_.y), w = float(area_.width), h = float(area_.height);
    float sx = 1, sy = 1;
    if (upright(m) && upright(cachedMatrix_)) {
        sx = m.a / cachedMatrix_.a;
        sy = m.d / cachedMatrix_.d;
        // Scales the distance from the object's origin, then adds the new origin. A picture at x 6
        // cached with origin 10 and scale 1 appears at (6 - 10) * 2 + 50 = 42 once the object is
        // at 50 with scale 2.
        x = (x - cachedMatrix_.tx) * sx + m.tx;
        y = (y - cachedMatrix_.ty) * sy + m.ty;
        w *= sx;
        h *= sy;
    }
    if (tint_) {
        batcher.setProgram(&(*tintProgram_));
        GLuint id = (*tintProgram_).id();
        glUseProgram(id);
        // The colour is premultiplied: 0xFF8000 at a combined alpha of 0.5 is passed as about 0.5,
        // 0.25, 0, 0.5.
        float a = float(std::clamp(tint_->alpha, 0.0, 1.0)) * alpha;
        glUniform4f(glGetUniformLocation(id, "uColor"), float((tint_->color >> 16) & 0xFF) / 255.0f * a,
                    float((tint_->color >> 8) & 0xFF) / 255.0f * a, float(tint_->color & 0xFF) / 255.0f * a,
                    a);
        glUniform1f(glGetUniformLocation(id, "uStrength"), float(tint_->strength));
        render::TargetDrawing::draw(r, *blurred_, x + float(dx_) * sx, y + float(dy_) * sy, w, h,
                                    render::Rgba{}, true);
        batcher.flush();
        batcher.setProgram(nullptr);
        // Drawn after the silhouette, so the sharp object covers it.
        render::TargetDrawing::draw(r, *content_, x, y, w, h, render::Rgba::tint(alpha), true);
    } else {
        render::TargetDrawing::draw(r, *blurred_, x, y, w, h, render::Rgba::tint(alpha), true);
    }
}

} // namespace platform::gpu
