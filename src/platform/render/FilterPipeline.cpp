/*
 * Runs a list of bitmap filters over a rendered picture on the GPU, as a chain of full-target
 * shader passes in which a filter reads what the one before it wrote. Two helpers need no drawing:
 * one sums how far the list spreads a picture, so that room can be left around it, and the other
 * hashes the settings, so that a finished picture can be recognised. Blur is the building block:
 * glow and shadow composite a blurred silhouette with the object, and a plain copy is a blur of
 * zero rounds. The intermediate targets are kept in separate sets for the chain, the blur rounds
 * and the silhouette, so a pass does not write the texture it is still reading.
 */
#include "platform/render/FilterPipeline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include <GLES3/gl3.h>

#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/render/Batcher.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TargetDrawing.h"

namespace platform::render {

namespace {

// The passes read texels by position (gl_FragCoord in the target they write, which has the size of
// the one they read), so they need no texture coordinates and no sampling state. Reads past the
// edge take the edge texel: the transparent margin the renderer leaves around every picture.

// A box of uTaps texels each side plus two fractional ones (weight uEdge), so that the box is as
// wide as the blur amount. uSource turns what the first pass reads into the silhouette (1: alpha)
// or its outside (2: one minus alpha).
const char* const BLUR_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D uTex;
uniform ivec2 uStep;
uniform int uTaps;
uniform float uEdge;
uniform float uNorm;
uniform int uSource;
out vec4 fragColor;
vec4 fetch(ivec2 p) {
    vec4 s = texelFetch(uTex, clamp(p, ivec2(0), textureSize(uTex, 0) - 1), 0);
    if (uSource == 1) {
        return vec4(s.a);
    }
    if (uSource == 2) {
        return vec4(1.0 - s.a);
    }
    return s;
}
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 sum = fetch(p);
    for (int i = 1; i <= uTaps; ++i) {
        sum += fetch(p + uStep * i) + fetch(p - uStep * i);
    }
    if (uEdge > 0.0) {
        sum += (fetch(p + uStep * (uTaps + 1)) + fetch(p - uStep * (uTaps + 1))) * uEdge;
    }
    fragColor = sum * uNorm;
}
)";

// Glow and shadow: the blurred silhouette (moved by uOffset texels) in uColor, its alpha times
// uStrength, composited with the object.
const char* const SILHOUETTE_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D uTex;
uniform sampler2D uBlur;
uniform ivec2 uOffset;
uniform vec4 uColor;
uniform float uStrength;
uniform int uInner;
uniform int uKnockout;
uniform int uHide;
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 s = texelFetch(uTex, p, 0);
    float b = texelFetch(uBlur, clamp(p - uOffset, ivec2(0), textureSize(uBlur, 0) - 1), 0).a;
    vec4 g = uColor * clamp(b * uStrength, 0.0, 1.0);
    if (uInner == 1) {
        // Inside the object only: over it (atop), or alone.
        fragColor = (uKnockout == 1 || uHide == 1) ? g * s.a : vec4(g.rgb * s.a + s.rgb * (1.0 - g.a), s.a);
    } else if (uKnockout == 1) {
        fragColor = g * (1.0 - s.a);
    } else if (uHide == 1) {
        fragColor = g;
    } else {
        fragColor = s + g * (1.0 - s.a);
    }
}
)";

// The matrix works on straight colour, so a transparent texel has no colour for it to brighten.
const char* const MATRIX_FRAGMENT = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D uTex;
uniform mat4 uMatrix;
uniform vec4 uOffset;
out vec4 fragColor;
void main() {
    vec4 s = texelFetch(uTex, ivec2(gl_FragCoord.xy), 0);
    vec4 c = s.a > 0.0 ? vec4(s.rgb / s.a, s.a) : vec4(0.0);
    vec4 r = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    fragColor = vec4(r.rgb * r.a, r.a);
}
)";

// The runtime's ranges; anything else (NaN included) is brought into them.
double amount(double v) {
    // The finite test has to come first: std::clamp hands NaN back unchanged, because its
    // comparisons are all false. Infinity becomes 0 here, not 255, so an infinite blur means no
    // blur.
    return std::isfinite(v) ? std::clamp(v, 0.0, 255.0) : 0.0;
}
double unit(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
int quality(int q) {
    // Quality is the number of blur rounds. The cap of 15 is what bounds the step array in blur(),
    // so the two must change together.
    return std::clamp(q, 0, 15);
}

// Texels one box pass reaches on each side.
int radius(double blur) {
    // This has to agree with the kernel blur() builds: half the width beyond the centre texel,
    // rounded up because the fractional edge texel is read too. A blur of 4 gives (4 - 1) / 2 =
    // 1.5, so 2 texels. At 1 or below, blur() skips the axis and the reach is 0.
    double b = amount(blur);
    return b > 1 ? static_cast<int>(std::ceil((b - 1) / 2)) : 0;
}

// A shadow's displacement in whole texels, x to the right and y down.
struct Offset {
    int dx = 0, dy = 0;
};
Offset shadowOffset(const DropShadowFilter& f) {
    // Clamping the distance keeps the rounded result well inside int. A negative distance is
    // allowed and points the opposite way. Distance 4 at 45 degrees gives 2.83 on both axes, which
    // rounds to (3, 3).
    double distance = std::isfinite(f.distance) ? std::clamp(f.distance, -2048.0, 2048.0) : 0.0;
    double angle = std::isfinite(f.angle) ? f.angle * std::numbers::pi / 180 : 0.0;
    return {static_cast<int>(std::lround(std::cos(angle) * distance)),
            static_cast<int>(std::lround(std::sin(angle) * distance))};
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // The running hash feeds into its own update, so the order of the values matters: the same
    // filters listed in another order give another key. The unsigned arithmetic wraps by
    // definition.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t mix(std::uint64_t h, double v) {
    // Hashes the bit pattern, not the numeric value, so a NaN with the same bits keeps giving the
    // same key, although it compares unequal to itself.
    return mix(h, std::bit_cast<std::uint64_t>(v));
}

} // namespace

FilterPipeline::FilterPipeline(Renderer& renderer) : renderer_(renderer) {}

FilterPipeline::~FilterPipeline() = default;

FilterPipeline::Reach FilterPipeline::reach(const FilterList& filters) {
    // The reaches add up along the list, because a filter spreads the already spread output of the
    // one before it. Filters matched by none of the casts, such as a colour matrix, add nothing,
    // since they do not move texels.
    Reach r;
    for (const auto& f : filters) {
        if (const auto* blur = dynamic_cast<const BlurFilter*>(f.get())) {
            // Every round widens the picture by one radius again, hence rounds times radius. Blur
            // 4 at quality 3 needs 3 * 2 = 6 texels on a side.
            int q = quality(blur->quality);
            r.left += q * radius(blur->blurX);
            r.right += q * radius(blur->blurX);
            r.top += q * radius(blur->blurY);
            r.bottom += q * radius(blur->blurY);
        } else if (const auto* glow = dynamic_cast<const GlowFilter*>(f.get())) {
            // An inner glow shows nothing outside, but its blur needs the room to see the outside.
            int q = quality(glow->quality);
            r.left += q * radius(glow->blurX);
            r.right += q * radius(glow->blurX);
            r.top += q * radius(glow->blurY);
            r.bottom += q * radius(glow->blurY);
        } else if (const auto* shadow = dynamic_cast<const DropShadowFilter*>(f.get())) {
            int q = quality(shadow->quality);
            int rx = q * radius(shadow->blurX);
            int ry = q * radius(shadow->blurY);
            Offset o = shadowOffset(*shadow);
            if (shadow->inner) {
                // Inside, it is the outside moved in from the other side.
                r.left += rx + std::abs(o.dx);
                r.right += rx + std::abs(o.dx);
                r.top += ry + std::abs(o.dy);
                r.bottom += ry + std::abs(o.dy);
            } else {
                // Only the side the shadow moves towards needs the extra room. With blurX 4,
                // quality 1 and dx = 3, the left grows by 2 and the right by 2 + 3 = 5. The
                // opposite side is not reduced, because the object itself stays where it was.
                r.left += rx + std::max(0, -o.dx);
                r.right += rx + std::max(0, o.dx);
                r.top += ry + std::max(0, -o.dy);
                r.bottom += ry + std::max(0, o.dy);
            }
        }
    }
    return r;
}

std::uint64_t FilterPipeline::key(const FilterList& filters) {
    // Covers every filter setting that apply() reads. A new setting that changes the picture must
    // be mixed in here as well, or two different pictures would share a key. Raw values are hashed
    // before any clamping, so blurs of 255 and 300 get different keys although they draw alike.
    std::uint64_t h = 0x51ed270b27aa5ull;
    for (const auto& f : filters) {
        if (const auto* blur = dynamic_cast<const BlurFilter*>(f.get())) {
            // A tag per filter type keeps two types with equal numbers apart. The explicit 64-bit
            // type also picks the integer overload of mix; a plain int would be ambiguous between
            // it and the double one.
            h = mix(h, std::uint64_t{1});
            h = mix(mix(mix(h, blur->blurX), blur->blurY), static_cast<std::uint64_t>(blur->quality));
        } else if (const auto* glow = dynamic_cast<const GlowFilter*>(f.get())) {
            h = mix(h, std::uint64_t{2});
            h = mix(mix(mix(mix(h, glow->blurX), glow->blurY), glow->alpha), glow->strength);
            // The colour is widened before the shift, so its top bits survive, and the low eight
            // bits are left free for the flags.
            h = mix(h, (static_cast<std::uint64_t>(glow->color) << 8) | (glow->inner ? 1u : 0u) |
                           (glow->knockout ? 2u : 0u));
            h = mix(h, static_cast<std::uint64_t>(glow->quality));
        } else if (const auto* shadow = dynamic_cast<const DropShadowFilter*>(f.get())) {
            h = mix(h, std::uint64_t{3});
            h = mix(mix(mix(mix(h, shadow->blurX), shadow->blurY), shadow->alpha), shadow->strength);
            h = mix(mix(h, shadow->distance), shadow->angle);
            h = mix(h, (static_cast<std::uint64_t>(shadow->color) << 8) | (shadow->inner ? 1u : 0u) |
                           (shadow->knockout ? 2u : 0u) | (shadow->hideObject ? 4u : 0u));
            h = mix(h, static_cast<std::uint64_t>(shadow->quality));
        } else if (const auto* matrix = dynamic_cast<const ColorMatrixFilter*>(f.get())) {
            h = mix(h, std::uint64_t{4});
            for (double v : matrix->matrix) {
                h = mix(h, v);
            }
        } else {
            // All filters of an unknown type share this tag, which is enough because apply()
            // merely copies for them.
            h = mix(h, std::uint64_t{5});
        }
    }
    return h;
}

RenderTarget& FilterPipeline::source(std::size_t depth, int width, int height) {
    // One slot per depth, so that a picture being prepared at one nesting level is not overwritten
    // by a filtered object drawn inside it. Missing slots are added empty and get their target
    // just below.
    while (sources_.size() <= depth) {
        sources_.emplace_back();
    }
    TargetDrawing::ensure(sources_[depth], width, height);
    return *sources_[depth];
}

void FilterPipeline::apply(const FilterList& filters, RenderTarget& source, RenderTarget& out) {
    // Programs belong to the pipeline, not to statics: a static would outlive the context that
    // compiled it.
    if (!blurProgram_) {
        // Compiled on the first call, which therefore needs a current GL context. The test above
        // looks at one program on behalf of all three, so they have to be created together.
        blurProgram_ = std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(), BLUR_FRAGMENT);
        silhouetteProgram_ =
            std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(), SILHOUETTE_FRAGMENT);
        matrixProgram_ =
            std::make_unique<ShaderProgram>(ShaderProgram::defaultVertexSource(), MATRIX_FRAGMENT);
    }
    RenderTarget* in = &source;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        RenderTarget* to = &out;
        // The last filter writes straight into the caller's target; earlier ones alternate between
        // two pictures. Filter i reads picture (i - 1) % 2 and writes i % 2, so input and output
        // differ. With three filters the path is source, picture 0, picture 1, out.
        if (i + 1 < filters.size()) {
            TargetDrawing::ensure(pictures_[i % 2], source.width(), source.height());
            to = pictures_[i % 2].get();
        }
        const BitmapFilter* f = filters[i].get();
        if (const auto* blurFilter = dynamic_cast<const BlurFilter*>(f)) {
            blur(*in, *to, blurFilter->blurX, blurFilter->blurY, blurFilter->quality, 0);
        } else if (const auto* glow = dynamic_cast<const GlowFilter*>(f)) {
            // A glow is a shadow with no offset whose object is never hidden, so both share one
            // path.
            Silhouette s{glow->blurX, glow->blurY, glow->quality, glow->color,    glow->alpha, glow->strength,
                         0,           0,           glow->inner,   glow->knockout, false};
            silhouette(s, *in, *to);
        } else if (const auto* shadow = dynamic_cast<const DropShadowFilter*>(f)) {
            Offset o = shadowOffset(*shadow);
            Silhouette s{shadow->blurX,
                         shadow->blurY,
                         shadow->quality,
                         shadow->color,
                         shadow->alpha,
                         shadow->strength,
                         o.dx,
                         o.dy,
                         shadow->inner,
                         shadow->knockout,
                         shadow->hideObject};
            silhouette(s, *in, *to);
        } else if (const auto* matrix = dynamic_cast<const ColorMatrixFilter*>(f)) {
            colorMatrix(matrix->matrix.data(), *in, *to);
        } else {
            copy(*in, *to); // a filter this renderer does not know changes nothing
        }
        in = to;
    }
    // The loop did not run, so without this copy the output would keep its former contents.
    if (filters.empty()) {
        copy(source, out);
    }
}

// Runs one program over the whole of the output, with an optional second texture for uBlur. The
// callback sets the uniforms that differ between programs. Input and output should have equal
// sizes, because the shaders address texels by position, and must not be the same target.
template <class SetUniforms>
void FilterPipeline::pass(ShaderProgram& program, RenderTarget& in, RenderTarget* second, RenderTarget& out,
                          SetUniforms uniforms) {
    // Every texel is written (a copy over the whole target), so nothing needs clearing.
    renderer_.pushTarget(out, false);
    Batcher& batch = renderer_.batcher();
    batch.setProgram(&program);
    GLuint id = program.id();
    // glUniform calls act on the program in use, so it is bound here, ahead of the batcher's own
    // draw. The values are stored in the program and still hold when the flush below draws.
    glUseProgram(id);
    uniforms(id);
    // Copy makes the shader's result replace the target's texels. Blending would mix in whatever a
    // reused target still held.
    batch.setBlendMode(BlendMode::Copy);
    batch.setSampling(false, false);
    batch.setTexture(in.texture().id());
    if (second != nullptr) {
        GLuint tex = second->texture().id();
        // Sampler uniforms start out at unit 0, so uBlur has to be pointed at unit 1 to read a
        // texture other than uTex. Unit 0 is made active again at once, because later texture
        // binds go to the active unit.
        glUniform1i(glGetUniformLocation(id, "uBlur"), 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, tex);
        glActiveTexture(GL_TEXTURE0);
    }
    batch.addQuad(Affine{}, 0, 0, static_cast<float>(out.width()), static_cast<float>(out.height()), 0, 0, 1,
                  1, Rgba{}, Batcher::Textured);
    // The quad has to be drawn now, while its program, second texture and target are still in
    // place; the lines below take them away.
    batch.flush();
    if (second != nullptr) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    batch.setProgram(nullptr);
    batch.setBlendMode(BlendMode::Normal);
    renderer_.popTarget();
}

// Box blur in separate horizontal and vertical passes, repeated once per quality round; repeated
// boxes approach a smooth bell shape. The source mode is passed on to the shader as uSource.
void FilterPipeline::blur(RenderTarget& in, RenderTarget& out, double blurX, double blurY, int q,
                          int sourceMode) {
    struct Step {
        bool vertical;
        double amount;
    };
    // At most 15 rounds of two passes.
    Step steps[30];
    int n = 0;
    for (int k = 0; k < quality(q); ++k) {
        // An axis of 1 or less would be a box of a single texel, so it gets no pass. This also
        // keeps the divisor of the norm from dropping below 1.
        if (amount(blurX) > 1) {
            steps[n++] = {false, amount(blurX)};
        }
        if (amount(blurY) > 1) {
            steps[n++] = {true, amount(blurY)};
        }
    }
    if (n == 0) {
        steps[n++] = {false, 1}; // one plain pass still turns the picture into the silhouette
    }
    RenderTarget* from = &in;
    for (int i = 0; i < n; ++i) {
        RenderTarget* to = &out;
        // Only the last step writes to the output, the others alternate between two scratch
        // targets. Blur 4 by 4 at quality 2 makes four steps, written to scratch 0, scratch 1,
        // scratch 0 and the output.
        if (i + 1 < n) {
            TargetDrawing::ensure(blurs_[i % 2], in.width(), in.height());
            to = blurs_[i % 2].get();
        }
        // Splits the box into whole and fractional texels. An amount of 4 gives half = 1.5, taps =
        // 1 and edge = 0.5; the weights are 1 + 2 * 1 + 2 * 0.5 = 4, and the norm of 1/4 brings
        // the sum back to 1, so flat areas keep their value.
        double half = (steps[i].amount - 1) / 2;
        int taps = static_cast<int>(std::floor(half));
        auto edge = static_cast<float>(half - taps);
        // Only the first pass converts to a silhouette, as later ones read a picture that already
        // is one. Applying mode 2 again would turn the outside back into the inside.
        int mode = i == 0 ? sourceMode : 0;
        bool vertical = steps[i].vertical;
        float norm = 1.0f / static_cast<float>(steps[i].amount);
        pass(*blurProgram_, *from, nullptr, *to, [&](GLuint id) {
            glUniform2i(glGetUniformLocation(id, "uStep"), vertical ? 0 : 1, vertical ? 1 : 0);
            glUniform1i(glGetUniformLocation(id, "uTaps"), taps);
            glUniform1f(glGetUniformLocation(id, "uEdge"), edge);
            glUniform1f(glGetUniformLocation(id, "uNorm"), norm);
            glUniform1i(glGetUniformLocation(id, "uSource"), mode);
        });
        from = to;
    }
}

void FilterPipeline::silhouette(const Silhouette& s, RenderTarget& in, RenderTarget& out) {
    // The blur goes to a target of its own because the composite below still needs the unblurred
    // input. An inner effect blurs the outside of the object, so that the colour creeps in from
    // its edges.
    TargetDrawing::ensure(blurred_, in.width(), in.height());
    blur(in, *blurred_, s.blurX, s.blurY, s.quality, s.inner ? 2 : 1);
    auto a = static_cast<float>(unit(s.alpha));
    // The colour is premultiplied by its alpha, as the shader's compositing expects: 0xFF0000 at
    // alpha 0.5 becomes (0.5, 0, 0, 0.5).
    auto channel = [&](int shift) { return static_cast<float>((s.color >> shift) & 0xFF) / 255.0f * a; };
    // Strength may exceed 1; the shader multiplies the blurred alpha by it and clamps the product.
    // At strength 2, a blurred alpha of 0.5 or more is already full colour.
    auto strength = static_cast<float>(amount(s.strength));
    pass(*silhouetteProgram_, in, blurred_.get(), out, [&](GLuint id) {
        // Texels count rows from the bottom; the offset is given y down.
        glUniform2i(glGetUniformLocation(id, "uOffset"), s.dx, -s.dy);
        glUniform4f(glGetUniformLocation(id, "uColor"), channel(16), channel(8), channel(0), a);
        glUniform1f(glGetUniformLocation(id, "uStrength"), strength);
        glUniform1i(glGetUniformLocation(id, "uInner"), s.inner ? 1 : 0);
        glUniform1i(glGetUniformLocation(id, "uKnockout"), s.knockout ? 1 : 0);
        glUniform1i(glGetUniformLocation(id, "uHide"), s.hideObject ? 1 : 0);
    });
}

// Takes 20 values, four rows of five: row r holds the factors for output channel r, followed by
// its offset. Non-finite entries count as 0.
void FilterPipeline::colorMatrix(const double* m, RenderTarget& in, RenderTarget& out) {
    // GL takes columns: element (row, column) of the 4 x 4 part at column * 4 + row.
    float columns[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double v = m[row * 5 + col];
            columns[col * 4 + row] = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
        }
    }
    auto offset = [&](int row) {
        double v = m[row * 5 + 4];
        // Offsets are given in 0..255 units while the shader works in 0..1, so an offset of 51
        // becomes 0.2.
        return std::isfinite(v) ? static_cast<float>(v / 255) : 0.0f;
    };
    pass(*matrixProgram_, in, nullptr, out, [&](GLuint id) {
        glUniformMatrix4fv(glGetUniformLocation(id, "uMatrix"), 1, GL_FALSE, columns);
        glUniform4f(glGetUniformLocation(id, "uOffset"), offset(0), offset(1), offset(2), offset(3));
    });
}

void FilterPipeline::copy(RenderTarget& in, RenderTarget& out) {
    // Quality 0 produces no rounds, so blur() falls back to its single pass of width 1, which in
    // source mode 0 writes the texels unchanged.
    blur(in, out, 0, 0, 0, 0);
}

} // namespace platform::render
