/*
 * Gathers triangles in CPU arrays and draws them with as few GL calls as the state changes allow.
 * addQuad() and reserve() both take their room from claim(), which also notes the modes used;
 * flush() picks a program from those notes, uploads the arrays and issues one draw. A setter that
 * changes state flushes first, so pending triangles are drawn with the state they were added
 * under. Texture, program and sampler are bound lazily in flush() against cached values, which
 * begin() resets.
 */
#include "platform/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <GLES3/gl3.h>

#include "platform/render/GlContext.h"
#include "platform/render/ShaderProgram.h"

namespace platform::render {

namespace {
// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// Multiplies the channels by the clamped alpha before rounding: 0xFF8000 at alpha 0.5 gives r 128,
// g 64, b 0, a 128.
Rgba Rgba::fromRgb(std::uint32_t rgb, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    return {toByte(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f * a),
            toByte(static_cast<float>((rgb >> 8) & 0xFF) / 255.0f * a),
            toByte(static_cast<float>(rgb & 0xFF) / 255.0f * a), toByte(a)};
}

ColorOffset ColorOffset::fromUnits(float r, float g, float b, float a) {
    auto unit = [](float v) {
        // Scaling by 32767 keeps both ends symmetric, so -32768 never occurs: 0.2 becomes 6553 and
        // -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    return {unit(r), unit(g), unit(b), unit(a)};
}

Rgba Rgba::tint(float alpha) {
    // White premultiplied by alpha has the same value in all four channels.
    std::uint8_t a = toByte(alpha);
    return {a, a, a, a};
}

Batcher::Batcher() {
    // Room for 1024 quads at 4 vertices and 6 indices each. The vectors are resized, not reserved,
    // because claim() hands out pointers to existing elements and tracks the used part in its own
    // counts.
    vertices_.resize(4096);
    indices_.resize(6144);
    general_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(),
                                               ShaderProgram::defaultFragmentSource());
    textured_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(),
                                                ShaderProgram::texturedFragmentSource());
    colored_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(),
                                               ShaderProgram::colorFragmentSource());
    coloredOrTextured_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(),
                                                         ShaderProgram::colorOrTexturedFragmentSource());
    untinted_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(),
                                                ShaderProgram::untintedFragmentSource());
    createBuffers();
}

Batcher::~Batcher() {
    // After a context loss the names belong to a context that is gone, and the same numbers may
    // name other objects in the new one, so they are deleted only in the generation that made
    // them.
    if (generation_ == GlContext::generation()) {
        glDeleteSamplers(4, samplers_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteBuffers(1, &obo_);
    }
}

void Batcher::createBuffers() {
    generation_ = GlContext::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glGenBuffers(1, &obo_);
    glGenSamplers(4, samplers_);
    // The index is the bit pattern setSampling() builds: bit 0 is linear filtering, bit 1 is
    // repeat. Smoothed and repeating is therefore sampler 3.
    for (int i = 0; i < 4; ++i) {
        GLint filter = (i & 1) != 0 ? GL_LINEAR : GL_NEAREST;
        GLint wrap = (i & 2) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, wrap);
    }
    // Matches neither -1 (the texture's own parameters) nor a sampler index, so the next flush is
    // sure to bind one.
    boundSampling_ = -2;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The element buffer binding is part of the vertex array object, so that object has to be
    // bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    vboCapacity_ = 0;
    iboCapacity_ = 0;
    oboCapacity_ = 0;
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so the shader reads 255 as 1.0; the mode below is not, so mode 5 arrives as 5.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, mode)));
    // The offset stream stays off until a batch has offsets in it.
    glBindBuffer(GL_ARRAY_BUFFER, obo_);
    // An attribute remembers the buffer bound at this call, which is why the offset buffer is
    // bound just for it. Afterwards the vertex buffer goes back, since flush() uploads vertices to
    // whatever is bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(4, 4, GL_SHORT, GL_TRUE, static_cast<GLsizei>(sizeof(ColorOffset)), nullptr);
    glDisableVertexAttribArray(4);
    offsetStream_ = false;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    boundTexture_ = 0;
}

void Batcher::contextRestored() {
    clearPending();
    boundProgram_ = nullptr;
    createBuffers();
}

void Batcher::begin(int targetWidth, int targetHeight) {
    flush();
    if (generation_ != GlContext::generation()) {
        contextRestored();
    }
    // Kept at 1 or more, because flush() divides by both sizes for the projection.
    width_ = std::max(1, targetWidth);
    height_ = std::max(1, targetHeight);
    glViewport(0, 0, width_, height_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // The projection is set on the program at the next draw.
    boundProgram_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    // Other code may have bound its own objects since the last batch, so the cached bindings are
    // forgotten and the next flush binds again.
    boundTexture_ = 0;
    boundSampling_ = -2;
    glEnable(GL_BLEND);
    applyBlend();
}

void Batcher::setTexture(unsigned textureId) {
    if (textureId != 0 && textureId != texture_) {
        // The flush has to come before the assignment, as it draws the pending triangles with the
        // texture_ it finds. The other setters keep the same order.
        flush();
        texture_ = textureId;
    }
}

void Batcher::setSampling(bool smoothing, bool repeat) {
    int s = (smoothing ? 1 : 0) | (repeat ? 2 : 0);
    if (s != sampling_) {
        flush();
        sampling_ = s;
    }
}

void Batcher::useTextureSampling() {
    if (sampling_ != -1) {
        flush();
        sampling_ = -1;
    }
}

void Batcher::setBlendMode(BlendMode mode) {
    if (mode != blend_) {
        flush();
        blend_ = mode;
        applyBlend();
    }
}

void Batcher::setProgram(ShaderProgram* program) {
    if (program != program_) {
        flush();
        program_ = program;
    }
}

void Batcher::setAlphaTest(float threshold) {
    if (threshold != alphaTest_) {
        flush();
        alphaTest_ = threshold;
        // The threshold is a uniform that flush() uploads only when it binds a program; forgetting
        // the bound one forces that upload.
        boundProgram_ = nullptr;
    }
}

void Batcher::applyBlend() {
    switch (blend_) {
    case BlendMode::Normal:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case BlendMode::Erase:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::MaskMultiply:
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        break;
    case BlendMode::Copy:
        glBlendFunc(GL_ONE, GL_ZERO);
        break;
    }
}

void Batcher::addQuad(const Affine& m, float x, float y, float w, float h, float u0, float v0, float u1,
                      float v1, Rgba color, Mode mode, ColorOffset offset) {
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    ColorOffset* offsets = nullptr;
    Vertex* v = claim(4, 6, &idx, &base, mode, &offsets);
    static_assert(sizeof(Rgba) == 4);
    std::uint32_t rgba = 0;
    // Compares all four channels at once; opaque white is all ones in either byte order. A single
    // other colour keeps the batch off the untinted program.
    std::memcpy(&rgba, &color, sizeof rgba);
    tinted_ = tinted_ || rgba != 0xFFFFFFFFu;
    float x1 = x + w;
    float y1 = y + h;
    v[0] = {m.mapX(x, y), m.mapY(x, y), u0, v0, color.r, color.g, color.b, color.a, mode, 0, 0, 0};
    v[1] = {m.mapX(x1, y), m.mapY(x1, y), u1, v0, color.r, color.g, color.b, color.a, mode, 0, 0, 0};
    v[2] = {m.mapX(x1, y1), m.mapY(x1, y1), u1, v1, color.r, color.g, color.b, color.a, mode, 0, 0, 0};
    v[3] = {m.mapX(x, y1), m.mapY(x, y1), u0, v1, color.r, color.g, color.b, color.a, mode, 0, 0, 0};
    if (offsets != nullptr) {
        offsets[0] = offsets[1] = offsets[2] = offsets[3] = offset;
    }
    // Two triangles share the diagonal from corner 0 to corner 2. With 8 vertices already pending,
    // the indices are 8, 9, 10 and 8, 10, 11.
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base;
    idx[4] = base + 2;
    idx[5] = base + 3;
}

Vertex* Batcher::reserve(std::uint32_t vertices, std::uint32_t indices, std::uint32_t** indexOut,
                         std::uint32_t* base, Mode mode, ColorOffset** offsetsOut) {
    ColorOffset* offsets = nullptr;
    Vertex* v = claim(vertices, indices, indexOut, base, mode, &offsets);
    tinted_ = true; // the caller writes the colours
    // The mode goes in here too, so a caller that fills only position, texture coordinate and
    // colour still draws in the mode it asked for (a batch of several modes branches on it).
    std::fill_n(v, vertices, Vertex{0, 0, 0, 0, 0, 0, 0, 0, mode, 0, 0, 0});
    if (offsets != nullptr) {
        std::fill_n(offsets, vertices, ColorOffset{});
    }
    if (offsetsOut != nullptr) {
        *offsetsOut = offsets;
    }
    return v;
}

// Appends room to the pending batch and returns pointers into the vectors. They hold only until
// the next claim, which may reallocate, or the next flush, which starts the batch over.
Vertex* Batcher::claim(std::uint32_t vertices, std::uint32_t indices, std::uint32_t** indexOut,
                       std::uint32_t* base, Mode mode, ColorOffset** offsetsOut) {
    modesUsed_ |= 1u << mode;
    std::size_t v0 = vertexCount_;
    std::size_t i0 = indexCount_;
    if (v0 + vertices > vertices_.size()) {
        // At least doubles, but goes straight to the need when that is more: 10000 vertices on top
        // of a full 4096 make 14096, not 8192.
        vertices_.resize(std::max(v0 + vertices, vertices_.size() * 2));
    }
    if (i0 + indices > indices_.size()) {
        indices_.resize(std::max(i0 + indices, indices_.size() * 2));
    }
    vertexCount_ = v0 + vertices;
    indexCount_ = i0 + indices;
    *offsetsOut = (mode & WithOffsets) != 0 ? claimOffsets(v0, vertices) : nullptr;
    *base = static_cast<std::uint32_t>(v0);
    *indexOut = indices_.data() + i0;
    return vertices_.data() + v0;
}

// Entry n belongs to vertex n, so `first` is the vertex position and gaps may remain between runs
// with offsets.
ColorOffset* Batcher::claimOffsets(std::size_t first, std::uint32_t count) {
    // Only the modes with offsets read the stream: the other vertices' entries are left as they are.
    if (first + count > offsets_.size()) {
        offsets_.resize(std::max(first + count, offsets_.size() * 2));
    }
    offsetsPending_ = true;
    return offsets_.data() + first;
}

void Batcher::clearPending() {
    vertexCount_ = 0;
    indexCount_ = 0;
    modesUsed_ = 0;
    offsetsPending_ = false;
    tinted_ = false;
}

void Batcher::flush() {
    // Vertices without indices draw nothing and are dropped as well. Neither case counts as a draw
    // call.
    if (indexCount_ == 0 || discard_) {
        clearPending();
        return;
    }
    if (texture_ != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        boundTexture_ = texture_;
    }
    // The general program costs a software rasteriser its fast paths, so runs of only textured
    // or only coloured triangles, or of both, take a program that does just that; textured runs
    // all in opaque white (plain sprites) leave the colour out too.
    ShaderProgram* program = program_;
    if (program == nullptr) {
        // The masks have one bit per mode: textured alone is 2, coloured alone 1, both 3. A
        // gradient or a mode with offsets sets a higher bit and needs the general program, as does
        // an alpha test.
        if (alphaTest_ > 0 || (modesUsed_ & ~(1u << Textured) & ~(1u << ColorOnly)) != 0) {
            program = general_.get();
        } else if (modesUsed_ == ((1u << Textured) | (1u << ColorOnly))) {
            program = coloredOrTextured_.get();
        } else if (modesUsed_ == (1u << ColorOnly)) {
            program = colored_.get();
        } else if (tinted_) {
            program = textured_.get();
        } else {
            program = untinted_.get();
        }
    }
    if (program != boundProgram_) {
        glUseProgram(program->id());
        // Scale and shift from pixels to clip space: on a target 800 wide, x 0 maps to -1 and x
        // 800 to 1, while the negative y scale puts row 0 at the top. Uniforms belong to a
        // program, so they are set again at each switch.
        glUniform4f(program->projLocation(), 2.0f / static_cast<float>(width_),
                    -2.0f / static_cast<float>(height_), -1.0f, 1.0f);
        glUniform1f(program->alphaTestLocation(), alphaTest_);
        boundProgram_ = program;
    }
    if (sampling_ != boundSampling_) {
        // Sampler 0 unbinds, which leaves the texture's own parameters in force.
        glBindSampler(0, sampling_ < 0 ? 0 : samplers_[sampling_]);
        boundSampling_ = sampling_;
    }
    std::size_t vbytes = vertexCount_ * sizeof(Vertex);
    std::size_t ibytes = indexCount_ * sizeof(std::uint32_t);
    // Orphan the store each flush so the driver need not wait for the previous draw to finish.
    if (vbytes > vboCapacity_) {
        // Doubling spares a slightly larger batch a new size each time: 100 quads take 9600 bytes,
        // and a following 101 raise the capacity to 19200, not 9696.
        vboCapacity_ = std::max(vbytes, vboCapacity_ * 2);
    }
    if (ibytes > iboCapacity_) {
        iboCapacity_ = std::max(ibytes, iboCapacity_ * 2);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
    if (offsetsPending_) {
        // Vertices after the last one with offsets are fetched too, whatever they hold.
        if (offsets_.size() < vertexCount_) {
            offsets_.resize(std::max(vertexCount_, offsets_.size() * 2));
        }
        std::size_t obytes = vertexCount_ * sizeof(ColorOffset);
        if (obytes > oboCapacity_) {
            oboCapacity_ = std::max(obytes, oboCapacity_ * 2);
        }
        glBindBuffer(GL_ARRAY_BUFFER, obo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(oboCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(obytes), offsets_.data());
        // The next flush uploads its vertices through this binding.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        if (!offsetStream_) {
            glEnableVertexAttribArray(4);
            offsetStream_ = true;
        }
    } else if (offsetStream_) {
        // Only the modes with offsets read them, and a batch with one of those has the stream.
        glDisableVertexAttribArray(4);
        offsetStream_ = false;
    }
    // With an element buffer bound, the null pointer means byte offset 0 in it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    clearPending();
}

} // namespace platform::render
