/*
 * Draws small scenes through the renderer and its batcher, then checks the pixels read back or the
 * number of draw calls. A case runs beginFrame, quads, endFrame and then readFrame; where draw
 * calls matter, the counter is reset after beginFrame and read after endFrame. Quads take 0xRRGGBB
 * and a separate alpha, while expected pixels are 0xAARRGGBB. Textured cases share one checker
 * pattern, whose blue and red squares show which texel was sampled.
 */
#include "platform/render/Renderer.h"

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Texture.h"
#include "support/TempDir.h"

using namespace platform::render;
using rendertest::pixelNear;

namespace {

class RendererTest : public rendertest::HeadlessGl {
protected:
    // Sets no texture, so a test can slip a solid quad between textured ones without changing the
    // batcher's state.
    void quad(float x, float y, float w, float h, std::uint32_t rgb, float alpha = 1) {
        renderer->batcher().addQuad(Affine{}, x, y, w, h, 0, 0, 1, 1, Rgba::fromRgb(rgb, alpha),
                                    Batcher::ColorOnly);
    }
    std::unique_ptr<Texture> checker(int size) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(size * size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Squares of 2 x 2 texels, blue where the sum is even: texel (0, 0) gives 0 and is
                // blue, (2, 0) gives 1 and is red, (2, 2) gives 2 and is blue again.
                px[static_cast<std::size_t>(y * size + x)] =
                    ((x / 2 + y / 2) % 2) != 0 ? 0xFFFF0000 : 0xFF0000FF;
            }
        }
        auto t = std::make_unique<Texture>(size, size, Texture::Options{false, false, false});
        t->uploadArgb(px.data());
        // The lambda keeps its own copy of the pixels, since the local vector is gone once this
        // function returns and the restorer may run much later, after a lost context.
        t->setRestorer([px, size](Texture& tex) {
            static_cast<void>(size);
            tex.uploadArgb(px.data());
        });
        return t;
    }
};

} // namespace

TEST_F(RendererTest, QuadsOfOneTextureAreOneDrawCallAndColourDrawsDoNotSplitThem) {
    auto a = checker(4);
    auto b = checker(4);
    struct Case {
        const char* name;
        std::vector<int> sequence; // 1 = texture a, 2 = texture b, 0 = colour only
        std::uint64_t calls;
    };
    // A call is expected for each run of one texture: 1,2,1,2,1,2 changes at every step and needs
    // 6, while 1,1,1,2,2,1 has three runs. The zeros are solid quads, which must not end a run, so
    // 1,0,1,0,0,1 is still one call.
    const Case cases[] = {
        {"one texture", std::vector<int>(500, 1), 1},
        {"colour between textured", {1, 0, 1, 0, 0, 1}, 1},
        {"alternating textures", {1, 2, 1, 2, 1, 2}, 6},
        {"runs of textures", {1, 1, 1, 2, 2, 1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(0);
        Batcher& batch = renderer->batcher();
        // Reset per case, because the same batcher serves all of them and the count would
        // otherwise run on.
        batch.resetDrawCalls();
        for (int t : c.sequence) {
            if (t == 0) {
                quad(0, 0, 4, 4, 0x00FF00);
            } else {
                batch.setTexture((t == 1 ? a : b)->id());
                batch.addQuad(Affine{}, 0, 0, 4, 4, 0, 0, 1, 1, Rgba::tint(1));
            }
        }
        renderer->endFrame();
        EXPECT_EQ(batch.drawCalls(), c.calls);
    }
}

TEST_F(RendererTest, ABatchOfColouredAndTexturedQuadsDrawsEachAsItsOwnKindWouldAlone) {
    // One batch, one texture: the coloured quads must not pick up the texel under their corners,
    // and the textured ones keep their texels and their tint.
    auto tex = checker(4);
    renderer->beginFrame(0x000000);
    Batcher& batch = renderer->batcher();
    batch.setTexture(tex->id());
    batch.resetDrawCalls();
    // The four quads tile the frame in 64 x 64 quarters, solid on the left and textured on the
    // right, with the lower row at half alpha. They alternate in kind, so the one batch has to
    // switch back and forth.
    quad(0, 0, 64, 64, 0x00FF00);
    batch.addQuad(Affine{}, 64, 0, 64, 64, 0, 0, 1, 1, Rgba::tint(1));
    quad(0, 64, 64, 64, 0x808080, 0.5f);
    batch.addQuad(Affine{}, 64, 64, 64, 64, 0, 0, 1, 1, Rgba::tint(0.5f));
    renderer->endFrame();
    EXPECT_EQ(batch.drawCalls(), 1U);
    const auto frame = renderer->readFrame();
    EXPECT_TRUE(pixelNear(frame, 32, 32, 0xFF00FF00));
    // The checker's 2 x 2 texel squares, 16 pixels each here: blue at its origin, red beside.
    EXPECT_TRUE(pixelNear(frame, 64 + 8, 8, 0xFF0000FF));
    // At 16 pixels to a texel a square is 32 wide, so offset 8 lies in the first square and offset
    // 40 in the second.
    EXPECT_TRUE(pixelNear(frame, 64 + 40, 8, 0xFFFF0000));
    // 0x80 at half alpha over black: 128 * 0.5 = 64 = 0x40.
    EXPECT_TRUE(pixelNear(frame, 32, 96, 0xFF404040));
    EXPECT_TRUE(pixelNear(frame, 64 + 8, 64 + 8, 0xFF000080));
}

// The GPU layer fills position, texture coordinate and colour of what it reserves, and leaves the
// mode to the batcher: beside a coloured quad (a batch that branches on the mode) it still samples.
TEST_F(RendererTest, ReservedVerticesDrawInTheModeAskedFor) {
    auto tex = checker(4);
    renderer->beginFrame(0x000000);
    Batcher& batch = renderer->batcher();
    batch.setTexture(tex->id());
    batch.resetDrawCalls();
    quad(0, 0, 64, 64, 0x00FF00);
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    // Room for one quad: four vertices and the six indices of its two triangles. `idx` and `base`
    // are filled in by the call.
    Vertex* v = batch.reserve(4, 6, &idx, &base, Batcher::Textured);
    const float xs[4] = {64, 128, 64, 128};
    const float ys[4] = {0, 0, 64, 64};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        // Texture coordinates follow the corners: x 64 maps to u 0 and x 128 to u 1. The exact
        // float comparison holds because both values are copied from `xs` unchanged.
        v[i].u = xs[i] == 64 ? 0.0f : 1.0f;
        v[i].v = ys[i] == 0 ? 0.0f : 1.0f;
        v[i].r = v[i].g = v[i].b = v[i].a = 255;
    }
    // Corners run top left, top right, bottom left, bottom right; the triangles 0,1,2 and 1,3,2
    // share the diagonal from 1 to 2.
    const std::uint32_t order[6] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 6; ++i) {
        // Indices count from the start of the batch's vertices, not from `v`. Without `base` they
        // would point at the solid quad added earlier.
        idx[i] = base + order[i];
    }
    renderer->endFrame();
    EXPECT_EQ(batch.drawCalls(), 1U);
    const auto frame = renderer->readFrame();
    EXPECT_TRUE(pixelNear(frame, 32, 32, 0xFF00FF00));
    EXPECT_TRUE(pixelNear(frame, 64 + 8, 8, 0xFF0000FF));
    EXPECT_TRUE(pixelNear(frame, 64 + 40, 8, 0xFFFF0000));
}

// A batch of plain sprites leaves the colour out of its program: one tinted quad among them, added
// or reserved, keeps its tint, wherever it comes in the batch.
TEST_F(RendererTest, ATintedQuadAmongPlainOnesKeepsItsTint) {
    auto tex = checker(4);
    struct Case {
        const char* name;
        int tinted;    // which of three quads is at half alpha
        bool reserved; // that one through reserve(), the way the GPU layer draws
    };
    const Case cases[] = {
        {"first", 0, false}, {"middle", 1, false}, {"last", 2, false}, {"reserved, last", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(0x000000);
        Batcher& batch = renderer->batcher();
        // Set once for all three quads, so that only the tint differs and a single draw call can
        // be expected.
        batch.setTexture(tex->id());
        batch.resetDrawCalls();
        for (int i = 0; i < 3; ++i) {
            // Quads 32 wide at 0, 40 and 80 leave gaps and stay inside the 128-pixel frame.
            auto x = static_cast<float>(i * 40);
            if (i != c.tinted) {
                batch.addQuad(Affine{}, x, 0, 32, 32, 0, 0, 1, 1, Rgba::tint(1));
            } else if (!c.reserved) {
                batch.addQuad(Affine{}, x, 0, 32, 32, 0, 0, 1, 1, Rgba::tint(0.5f));
            } else {
                std::uint32_t* idx = nullptr;
                std::uint32_t base = 0;
                Vertex* v = batch.reserve(4, 6, &idx, &base, Batcher::Textured);
                for (int k = 0; k < 4; ++k) {
                    // Bit 0 of `k` picks the right edge and bit 1 the bottom one: k = 3 is (x +
                    // 32, 32) with texture coordinate (1, 1).
                    v[k].x = x + ((k & 1) != 0 ? 32.0f : 0.0f);
                    v[k].y = (k & 2) != 0 ? 32.0f : 0.0f;
                    v[k].u = (k & 1) != 0 ? 1.0f : 0.0f;
                    v[k].v = (k & 2) != 0 ? 1.0f : 0.0f;
                    // Premultiplied white at half alpha, so colour is halved along with alpha. It
                    // has to match what `Rgba::tint(0.5f)` gives in the other cases: blue 0xFF
                    // becomes 0x80 over black.
                    v[k].r = v[k].g = v[k].b = v[k].a = 128;
                }
                const std::uint32_t order[6] = {0, 1, 2, 1, 3, 2};
                for (int k = 0; k < 6; ++k) {
                    idx[k] = base + order[k];
                }
            }
        }
        renderer->endFrame();
        EXPECT_EQ(batch.drawCalls(), 1U);
        const auto frame = renderer->readFrame();
        for (int i = 0; i < 3; ++i) {
            // The checker's blue corner: full, or half over black.
            EXPECT_TRUE(pixelNear(frame, i * 40 + 4, 4, i == c.tinted ? 0xFF000080 : 0xFF0000FF)) << i;
        }
    }
}

TEST_F(RendererTest, BlendModesCombinePremultipliedColour) {
    struct Case {
        const char* name;
        BlendMode mode;
        std::uint32_t below, above;
        float aboveAlpha;
        std::uint32_t expected;
    };
    // Worked per channel. Normal: red 255 * 0.5 and blue 255 * (1 - 0.5) both give 0x80. Add: 0x40
    // + 0 in red and 0 + 0x40 in green. Multiply: 0x80 * 0xFF / 0xFF stays 0x80 in red, and the
    // zeros of the upper colour clear the rest. Screen is a + b - a * b, where one side is 0 in
    // each channel, so the other side remains.
    const Case cases[] = {
        {"normal half alpha", BlendMode::Normal, 0x0000FF, 0xFF0000, 0.5f, 0xFF800080},
        {"add", BlendMode::Add, 0x400000, 0x004000, 1, 0xFF404000},
        {"multiply", BlendMode::Multiply, 0x808080, 0xFF0000, 1, 0xFF800000},
        {"screen", BlendMode::Screen, 0x800000, 0x008000, 1, 0xFF808000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(0x000000);
        quad(0, 0, 128, 128, c.below);
        // Changed between the two quads: the lower one must already be fixed in the old mode, and
        // only the upper one blends in the new.
        renderer->batcher().setBlendMode(c.mode);
        quad(0, 0, 128, 128, c.above, c.aboveAlpha);
        // Put back so that the mode does not carry over to the lower quad of the next case.
        renderer->batcher().setBlendMode(BlendMode::Normal);
        renderer->endFrame();
        EXPECT_TRUE(pixelNear(renderer->readFrame(), 64, 64, c.expected));
    }
}

TEST_F(RendererTest, ScissorsIntersectAndPopBack) {
    renderer->beginFrame(0x000000);
    // Arguments are x, y, width and height, so this covers 10..70 and the next one 40..100.
    renderer->pushScissor(10, 10, 60, 60);
    renderer->pushScissor(40, 40, 60, 60); // leaves 40..70
    quad(0, 0, 128, 128, 0xFF0000);
    // Brings back the outer 10..70, not the whole frame.
    renderer->popScissor();
    quad(0, 100, 128, 28, 0x00FF00); // outside the first scissor: clipped away entirely
    quad(0, 0, 20, 20, 0x0000FF);    // only 10..20 remains
    renderer->popScissor();
    renderer->endFrame();
    auto img = renderer->readFrame();
    // The far edge is exclusive: 69 is the last red pixel and 70 the first black one. (39, 50) is
    // inside the outer scissor but left of the inner one, and (5, 5) is in the blue quad but
    // outside the outer scissor.
    const rendertest::PixelCase cases[] = {
        {50, 50, 0xFFFF0000},  {69, 69, 0xFFFF0000}, {70, 70, 0xFF000000}, {39, 50, 0xFF000000},
        {50, 110, 0xFF000000}, {15, 15, 0xFF0000FF}, {5, 5, 0xFF000000},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(pixelNear(img, c.x, c.y, c.argb));
    }
}

TEST_F(RendererTest, StencilClipsNestAndUnwind) {
    // The masks are drawn white, but only their shape may count: (32, 80) lies inside `left`, no
    // later quad reaches it, and it is expected black.
    auto left = [&] { quad(0, 0, 64, 128, 0xFFFFFF); };
    auto top = [&] { quad(0, 0, 128, 64, 0xFFFFFF); };
    renderer->beginFrame(0x000000);
    renderer->pushStencil(left);
    renderer->pushStencil(top);
    EXPECT_EQ(renderer->stencilDepth(), 2);
    quad(0, 0, 128, 128, 0xFF0000); // only the top-left quarter
    // Clips come off innermost first, and each pop is handed the same shape as its push.
    renderer->popStencil(top);
    quad(0, 96, 128, 32, 0x00FF00); // left half only
    renderer->popStencil(left);
    EXPECT_EQ(renderer->stencilDepth(), 0);
    quad(120, 0, 8, 8, 0x0000FF); // unclipped again
    renderer->endFrame();
    auto img = renderer->readFrame();
    // (96, 32) is in `top` but not in `left`, so nesting has to mean the intersection. (96, 110)
    // shows that `left` still clips after the inner pop, and (124, 4) that nothing clips after the
    // last.
    const rendertest::PixelCase cases[] = {
        {32, 32, 0xFFFF0000},  {96, 32, 0xFF000000},  {32, 80, 0xFF000000},
        {32, 110, 0xFF00FF00}, {96, 110, 0xFF000000}, {124, 4, 0xFF0000FF},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(pixelNear(img, c.x, c.y, c.argb));
    }
}

TEST_F(RendererTest, RenderTargetKeepsOrientationWhenDrawnBack) {
    RenderTarget target(32, 32);
    renderer->beginFrame(0x000000);
    // From here to popTarget quads land in the target, in its own 0..32 coordinates.
    renderer->pushTarget(target);
    quad(0, 0, 32, 8, 0xFF0000); // a red band along the top
    quad(0, 24, 32, 8, 0x0000FF, 0.5f);
    // Read in the middle of a frame with the target still pushed; the two quads just added must
    // already be in the result.
    auto own = renderer->readTarget(target);
    renderer->popTarget();
    Texture& tex = target.texture();
    renderer->batcher().setTexture(tex.id());
    // Targets are sampled flipped: v runs from 1 at the top to 0.
    renderer->batcher().addQuad(Affine::translation(50, 50), 0, 0, 32, 32, 0, 1, 1, 0, Rgba::tint(1));
    renderer->endFrame();
    auto frame = renderer->readFrame();
    EXPECT_TRUE(pixelNear(own, 16, 2, 0xFFFF0000));
    EXPECT_TRUE(pixelNear(own, 16, 16, 0x00000000));
    // The read-back has straight alpha: half-transparent blue comes out as full 0xFF blue with
    // alpha 0x80, not as a darkened 0x80.
    EXPECT_TRUE(pixelNear(own, 16, 28, 0x800000FF));
    // The target is drawn at (50, 50), so its (16, 2) is frame pixel (66, 52). Red there and blue
    // at (66, 78) prove that top stayed top; the blue is now 0x80, blended over black.
    EXPECT_TRUE(pixelNear(frame, 66, 52, 0xFFFF0000));
    EXPECT_TRUE(pixelNear(frame, 66, 66, 0xFF000000));
    EXPECT_TRUE(pixelNear(frame, 66, 78, 0xFF000080));
}

TEST_F(RendererTest, ScreenshotWritesThePngOfTheFrame) {
    testsupport::TempDir dir;
    std::string error;
    // Nothing has been drawn yet, so the call must refuse and give the reason.
    EXPECT_FALSE(renderer->screenshot((dir.path() / "none.png").string(), &error));
    EXPECT_EQ(error, "no frame has been drawn");

    auto draw = [&] {
        renderer->beginFrame(0x102030);
        quad(0, 0, 64, 64, 0xFFFF00);
        renderer->endFrame();
    };
    auto check = [&](const std::string& path) {
        std::string why;
        auto png = PixelImage::loadPng(path, &why);
        // ASSERT leaves only this lambda, so the test itself carries on. A picture that failed to
        // load shows up here as a wrong width, along with the loader's reason.
        ASSERT_EQ(png.width, 128) << why;
        // Tolerance 0: the file must hold the exact colours, one point inside the yellow quad and
        // one on the background.
        EXPECT_TRUE(pixelNear(png, 10, 10, 0xFFFFFF00, 0));
        EXPECT_TRUE(pixelNear(png, 100, 100, 0xFF102030, 0));
    };
    // Drawn into the window: readable until presented.
    draw();
    ASSERT_TRUE(renderer->screenshot((dir.path() / "direct.png").string(), &error)) << error;
    check((dir.path() / "direct.png").string());
    renderer->present();
    EXPECT_FALSE(renderer->screenshot((dir.path() / "late.png").string(), &error));
    EXPECT_EQ(error, "the frame was already presented");
    // Reading a presented frame yields an empty image, which callers can tell by its zero width.
    EXPECT_EQ(renderer->readFrame().width, 0);

    // Kept: readable, and shown again, after presenting.
    renderer->setKeepFrame(true);
    draw();
    renderer->present();
    // A second present with no drawing in between must leave the kept frame readable.
    renderer->present();
    ASSERT_TRUE(renderer->screenshot((dir.path() / "kept.png").string(), &error)) << error;
    check((dir.path() / "kept.png").string());

    // The directory `missing` is never created, so the failure comes from writing the file, not
    // from the frame.
    EXPECT_FALSE(renderer->screenshot((dir.path() / "missing" / "x.png").string(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST_F(RendererTest, LostContextIsAnnouncedAndTexturesComeBackFromTheirSources) {
    auto tex = checker(8);
    auto draw = [&] {
        renderer->beginFrame(0x000000);
        renderer->batcher().setTexture(tex->id());
        // Eight texels scaled by 8 cover 64 x 64 pixels, which makes each checker square 16 pixels
        // wide.
        renderer->batcher().addQuad(Affine::scaling(8, 8), 0, 0, 8, 8, 0, 0, 1, 1, Rgba::tint(1));
        renderer->endFrame();
        return renderer->readFrame();
    };
    auto before = draw();
    int announced = 0;
    bool contextUsable = false;
    auto handle =
        renderer->contextEvents().addEventListener(platform::Event::CONTEXT3D_CREATE, [&](platform::Event&) {
            ++announced;
            // A listener restores its own resources here: the new context must already be current.
            Texture probe(2, 2);
            contextUsable = probe.id() != 0;
        });
    unsigned oldName = tex->id();
    renderer->recreateContext();
    // Checked right after the call: the event must have gone out exactly once before
    // recreateContext returns.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(contextUsable);
    auto after = draw();
    static_cast<void>(oldName);
    // ASSERT, since the loop below reads both images at the same coordinates.
    ASSERT_EQ(before.argb.size(), after.argb.size());
    for (int y = 0; y < 64; y += 3) {
        for (int x = 0; x < 64; x += 3) {
            ASSERT_TRUE(pixelNear(after, x, y, before.at(x, y), 2));
        }
    }
    // Fixed colours as well, since two equally blank pictures would pass the comparison above.
    // Pixel 20 is in texel 20 / 8 = 2, the first red one.
    EXPECT_TRUE(pixelNear(after, 4, 4, 0xFF0000FF));
    EXPECT_TRUE(pixelNear(after, 20, 4, 0xFFFF0000));
}
