// The island map over an island and buildings the test controls: the zoom range that fits the
// island (and the sizes that give none), the loosening pan clamp, the bookmarks, the night look,
// the pending loads, and the friend's island.
#include "vess/screens/map/IslandMap.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/StructureVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/core/Screen.h"
#include "vess/events/WorldEvents.h"
#include "vess/quests/managers/QuestFlowProbe.h"
#include "vess/screens/map/FriendIslandMap.h"
#include "vess/screens/map/MapFixture.h"
#include "vess/screens/map/WorldEngineAdapter.h"
#include "vess/worldengine/display/IslandBackgroundTiles.h"

namespace {

using mapfixture::H;
using mapfixture::islandType;
using mapfixture::W;
using vess::screens::map::FriendIslandMap;
using vess::screens::map::IslandMap;
using vess::screens::map::WorldMap;

class IslandMapTest : public mapfixture::MapFixture {
protected:
    // The world map holds the island entity; the island map takes it from there.
    std::shared_ptr<IslandMap> make(const std::string& key, double w = 256, double h = 192) {
        auto type = islandType(key, w, h);
        WorldMap::instance()->createIslands({type});
        source->islands[key]->held->loadAtOnce = true;
        auto map = std::make_shared<IslandMap>(type, source);
        stage_->addChild(map);
        map->refreshIslandPositions();
        return map;
    }
    void leave(IslandMap& map) {
        map.preSwitchFrom([](r51core::ui::Screen&) {});
    }
};

TEST_F(IslandMapTest, AMissingRecordFailsTheConstruction) {
    try {
        IslandMap map(nullptr, source);
        FAIL() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), IslandMap::MISSING_TYPE);
    }
}

// At island ready the minimum fits the island with a tenth to spare; a size of 0 or one that is
// not finite gives no minimum, so the constructor's stays (logged).
TEST_F(IslandMapTest, TheIslandsSizeGivesTheMinimumScaleOrTheConstructorsStays) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double w, h, min;
    };
    for (const Case& c :
         {Case{2000, 1500, std::min(W / 2000.0, H / 1500.0) * 0.9}, Case{256, 192, 3.0}, Case{0, 192, 0.5},
          Case{2000, 0, 0.5}, Case{std::nan(""), 192, 0.5}, Case{inf, 192, 0.5}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto map = make("qel", c.w, c.h);
        ASSERT_TRUE(runUntil([&] { return map->isLoaded(); })) << "the island and the backdrops";
        EXPECT_DOUBLE_EQ(map->minScale(), c.min);
        leave(*map);
    }
}

// With t the zoom fraction between the limits: at the minimum the island is held centred (7 % of
// its height low); at the maximum the range opens to a quarter screen beyond each edge, and a large
// island leaves at most a third of the screen height empty at either side. Equal limits give t 0.
TEST_F(IslandMapTest, ThePanClampLoosensAsThePlayerZoomsIn) {
    auto map = make("qel", 2000, 1500);
    struct Case {
        const char* name;
        double min, max, scale, x, y, expectX, expectY;
    };
    const double margin = H / 3.0;
    for (const Case& c : {
             Case{"at the minimum", 0.5, 1, 0.5, 300, 300, -20, -2.5},
             Case{"equal limits", 0.5, 0.5, 0.5, -400, 100, -20, -2.5},
             Case{"at the maximum, far right", 0.5, 1, 1, 500, 0, margin, 0},
             Case{"at the maximum, far left", 0.5, 1, 1, -1500, -1200, W - 2000 - margin, H - 1500 - margin},
             Case{"at the maximum, beyond the range", 0.5, 1, 1, 5000, -9000, margin, H - 1500 - margin},
         }) {
        SCOPED_TRACE(c.name);
        map->setMinScale(c.min);
        map->setMaxScale(c.max);
        map->setScale(c.scale);
        const auto p = map->getCorrectedPosition(c.x, c.y);
        EXPECT_NEAR(p.x, c.expectX, 1e-9);
        EXPECT_NEAR(p.y, c.expectY, 1e-9);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

// The layers below the maps reach the bookmarks only through the maps the world engine hands them:
// its island map forgets every island's, its world map keeps them (the world has none of its own).
TEST_F(IslandMapTest, TheWorldEnginesIslandMapForgetsTheBookmarksAndItsWorldMapKeepsThem) {
    auto first = make("qel", 2000, 1500);
    first->postSwitchTo();
    ASSERT_TRUE(runUntil([&] { return std::abs(first->scale() - first->minScale()) < 1e-9; }));
    first->setScale(0.9);
    leave(*first);
    ASSERT_EQ(IslandMap::bookmarkPositions().count("qel"), 1u);

    vess::screens::map::WorldEngineAdapter engine(source);
    const auto island = engine.createIslandMap(islandType("qel", 2000, 1500));
    ASSERT_TRUE(island);
    const auto world = engine.resetWorldMap();
    ASSERT_TRUE(world);
    world->forgetBookMarks();
    EXPECT_EQ(IslandMap::bookmarkPositions().count("qel"), 1u) << "the world map's";
    island->forgetBookMarks();
    EXPECT_TRUE(IslandMap::bookmarkPositions().empty()) << "the island map's";
}

// A map of an island left at a zoom and a place gives them to the next map of that island, until
// the bookmarks are forgotten; a friend's island neither writes nor reads one.
TEST_F(IslandMapTest, BookmarksCarryTheZoomAndPlaceToTheNextMapOfTheIsland) {
    auto first = make("qel", 2000, 1500);
    first->postSwitchTo();
    ASSERT_TRUE(runUntil([&] { return std::abs(first->scale() - first->minScale()) < 1e-9; }));
    first->setScale(0.9);
    first->getContainer()->setX(-300);
    first->getContainer()->setY(-200);
    leave(*first);
    ASSERT_EQ(IslandMap::bookmarkPositions().count("qel"), 1u);
    EXPECT_DOUBLE_EQ(IslandMap::bookmarkPositions()["qel"].zoom, 0.9);

    auto second = make("qel", 2000, 1500);
    second->postSwitchTo();
    settle();
    EXPECT_DOUBLE_EQ(second->scale(), 0.9);
    EXPECT_EQ(second->getContainer()->x(), -300);
    EXPECT_EQ(second->getContainer()->y(), -200);
    leave(*second);

    IslandMap::forgetBookMarks();
    auto third = make("qel", 2000, 1500);
    third->postSwitchTo();
    settle();
    EXPECT_DOUBLE_EQ(third->scale(), third->minScale());
    leave(*third);

    IslandMap::forgetBookMarks();
    WorldMap::instance()->createIslands({islandType("davave", 2000, 1500)});
    source->islands["davave"]->held->loadAtOnce = true;
    auto friendMap =
        std::make_shared<FriendIslandMap>(platform::amf::Value(), islandType("davave", 2000, 1500),
                                          std::vector<std::shared_ptr<backend::VO::StructureVO>>{}, source);
    stage_->addChild(friendMap);
    friendMap->refreshIslandPositions();
    friendMap->postSwitchTo();
    settle();
    leave(*friendMap);
    EXPECT_TRUE(IslandMap::bookmarkPositions().empty());
}

// A building still loading when the island is ready holds the map back, once; leaving drops the
// wait, and a map never completes from a building that arrives after it was left.
TEST_F(IslandMapTest, BuildingsLoadingAtIslandReadyAreCountedOnceAndDroppedOnLeaving) {
    auto slow = source->addBuilding("qel", "qel_mill", false);
    source->addBuilding("qel", "qel_tower", true);
    auto map = make("qel");
    EXPECT_EQ(map->orderedStructures().size(), 2u);
    EXPECT_FALSE(map->isLoaded());
    EXPECT_FALSE(map->structuresReady());
    ASSERT_TRUE(runUntil([&] { return map->pendingLoads() == 1; }))
        << "the backdrops arrived, the mill did not";
    slow->held->finish();
    EXPECT_TRUE(map->isLoaded());
    leave(*map);

    auto again = make("qel");
    auto slower = source->addBuilding("qel", "qel_forge", false);
    leave(*again);
    EXPECT_EQ(again->pendingLoads(), 0u);
    slower->held->finish();
    settle();
    EXPECT_FALSE(again->isLoaded());
    EXPECT_FALSE(slow->held->zoomedRenderer()) << "leaving disposes of the buildings' kingdom looks";
}

TEST_F(IslandMapTest, ARevisitShowsTheNightLookAndAnAnimatedSwitchEndsAt065) {
    source->night = {"qel"};
    auto map = make("qel");
    map->postSwitchTo();
    ASSERT_TRUE(map->nightBackground() && map->dayBackground() && map->nightOverlay());
    EXPECT_TRUE(map->nightBackground()->visible());
    EXPECT_FALSE(map->dayBackground()->visible());
    EXPECT_TRUE(map->nightOverlay()->visible());
    EXPECT_DOUBLE_EQ(map->nightOverlay()->alpha(), IslandMap::NIGHT_ALPHA);
    map->toggleNightMode(false);
    EXPECT_FALSE(map->nightOverlay()->visible());
    EXPECT_TRUE(map->dayBackground()->visible());
    int done = 0;
    map->toggleNightMode(true, true, [&] { ++done; });
    stage_->advanceTime(0.5);
    EXPECT_EQ(done, 0);
    stage_->advanceTime(0.6);
    ASSERT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(map->nightOverlay()->alpha(), IslandMap::NIGHT_ALPHA_ANIMATED);
    EXPECT_DOUBLE_EQ(map->nightBackground()->alpha(), 1);
    leave(*map);

    // Before the backdrops exist nothing changes and nothing is called back.
    auto bare = std::make_shared<IslandMap>(islandType("ash"), source);
    bare->toggleNightMode(true, true, [&] { ++done; });
    settle();
    EXPECT_EQ(done, 1);
}

// A revisit arrives at night and the candle's end fades to night again: the night backdrop never
// thins out over the hidden day backdrop (the island would show lit over a bare sea), and the fade
// still calls back at its end.
TEST_F(IslandMapTest, AnAnimatedFadeToNightOnAnIslandAtNightKeepsTheNightBackdropOpaque) {
    source->night = {"qel"};
    auto map = make("qel");
    map->postSwitchTo();
    ASSERT_TRUE(map->nightBackground() && map->dayBackground() && map->nightOverlay());
    ASSERT_FALSE(map->dayBackground()->visible());
    int done = 0;
    map->toggleNightMode(true, true, [&] { ++done; });
    for (int step = 0; step < 11; ++step) {
        EXPECT_TRUE(map->nightBackground()->visible()) << step;
        EXPECT_DOUBLE_EQ(map->nightBackground()->alpha(), 1) << step;
        EXPECT_GE(map->nightOverlay()->alpha(), IslandMap::NIGHT_ALPHA - 1e-9) << step << ": never from 0";
        stage_->advanceTime(0.1);
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(map->dayBackground()->visible());
    EXPECT_DOUBLE_EQ(map->nightOverlay()->alpha(), IslandMap::NIGHT_ALPHA_ANIMATED);
    leave(*map);
}

// A finished kingdom's sequence: the banner (which ends with the kingdom-complete popup) first; once
// it has ended the character, not on the map before and hidden until then, is revealed with the
// camera on it, and the quest flow goes on once the camera has arrived, once.
TEST_F(IslandMapTest, TheKingdomCompleteSequenceShowsTheBannerRevealsTheCharactersThenReleasesTheQuestFlow) {
    source->addBuilding("qel", "qel_mill", true);
    auto map = make("qel");
    auto hero = source->addBuilding("qel", "qel_hero", true);
    hero->type = "character";
    int banners = 0;
    std::function<void()> bannerEnd;
    map->setKingdomCompleteBanner([&](std::function<void()> onPopupClosed) {
        ++banners;
        bannerEnd = std::move(onPopupClosed);
    });
    questtest::QuestFlowProbe flow;
    map->tryShowingKingdomCompleteSeq();
    EXPECT_EQ(banners, 1);
    ASSERT_TRUE(hero->held->renderer());
    EXPECT_FALSE(hero->held->renderer()->visible()) << "hidden until the reveal shows it";
    ASSERT_TRUE(bannerEnd);
    bannerEnd();
    EXPECT_TRUE(hero->held->renderer()->visible()) << "the only character shows at once";
    EXPECT_EQ(flow.releases(), 0) << "the camera is still on its way";
    platform::gpu::Event arrived(vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED);
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(arrived);
    EXPECT_TRUE(hero->held->renderer()->visible());
    EXPECT_EQ(flow.releases(), 1);
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(arrived);
    EXPECT_EQ(flow.releases(), 1);
    leave(*map);
}

TEST_F(IslandMapTest, AFriendsBuildingLookedUpByAKeyNotListedIsNone) {
    WorldMap::instance()->createIslands({islandType("davave")});
    source->islands["davave"]->held->loadAtOnce = true;
    std::vector<std::shared_ptr<backend::VO::StructureVO>> records = {
        std::make_shared<backend::VO::StructureVO>()};
    auto map =
        std::make_shared<FriendIslandMap>(platform::amf::Value(), islandType("davave"), records, source);
    stage_->addChild(map);
    map->refreshIslandPositions();
    ASSERT_EQ(map->orderedStructures().size(), 1u);
    EXPECT_TRUE(map->getStructureEntity("friend_0"));
    EXPECT_FALSE(map->getStructureEntity("davave_social"));
    EXPECT_FALSE(map->bookmarkEnabled());
    leave(*map);
    EXPECT_TRUE(map->orderedStructures().empty());
}

} // namespace
