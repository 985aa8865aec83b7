// The test map screen on the generated world served by the local CDN: the benchmark world loads
// whole, and a tap reaches the topmost object whose picture is under it.
#include "vess/screens/map/TestMapScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapArt.h"
#include "assets/data/AssetClip.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TiledImage.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/display/WorldBackgroundTiles.h"

namespace {

using vess::screens::WorldScreen;
using vess::screens::map::TestMapObject;
using vess::screens::map::TestMapScreen;
using vess::worldengine::LoadStatusEnum;

// Calls the screen's touch handler directly, so the picking is tested without the stage's own hit
// test or pointer handling in between.
class TappableMap : public TestMapScreen {
public:
    using TestMapScreen::getListOfRenderers;
    using TestMapScreen::TestMapScreen;
    // Only the global coordinates are set; every other field of the touch keeps its default.
    void tap(double x, double y) {
        platform::gpu::Touch t;
        t.globalX = x;
        t.globalY = y;
        touched(t);
    }
};

// Counts the object itself and everything below it, depth first. The cast also accepts subclasses
// of T, and a match that is itself a container is still descended into, so nested matches count
// one by one.
template <class T> int countOf(const platform::gpu::DisplayObject& o) {
    int n = dynamic_cast<const T*>(&o) != nullptr ? 1 : 0;
    if (const auto* c = dynamic_cast<const platform::gpu::DisplayObjectContainer*>(&o)) {
        for (const auto& child : c->children()) {
            n += countOf<T>(*child);
        }
    }
    return n;
}

class TestMapScreenTest : public worldart::WorldArtCdnFixture {
protected:
    // The map goes before the base fixture takes down what it stands on. It is still null when a
    // test ends before make().
    void TearDown() override {
        if (map) {
            map->dispose();
            map.reset();
        }
        WorldArtCdnFixture::TearDown();
    }
    // The map joins the stage before it is built. Loading goes on after this returns, so callers
    // wait with runUntil for isLoaded().
    void make(std::vector<TestMapObject> objects, double w, double h) {
        map = std::make_shared<TappableMap>(std::move(objects), w, h);
        stage_->addChild(map);
        map->build();
    }
    std::shared_ptr<TappableMap> map;
};

TEST_F(TestMapScreenTest, TheBenchmarkWorldLoadsWholeOnItsBackdrop) {
    const auto world = contentgen::benchmarkWorld(3);
    std::vector<TestMapObject> objects;
    for (const auto& o : world.layers) {
        objects.push_back({o.folder, o.x, o.y, WorldScreen::BACKGROUND_OBJECT, o.layerIndex});
    }
    for (const auto& o : world.clips) {
        objects.push_back({o.folder, o.x, o.y, WorldScreen::CONTENT_OBJECT, o.layerIndex});
    }
    for (const auto& o : world.movers) {
        objects.push_back({o.folder, o.x, o.y, WorldScreen::FOREGROUND_OBJECT, o.layerIndex});
    }
    int ready = 0;
    make(objects, world.width, world.height);
    // Attached after build() has run, so the count covers the READY events dispatched from here
    // on; exactly one is expected.
    platform::ListenerHandle h =
        map->addEventListener(WorldScreen::READY, [&](platform::Event&) { ++ready; });
    ASSERT_TRUE(runUntil([&] { return map->isLoaded(); }, 60000));
    EXPECT_EQ(ready, 1);

    // Summed over the whole tree of each background renderer, since the pictures may sit at any
    // depth below it.
    int images = 0;
    for (const auto& r : *map->getListOfRenderers(WorldScreen::BACKGROUND_OBJECT)) {
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED) << r->url();
        images += countOf<platform::gpu::Image>(*r);
    }
    EXPECT_EQ(images, 300);
    int clips = 0;
    for (const auto& e : map->entities()) {
        EXPECT_EQ(e->renderer()->loadStatus(), LoadStatusEnum::LOADED) << e->renderer()->url();
        clips += countOf<assets::data::AssetClip>(*e->renderer());
    }
    EXPECT_EQ(clips, 30);
    const auto& movers = *map->getListOfRenderers(WorldScreen::FOREGROUND_OBJECT);
    ASSERT_EQ(movers.size(), 200u);
    for (const auto& r : movers) {
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
    }
    // The generated header, 120 high, across the map, the tiles below it.
    ASSERT_TRUE(map->backdrop()->header());
    EXPECT_DOUBLE_EQ(map->backdrop()->header()->height(), 120);
    EXPECT_DOUBLE_EQ(map->backdrop()->tiledImage()->height(), world.height - 120);
    // Index 0 is the bottom of the display list: the backdrop is drawn first and everything else
    // in the container covers it.
    EXPECT_EQ(map->getContainer()->getChildIndex(map->backdrop().get()), 0);
    // The listener holds a reference to the local count, while the map lives on until TearDown, so
    // it is removed before the count goes out of scope.
    h.remove();
}

TEST_F(TestMapScreenTest, ATapGoesToTheTopmostPictureUnderItAndFailedFoldersStillLoadTheMap) {
    // Two world pictures of 160 x 176, solid inside an ellipse, the second over the first's right part.
    make({{worldart::HUB_THUMB, 0, 0, WorldScreen::CONTENT_OBJECT, 1},
          {worldart::HUB_THUMB, 100, 0, WorldScreen::CONTENT_OBJECT, 2},
          {worldart::FAILING, 0, 200, WorldScreen::CONTENT_OBJECT, 3}},
         320, 420);
    // The third folder fails, yet the map still reports loaded: a failed load ends the wait as a
    // finished one does.
    ASSERT_TRUE(runUntil([&] { return map->isLoaded(); }));
    const auto& lower = *map->entities()[0];
    const auto& upper = *map->entities()[1];
    EXPECT_EQ(map->entities()[2]->renderer()->loadStatus(), LoadStatusEnum::LOAD_FAILED);

    struct Case {
        const char* what;
        double x, y;
        // Running totals, not taps per row, so the order of the rows matters. A row that repeats
        // the totals of the one before expects its tap to reach neither picture.
        int lowerTaps, upperTaps; // after the tap
    };
    // The second picture spans x 100 to 260. At (104, 10) its ellipse around (180, 88) gives
    // (76/80)² + (78/88)² = 1.69, outside, while the first one's around (80, 88) gives (24/80)² +
    // (78/88)² = 0.88, inside, so the lower one is tapped. At (90, 92) the point is left of the
    // second picture and near the middle of the first, but the upper one's profile wins.
    const Case cases[] = {
        {"the middle of the upper picture", 180, 88, 0, 1},
        {"the upper picture's clear corner, over the lower one", 104, 10, 1, 1},
        {"the upper one's profile, 30 points left of its picture", 90, 92, 1, 2},
        {"the lower picture alone, above that profile", 90, 40, 2, 2},
        {"the sea", 300, 300, 2, 2},
        {"the failure quad takes no tap", 10, 300, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map->tap(c.x, c.y);
        EXPECT_EQ(lower.taps(), c.lowerTaps);
        EXPECT_EQ(upper.taps(), c.upperTaps);
    }
    // Each tap toggles the filter. Both totals stand at 2, so both glows are off again.
    EXPECT_FALSE(upper.renderer()->rootObj()->filter()) << "two taps switch the glow on and off";
    EXPECT_FALSE(lower.renderer()->rootObj()->filter());
    // A third tap makes the count odd and the glow returns, which shows that the missing filter
    // above came from toggling and not from a glow that never appears.
    map->tap(180, 88);
    EXPECT_TRUE(upper.renderer()->rootObj()->filter());
}

} // namespace
