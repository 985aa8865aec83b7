/*
 * Turns a text record into one text field in a single pass at construction: format, box size,
 * filters, then transform, attachment and release of the record. A record of another type ends the
 * pass early and leaves the field null, which the later methods accept.
 */
#include "assets/data/AssetTextField.h"

#include <string>
#include <vector>

#include "r51/assetdata/data/TextFieldAssetData.h"

namespace assets::data {

using r51::assetdata::data::BitmapFilterData;
using r51::assetdata::data::TextFieldAssetData;
using r51::assetdata::data::toRuntimeInt;

namespace {

// The runtime's alignments beyond the field's three read as the side they start from.
std::string fieldAlign(const std::string& align) {
    if (align == "center" || align == "right") {
        return align;
    }
    // Values other than the three named here, the empty one included, fall back to "left":
    // "justify" gives "left", "end" gives "right".
    return align == "end" ? "right" : "left";
}

// Keeps the order of the input but may answer fewer entries, since null records and kinds the
// field cannot draw are dropped.
std::vector<platform::gpu::TextFilter>
fieldFilters(const std::vector<std::shared_ptr<BitmapFilterData>>& in) {
    std::vector<platform::gpu::TextFilter> out;
    for (const auto& f : in) {
        if (!f) {
            continue;
        }
        platform::gpu::TextFilter t;
        if (f->className == "BlurFilter") {
            t.kind = platform::gpu::TextFilter::Kind::Blur;
        } else if (f->className == "GlowFilter") {
            t.kind = platform::gpu::TextFilter::Kind::Glow;
        } else if (f->className == "DropShadowFilter") {
            t.kind = platform::gpu::TextFilter::Kind::DropShadow;
        } else {
            continue; // a kind the field cannot draw
        }
        const auto& s = f->source;
        // The mask keeps the low 24 bits, so 0xFF336699 becomes 0x336699; opacity travels
        // separately in `alpha`.
        t.color = static_cast<std::uint32_t>(s.get("color").asNumber(0)) & 0xFFFFFF;
        t.alpha = s.get("alpha").asNumber(1);
        t.strength = s.get("strength").asNumber(1);
        t.angle = s.get("angle").asNumber(45);
        t.blurX = f->blurX;
        t.blurY = f->blurY;
        t.distance = f->distance;
        out.push_back(t);
    }
    return out;
}

} // namespace

AssetTextField::AssetTextField(r51::assetdata::data::AssetDataPtr assetData)
    : AssetObject(std::move(assetData), nullptr, NoBuild{}) {
    createStructure();
}

void AssetTextField::createStructure() {
    checkNotDisposed();
    auto* node = dynamic_cast<TextFieldAssetData*>(assetData_.get());
    if (node == nullptr) {
        return;
    }
    // These values stand when the node has no default text format; a format replaces all five
    // together.
    std::string font = "Verdana";
    std::int32_t size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    std::string align = "left";
    if (const auto& f = node->defaultTextFormat) {
        font = f->font;
        size = f->effectiveSize();
        color = f->color;
        bold = f->bold;
        align = f->align;
    }
    double sx = 1, sy = 1;
    if (node->_transformMatrix) {
        // A scale of 0 already reads 1 in the record; a box is never divided by 0.
        sx = node->_transformMatrix->a != 0 ? node->_transformMatrix->a : 1;
        sy = node->_transformMatrix->d != 0 ? node->_transformMatrix->d : 1;
    }
    // A node 200 wide with a = 2 gets a box 100 wide; the matrix then doubles it back to 200 and
    // draws the glyphs at twice the font size.
    textField_ = std::make_shared<TextFieldGPU>(
        toRuntimeInt(node->width / sx), toRuntimeInt(node->height / sy), node->text, font, size, color, bold);
    textField_->setTouchable(false);
    textField_->setName(node->_name);
    textField_->setHAlign(fieldAlign(align));
    // The native engine draws a box's lines from its top.
    textField_->setVAlign("top");
    textField_->setNativeFilters(fieldFilters(node->nativeFilters));
    applyTransformation();
    addChild(textField_);
    // `node` points into the record released here, so everything taken from it has to be read
    // before this call.
    purgeAssetData();
}

std::shared_ptr<platform::gpu::DisplayObject> AssetTextField::getDisplayObject() {
    return textField_;
}

std::shared_ptr<platform::gpu::DisplayObject>
AssetTextField::addChildWIthAssetData(const r51::assetdata::data::AssetDataPtr&, int) {
    return nullptr;
}

void AssetTextField::applyNodeTransform(const r51::assetdata::data::AssetData& node) {
    if (!textField_) {
        return;
    }
    if (const auto& m = node._transformMatrix) {
        // The whole matrix is applied, so rotation and skew show, unlike on the nine-slice object.
        // A node without a matrix leaves the field where it is and changes only its alpha.
        textField_->setTransformationMatrix(platform::Matrix(m->a, m->b, m->c, m->d, m->tx, m->ty));
    }
    textField_->setAlpha(node._alpha);
}

void AssetTextField::dispose() {
    if (disposed_) {
        return;
    }
    // Emptying the member first makes getDisplayObject answer null during the base disposal; the
    // local keeps the field alive for the two calls at the end.
    auto field = std::move(textField_);
    textField_.reset();
    AssetObject::dispose();
    if (field) {
        field->removeFromParent();
        field->dispose();
    }
}

} // namespace assets::data
