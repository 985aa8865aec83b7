/*
 * Turns live display content into pixels: the whole stage, one subtree over black, or a
 * display-list object as a texture. The first two push an offscreen target, draw, send out the
 * waiting quads, read the pixels and pop, in that order. The third draws straight into a bitmap
 * through the DisplayRenderer.
 */
#include "platform/gpu/RenderToBitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Texture.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

namespace {

// An image without pixels gives a transparent bitmap of at least 1 by 1. The pixels are written
// directly, so markChanged has to report the change.
std::shared_ptr<BitmapData> toBitmap(const render::PixelImage& img) {
    auto bd = std::make_shared<BitmapData>(std::max(1, img.width), std::max(1, img.height), true, 0);
    if (!img.argb.empty()) {
        bd->mutablePixels() = img.argb;
        bd->markChanged();
    }
    return bd;
}

render::Affine toAffine(const Matrix& m) {
    return {float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)};
}

// Rounds up so that no partial pixel is cut off: 99.2 gives 100, and 0 gives 1.
int side(double v) {
    return std::clamp(static_cast<int>(std::ceil(v)), 1, BitmapData::MAX_SIDE);
}

} // namespace

std::shared_ptr<BitmapData> RenderToBitmap::stagePicture(render::Renderer& renderer, Stage& stage) {
    render::RenderTarget target(side(stage.stageWidth()), side(stage.stageHeight()));
    renderer.pushTarget(target, true);
    stage.render(renderer);
    // Quads still in the batcher would be absent from the pixels read next.
    renderer.batcher().flush();
    auto img = renderer.readTarget(target);
    renderer.popTarget();
    return toBitmap(img);
}

std::shared_ptr<BitmapData> RenderToBitmap::drawSubtree(render::Renderer& renderer, DisplayObject& object,
                                                        int width, int height) {
    // One unusable side replaces both: a width of 200 with a height of 0 takes the stage's full
    // size.
    if (Stage* s = object.stage(); s != nullptr && (width <= 0 || height <= 0)) {
        width = side(s->stageWidth());
        height = side(s->stageHeight());
    }
    if (width <= 0 || height <= 0) {
        throw ArgumentError("drawSubtree: an object off stage needs a bitmap size");
    }
    render::RenderTarget target(side(width), side(height));
    renderer.pushTarget(target, true);
    Painter painter(renderer);
    Painter::QuadSpec black;
    black.w = float(width);
    black.h = float(height);
    black.rgb[0] = black.rgb[1] = black.rgb[2] = black.rgb[3] = 0;
    // Drawn before the object's matrix is set, so it covers the bitmap from its corner.
    painter.drawQuad(nullptr, black);
    Matrix own = object.transformationMatrix();
    // Takes out only the object's own x and y; its scale and rotation and the parent's transform
    // still count.
    own.tx -= object.x();
    own.ty -= object.y();
    Matrix parent = object.parent() != nullptr ? object.parent()->getTransformationMatrix(nullptr) : Matrix();
    painter.state().matrix = toAffine(Matrix::multiply(parent, own));
    painter.state().alpha = float(object.alpha());
    // render leaves matrix, alpha and visibility to its caller, so they are applied here.
    if (object.visible()) {
        object.render(painter);
    }
    painter.finish();
    auto img = renderer.readTarget(target);
    renderer.popTarget();
    auto bd = toBitmap(img);
    // Opaque: what the subtree left translucent is over black.
    for (auto& p : bd->mutablePixels()) {
        // Only the alpha byte changes: 0x80402010 becomes 0xFF402010.
        p |= 0xFF000000u;
    }
    bd->markChanged();
    return bd;
}

std::shared_ptr<Texture> RenderToBitmap::textureFromDisplayObject(render::DisplayRenderer& renderer,
                                                                  const platform::DisplayObject& object,
                                                                  double scale) {
    Rectangle b = object.getBounds(&object);
    // Written this way round, the test also refuses a NaN scale.
    if (b.isEmpty() || !(scale > 0)) {
        return nullptr;
    }
    int w = side(b.width * scale);
    int h = side(b.height * scale);
    BitmapData bd(w, h, true, 0);
    // Shifts the bounds to the bitmap's corner: with b.x = -10 and scale 2 the offset is 20, so
    // the left edge lands at 0.
    Matrix m(scale, 0, 0, scale, -b.x * scale, -b.y * scale);
    renderer.drawToBitmap(bd, object, &m, nullptr, nullptr, true);
    return Texture::fromBitmapData(bd, false, scale);
}

} // namespace platform::gpu
