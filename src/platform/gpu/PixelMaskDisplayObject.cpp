/*
 * Draws the mask into one offscreen target and the children into another, multiplies the first
 * over the second and draws the result back through the outer painter. With no mask, while
 * recording, or without a renderer it draws as a plain Sprite, unmasked. Hit tests ask the mask
 * first, then the children.
 */
#include "platform/gpu/PixelMaskDisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TargetDrawing.h"

namespace platform::gpu {

PixelMaskDisplayObject::PixelMaskDisplayObject(std::shared_ptr<DisplayObject> pixelMask)
    : pixelMask_(std::move(pixelMask)) {}

// Defined here, where RenderTarget is a complete type, because the unique_ptr members must be able
// to delete it.
PixelMaskDisplayObject::~PixelMaskDisplayObject() = default;

std::shared_ptr<DisplayObject> PixelMaskDisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    if (pixelMask_) {
        // The mask is outside the tree, so its own transform is undone by hand.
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
    // Rounds outwards to whole pixels: an area from 10.3 to 20.6 gives x0 = 10 and w = 11.
    int w = std::max(1, static_cast<int>(std::ceil(area.right()) - x0));
    int h = std::max(1, static_cast<int>(std::ceil(area.bottom()) - y0));
    render::TargetDrawing::ensure(target_, w, h);
    render::TargetDrawing::ensure(maskTarget_, w, h);
    // Quads still waiting belong to the current target and must go out before it changes.
    r.batcher().flush();
    // Moves pixel (x0, y0) to the offscreen corner and keeps the scale.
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
        render::TargetDrawing::draw(r, *maskTarget_, 0, 0, float(w), float(h), render::Rgba{}, false);
        // Flushed while the multiply mode is still set, before Normal replaces it.
        r.batcher().flush();
        r.batcher().setBlendMode(render::BlendMode::Normal);
    }
    r.popTarget();

    // The outer blend mode and alpha apply once, to the merged picture, so overlapping children do
    // not show through each other when the container fades.
    r.batcher().setBlendMode(painter.state().blend);
    render::TargetDrawing::draw(r, *target_, float(x0), float(y0), float(w), float(h),
                                render::Rgba::tint(painter.state().alpha), false);
}

} // namespace platform::gpu
