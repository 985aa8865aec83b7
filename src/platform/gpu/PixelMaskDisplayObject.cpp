#include "platform/gpu/PixelMaskDisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

namespace {

// A target's texture over (x, y, w, h) of the current target; render targets are sampled flipped.
void drawTarget(render::Renderer& r, render::RenderTarget& t, float x, float y, float w, float h,
                render::Rgba c) {
    auto& b = r.batcher();
    b.setTexture(t.texture().id());
    b.setSampling(false, false);
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    render::Vertex* v = b.reserve(4, 6, &idx, &base, render::Batcher::Textured);
    const float xs[4] = {x, x + w, x, x + w};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 0, 1};
    const float vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        v[i] = render::Vertex{xs[i], ys[i], us[i], vs[i], c.r, c.g, c.b, c.a, 1, 0, 0, 0};
    }
    const std::uint32_t order[6] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 6; ++i) {
        idx[i] = base + order[i];
    }
}

void ensure(std::unique_ptr<render::RenderTarget>& t, int w, int h) {
    if (!t) {
        t = std::make_unique<render::RenderTarget>(w, h);
    } else if (t->width() != w || t->height() != h) {
        t->resize(w, h);
    }
}

} // namespace

PixelMaskDisplayObject::PixelMaskDisplayObject(std::shared_ptr<DisplayObject> pixelMask)
    : pixelMask_(std::move(pixelMask)) {}

PixelMaskDisplayObject::~PixelMaskDisplayObject() = default;

std::shared_ptr<DisplayObject> PixelMaskDisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    if (pixelMask_) {
        Point inMask = pixelMask_->transformationMatrix().inverted().transformPoint(localPoint);
        if (!pixelMask_->hitTest(inMask, false)) {
            return nullptr;
        }
    }
    return Sprite::hitTest(localPoint, forTouch);
}

void PixelMaskDisplayObject::render(Painter& painter) {
    if (!pixelMask_ || painter.recording() || painter.renderer() == nullptr) {
        Sprite::render(painter);
        return;
    }
    render::Renderer& r = *painter.renderer();
    const render::Affine m = painter.state().matrix;
    // The area the children cover in target pixels, cut to the target.
    Rectangle local = DisplayObjectContainer::getBounds(this);
    Rectangle area = Matrix(m.a, m.b, m.c, m.d, m.tx, m.ty).transformRect(local);
    area = area.intersection(Rectangle(0, 0, r.targetWidth(), r.targetHeight()));
    if (area.isEmpty()) {
        return;
    }
    double x0 = std::floor(area.x), y0 = std::floor(area.y);
    int w = std::max(1, static_cast<int>(std::ceil(area.right()) - x0));
    int h = std::max(1, static_cast<int>(std::ceil(area.bottom()) - y0));
    ensure(target_, w, h);
    ensure(maskTarget_, w, h);
    r.batcher().flush();
    render::Affine toTarget = render::Affine::translation(float(-x0), float(-y0)) * m;
    // The mask alone first, so that where it draws nothing the children are cleared too.
    r.pushTarget(*maskTarget_, true);
    {
        Painter inner(r);
        const Matrix mm = pixelMask_->transformationMatrix();
        inner.state().matrix = toTarget * render::Affine{float(mm.a), float(mm.b),  float(mm.c),
                                                         float(mm.d), float(mm.tx), float(mm.ty)};
        pixelMask_->render(inner);
        inner.finish();
    }
    r.popTarget();
    r.pushTarget(*target_, true);
    {
        Painter inner(r);
        inner.state().matrix = toTarget;
        Sprite::render(inner);
        inner.finish();
        r.batcher().setBlendMode(render::BlendMode::MaskMultiply);
        drawTarget(r, *maskTarget_, 0, 0, float(w), float(h), render::Rgba{});
        r.batcher().flush();
        r.batcher().setBlendMode(render::BlendMode::Normal);
    }
    r.popTarget();

    r.batcher().setBlendMode(painter.state().blend);
    drawTarget(r, *target_, float(x0), float(y0), float(w), float(h),
               render::Rgba::tint(painter.state().alpha));
}

} // namespace platform::gpu
