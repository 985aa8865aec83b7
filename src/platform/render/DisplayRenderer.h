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
#include "platform/render/Tessellator.h"

namespace platform {
class BitmapData;
class DisplayObject;
class Graphics;
class Stage;
} // namespace platform

namespace platform::render {

class Renderer;
class RenderTarget;
class Texture;

// Draws the display tree through the renderer's batcher: bitmaps as textures, vector graphics
// tessellated (and kept until their commands change), the full transform, alpha down the tree,
// colour multipliers, blend modes, scrollRect clipping (scissor when axis-aligned, stencil when
// rotated), masks (stencil; a render target when both the mask and the masked object cache as
// bitmaps, which makes the mask's alpha count), and cacheAsBitmap through a texture rebuilt only
// when the subtree's picture changes.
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
    struct Tint {
        float r = 1, g = 1, b = 1, a = 1;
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
        std::uint64_t usedFrame = 0;
    };

    void drawObject(const DisplayObject& object, const Affine& parent, float alpha, Tint tint, bool asMask);
    void drawContent(const DisplayObject& object, const Affine& m, float alpha, Tint tint, bool asMask);
    void drawCached(const DisplayObject& object, const Affine& m, float alpha, Tint tint);
    void drawPixelMasked(const DisplayObject& object, const Affine& m, float alpha, Tint tint);
    void drawMaskShape(const DisplayObject& mask);
    void drawGraphics(const DisplayObject& owner, const Graphics& g, const Affine& m, float alpha, Tint tint,
                      bool asMask);
    void drawBitmap(const std::shared_ptr<BitmapData>& bitmap, bool smoothing, const Affine& m, float alpha,
                    Tint tint);
    void emitMesh(const TriangleMesh& mesh, const Affine& m, Rgba color, int mode, const Affine* uvMap);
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
    std::vector<std::vector<Point2>> contours_;
    Affine globalToTarget_;
    std::uint64_t frame_ = 0;
    Stats stats_;
};

} // namespace platform::render
