/*
 * The constructor runs the whole build: it resolves the node's texture, cuts the grid to it, wraps
 * both in one image and records that image's layout size. Later placements multiply the recorded
 * size. A missing provider, grid or texture leaves the object without an image, a state that the
 * placement methods and dispose accept.
 */
#include "assets/data/AssetScale9Object.h"

#include <algorithm>
#include <cmath>

#include "assets/utils/DisposedAssetObjectError.h"
#include "platform/core/DebugOutput.h"

namespace assets::data {

namespace {

// A grid that does not fit its texture (bad content, or the substitute of a missing image) is cut
// to it, so that the tree is still built.
platform::Rectangle gridInside(const r51::assetdata::data::RectangleData& g, double w, double h) {
    // std::clamp hands a NaN back unchanged, as every comparison with it is false, so non-finite
    // values take the lower bound instead. Infinity therefore gives 0, not the full extent.
    auto clamp = [](double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; };
    const double x = clamp(g.x, 0, w);
    const double y = clamp(g.y, 0, h);
    // The size is limited to what remains past the origin: on a texture 100 wide, x = 80 with
    // width 50 gives width 20.
    platform::Rectangle r{x, y, clamp(g.width, 0, w - x), clamp(g.height, 0, h - y)};
    if (r.x != g.x || r.y != g.y || r.width != g.width || r.height != g.height) {
        platform::trace("[WARNING] scale9Grid cut to its texture: " + r.toString());
    }
    return r;
}

} // namespace

AssetScale9Object::AssetScale9Object(r51::assetdata::data::AssetDataPtr assetData,
                                     std::shared_ptr<interfaces::ITextureProvider> textureProvider)
    : AssetObject(std::move(assetData), std::move(textureProvider), NoBuild{}) {
    createStructure();
}

void AssetScale9Object::createStructure() {
    checkNotDisposed();
    if (textureProvider_ && assetData_->scale9Grid) {
        auto texture = textureProvider_->getTextureFromKey(assetData_->_imageKey);
        if (texture) {
            scale9Image_ = std::make_shared<platform::gpu::Scale9Image>(
                texture, gridInside(*assetData_->scale9Grid, texture->width(), texture->height()));
            scale9Image_->setName(assetData_->_name);
            // Read before any transform is applied: applyMatrix multiplies these values, so a size
            // taken after a resize would carry the scale twice.
            naturalWidth_ = scale9Image_->layoutWidth();
            naturalHeight_ = scale9Image_->layoutHeight();
        }
    }
    applyTransformation();
    if (scale9Image_) {
        addChild(scale9Image_);
    }
    purgeAssetData();
}

std::shared_ptr<platform::gpu::DisplayObject> AssetScale9Object::getDisplayObject() {
    return scale9Image_;
}

std::shared_ptr<platform::gpu::DisplayObject>
AssetScale9Object::addChildWIthAssetData(const r51::assetdata::data::AssetDataPtr&, int) {
    return nullptr;
}

void AssetScale9Object::applyNodeTransform(const r51::assetdata::data::AssetData& node) {
    if (!scale9Image_) {
        return;
    }
    if (node._transformMatrix) {
        applyMatrix(*node._transformMatrix);
    }
    scale9Image_->setAlpha(node._alpha);
}

void AssetScale9Object::applyMatrix(const r51::assetdata::data::MatrixData& m) {
    if (!scale9Image_) {
        return;
    }
    scale9Image_->setX(m.tx);
    scale9Image_->setY(m.ty);
    // Only `a` and `d` count, so rotation and skew have no effect: a natural 100 x 40 with a = 2
    // and d = 0.5 becomes 200 x 20.
    scale9Image_->setSize(naturalWidth_ * m.a, naturalHeight_ * m.d);
}

void AssetScale9Object::dispose() {
    if (disposed_) {
        return;
    }
    // The member is empty before the base disposal runs, while the local keeps the image alive
    // until it is detached and disposed.
    auto image = std::move(scale9Image_);
    scale9Image_.reset();
    AssetObject::dispose();
    if (image) {
        image->removeFromParent();
        image->dispose();
    }
}

} // namespace assets::data
