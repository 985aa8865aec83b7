/*
 * Draws a tree of display objects through the batching renderer, either as a frame or into the
 * pixels of a BitmapData. The entry points lead to drawContent, which draws one object's own
 * graphics, bitmap and text and hands its children to drawObject. That method settles visibility,
 * colour, mask and blend mode, then picks between direct drawing and a cached picture. Meshes,
 * textures and pictures are kept in maps keyed by address and are rebuilt when a version or hash
 * differs, until prune drops them. globalToTarget_ must match the target being drawn into, because
 * masks are placed through it, so code that switches to another coordinate space sets it and
 * restores it afterwards.
 */
#include "platform/render/DisplayRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/render/FilterPipeline.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TargetDrawing.h"
#include "platform/render/Texture.h"
#include "platform/text/TextField.h"

namespace platform::render {

namespace {

Affine toAffine(const Matrix& m) {
    return {static_cast<float>(m.a), static_cast<float>(m.b),  static_cast<float>(m.c),
            static_cast<float>(m.d), static_cast<float>(m.tx), static_cast<float>(m.ty)};
}

// An unknown name falls through to Normal, and so does a six-letter name starting with 'n',
// without being compared in full.
BlendMode blendOf(const std::string& name) {
    // Nearly every object is "normal": settle that without comparing strings.
    if (name.size() == 6 && name[0] == 'n') {
        return BlendMode::Normal;
    }
    if (name == "add") {
        return BlendMode::Add;
    }
    if (name == "multiply") {
        return BlendMode::Multiply;
    }
    if (name == "screen") {
        return BlendMode::Screen;
    }
    if (name == "erase") {
        return BlendMode::Erase;
    }
    return BlendMode::Normal;
}

// An unrecognised name gives Round, here and in jointsOf.
CapStyle capsOf(const std::string& s) {
    return s == "none" ? CapStyle::None : s == "square" ? CapStyle::Square : CapStyle::Round;
}

JointStyle jointsOf(const std::string& s) {
    return s == "bevel" ? JointStyle::Bevel : s == "miter" ? JointStyle::Miter : JointStyle::Round;
}

// The result depends on the order of the calls, so the same values folded in another order give
// another hash. The cache keys rely on this to notice reordered children.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// std::lround(clamp(v, 0, 1) * 255) without the library call (it shows in the cost of every
// sprite): a half added in double is exact for a float of at most 255, so truncating rounds halves
// away from zero as lround does. NaN gives 0, as before.
std::uint8_t channel(float v) {
    // Written as a negation so that NaN, for which each comparison is false, also ends here
    // instead of reaching the cast.
    if (!(v > 0)) {
        return 0;
    }
    if (v >= 1) {
        return 255;
    }
    // For example 0.5 gives 127.5, plus a half is 128, and the cast keeps 128.
    return static_cast<std::uint8_t>(static_cast<double>(v * 255.0f) + 0.5);
}

// ColorTransform::isIdentity, inline: every object is asked.
bool isIdentity(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 &&
           ct.alphaMultiplier == 1 && ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 &&
           ct.alphaOffset == 0;
}

// Bitmaps can change their pixels without the tree noticing: fold their versions in.
std::uint64_t bitmapVersions(const ObjectKinds& kinds, const DisplayObject& o, std::uint64_t h) {
    // Walks the whole subtree on each call, hidden children included, so a pixel change deep
    // inside a cached container still alters its key.
    unsigned kind = kinds.of(o);
    if ((kind & ObjectKinds::Bitmap) != 0) {
        if (const auto& data = static_cast<const Bitmap&>(o).bitmapData(); data) {
            // The address goes in beside the version, because swapping in another bitmap that
            // happens to have the same version must change the hash too.
            h = mix(h, reinterpret_cast<std::uintptr_t>(data.get()));
            h = mix(h, data->version());
        }
    }
    if ((kind & ObjectKinds::Container) != 0) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(o).children()) {
            h = bitmapVersions(kinds, *child, h);
        }
    }
    return h;
}

// Filtered objects inside draw past their bounds by their filters' reach, in pixels of the target
// they are drawn into; `unitsPerPixel` turns pixels into units of the space `m` maps into.
void addFilterReach(const ObjectKinds& kinds, const DisplayObject& object, const Matrix& m,
                    double unitsPerPixel, Rectangle& acc) {
    // Only descendants are looked at. The filters of the object itself are left to drawFiltered,
    // which adds their reach in whole pixels.
    if ((kinds.of(object) & ObjectKinds::Container) == 0) {
        return;
    }
    for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children()) {
        // Matches what drawObject skips: hidden children and masks draw nothing here, so they must
        // not enlarge the picture.
        if (!child->visible() || child->isMask()) {
            continue;
        }
        Matrix cm = Matrix::multiply(m, child->contentMatrix());
        if (!child->filterList().empty()) {
            Rectangle r;
            bool any = false;
            child->accumulateBounds(cm, true, r, any);
            // A scrollRect clips the child's content, so it replaces the measured bounds rather
            // than adding to them.
            if (const auto& scroll = child->scrollRect(); scroll) {
                r = cm.transformRect(*scroll);
                any = true;
            }
            FilterPipeline::Reach reach = FilterPipeline::reach(child->filterList());
            // The largest side is used all round, because the child may be rotated relative to the
            // space of m. With reaches of 2, 2, 10 and 2 pixels and 0.5 units per pixel, the pad
            // is 5 units on each side.
            double pad = std::max({reach.left, reach.top, reach.right, reach.bottom}) * unitsPerPixel;
            if (any && !r.isEmpty()) {
                r.inflate(pad, pad);
                acc = acc.unionWith(r);
            }
        }
        addFilterReach(kinds, *child, cm, unitsPerPixel, acc);
    }
}

// What a cached picture of the object covers in its content coordinates, clipped by its
// scrollRect; false when empty. `unitsPerPixel` as for addFilterReach.
bool pictureBounds(const ObjectKinds& kinds, const DisplayObject& object, double unitsPerPixel,
                   Rectangle& bounds) {
    bool any = false;
    // The identity matrix leaves the result in the object's own content coordinates, which both
    // kinds of cached picture start from.
    object.accumulateBounds(Matrix(), true, bounds, any);
    if (!any) {
        return false;
    }
    addFilterReach(kinds, object, Matrix(), unitsPerPixel, bounds);
    // Clipping comes after the filter reach is added, since drawContent cuts off the glow or
    // shadow of a child at the scrollRect as well.
    if (const auto& scroll = object.scrollRect(); scroll) {
        bounds = bounds.intersection(*scroll);
    }
    return !bounds.isEmpty();
}

} // namespace

// The drawer handed to BitmapData captures this object's address. The destructor has to take it
// back, or a later bitmap draw would call into a destroyed renderer.
DisplayRenderer::DisplayRenderer(Renderer& renderer)
    : renderer_(renderer), filters_(std::make_unique<FilterPipeline>(renderer)) {
    contours_.reserve(16);
    BitmapData::setDrawer([this](BitmapData& target, const DisplayObject& source, const Matrix* matrix,
                                 const ColorTransform* ct, const Rectangle* clip, bool smoothing) {
        drawToBitmap(target, source, matrix, ct, clip, smoothing);
    });
}

DisplayRenderer::~DisplayRenderer() {
    BitmapData::setDrawer(nullptr);
}

void DisplayRenderer::renderStage(const Stage& stage) {
    renderFrame(stage, stage.color());
}

void DisplayRenderer::renderFrame(const DisplayObject& root, std::uint32_t background) {
    // Counted up before drawing, so entries touched in this frame are stamped with the new number
    // that prune measures their age against.
    ++frame_;
    renderer_.beginFrame(background);
    // In a frame, global coordinates are the target's pixels, so the mapping starts as the
    // identity.
    globalToTarget_ = Affine{};
    Matrix parent;
    // A root that sits inside a larger tree is drawn where it stands in global space, so its
    // ancestors' matrices are applied, though not their alpha or colour.
    if (root.parent() != nullptr) {
        parent = root.parent()->concatenatedMatrix();
    }
    drawObject(root, toAffine(parent), 1, Tint{}, false);
    renderer_.endFrame();
    // Pruning waits until drawing is over, because the drawing methods hold references into the
    // caches. An unused entry goes 121 to 180 frames after its last use: last used in frame 59, it
    // goes at 180; last used in frame 60, it stays until 240.
    if (frame_ % 60 == 0) {
        prune();
    }
}

// Starts at drawContent, so the object's own matrix, visibility, alpha, colour transform, mask,
// blend mode and filters are not applied. The caller puts what it wants of them into the
// arguments. The two matrices must agree, or masks inside the tree land elsewhere than the
// content.
void DisplayRenderer::drawTree(const DisplayObject& object, const Affine& toTarget,
                               const Affine& globalToTarget, float alpha) {
    Affine saved = globalToTarget_;
    globalToTarget_ = globalToTarget;
    drawContent(object, toTarget, alpha, Tint{}, false);
    globalToTarget_ = saved;
}

// Combines the object's alpha, colour and matrix with those inherited, then draws it directly,
// from a cached picture or through a pixel mask. With asMask set only the shape counts:
// visibility, alpha, colour, nested masks, blend mode and caching are ignored.
void DisplayRenderer::drawObject(const DisplayObject& object, const Affine& parent, float alpha,
                                 const Tint& inherited, bool asMask) {
    // A mask is drawn by the object that uses it, so meeting it in its place in the tree draws
    // nothing.
    if (!asMask && (!object.visible() || object.isMask())) {
        return;
    }
    float a = asMask ? 1.0f : alpha * static_cast<float>(object.alpha());
    // Most objects leave the colour alone: they hand their parent's tint down as it is.
    Tint own;
    const Tint* tintIn = &inherited;
    if (!asMask) {
        const ColorTransform& ct = object.colorTransform();
        if (!isIdentity(ct)) {
            own = inherited;
            // Offsets come after the multipliers: this object's go through the ones above it.
            own.ro += static_cast<float>(ct.redOffset / 255) * own.r;
            own.go += static_cast<float>(ct.greenOffset / 255) * own.g;
            own.bo += static_cast<float>(ct.blueOffset / 255) * own.b;
            // The offset also takes the ancestors' alpha, because paintOf and solidColor add ao
            // without multiplying it by alpha. The object's own alpha is left out.
            own.ao += static_cast<float>(ct.alphaOffset / 255) * own.a * alpha;
            // The multipliers change only after the offsets, which need the ancestors' values.
            // With an inherited r of 0.5, a redOffset of 51 adds 0.2 * 0.5 = 0.1 to ro, and a
            // redMultiplier of 0.5 then brings r down to 0.25.
            own.r *= static_cast<float>(ct.redMultiplier);
            own.g *= static_cast<float>(ct.greenMultiplier);
            own.b *= static_cast<float>(ct.blueMultiplier);
            own.a *= static_cast<float>(ct.alphaMultiplier);
            tintIn = &own;
        }
        // A positive alpha offset can make an object with zero alpha visible, so zero alpha alone
        // is not enough to skip it.
        if (a <= 0 && tintIn->ao <= 0) {
            return;
        }
    }
    const Tint& tint = *tintIn;
    Affine m = parent * toAffine(object.contentMatrix());
    const auto& mask = asMask ? nullptr : object.mask();
    // Soft masking by the mask's alpha needs both objects to be cached as bitmaps; other masks cut
    // a hard shape through the stencil. drawPixelMasked handles the blend mode itself, hence the
    // return before it is set.
    if (mask && mask->cacheAsBitmap() && object.cacheAsBitmap()) {
        drawPixelMasked(object, m, a, tint);
        return;
    }
    BlendMode blend = asMask ? BlendMode::Normal : blendOf(object.blendMode());
    Batcher& batch = renderer_.batcher();
    // The stencil is pushed before the object's blend mode is set, so that mode does not apply to
    // drawing the mask shape.
    if (mask) {
        renderer_.pushStencil([&] { drawMaskShape(*mask); });
    }
    if (blend != BlendMode::Normal) {
        batch.setBlendMode(blend);
    }
    if (!asMask && object.cacheAsBitmap()) {
        drawCached(object, m, a, tint);
    } else {
        drawContent(object, m, a, tint, asMask);
    }
    if (blend != BlendMode::Normal) {
        batch.setBlendMode(BlendMode::Normal);
    }
    if (mask) {
        // The pop gets the same shape as the push. globalToTarget_ must have its earlier value
        // again by now, or the two shapes would not cover the same pixels.
        renderer_.popStencil([&] { drawMaskShape(*mask); });
    }
}

// A mask is placed by its own position in the tree, not relative to the object it masks, so its
// global matrix is taken through globalToTarget_.
void DisplayRenderer::drawMaskShape(const DisplayObject& mask) {
    Affine m = globalToTarget_ * toAffine(mask.concatenatedMatrix());
    drawContent(mask, m, 1, Tint{}, true);
}

// Draws what is inside the object with m as its finished content matrix, in fixed order: graphics,
// bitmap, text, then children on top. Since the object's own alpha, mask and blend mode are not
// looked at here, the cache builders can call it without applying them twice.
void DisplayRenderer::drawContent(const DisplayObject& object, const Affine& m, float alpha, const Tint& tint,
                                  bool asMask) {
    const auto& scroll = object.scrollRect();
    bool scissored = false;
    auto clipShape = [&] {
        renderer_.batcher().addQuad(m, static_cast<float>(scroll->x), static_cast<float>(scroll->y),
                                    static_cast<float>(scroll->width), static_cast<float>(scroll->height), 0,
                                    0, 0, 0, Rgba{}, Batcher::ColorOnly);
    };
    if (scroll) {
        // A scissor can only be an upright rectangle. With rotation or skew, quarter turns
        // included, the clip is drawn into the stencil instead.
        if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
            float x0 = m.mapX(static_cast<float>(scroll->x), static_cast<float>(scroll->y));
            float y0 = m.mapY(static_cast<float>(scroll->x), static_cast<float>(scroll->y));
            float x1 = m.mapX(static_cast<float>(scroll->right()), static_cast<float>(scroll->bottom()));
            float y1 = m.mapY(static_cast<float>(scroll->right()), static_cast<float>(scroll->bottom()));
            // A mirrored matrix swaps the corners. With a scale of -1 and tx of 100, a scrollRect
            // from 0 to 40 maps to 100 and 60, and the scissor must start at 60 with a width of
            // 40.
            renderer_.pushScissor(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
            scissored = true;
        } else {
            renderer_.pushStencil(clipShape);
        }
    }
    if (const Graphics* g = object.graphics(); g != nullptr && !g->empty()) {
        drawGraphics(object, *g, m, alpha, tint, asMask);
    }
    unsigned kind = kinds_.of(object);
    if ((kind & ObjectKinds::Bitmap) != 0) {
        const auto& bmp = static_cast<const Bitmap&>(object);
        // A disposed bitmap is passed over before its pixels or texture are asked for.
        if (bmp.bitmapData() && !bmp.bitmapData()->disposed()) {
            drawBitmap(bmp.bitmapData(), bmp.smoothing(), m, alpha, tint);
        }
    }
    if ((kind & ObjectKinds::Text) != 0) {
        drawTextField(object, m, alpha, tint, asMask);
    }
    if ((kind & ObjectKinds::Container) != 0) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children()) {
            drawObject(*child, m, alpha, tint, asMask);
        }
    }
    // Undone only after the children, which are clipped too, and by the same means that was
    // pushed.
    if (scroll) {
        if (scissored) {
            renderer_.popScissor();
        } else {
            renderer_.popStencil(clipShape);
        }
    }
}

// Hashes what the cached picture shows. The object's own position, alpha and colour stay out, so
// moving or fading it reuses the picture; the callers compare scale, bounds and filters in
// addition.
std::uint64_t DisplayRenderer::pictureKey(const DisplayObject& object) const {
    std::uint64_t h = 1469598103934665603ull;
    unsigned kind = kinds_.of(object);
    if ((kind & ObjectKinds::Text) != 0) {
        h = mix(h, static_cast<const TextField&>(object).textVersion());
    }
    if (const Graphics* g = object.graphics(); g != nullptr) {
        h = mix(h, g->version());
    }
    if (const auto& r = object.scrollRect(); r) {
        // Rounded to 64ths of a unit: 1.5 becomes 96. The callers compare the resulting bounds
        // exactly besides.
        h = mix(h, static_cast<std::uint64_t>(std::llround(r->x * 64)));
        h = mix(h, static_cast<std::uint64_t>(std::llround(r->y * 64)));
        h = mix(h, static_cast<std::uint64_t>(std::llround(r->width * 64)));
        h = mix(h, static_cast<std::uint64_t>(std::llround(r->height * 64)));
    }
    if ((kind & ObjectKinds::Container) != 0) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children()) {
            // Addresses are mixed in child order, so adding, replacing or reordering children
            // changes the key even when their versions are equal.
            h = mix(h, reinterpret_cast<std::uintptr_t>(child.get()));
            h = mix(h, child->contentVersion());
        }
    }
    return bitmapVersions(kinds_, object, h);
}

// Turns tint and alpha into the vertex colour, shader mode and offset for a textured draw. Without
// offsets the colour is premultiplied: r of 0.5 at alpha 0.5 gives a red of 64 and an alpha of
// 128.
DisplayRenderer::Paint DisplayRenderer::paintOf(const Tint& tint, float alpha, Batcher::Mode sampled) {
    float a = alpha * tint.a;
    if (!tint.hasOffsets()) {
        return {{channel(tint.r * a), channel(tint.g * a), channel(tint.b * a), channel(a)}, sampled, {}};
    }
    // The shader un-premultiplies what it samples, so it takes the multipliers as they are.
    return {{channel(tint.r), channel(tint.g), channel(tint.b), channel(a)},
            static_cast<Batcher::Mode>(sampled | Batcher::WithOffsets),
            ColorOffset::fromUnits(tint.ro, tint.go, tint.bo, tint.ao)};
}

// Flat colours have no texture to sample, so multipliers and offsets are worked out here and the
// result is premultiplied. 0xFF8000 at alpha 0.5 without a tint gives 128, 64, 0 and alpha 128.
// The colour is clamped before it is multiplied by alpha, so no channel exceeds the alpha.
Rgba DisplayRenderer::solidColor(std::uint32_t rgb, float fillAlpha, const Tint& tint, float alpha) {
    float a = std::clamp(fillAlpha * alpha * tint.a + tint.ao, 0.0f, 1.0f);
    auto c = [&](int shift, float mul, float off) {
        return channel(
            std::clamp(static_cast<float>((rgb >> shift) & 0xFF) / 255.0f * mul + off, 0.0f, 1.0f) * a);
    };
    return {c(16, tint.r, tint.ro), c(8, tint.g, tint.go), c(0, tint.b, tint.bo), channel(a)};
}

DisplayRenderer::CacheEntry& DisplayRenderer::cacheFor(const DisplayObject& object) {
    CacheEntry& entry = caches_[&object];
    // The map is keyed by address, and a new object can be created where a dead one was. The weak
    // owner tells them apart, and a mismatch resets the entry so that no foreign picture is shown.
    if (entry.owner.expired() || entry.owner.lock().get() != &object) {
        entry = CacheEntry{};
        entry.owner = object.weak_from_this();
    }
    entry.usedFrame = frame_;
    return entry;
}

// Draws the object once into its own target at full alpha and without tint, then puts that picture
// down as a single quad. Alpha, tint and placement belong to the quad, so changing them costs no
// rebuild.
void DisplayRenderer::drawCached(const DisplayObject& object, const Affine& m, float alpha,
                                 const Tint& tint) {
    if (!object.filterList().empty()) {
        drawFiltered(object, m, alpha, tint);
        return;
    }
    // Cache at the drawn scale in steps of a quarter octave, so small zooms do not rebuild it.
    float det = std::fabs(m.a * m.d - m.b * m.c);
    // The root of the determinant is the mean scale of the two axes. The lower limit also keeps a
    // collapsed matrix from passing zero to log2.
    float scale = std::clamp(std::sqrt(det), 1.0f / 64, 8.0f);
    // A scale of 1.05 rounds to 1, while 1.1 rounds up to the next step, about 1.19.
    scale = std::exp2(std::round(std::log2(scale) * 4) / 4);
    Rectangle bounds;
    if (!pictureBounds(kinds_, object, 1 / scale, bounds)) {
        return;
    }
    // The 2 extra pixels leave a border of one on each side, so smoothing at the edge blends into
    // empty pixels: 100.3 units at scale 1 need 101 + 2 = 103.
    int w = std::clamp(static_cast<int>(std::ceil(bounds.width * scale)) + 2, 1, 4096);
    int h = std::clamp(static_cast<int>(std::ceil(bounds.height * scale)) + 2, 1, 4096);

    // This reference is held while drawContent may add entries for cached children, so caches_ has
    // to be a container whose elements stay in place on insertion.
    CacheEntry& entry = cacheFor(object);
    std::uint64_t key = pictureKey(object);
    // The generation is compared because a target's pixels do not outlive the GL context they were
    // drawn in.
    if (!entry.target || entry.pictureKey != key || entry.scale != scale || !(entry.bounds == bounds) ||
        entry.generation != GlContext::generation()) {
        TargetDrawing::ensure(entry.target, w, h);
        renderer_.pushTarget(*entry.target);
        Affine inner = Affine::translation(1, 1) * Affine::scaling(scale, scale) *
                       Affine::translation(static_cast<float>(-bounds.x), static_cast<float>(-bounds.y));
        Affine saved = globalToTarget_;
        // Goes from global space back to the object's content and on into the picture, so masks
        // inside the cached tree line up with what they cut.
        globalToTarget_ = inner * toAffine(object.concatenatedMatrix().inverted());
        drawContent(object, inner, 1, Tint{}, false);
        globalToTarget_ = saved;
        renderer_.popTarget();
        entry.pictureKey = key;
        entry.generation = GlContext::generation();
        entry.scale = scale;
        entry.bounds = bounds;
        ++stats_.cacheRebuilds;
    }
    // The exact inverse of inner, followed by m. With bounds.x of 10 and scale 2, content x 15 is
    // drawn at (15 - 10) * 2 + 1 = 11, and (11 - 1) / 2 + 10 leads back to 15.
    Affine place = m * Affine::translation(static_cast<float>(bounds.x), static_cast<float>(bounds.y)) *
                   Affine::scaling(1 / scale, 1 / scale) * Affine::translation(-1, -1);
    Batcher& batch = renderer_.batcher();
    batch.setSampling(true, false);
    batch.setTexture(entry.target->texture().id());
    Paint paint = paintOf(tint, alpha, Batcher::Textured);
    // v runs from 1 down to 0 because rendered targets have their rows bottom-up; uploaded bitmaps
    // are drawn with v from 0 to 1.
    batch.addQuad(place, 0, 0, static_cast<float>(entry.target->width()),
                  static_cast<float>(entry.target->height()), 0, 1, 1, 0, paint.color, paint.mode,
                  paint.offset);
}

void DisplayRenderer::drawFiltered(const DisplayObject& object, const Affine& m, float alpha,
                                   const Tint& tint) {
    float det = std::fabs(m.a * m.d - m.b * m.c);
    Rectangle bounds;
    // A matrix that flattens the object to nothing leaves here, as the pixel size in content units
    // would otherwise be infinite.
    if (det < 1e-12f || !pictureBounds(kinds_, object, 1 / std::sqrt(det), bounds)) {
        return;
    }
    const auto& filters = object.filterList();
    // Filters work in pixels of the target, so the picture is drawn with the object's scale and
    // rotation (a change of either draws it again) and placed by whole pixels.
    Affine linear{m.a, m.b, m.c, m.d, 0, 0};
    std::uint64_t key = mix(pictureKey(object), FilterPipeline::key(filters));
    // Scale and rotation enter the key in steps of 1/4096. The translation stays out, so moving a
    // filtered object does not run its filters again.
    for (float v : {m.a, m.b, m.c, m.d}) {
        key = mix(key, static_cast<std::uint64_t>(std::llround(v * 4096)));
    }
    CacheEntry& entry = cacheFor(object);
    if (!entry.target || entry.pictureKey != key || !(entry.bounds == bounds) ||
        entry.generation != GlContext::generation()) {
        // The upright box around the transformed bounds, in target pixels relative to the object's
        // origin.
        Rectangle box = Matrix(m.a, m.b, m.c, m.d, 0, 0).transformRect(bounds);
        FilterPipeline::Reach reach = FilterPipeline::reach(filters);
        // Far beyond any target: kept in range so that the pixel arithmetic stays in int.
        auto pixel = [](double v) {
            return static_cast<int>(std::isfinite(v) ? std::clamp(v, -1e7, 1e7) : 0.0);
        };
        // One spare pixel is kept beyond the reach. With box.x of 10.4 and a left reach of 4, x0
        // is 10 - 4 - 1 = 5; with the right edge at 50.2 and a right reach of 4, the width is 51 +
        // 4 + 1 - 5 = 51.
        int x0 = pixel(std::floor(box.x)) - reach.left - 1;
        int y0 = pixel(std::floor(box.y)) - reach.top - 1;
        int w = std::clamp(pixel(std::ceil(box.right())) + reach.right + 1 - x0, 1, 4096);
        int h = std::clamp(pixel(std::ceil(box.bottom())) + reach.bottom + 1 - y0, 1, 4096);
        // The unfiltered picture goes into a working target picked by nesting depth and is needed
        // only until apply has run; the result stays in entry.target.
        RenderTarget& source = filters_->source(filterDepth_, w, h);
        TargetDrawing::ensure(entry.target, w, h);
        renderer_.pushTarget(source);
        Affine inner = Affine::translation(static_cast<float>(-x0), static_cast<float>(-y0)) * linear;
        Affine saved = globalToTarget_;
        globalToTarget_ = inner * toAffine(object.concatenatedMatrix().inverted());
        // Filtered objects inside this one must take the next working target, or they would draw
        // over the source that is still being filled.
        ++filterDepth_;
        drawContent(object, inner, 1, Tint{}, false);
        --filterDepth_;
        globalToTarget_ = saved;
        renderer_.popTarget();
        filters_->apply(filters, source, *entry.target);
        entry.pictureKey = key;
        entry.generation = GlContext::generation();
        // drawCached works with scales of at least 1/64, so a 0 never matches there and the
        // picture is rebuilt once the object loses its filters.
        entry.scale = 0;
        entry.bounds = bounds;
        // Kept because a later frame that reuses the picture skips the computation of x0 and y0
        // but still has to place it.
        entry.originX = x0;
        entry.originY = y0;
        ++stats_.cacheRebuilds;
    }
    // Scale and rotation are already in the pixels, so only a whole-pixel shift is left: tx of
    // 100.6 with an origin of 5 puts the left edge at 106.
    Affine place = Affine::translation(std::round(m.tx) + static_cast<float>(entry.originX),
                                       std::round(m.ty) + static_cast<float>(entry.originY));
    Batcher& batch = renderer_.batcher();
    // One texel falls on exactly one pixel, so smoothing has nothing to do.
    batch.setSampling(false, false);
    batch.setTexture(entry.target->texture().id());
    Paint paint = paintOf(tint, alpha, Batcher::Textured);
    batch.addQuad(place, 0, 0, static_cast<float>(entry.target->width()),
                  static_cast<float>(entry.target->height()), 0, 1, 1, 0, paint.color, paint.mode,
                  paint.offset);
}

// One target per nesting depth, matched to the size of the current target. It must therefore be
// called before the layer is pushed. The targets are held by pointer so that a reference stays
// valid when a deeper level makes the vector grow.
RenderTarget& DisplayRenderer::scratchTarget(std::size_t depth) {
    while (scratch_.size() <= depth) {
        scratch_.push_back(std::make_unique<RenderTarget>(renderer_.targetWidth(), renderer_.targetHeight()));
    }
    scratch_[depth]->resize(renderer_.targetWidth(), renderer_.targetHeight());
    return *scratch_[depth];
}

// Draws the object into a transparent layer, multiplies that by the mask's alpha, and lays the
// result over the previous target.
void DisplayRenderer::drawPixelMasked(const DisplayObject& object, const Affine& m, float alpha,
                                      const Tint& tint) {
    // The depth goes up before anything is drawn, so a pixel mask nested in the object or in the
    // mask gets a layer of its own.
    RenderTarget& layer = scratchTarget(scratchDepth_++);
    // The layer has the size and coordinates of the target below it, so m and globalToTarget_ hold
    // unchanged.
    renderer_.pushTarget(layer);
    Batcher& batch = renderer_.batcher();
    BlendMode blend = blendOf(object.blendMode());
    drawCached(object, m, alpha, tint);
    // The mask's alpha scales what was drawn: dst *= mask alpha.
    batch.setBlendMode(BlendMode::MaskMultiply);
    const DisplayObject& mask = *object.mask();
    Affine mm = globalToTarget_ * toAffine(mask.concatenatedMatrix());
    if (mask.cacheAsBitmap()) {
        drawCached(mask, mm, 1, Tint{});
    } else {
        drawContent(mask, mm, 1, Tint{}, true);
    }
    batch.setBlendMode(BlendMode::Normal);
    renderer_.popTarget();
    --scratchDepth_;
    // The object's blend mode is meant for what lies below the layer, so it is applied only now
    // that the layer goes down, pixel on pixel.
    batch.setBlendMode(blend);
    batch.setSampling(false, false);
    batch.setTexture(layer.texture().id());
    batch.addQuad(Affine{}, 0, 0, static_cast<float>(layer.width()), static_cast<float>(layer.height()), 0, 1,
                  1, 0, Rgba::tint(1));
    batch.setBlendMode(BlendMode::Normal);
}

Texture& DisplayRenderer::textureFor(const std::shared_ptr<BitmapData>& data) {
    // Sprites mostly share a few bitmaps: the last one found is kept at hand.
    BitmapEntry& e = data.get() == lastBitmap_ ? *lastEntry_ : bitmaps_[data.get()];
    // Both shortcuts point into bitmaps_ and stay usable until entries are erased, which is why
    // prune clears them first.
    lastBitmap_ = data.get();
    lastEntry_ = &e;
    // Same control block: the entry was made for this very bitmap (an address reused by a new
    // bitmap has another one), checked without touching the reference counts.
    bool same = !e.source.owner_before(data) && !data.owner_before(e.source) && !e.source.expired();
    if (!e.texture || !same || e.texture->width() != data->width() || e.texture->height() != data->height()) {
        e.texture = std::make_unique<Texture>(data->width(), data->height());
        e.source = data;
        // The upload below is set off by a difference in version, so a bitmap's version must not
        // be 0 when its new texture has to be filled.
        e.version = 0;
        // After a context loss the texture comes back from its bitmap's pixels.
        std::weak_ptr<const BitmapData> source = data;
        // The callback holds the bitmap weakly. A strong reference inside the cache would keep the
        // bitmap alive, and prune could not see it expire.
        e.texture->setRestorer([source](Texture& t) {
            if (auto d = source.lock(); d && !d->disposed()) {
                t.uploadArgb(d->pixels().data());
            }
        });
    }
    e.usedFrame = frame_;
    if (e.version != data->version()) {
        e.texture->uploadArgb(data->pixels().data());
        e.version = data->version();
        ++stats_.textureUploads;
    }
    return *e.texture;
}

// One bitmap pixel is one unit of the object's coordinates, so the quad has the bitmap's width and
// height and m does the scaling.
void DisplayRenderer::drawBitmap(const std::shared_ptr<BitmapData>& bitmap, bool smoothing, const Affine& m,
                                 float alpha, const Tint& tint) {
    const BitmapData& data = *bitmap;
    Texture& tex = textureFor(bitmap);
    Batcher& batch = renderer_.batcher();
    batch.setSampling(smoothing, false);
    batch.setTexture(tex.id());
    Paint paint = paintOf(tint, alpha, Batcher::Textured);
    batch.addQuad(m, 0, 0, static_cast<float>(data.width()), static_cast<float>(data.height()), 0, 0, 1, 1,
                  paint.color, paint.mode, paint.offset);
}

// Returns the object's triangles, made again only when its Graphics version changes. They are in
// the object's own coordinates, so moving, scaling or tinting reuses them. The owner check guards
// against a reused address, as in cacheFor.
DisplayRenderer::ShapeEntry& DisplayRenderer::shapeFor(const DisplayObject& owner, const Graphics& g) {
    ShapeEntry& e = shapes_[&owner];
    if (e.owner.expired() || e.owner.lock().get() != &owner) {
        e = ShapeEntry{};
        e.owner = owner.weak_from_this();
    }
    e.usedFrame = frame_;
    if (e.version != g.version()) {
        buildParts(g, e);
        e.version = g.version();
        ++stats_.tessellations;
    }
    return e;
}

// Turns geometry into coloured or textured meshes in drawing order: the fills first, then the
// strokes, which thus lie over all fills of the same Graphics. part.kind is the contract with
// drawGraphics: 0 flat colour, 1 linear gradient, 2 radial gradient, 3 bitmap.
void DisplayRenderer::buildParts(const Graphics& g, ShapeEntry& entry) {
    entry.parts.clear();
    const Graphics::Geometry& geo = g.geometry();
    for (const auto& fill : geo.fills) {
        contours_.clear();
        for (const auto& c : fill.contours) {
            auto& out = contours_.emplace_back();
            out.reserve(c.size());
            for (const auto& p : c) {
                out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
            }
        }
        MeshPart part;
        tessellator_.fill(contours_, part.mesh);
        // A degenerate outline yields no triangles; dropping it here saves building a ramp or an
        // empty draw for it.
        if (part.mesh.indices.empty()) {
            continue;
        }
        if (const auto* solid = std::get_if<Graphics::SolidFill>(&fill.fill)) {
            part.kind = 0;
            part.color = solid->color;
            part.alpha = static_cast<float>(solid->alpha);
        } else if (const auto* grad = std::get_if<Graphics::GradientFill>(&fill.fill)) {
            part.kind = grad->type == "radial" ? 2 : 1;
            // 256 texels of premultiplied colour between the ratio stops.
            std::vector<std::uint8_t> ramp(256 * 4, 0);
            // The three lists may differ in length, so only stops present in all of them count.
            // With none, the ramp stays fully transparent.
            std::size_t n = std::min({grad->colors.size(), grad->alphas.size(), grad->ratios.size()});
            for (int i = 0; i < 256 && n > 0; ++i) {
                std::size_t k = 0;
                // Finds the last stop at or before i, which expects ascending ratios. With ratios
                // 0, 128 and 255, i = 192 lies between the second and third stop, and t is (192 -
                // 128) / 127, about 0.5.
                while (k + 1 < n && grad->ratios[k + 1] <= i) {
                    ++k;
                }
                std::size_t k2 = std::min(k + 1, n - 1);
                float r0 = static_cast<float>(grad->ratios[k]);
                float r1 = static_cast<float>(grad->ratios[k2]);
                // Stays at 0 on or before a stop, and also past the last one, where both stops are
                // the same and the division would be by zero.
                float t = (i <= grad->ratios[k] || r1 <= r0)
                              ? 0
                              : std::clamp((static_cast<float>(i) - r0) / (r1 - r0), 0.0f, 1.0f);
                if (i < grad->ratios[0]) {
                    t = 0;
                }
                auto ch = [&](std::uint32_t c, int shift) {
                    return static_cast<float>((c >> shift) & 0xFF) / 255.0f;
                };
                float a = static_cast<float>(grad->alphas[k] * (1 - t) + grad->alphas[k2] * t);
                for (int s = 0; s < 3; ++s) {
                    int shift = 16 - 8 * s;
                    float v = ch(grad->colors[k], shift) * (1 - t) + ch(grad->colors[k2], shift) * t;
                    // Colour and alpha are interpolated separately and multiplied only here, so a
                    // stop with zero alpha still lends its hue to the blend.
                    ramp[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(s)] = channel(v * a);
                }
                ramp[static_cast<std::size_t>(i) * 4 + 3] = channel(a);
            }
            part.ramp = std::make_unique<Texture>(256, 1);
            part.ramp->upload(ramp.data());
            auto rampData = std::make_shared<std::vector<std::uint8_t>>(std::move(ramp));
            // The ramp's bytes exist nowhere else, so the callback shares ownership of them to
            // fill the texture again after a context loss.
            part.ramp->setRestorer([rampData](Texture& t) { t.upload(rampData->data()); });
            Affine inv = toAffine(grad->matrix).inverted();
            if (part.kind == 1) {
                // inv leads from the shape into gradient space, where x from -819.2 to 819.2
                // becomes u from 0 to 1: x = 0 gives 0.5. v is fixed at the middle of the one-row
                // ramp.
                part.uvMap = Affine{1.0f / 1638.4f, 0, 0, 0, 0.5f, 0.5f} * inv;
            } else {
                // The centre maps to 0, 0, and a point 819.2 away from it to a vector of length 1.
                part.uvMap = Affine::scaling(1.0f / 819.2f, 1.0f / 819.2f) * inv;
            }
        } else if (const auto* bf = std::get_if<Graphics::BitmapFill>(&fill.fill)) {
            if (!bf->bitmap || bf->bitmap->disposed()) {
                continue;
            }
            part.kind = 3;
            // The part shares ownership, so the bitmap lives at least as long as the mesh that is
            // painted with it.
            part.bitmap = bf->bitmap;
            part.smooth = bf->smooth;
            part.repeat = bf->repeat;
            // The inverse matrix gives bitmap pixels, and dividing by the size gives texture
            // coordinates: pixel 16 of a 64 wide bitmap is 0.25.
            part.uvMap = Affine::scaling(1.0f / static_cast<float>(bf->bitmap->width()),
                                         1.0f / static_cast<float>(bf->bitmap->height())) *
                         toAffine(bf->matrix).inverted();
        }
        entry.parts.push_back(std::move(part));
    }
    for (const auto& stroke : geo.strokes) {
        if (!stroke.style.draws() || stroke.points.empty()) {
            continue;
        }
        std::vector<Point2> line;
        line.reserve(stroke.points.size());
        for (const auto& p : stroke.points) {
            line.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        }
        MeshPart part;
        // A line is at least one unit thick in the shape's own coordinates, so a thickness of 0
        // still yields triangles.
        tessellator_.stroke(line, stroke.closed, std::max(1.0f, static_cast<float>(stroke.style.thickness)),
                            capsOf(stroke.style.caps), jointsOf(stroke.style.joints),
                            static_cast<float>(stroke.style.miterLimit), 0.25f, part.mesh);
        part.kind = 0;
        part.color = stroke.style.color;
        part.alpha = static_cast<float>(stroke.style.alpha);
        entry.parts.push_back(std::move(part));
    }
}

// Writes the transformed mesh straight into space reserved in the batch. It sets neither texture
// nor sampling, so the caller must do that first for textured modes.
void DisplayRenderer::emitMesh(const TriangleMesh& mesh, const Affine& m, Rgba color, int mode,
                               const Affine* uvMap, ColorOffset offset) {
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    ColorOffset* offsets = nullptr;
    auto count = static_cast<std::uint32_t>(mesh.points.size());
    Vertex* v = renderer_.batcher().reserve(count, static_cast<std::uint32_t>(mesh.indices.size()), &idx,
                                            &base, static_cast<Batcher::Mode>(mode), &offsets);
    // The offset is repeated for each vertex, but only when reserve has handed out room for
    // offsets.
    if (offsets != nullptr) {
        std::fill_n(offsets, count, offset);
    }
    for (const Point2& p : mesh.points) {
        float u = 0;
        float w = 0;
        if (uvMap != nullptr) {
            u = uvMap->mapX(p.x, p.y);
            w = uvMap->mapY(p.x, p.y);
        }
        *v++ = {m.mapX(p.x, p.y),
                m.mapY(p.x, p.y),
                u,
                w,
                color.r,
                color.g,
                color.b,
                color.a,
                static_cast<std::uint8_t>(mode),
                0,
                0,
                0};
    }
    // Mesh indices count from 0, while the batch already holds other vertices: with a base of 100,
    // index 2 becomes 102.
    for (std::uint32_t i : mesh.indices) {
        *idx++ = base + i;
    }
}

void DisplayRenderer::drawGraphics(const DisplayObject& owner, const Graphics& g, const Affine& m,
                                   float alpha, const Tint& tint, bool asMask) {
    ShapeEntry& entry = shapeFor(owner, g);
    Batcher& batch = renderer_.batcher();
    for (const MeshPart& part : entry.parts) {
        float a = asMask ? 1.0f : alpha;
        switch (part.kind) {
        case 0: {
            // Masks write the stencil wherever they draw: opaque, whatever their colour.
            Rgba c = asMask ? Rgba{} : solidColor(part.color, part.alpha, tint, alpha);
            // No texture coordinates and no offset are passed, as solidColor has already worked
            // the tint into the colour.
            emitMesh(part.mesh, m, c, Batcher::ColorOnly, nullptr);
            break;
        }
        case 1:
        // Both gradients sample the same kind of ramp, smoothed between texels and without
        // repeating; only the shader mode differs.
        case 2: {
            batch.setSampling(true, false);
            batch.setTexture(part.ramp->id());
            Paint paint = paintOf(asMask ? Tint{} : tint, a,
                                  part.kind == 1 ? Batcher::Textured : Batcher::RadialGradient);
            emitMesh(part.mesh, m, paint.color, paint.mode, &part.uvMap, paint.offset);
            break;
        }
        case 3: {
            // Looked up on each draw, so changed pixels are uploaded without building the mesh
            // again.
            Texture& tex = textureFor(part.bitmap);
            batch.setSampling(part.smooth, part.repeat);
            batch.setTexture(tex.id());
            Paint paint = paintOf(asMask ? Tint{} : tint, a, Batcher::Textured);
            emitMesh(part.mesh, m, paint.color, paint.mode, &part.uvMap, paint.offset);
            break;
        }
        default:
            break;
        }
    }
}

// Composites the source over the bitmap in a temporary target of the same size, then reads the
// pixels back. It can be called through the drawer at any time, so globalToTarget_ is put back
// afterwards.
void DisplayRenderer::drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix* matrix,
                                   const ColorTransform* colorTransform, const Rectangle* clipRect,
                                   bool smoothing) {
    static_cast<void>(smoothing);
    RenderTarget layer(target.width(), target.height());
    renderer_.pushTarget(layer);
    Batcher& batch = renderer_.batcher();
    // Start from the bitmap's own pixels: draw() composites over them.
    Texture current(target.width(), target.height());
    current.uploadArgb(target.pixels().data());
    // Copy carries the old pixels over with their alpha as they are, instead of blending them with
    // what the layer holds.
    batch.setBlendMode(BlendMode::Copy);
    batch.setSampling(false, false);
    batch.setTexture(current.id());
    batch.addQuad(Affine{}, 0, 0, static_cast<float>(target.width()), static_cast<float>(target.height()), 0,
                  0, 1, 1, Rgba::tint(1));
    batch.setBlendMode(BlendMode::Normal);
    // The clip is set after the old pixels are copied, so those outside it survive. It is given in
    // pixels of the bitmap.
    if (clipRect != nullptr) {
        renderer_.pushScissor(static_cast<float>(clipRect->x), static_cast<float>(clipRect->y),
                              static_cast<float>(clipRect->width), static_cast<float>(clipRect->height));
    }
    Affine toTarget = matrix != nullptr ? toAffine(*matrix) : Affine{};
    // From global space back to the source's content and then through the given matrix, so masks
    // inside the source follow it.
    Affine global = toTarget * toAffine(source.concatenatedMatrix().inverted());
    Affine saved = globalToTarget_;
    globalToTarget_ = global;
    Tint tint;
    if (colorTransform != nullptr) {
        // Offsets are stored in steps of 255 but a Tint counts in units of 1, so 51 becomes 0.2.
        tint = {static_cast<float>(colorTransform->redMultiplier),
                static_cast<float>(colorTransform->greenMultiplier),
                static_cast<float>(colorTransform->blueMultiplier),
                static_cast<float>(colorTransform->alphaMultiplier),
                static_cast<float>(colorTransform->redOffset / 255),
                static_cast<float>(colorTransform->greenOffset / 255),
                static_cast<float>(colorTransform->blueOffset / 255),
                static_cast<float>(colorTransform->alphaOffset / 255)};
    }
    // Goes to drawContent directly: the source's own matrix, alpha, visibility and blend mode do
    // not take part, only the arguments given.
    drawContent(source, toTarget, 1, tint, false);
    globalToTarget_ = saved;
    if (clipRect != nullptr) {
        renderer_.popScissor();
    }
    PixelImage image = renderer_.readTarget(layer);
    renderer_.popTarget();
    auto& px = target.mutablePixels();
    for (std::size_t i = 0; i < px.size() && i < image.argb.size(); ++i) {
        // An opaque bitmap keeps its alpha at 255 whatever was drawn: 0x80102030 is stored as
        // 0xFF102030.
        px[i] = target.transparent() ? image.argb[i] : (image.argb[i] | 0xFF000000u);
    }
    // The pixels were written directly, so the change must be announced for the version checks of
    // textures and cached pictures to see it.
    target.markChanged();
}

// Drops entries whose object or bitmap is gone, and also those of living ones not drawn for more
// than 120 frames. The latter are simply built again when next needed.
void DisplayRenderer::prune() {
    lastBitmap_ = nullptr;
    lastEntry_ = nullptr;
    auto stale = [this](std::uint64_t used) { return frame_ - used > 120; };
    std::erase_if(bitmaps_,
                  [&](const auto& kv) { return kv.second.source.expired() || stale(kv.second.usedFrame); });
    std::erase_if(shapes_,
                  [&](const auto& kv) { return kv.second.owner.expired() || stale(kv.second.usedFrame); });
    std::erase_if(caches_,
                  [&](const auto& kv) { return kv.second.owner.expired() || stale(kv.second.usedFrame); });
}

} // namespace platform::render
