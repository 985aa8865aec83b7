#pragma once

#include <cstdint>
#include <string>

namespace platform::render {

// A linked GLSL ES 3.00 program over the batcher's vertex layout:
//   location 0 `aPos` (vec2, pixels), 1 `aUV` (vec2), 2 `aColor` (vec4, premultiplied),
//   3 `aMode` (float: 0 colour only, 1 texture * colour, 2 radial gradient; plus 4: the sample goes
//   through a colour transform, `aColor` holding its straight multipliers), 4 `aOffset` (vec4, the
//   transform's offsets in -1..1).
// Uniforms it may use: `uProj` (vec4: scale x, scale y, offset x, offset y from pixels to clip
// space), `uTex` (sampler2D, unit 0), `uAlphaTest` (fragments below it are discarded). The GPU
// layer's effect programs keep this layout so that they draw through the same batcher.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // The program's name in the current context (compiled again after a context loss). Throws
    // platform::Error with the compiler's log when the source does not compile or link.
    [[nodiscard]] unsigned id();
    [[nodiscard]] int projLocation() {
        static_cast<void>(id());
        return proj_;
    }
    [[nodiscard]] int alphaTestLocation() {
        static_cast<void>(id());
        return alphaTest_;
    }

    // The display list's program.
    static const char* defaultVertexSource();
    static const char* defaultFragmentSource();
    // The same for batches of only textured or only coloured vertices, without branches or
    // discard (a software rasteriser keeps its fast paths for these).
    static const char* texturedFragmentSource();
    static const char* colorFragmentSource();
    // Textured batches whose every vertex is opaque white (plain sprites): the texel as it is, so
    // no colour is carried to the fragments.
    static const char* untintedFragmentSource();
    // Batches of both (shapes and text of one layer): one fetch and a select, no other branch.
    static const char* colorOrTexturedFragmentSource();

private:
    void build();

    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned id_ = 0;
    int proj_ = -1;
    int alphaTest_ = -1;
    int tex_ = -1;
    std::uint64_t generation_ = 0;
};

} // namespace platform::render
