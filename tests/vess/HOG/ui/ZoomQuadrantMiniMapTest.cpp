// The quadrant mini map with pictures made in code: 40 x 30 backgrounds and a 10 x 10 tick.
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/ui/QuadrantMiniMapTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::HOG::ui::QuadrantMiniMapTile;
using vess::HOG::ui::ZoomQuadrantMiniMap;

// Its pictures arrive when the test says so.
class DrawnTile : public QuadrantMiniMapTile {
public:
    // Paused from construction on, so no picture can arrive before arrive() is called.
    explicit DrawnTile(ConstructionKey key) : QuadrantMiniMapTile(key) { setAssetArrivalPaused(true); }
    void arrive() { setAssetArrivalPaused(false); }

protected:
    void addAssetsRequired() override {}
    std::shared_ptr<platform::DisplayObject> picture(const r51core::assets::AssetDescriptorPtr& ad) override {
        // The descriptor is compared with the shared tick mark one; every other picture becomes a
        // 40 x 30 background. The positions checked below follow from these two sizes.
        const bool tick = ad == vess::datatypes::VessAssetDescriptorEnum::quadrantMiniMaptickMark();
        auto sp = std::make_shared<platform::Sprite>();
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics()->beginFill(0x202020);
        shape->graphics()->drawRect(0, 0, tick ? 10 : 40, tick ? 10 : 30);
        sp->addChild(shape);
        return sp;
    }
};

// Makes the map build its tiles as DrawnTile, which is what allows the cast in tile().
class DrawnMiniMap : public ZoomQuadrantMiniMap {
public:
    using ZoomQuadrantMiniMap::ZoomQuadrantMiniMap;

protected:
    [[nodiscard]] std::shared_ptr<QuadrantMiniMapTile> makeTile() const override {
        return create<DrawnTile>();
    }
};

class MiniMapTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        // Off the stage: reaching it would let the pictures arrive.
        map = WaitingForAssetsSprite::create<DrawnMiniMap>();
    }
    void TearDown() override {
        // The map goes before the scene fixture that it was built on.
        map->dispose();
        SceneViewTest::TearDown();
    }
    DrawnTile& tile(int q) { return static_cast<DrawnTile&>(*map->tileOfQuadrant(q)); }
    void arriveAll() {
        for (int q = 0; q < 4; ++q) {
            // A tile whose pictures are already there is left alone.
            if (!tile(q).uiCreated()) {
                tile(q).arrive();
            }
        }
        // Runs the pending layout now, so positions can be read without waiting for it.
        vess::ui::UILayoutManager::instance().validateStack();
    }
    // One digit per quadrant in order, so "0100" means that only quadrant 1 is selected and a
    // second selection would show as well.
    std::string selected() {
        std::string s;
        for (int q = 0; q < 4; ++q) {
            s += tile(q).isSelected() ? "1" : "0";
        }
        return s;
    }
    std::shared_ptr<DrawnMiniMap> map;
};

TEST_F(MiniMapTest, EachTileStandsAtItsQuadrantsPlace) {
    arriveAll();
    advance(100);
    ASSERT_EQ(map->sheet()->numItems(), 4);
    const double step = 40 + map->paddingX();
    // The horizontal padding is expected between the rows too.
    const double rowStep = 30 + map->paddingX();
    struct Case {
        int q;
        double x, y;
    };
    // The quadrants run clockwise from the top left: 2 is at the bottom right and 3 at the bottom
    // left, the reverse of plain row order.
    for (const Case& c : {Case{0, 0, 0}, Case{1, step, 0}, Case{2, step, rowStep}, Case{3, 0, rowStep}}) {
        auto& t = tile(c.q);
        EXPECT_EQ(t.x(), c.x) << c.q;
        EXPECT_EQ(t.y(), c.y) << c.q;
        EXPECT_FALSE(t.mouseEnabled());
    }
}

TEST_F(MiniMapTest, OneQuadrantIsSelectedAtATimeAndTheWholeSceneSelectsNone) {
    arriveAll();
    map->setSelectedRegion(1);
    EXPECT_EQ(selected(), "0100");
    map->setSelectedRegion(3);
    EXPECT_EQ(selected(), "0001");
    // Region 4, one past the last quadrant, stands for the whole scene and must clear the
    // selection of 3.
    map->setSelectedRegion(4);
    EXPECT_EQ(selected(), "0000");
}

TEST_F(MiniMapTest, TicksStayCentredAboveTheBackgroundsAndComeOnceAlsoWhenAskedEarly) {
    for (int q = 0; q < 4; ++q) {
        ASSERT_FALSE(tile(q).uiCreated()) << "the pictures arrived before the test let them";
    }
    // Both requests come before the tile has its pictures, so it has to remember them and carry
    // them out on arrival.
    map->addTickToTileOfRegion(2);
    map->setSelectedRegion(2);
    arriveAll();
    auto& t = tile(2);
    ASSERT_TRUE(t.hasTick());
    // The last child is drawn on top, so the backgrounds cannot hide the tick.
    EXPECT_EQ(t.getChildIndex(t.tick().get()), t.numChildren() - 1);
    // Centred: (40 - 10) / 2 = 15 across and (30 - 10) / 2 = 10 down.
    EXPECT_EQ(t.tick()->x(), 15);
    EXPECT_EQ(t.tick()->y(), 10);
    EXPECT_TRUE(t.isSelected());
    const int children = t.numChildren();
    // A repeated request must add no second tick, which the unchanged number of children shows.
    map->addTickToTileOfRegion(2);
    EXPECT_EQ(t.numChildren(), children);
    EXPECT_FALSE(tile(0).hasTick());
    EXPECT_FALSE(tile(1).hasTick());
    EXPECT_FALSE(tile(3).hasTick());
    // With the pictures already there, the tick comes at once.
    map->addTickToTileOfRegion(0);
    EXPECT_TRUE(tile(0).hasTick());
}

} // namespace
