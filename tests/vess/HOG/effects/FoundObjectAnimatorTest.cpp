// The found-object flight on the virtual clock: a 40 x 20 object at (100, 50) in a scene shown at
// half size from (10, 20), and its 120 x 50 tile at (600, 10) in the object list.
#include "vess/HOG/effects/FoundObjectAnimator.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/FragmentFilter.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/effects/HogParticleEffects.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::HOG::effects::FoundObjectAnimator;
using vess::HOG::effects::FoundSpecialObjectAnimator;
using vess::HOG::effects::HogParticleEffects;

// Flies a found object from a scaled GPU scene to its tile on the display list and checks each
// stage of the trip by stepping the clock. Starting an animator lifts the object onto the GPU
// stage at once, with a burst as effect 0. The trail joins as effect 1 between 450 and 550 ms, and
// by 1680 ms the object is off the stage, restored, with its effects disposed. Since a flight ends
// with the object removed, tests that fly it repeatedly must first add it to the scene again. The
// last test drives a particle effect alone, without an animator.
class FoundFlightTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        // The scale is static and outlives a test, so it is set here; at 1 the tile's 600, 10 and
        // 120 can be used unscaled in the expected target.
        r51core::device::StageReference::setStageUIscaleX(1);
        sceneSp = std::make_shared<platform::gpu::Sprite>();
        sceneSp->setX(10);
        sceneSp->setY(20);
        // The scene's offset and scale put the object at 10 + 100 * 0.5 = 60 and 20 + 50 * 0.5 =
        // 45 on the stage, the point every expected lift position starts from.
        sceneSp->setScale(0.5);
        gpuRoot->addChild(sceneSp);
        object = std::make_shared<platform::gpu::Quad>(40, 20);
        object->setName("lamp3");
        object->setX(100);
        object->setY(50);
        sceneSp->addChild(object);
        // The sprite has no size of its own; its 120 x 50 comes from the shape drawn into it, and
        // the width enters the flight's target.
        tile = std::make_shared<platform::Sprite>();
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics()->beginFill(0xFFFFFF);
        shape->graphics()->drawRect(0, 0, 120, 50);
        tile->addChild(shape);
        tile->setX(600);
        tile->setY(10);
        displayRoot->addChild(tile);
    }
    // The material manager is a singleton that the ink test fills, so it is emptied here to keep
    // those colours out of later tests.
    void TearDown() override {
        vess::managers::MaterialManager::instance().reset();
        SceneViewTest::TearDown();
    }
    [[nodiscard]] bool onDisplay() const { return object->parent() != nullptr; }
    // Where the gameplay controller would send the find: the object's tile and the find's ink.
    [[nodiscard]] FoundObjectAnimator::Destination to(std::int32_t find) const {
        const auto ink = inks.find(find);
        return {tile, ink == inks.end() ? std::nullopt : std::optional<std::string>(ink->second)};
    }

    std::map<std::int32_t, std::string> inks;

    std::shared_ptr<platform::gpu::Sprite> sceneSp;
    std::shared_ptr<platform::gpu::Quad> object;
    std::shared_ptr<platform::Sprite> tile;
};

TEST_F(FoundFlightTest, TheObjectLiftsOntoTheStageEnlargedAboutItsCentreOverTheBurst) {
    auto animator = FoundObjectAnimator::start(object, 1, 1, to(1));
    EXPECT_EQ(object->parent(), gpu.get());
    EXPECT_EQ(gpu->getChildIndex(object.get()), gpu->numChildren() - 2); // the burst above it
    // Put on the stage at (60, 45) with its own scale, 40 x 20, then enlarged 1.4 times about its
    // centre (80, 55): the scene's own scale does not come along.
    EXPECT_DOUBLE_EQ(object->scaleX(), 1.4);
    // Enlarged, the object is 56 x 28, so its corner lies 28 left of and 14 above the centre, at
    // (52, 41).
    EXPECT_NEAR(object->x(), 80 - 28, 1e-9);
    EXPECT_NEAR(object->y(), 55 - 14, 1e-9);
    ASSERT_EQ(animator->effects().size(), 1U);
    const auto& burst = *animator->effects()[0];
    EXPECT_EQ(burst.pexKey(), VessAssetDescriptorEnum::objectFoundPex()->assetID());
    EXPECT_EQ(burst.duration(), 1);
    EXPECT_EQ(burst.emitterX(), 80);
    EXPECT_EQ(burst.emitterY(), 55);
    ASSERT_TRUE(object->filter());
    EXPECT_TRUE(object->filter()->cached());
    ASSERT_TRUE(burst.filter());
    EXPECT_TRUE(burst.filter()->cached());
    // The trail has not been added yet; the other tests find it at 550 ms.
    advance(450);
    EXPECT_EQ(animator->effects().size(), 1U);
}

TEST_F(FoundFlightTest, TheFlightEndsWithTheLargerSideFiftyTimesTheContentScaleThenRestores) {
    for (double c : {1.0, 2.0}) {
        SCOPED_TRACE(c);
        // The same object flies twice, and the first flight leaves it off the scene, moved and
        // with alpha 0.7, so its starting state is rebuilt for each content scale.
        object->setScale(1);
        object->setAlpha(1);
        object->setX(100);
        object->setY(50);
        sceneSp->addChild(object);
        auto animator = FoundObjectAnimator::start(object, 1, c, to(1));
        advance(300);
        // Changed after the lift but before the flight, and 0.7 is what must come back at the end.
        // This shows that the alpha is remembered when the flight begins, not when the animator
        // starts.
        object->setAlpha(0.7); // the alpha the flight starts with
        advance(250);
        ASSERT_EQ(animator->effects().size(), 2U);
        // This reaches 1480 ms, shortly before the end, so the size is only near its final value:
        // 48 to 52 is accepted at content scale 1, and 96 to 104 at scale 2.
        advance(930);
        EXPECT_TRUE(onDisplay());
        EXPECT_NEAR(std::max(object->width(), object->height()), 50 * c, 2 * c);
        // At 1680 ms the flight is over.
        advance(200);
        EXPECT_FALSE(onDisplay());
        EXPECT_TRUE(animator->finished());
        EXPECT_EQ(object->scaleX(), 1);
        EXPECT_EQ(object->scaleY(), 1);
        EXPECT_EQ(object->alpha(), 0.7);
        EXPECT_EQ(object->filter(), nullptr);
        for (const auto& e : animator->effects()) {
            EXPECT_TRUE(e->isDisposed());
            EXPECT_EQ(e->parent(), nullptr);
        }
    }
}

// The lifted object and its sparkles stand above the scene for 1.5 s: a tap there must reach the
// scene below (the next object to find), not the flight.
TEST_F(FoundFlightTest, TapsPassThroughTheFlyingObjectAndItsEffectsToTheScene) {
    // At half scale this covers 1000 x 1000 of the stage from (10, 20), which takes in all the
    // points tested. At index 0 it lies beneath everything else in the scene, so hitting it proves
    // that nothing above caught the tap.
    auto below = std::make_shared<platform::gpu::Quad>(2000, 2000);
    sceneSp->addChildAt(below, 0);
    auto animator = FoundObjectAnimator::start(object, 1, 1, to(1));
    auto hitAt = [&](double x, double y) { return gpu->hitTest(platform::Point(x, y), true); };
    const auto& burst = *animator->effects()[0];
    EXPECT_EQ(hitAt(80, 55), below) << "the enlarged object over the burst";
    EXPECT_EQ(hitAt(burst.emitterX(), burst.emitterY()), below);
    advance(700);
    ASSERT_EQ(animator->effects().size(), 2U);
    // localToGlobal expects the object's own unscaled coordinates, whereas width and height
    // include the scale, hence the division: a 56 wide object at scale 1.4 gives 20, half of its
    // own 40.
    const auto centre = object->localToGlobal(
        platform::Point(object->width() / 2 / object->scaleX(), object->height() / 2 / object->scaleY()));
    EXPECT_EQ(hitAt(centre.x, centre.y), below) << "in flight, with the trail";
    advance(1000);
    EXPECT_TRUE(animator->finished());
    EXPECT_TRUE(object->touchable()) << "ready to be found again after a replay";
}

TEST_F(FoundFlightTest, TheTrailPointsAtTheTileAndFollowsTheObjectForAsLongAsItFlies) {
    auto animator = FoundSpecialObjectAnimator::start(object, 2, 1, to(2));
    EXPECT_EQ(animator->effects()[0]->pexKey(), VessAssetDescriptorEnum::speicalObjectFoundPex()->assetID());
    // Read after the lift and before the flight, because the trail's angle is taken from where the
    // object sets off.
    const double ox = object->x(), oy = object->y();
    advance(550);
    ASSERT_EQ(animator->effects().size(), 2U);
    const auto& trail = *animator->effects()[1];
    EXPECT_EQ(trail.pexKey(), VessAssetDescriptorEnum::objectTrailPex()->assetID());
    // The target: the tile's left edge plus half the width difference, at the tile's top.
    const double tx = 600 + (120.0 / 2 - 56.0 / 2), ty = 10;
    EXPECT_NEAR(trail.angle(), std::atan2(ty - oy, tx - ox), 1e-9);
    // The largest signed 32-bit value: the trail never runs out by itself in a flight, and it is
    // the end of the flight that disposes it.
    EXPECT_EQ(trail.emittingTime(), 2147483647);
    advance(500);
    // Emitter positions are whole numbers with the fraction cut off, so the expected centre is
    // cast the same way before an exact comparison.
    EXPECT_EQ(trail.emitterX(), static_cast<int>(object->x() + object->width() / 2));
    EXPECT_EQ(trail.emitterY(), static_cast<int>(object->y() + object->height() / 2));
}

TEST_F(FoundFlightTest, AFindThatDropsInkGlowsInItsColourAndOtherFindsGlowWhite) {
    auto ink = std::make_shared<backend::VO::MaterialTypeVO>();
    ink->key = "blue_ink";
    ink->color_value = "0x3366FF";
    auto odd = std::make_shared<backend::VO::MaterialTypeVO>();
    odd->key = "odd_ink";
    // Not a number, so this ink exists but yields no colour and must fall back to white.
    odd->color_value = "bluish";
    vess::managers::MaterialManager::instance().onMaterialData({ink, odd});
    inks = {{1, "blue_ink"}, {3, "odd_ink"}, {4, "unknown_ink"}};
    struct Case {
        int find;
        std::uint32_t colour;
    };
    // Find 1 has a usable ink. The others reach white by different ways: 2 has no ink, 3 has one
    // whose colour cannot be read, and 4 names one that was never loaded.
    for (const Case& c : {Case{1, 0x3366FF}, Case{2, 0xFFFFFF}, Case{3, 0xFFFFFF}, Case{4, 0xFFFFFF}}) {
        sceneSp->addChild(object);
        auto animator = FoundObjectAnimator::start(object, c.find, 1, to(c.find));
        EXPECT_EQ(animator->inkColour(), c.colour) << c.find;
        // Outlasts a whole flight, so the object is free before the next round puts it back on the
        // scene.
        advance(2000);
    }
}

TEST_F(FoundFlightTest, WithItsTileGoneTheObjectStillLeavesRestoredAndTheBurstGoes) {
    // Values other than 1, so that a restore to fixed defaults instead of the object's own scale
    // and alpha would fail.
    object->setScale(0.9);
    object->setAlpha(0.8);
    auto animator = FoundObjectAnimator::start(object, 1, 1, to(1));
    // The tile is only taken off its parent; the fixture's pointer keeps it alive. It happens
    // before the flight would begin.
    tile->parent()->removeChild(tile.get());
    // Finished by 600 ms, when a normal flight has barely begun, and with the burst as the sole
    // effect: without a tile on display, no trail is made.
    advance(600);
    EXPECT_TRUE(animator->finished());
    EXPECT_FALSE(onDisplay());
    EXPECT_EQ(object->scaleX(), 0.9);
    EXPECT_EQ(object->alpha(), 0.8);
    EXPECT_EQ(object->filter(), nullptr);
    ASSERT_EQ(animator->effects().size(), 1U);
    EXPECT_TRUE(animator->effects()[0]->isDisposed());
}

TEST_F(FoundFlightTest, AnAngleSetBeforeTheEffectShowsIsKeptAndATimeOfZeroIsTheRememberedOne) {
    auto effect = HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::objectTrailPex(),
                                                                 VessAssetDescriptorEnum::objectFoundPng());
    // -1 stands for an angle that has not been set.
    EXPECT_EQ(effect->angle(), -1);
    effect->updateAngle(0.5);
    // 12.7 becomes 12, as emitter positions drop the fraction, and the time of 3 is the one to be
    // remembered.
    effect->applyEffect(*gpuRoot, 12.7, 30.2, 3);
    EXPECT_EQ(effect->emittingTime(), 3);
    EXPECT_EQ(effect->emitterX(), 12);
    // No time is given here, so the 3 from the call before stays in force, and the angle set
    // before the first showing survives both calls.
    effect->showEffectAt(1, 1);
    EXPECT_EQ(effect->emittingTime(), 3);
    EXPECT_EQ(effect->angle(), 0.5);
    effect->dispose();
    EXPECT_EQ(effect->parent(), nullptr);
}

} // namespace
