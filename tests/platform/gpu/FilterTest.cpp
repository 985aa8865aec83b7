/*
 * Draws a white square through glow, blur and drop-shadow filters on the GPU stage and checks
 * single pixels of the frame read back. The square covers 24..40 both ways on the 64x64 stage, and
 * the probe points are chosen from those edges. The cache tests also count a filter's passes,
 * which tells a reused picture from a fresh drawing. A picture is cached by the first frame after
 * cache(), so a frame has to be drawn before the object is changed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/gpu/BlurFilter.h"
#include "platform/gpu/DropShadowFilter.h"
#include "platform/gpu/GlowFilter.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"

using namespace platform;
using namespace platform::gpu;
using gputest::expectPixels;

namespace {

class GpuFilterTest : public gputest::GpuGl {
protected:
    // Runs at the start of TearDown, while the context still exists, so squares and filters left
    // on the stage let go in time.
    void releaseGl() override { stage->removeChildren(0, -1, true); }
    std::shared_ptr<Quad> square() {
        auto q = std::make_shared<Quad>(16, 16, 0xFFFFFF);
        q->setX(24);
        q->setY(24);
        stage->addChild(q);
        return q;
    }
    static unsigned red(std::uint32_t p) { return (p >> 16) & 0xFF; }
    static unsigned green(std::uint32_t p) { return (p >> 8) & 0xFF; }
};

} // namespace

TEST_F(GpuFilterTest, GlowSurroundsTheObjectInItsColour) {
    auto q = square();
    auto glow = std::make_shared<GlowFilter>(0xFF0000, 1, 4, 2, 1);
    q->setFilter(glow);
    auto img = frame();
    expectPixels(
        img, {{"the object stays on top", 32, 32, 0xFFFFFFFF}, {"far away untouched", 2, 2, 0xFF000000}}, 6);
    std::uint32_t near = img.at(22, 32); // two pixels left of the square
    EXPECT_GT(red(near), 80u) << gputest::hex(near);
    EXPECT_LT(green(near), 30u) << gputest::hex(near);
    // Ten pixels out from the edge at 24, against two for the first probe.
    std::uint32_t farther = img.at(14, 32);
    EXPECT_LT(red(farther), red(near)) << "the halo fades with distance";
}

TEST_F(GpuFilterTest, BlurSpreadsAndShadowMoves) {
    auto q = square();
    q->setFilter(std::make_shared<BlurFilter>(6, 6));
    auto img = frame();
    EXPECT_GT(red(img.at(22, 32)), 20u) << "blurred over the edge";
    EXPECT_LT(red(img.at(25, 32)), 250u) << "and the edge is soft";

    // Six pixels to the right puts the shadow at 30..46. Only 40..46 shows past the object, hence
    // the probe at 43.
    q->setFilter(std::make_shared<DropShadowFilter>(6, 0, 0x00FF00, 1, 0, 1, 1)); // hard, to the right
    img = frame();
    expectPixels(img,
                 {{"object", 30, 32, 0xFFFFFFFF},
                  {"shadow to the right", 43, 32, 0xFF00FF00},
                  {"nothing on the left", 21, 32, 0xFF000000}},
                 8);
}

TEST_F(GpuFilterTest, CachedModeDrawsTheObjectOnce) {
    auto q = square();
    auto glow = std::make_shared<GlowFilter>(0x0000FF, 1, 2, 1, 0.5);
    q->setFilter(glow);
    glow->cache();
    static_cast<void>(frame());
    // Changed after the cached frame, so the centre stays white until clearCache(). Red tells the
    // two apart: 255 in white, 0 in green.
    q->setColor(0x00FF00);
    auto img = frame();
    EXPECT_EQ(glow->passes(), 1);
    EXPECT_GT(red(img.at(32, 32)), 200u) << "the cached picture still shows the old colour";
    glow->clearCache();
    img = frame();
    EXPECT_EQ(glow->passes(), 2);
    EXPECT_LT(red(img.at(32, 32)), 30u);
}

TEST_F(GpuFilterTest, ACachedPictureFollowsItsObjectsMovesAndScalingsAndIsDrawnAfreshWhenTurned) {
    auto q = square();
    auto glow = std::make_shared<GlowFilter>(0xFF0000, 1, 2, 1, 1);
    q->setFilter(glow);
    glow->cache();
    static_cast<void>(frame());
    // Moved 4 right and 4 down and doubled: the square covers 28..60 both ways.
    q->setX(28);
    q->setY(28);
    q->setScaleX(2);
    q->setScaleY(2);
    auto img = frame();
    EXPECT_EQ(glow->passes(), 1) << "moving and scaling keep the picture";
    expectPixels(img, {{"the moved square", 50, 50, 0xFFFFFFFF}, {"far away untouched", 2, 2, 0xFF000000}},
                 8);
    const std::uint32_t left = img.at(25, 25); // inside the square's old place, outside its new one
    // Green separates square from halo: a white pixel left behind would have 255, the red halo has
    // almost none.
    EXPECT_LT(green(left), 100u) << "nothing stays where it was: " << gputest::hex(left);
    const std::uint32_t halo = img.at(26, 44);
    EXPECT_GT(red(halo), 30u) << "the halo came along: " << gputest::hex(halo);
    EXPECT_LT(green(halo), 30u) << gputest::hex(halo);
    q->setRotation(0.5);
    static_cast<void>(frame());
    EXPECT_EQ(glow->passes(), 2) << "a turn is drawn afresh";
}

TEST_F(GpuFilterTest, FiltersSurviveAContextLoss) {
    auto q = square();
    q->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1, 4, 2, 1));
    static_cast<void>(frame());
    // The square and its filter stay on the stage, so the same objects must draw again in the new
    // context and pass the glow test's near-edge check.
    renderer->recreateContext();
    auto img = frame();
    EXPECT_GT(red(img.at(22, 32)), 80u);
    expectPixels(img, {{"object", 32, 32, 0xFFFFFFFF}}, 6);
}
