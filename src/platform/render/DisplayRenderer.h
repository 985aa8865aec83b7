#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/render/Affine.h"
#include "platform/render/Batcher.h"
#include "platform/render/ObjectKinds.h"
#include "platform/render/Tessellator.h"

namespace platform {
class BitmapData;
class DisplayObject;
class Graphics;
class Stage;
} // namespace platform

namespace platform::render {

class FilterPipeline;
class GlyphAtlas;
class Renderer;
class RenderTarget;
class Texture;

// Draws the display tree through the renderer's batcher: bitmaps as textures, vector graphics
// tessellated (and kept until their commands change), the full transform, alpha down the tree,
// colour transforms (multipliers and offsets, in the vertex colour: no draw call of their own),
// blend modes, scrollRect clipping (scissor when axis-aligned, stencil when rotated), masks
// (stencil; a render target when both the mask and the masked object cache as bitmaps, which makes
// the mask's alpha count), cacheAsBitmap through a texture rebuilt only when the subtree's picture
// changes, and filters (see FilterPipeline) into such a texture, rebuilt only when the subtree's
// picture, the filter list or the object's scale or rotation changes.
//
// While it exists it is BitmapData's drawer, so BitmapData::draw renders through it.
class DisplayRenderer {
public:
    // The renderer must outlive the display renderer.
    explicit DisplayRenderer(Renderer& renderer);
    DisplayRenderer(const DisplayRenderer&) = delete;
    DisplayRenderer& operator=(const DisplayRenderer&) = delete;
    ~DisplayRenderer();

    // One frame of the stage: clears to its colour, draws the underlay and the tree. Does not
    // present.
    void renderStage(const Stage& stage);
    // One frame of any tree, its root drawn with its own matrix, on `background`.
    void renderFrame(const DisplayObject& root, std::uint32_t background);
    // Draws `object` into the current target: its content mapped by `toTarget` (its own matrix is
    // not applied), and `globalToTarget` maps the stage's space (where masks live) into the target.
    void drawTree(const DisplayObject& object, const Affine& toTarget, const Affine& globalToTarget,
                  float alpha = 1);

    // BitmapData::draw: the source's content in its own coordinates through `matrix`, over the
    // bitmap's pixels.
    void drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix* matrix,
                      const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing);

    struct Stats {
        std::uint64_t textureUploads = 0;
        std::uint64_t tessellations = 0;
        std::uint64_t cacheRebuilds = 0;
    };
    [[nodiscard]] const Stats& stats() const { return stats_; }

private:
    // The colour transform down the tree: multipliers, and offsets in 0..1 units that have already
    // been through the multipliers above the object that set them.
    struct Tint {
        float r = 1, g = 1, b = 1, a = 1;
        float ro = 0, go = 0, bo = 0, ao = 0;
        [[nodiscard]] bool hasOffsets() const { return ro != 0 || go != 0 || bo != 0 || ao != 0; }
    };
    // What the vertices of a sampled draw carry for a tint at an alpha.
    struct Paint {
        Rgba color;
        Batcher::Mode mode;
        ColorOffset offset;
    };
    struct BitmapEntry {
        std::weak_ptr<BitmapData> source;
        std::unique_ptr<Texture> texture;
        std::uint64_t version = 0;
        std::uint64_t usedFrame = 0;
    };
    struct MeshPart {
        TriangleMesh mesh;
        int kind = 0; // 0 solid, 1 linear gradient, 2 radial gradient, 3 bitmap fill
        std::uint32_t color = 0;
        float alpha = 1;
        Affine uvMap;                  // local point -> texture coordinate
        std::unique_ptr<Texture> ramp; // gradients
        std::shared_ptr<BitmapData> bitmap;
        bool smooth = false;
        bool repeat = false;
    };
    struct ShapeEntry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t version = ~0ull;
        std::vector<MeshPart> parts;
        std::uint64_t usedFrame = 0;
    };
    struct CacheEntry {
        std::weak_ptr<const DisplayObject> owner;
        std::unique_ptr<RenderTarget> target;
        std::uint64_t pictureKey = 0;
        float scale = 0;
        std::uint64_t generation = 0; // of the GL context its picture was drawn in
        Rectangle bounds;
        int originX = 0, originY = 0; // a filtered picture's top left, from the object's origin
        std::uint64_t usedFrame = 0;
    };

    [[nodiscard]] static Paint paintOf(const Tint& tint, float alpha, Batcher::Mode sampled);
    [[nodiscard]] static Rgba solidColor(std::uint32_t rgb, float fillAlpha, const Tint& tint, float alpha);
    void drawObject(const DisplayObject& object, const Affine& parent, float alpha, const Tint& inherited,
                    bool asMask);
    void drawContent(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint,
                     bool asMask);
    void drawCached(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint);
    void drawFiltered(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint);
    CacheEntry& cacheFor(const DisplayObject& object);
    void drawPixelMasked(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint);
    void drawMaskShape(const DisplayObject& mask);
    // Text fields (DisplayRendererText.cpp): `object` is a platform::TextField.
    void drawTextField(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint,
                       bool asMask);
    void drawGraphics(const DisplayObject& owner, const Graphics& g, const Affine& m, float alpha,
                      const Tint& tint, bool asMask);
    void drawBitmap(const std::shared_ptr<BitmapData>& bitmap, bool smoothing, const Affine& m, float alpha,
                    const Tint& tint);
    void emitMesh(const TriangleMesh& mesh, const Affine& m, Rgba color, int mode, const Affine* uvMap,
                  ColorOffset offset = {});
    Texture& textureFor(const std::shared_ptr<BitmapData>& data);
    ShapeEntry& shapeFor(const DisplayObject& owner, const Graphics& g);
    void buildParts(const Graphics& g, ShapeEntry& entry);
    [[nodiscard]] std::uint64_t pictureKey(const DisplayObject& object) const;
    RenderTarget& scratchTarget(std::size_t depth);
    void prune();

    Renderer& renderer_;
    Tessellator tessellator_;
    std::unordered_map<const BitmapData*, BitmapEntry> bitmaps_;
    const BitmapData* lastBitmap_ = nullptr; // entries are stable until prune()
    BitmapEntry* lastEntry_ = nullptr;
    std::unordered_map<const DisplayObject*, ShapeEntry> shapes_;
    std::unordered_map<const DisplayObject*, CacheEntry> caches_;
    std::vector<std::unique_ptr<RenderTarget>> scratch_;
    std::size_t scratchDepth_ = 0;
    std::unique_ptr<FilterPipeline> filters_;
    std::size_t filterDepth_ = 0;
    std::vector<std::vector<Point2>> contours_;
    Affine globalToTarget_;
    std::uint64_t frame_ = 0;
    Stats stats_;
    std::unique_ptr<GlyphAtlas> glyphAtlas_; // made on the first text field
    ObjectKinds kinds_;
};

} // namespace platform::render
