// The test map screen's hit-test handler on a generated island from the local CDN: a hovering
// pointer over the island shows the "button", a tap through the GPU stage reaches its entity.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "vess/screens/map/TestMapScreen.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/collision/HitTestHandler.h"

namespace {

using vess::screens::WorldScreen;
using vess::screens::map::TestMapObject;
using vess::screens::map::TestMapScreen;

class TestMapRouting : public worldart::WorldArtCdnFixture {
protected:
    void TearDown() override {
        if (map) {
            map->dispose();
            map.reset();
        }
        platform::DebugOutput::setSink(std::move(oldSink));
        WorldArtCdnFixture::TearDown();
    }
    std::shared_ptr<TestMapScreen> map;
    std::vector<std::string> traced;
    platform::DebugOutput::Sink oldSink;
};

TEST_F(TestMapRouting, HoveringAnIslandShowsTheButtonAndATapReachesItsEntity) {
    // The hub's kingdom ground: 1280 x 1536, grass on its left, water on its right.
    const std::string island = "$CATALOG$/assets/islands/davave/$OS$/$SCALE$/";
    map = std::make_shared<TestMapScreen>(
        std::vector<TestMapObject>{{island, 0, 0, WorldScreen::CONTENT_OBJECT, 1},
                                   {worldart::FAILING, 0, 1552, WorldScreen::CONTENT_OBJECT, 2}},
        1280, 1600);
    stage_->addChild(map);
    map->build();
    map->postSwitchTo(); // as the view switch does: the screen hears the stage's touches
    ASSERT_TRUE(runUntil([&] { return map->isLoaded(); }));
    ASSERT_NE(map->hitTestHandler(), nullptr);
    const auto& entity = *map->entities()[0];
    ASSERT_TRUE(map->hitTestHandler()->boundsOf(&entity));
    EXPECT_FALSE(map->hitTestHandler()->boundsOf(map->entities()[1].get()))
        << "a failed folder is not entered";

    struct Case {
        const char* what;
        double x, y;
        const char* shape;
    };
    for (const Case& c :
         {Case{"over the grass", 20, 40, "button"}, Case{"the sea below the island", 20, 1545, "arrow"},
          Case{"over the water", 1000, 10, "button"}, Case{"the failure quad", 20, 1562, "arrow"}}) {
        SCOPED_TRACE(c.what);
        stage_->hover(c.x, c.y);
        EXPECT_EQ(stage_->pointerShape(), c.shape);
    }

    oldSink = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    stage_->touchBegan(0, 60, 50);
    stage_->touchEnded(0, 60, 50);
    EXPECT_EQ(entity.taps(), 1);
    EXPECT_NE(std::find(traced.begin(), traced.end(), "test map tap on " + island), traced.end());
    stage_->touchBegan(0, 20, 1562);
    stage_->touchEnded(0, 20, 1562);
    EXPECT_EQ(map->entities()[1]->taps(), 0);
}

} // namespace
