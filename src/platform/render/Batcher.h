#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Affine.h"

namespace platform::render {

class ShaderProgram;

enum class BlendMode : std::uint8_t {
    Normal, // premultiplied source over
    Add,
    Multiply,
    Screen,
    Erase,        // clears the destination where the source is opaque
    MaskMultiply, // destination alpha (and colour) times source alpha: applies a pixel mask
    Copy,         // replaces the destination
};

// Colour-transform offsets of a vertex, added after the multipliers to the un-premultiplied colour:
// -32767..32767 stands for -255..255 (the runtime's units), read by the shader as -1..1.
struct ColorOffset {
    std::int16_t r = 0, g = 0, b = 0, a = 0;
    // From offsets in 0..1 units (255ths of the runtime's), clamped to -1..1: beyond that the
    // channel saturates whatever the colour.
    static ColorOffset fromUnits(float r, float g, float b, float a);
};

// One vertex: pixel position, texture coordinate, colour and what the fragment does (see
// ShaderProgram). The colour is premultiplied, except in the modes with offsets, where it holds the
// straight multipliers. The offsets themselves are a stream of their own (see Batcher), so that
// vertices without them carry nothing for them.
struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    std::uint8_t mode, pad0, pad1, pad2;
};
static_assert(sizeof(Vertex) == 24);

// Premultiplied vertex colour.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    // From 0xRRGGBB and an alpha in [0, 1].
    static Rgba fromRgb(std::uint32_t rgb, float alpha);
    // Opaque white times alpha: what a textured draw is modulated by.
    static Rgba tint(float alpha);
};

// Collects quads and triangles and draws each run that shares program, texture and blend state
// with one draw call. Its buffers keep their capacity, so a steady frame allocates nothing. State
// changes it does not know about (scissor, stencil, target) need a flush() first.
//
// Colour offsets go to a second vertex stream that a batch takes on only with a vertex in a mode
// with offsets in it (the other vertices' entries are never read): a batch without offsets uploads
// and fetches nothing for them.
class Batcher {
public:
    // The "with offsets" modes (the base mode plus WithOffsets) apply a colour transform to what
    // they sample: the vertex colour holds the straight multipliers, the offset stream the offsets.
    // They share a batch with the others (the general program takes every mode).
    enum Mode : std::uint8_t {
        ColorOnly = 0,
        Textured = 1,
        RadialGradient = 2,
        TexturedWithOffsets = 5,
        RadialGradientWithOffsets = 6,
    };
    static constexpr std::uint8_t WithOffsets = 4;

    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    // Sets the projection for a target of this size (y down, origin top left) and binds the
    // batcher's GL state. Call after binding a frame buffer.
    void begin(int targetWidth, int targetHeight);

    // Texture 0 means none (colour-only draws keep whatever texture is bound, so they do not
    // break a batch).
    void setTexture(unsigned textureId);
    void setBlendMode(BlendMode mode);
    [[nodiscard]] BlendMode blendMode() const { return blend_; }
    // Filtering and addressing for the next draws, overriding the texture's own (one texture can
    // be drawn smoothed and not in the same frame). useTextureSampling() goes back to the
    // texture's own parameters (mipmaps, as the GPU layer sets them).
    void setSampling(bool smoothing, bool repeat);
    void useTextureSampling();
    // A program of the GPU layer (same vertex layout); null goes back to the display list's.
    void setProgram(ShaderProgram* program);
    // Fragments with alpha below this are discarded (stencil writes of bitmap masks).
    void setAlphaTest(float threshold);

    // A textured quad: the rectangle (x, y, w, h) in local space through `m`, sampled over
    // (u0, v0)-(u1, v1).
    void addQuad(const Affine& m, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                 Rgba color, Mode mode = Textured, ColorOffset offset = {});
    // Room for `vertices` vertices and `indices` indices of triangles; fill both. The vertices come
    // zeroed but for their mode, `mode`. `*base` is the index of the first returned vertex. In a
    // mode with offsets, `*offsetsOut` (when given) points at the vertices' offsets, zeroed;
    // otherwise it is null.
    Vertex* reserve(std::uint32_t vertices, std::uint32_t indices, std::uint32_t** indexOut,
                    std::uint32_t* base, Mode mode, ColorOffset** offsetsOut = nullptr);

    void flush();
    // Drops batches instead of drawing them, so a benchmark can time the CPU side alone (tree
    // walk, transforms, batching) without the GL implementation's work.
    void setDiscard(bool discard) { discard_ = discard; }
    [[nodiscard]] bool discarding() const { return discard_; }

    [[nodiscard]] std::uint64_t drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }
    [[nodiscard]] int targetWidth() const { return width_; }
    [[nodiscard]] int targetHeight() const { return height_; }

    // Forgets GL names after a context loss (they are made again on next use).
    void contextRestored();

private:
    void createBuffers();
    void applyBlend();
    // reserve() without zeroing, for callers that write every field; the offsets as reserve().
    Vertex* claim(std::uint32_t vertices, std::uint32_t indices, std::uint32_t** indexOut,
                  std::uint32_t* base, Mode mode, ColorOffset** offsetsOut);
    ColorOffset* claimOffsets(std::size_t first, std::uint32_t count);
    void clearPending();

    // Sized to the largest batch so far (never shrunk, so claiming takes no clearing); the pending
    // batch is the first vertexCount_ and indexCount_ entries.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // While offsetsPending_, the entries of the offset modes' vertices; the others are never read.
    std::vector<ColorOffset> offsets_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    bool offsetsPending_ = false;
    bool tinted_ = false;       // a vertex of the pending batch may not be opaque white
    bool offsetStream_ = false; // attribute 4 reads the offset buffer
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned obo_ = 0;
    std::uint64_t generation_ = 0;
    std::size_t vboCapacity_ = 0;
    std::size_t iboCapacity_ = 0;
    std::size_t oboCapacity_ = 0;

    std::unique_ptr<ShaderProgram> general_;
    std::unique_ptr<ShaderProgram> textured_;
    std::unique_ptr<ShaderProgram> colored_;
    std::unique_ptr<ShaderProgram> coloredOrTextured_;
    std::unique_ptr<ShaderProgram> untinted_;
    ShaderProgram* program_ = nullptr; // set by the GPU layer, else chosen per batch
    ShaderProgram* boundProgram_ = nullptr;
    unsigned modesUsed_ = 0; // bit per Mode in the pending batch
    unsigned texture_ = 0;
    unsigned samplers_[4] = {};
    int sampling_ = -1; // index into samplers_, -1 for the texture's own
    int boundSampling_ = -1;
    unsigned boundTexture_ = 0;
    BlendMode blend_ = BlendMode::Normal;
    float alphaTest_ = 0;
    int width_ = 1;
    int height_ = 1;
    std::uint64_t drawCalls_ = 0;
    bool discard_ = false;
};

} // namespace platform::render
