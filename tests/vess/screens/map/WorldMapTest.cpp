// The world map over islands and buildings the test controls, on the generated world's backdrop:
// the layout's table of clouds, banner, size and hidden islands; the camera; the pending loads of
// a visit, also one cut short; the reveal of a hidden island; the reset.
#include "vess/screens/map/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "vess/entities/entityTypes/islands/IslandThumbEntity.h"
#include "vess/events/TutorialEvent.h"
#include "vess/screens/map/MapFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/gameControlActions/GameControlActionRows.h"
#include "vess/worldengine/display/WorldBackgroundTiles.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace {

using mapfixture::islandType;
using vess::screens::WorldScreen;
using vess::screens::map::WorldLayoutReader;
using vess::screens::map::WorldMap;
using vess::worldengine::WorldObjectRenderer;
using vess::worldengine::effects::InkMomentAnimation;

class WorldMapTest : public mapfixture::MapFixture {
protected:
    // The tutorial of a player with that new-user field, its table holding the first kingdom's
    // highlight (handed in now or later), and the tutorials started since.
    void firstKingdomTutorial(const char* newUser) {
        auto& tutorial = vess::tutorial::TutorialManager::instance();
        tutorial.forgetProcessState();
        // Every feature tutorial played but the first kingdom's last quest tutorial.
        const auto owed = static_cast<std::uint32_t>(
            vess::tutorial::datatypes::TutorialEnum::getTutorialMask("qel_kingdom_quest_3"));
        tutorial.setTutorialStatus(std::to_string(0xFFFFFFFFu & ~owed), newUser);
        tutorial.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        definitions = std::make_shared<vess::tutorial::TutorialXmlParser>();
        definitions->parse(platform::Xml::parse(
            R"(<tutorials><t key="highlight_qel_key"><s><type>wait</type></s></t></tutorials>)"));
        started = tutorial.addEventListener("tutorial_start", [this](platform::Event& e) {
            launched.push_back(static_cast<vess::events::TutorialEvent&>(e).tutorialKey.value_or(""));
        });
    }
    std::shared_ptr<WorldMap> loadedMap() {
        source->islandsLoadAtOnce = true;
        auto map = make(R"(<element name="qel" x="100" y="200" layer="10"/>)", {"qel"});
        map->refreshIslandPositions();
        EXPECT_TRUE(runUntil([&] { return map->isLoaded(); }));
        return map;
    }
    void TearDown() override {
        started.reset();
        vess::tutorial::TutorialManager::instance().endTutorial();
        MapFixture::TearDown();
    }
    std::shared_ptr<vess::tutorial::TutorialXmlParser> definitions;
    std::vector<std::string> launched;
    platform::ScopedListener started;

    // A map with the layout text and island records of those keys.
    std::shared_ptr<WorldMap> make(const std::string& layout, const std::vector<std::string>& keys) {
        auto map = WorldMap::instance();
        map->setParentDOC(nullptr);
        stage_->addChild(map);
        auto elements = WorldLayoutReader::readText("<layout>" + layout + "</layout>");
        EXPECT_TRUE(elements);
        map->setLayout(*elements);
        WorldMap::IslandTypes types;
        for (const auto& k : keys) {
            types.push_back(islandType(k));
        }
        map->createIslands(types);
        return map;
    }
    static std::vector<int> layers(const WorldScreen::RendererList& clouds) {
        std::vector<int> out;
        for (const auto& c : clouds) {
            out.push_back(c->layerIndex());
        }
        return out;
    }
    void finishAll() {
        for (auto& [key, island] : source->islands) {
            island->held->finish();
        }
        for (auto& [key, list] : source->buildings) {
            for (auto& b : list) {
                b->held->finish();
            }
        }
    }
};

std::string cloud(int n, int layer, const char* alpha = "100") {
    return "<element type=\"cloud" + std::to_string(n) + "\" x=\"10\" y=\"20\" layer=\"" +
           std::to_string(layer) + "\" width=\"100\" height=\"40\" alpha=\"" + alpha + "\"/>";
}
std::string island(const std::string& key, int layer) {
    return "<element name=\"" + key + "\" x=\"100\" y=\"200\" layer=\"" + std::to_string(layer) + "\"/>";
}

// A returning player owed the first kingdom's tutorial (no story quest past it) is pointed at the
// kingdom once the map is loaded: at once when the tutorial is ready, else when it says so.
TEST_F(WorldMapTest, TheLoadedMapStartsTheFirstKingdomsTutorialAtOnceWhenTheTutorialIsReady) {
    firstKingdomTutorial(tutorialtest::RETURNING_PLAYER_NEW_USER);
    vess::tutorial::TutorialManager::instance().takeDefinitions(definitions);
    auto map = loadedMap();
    EXPECT_EQ(launched, std::vector<std::string>{"highlight_qel_key"});
}

TEST_F(WorldMapTest, TheLoadedMapStartsTheFirstKingdomsTutorialOnceTheTutorialIsReady) {
    firstKingdomTutorial(tutorialtest::RETURNING_PLAYER_NEW_USER);
    auto map = loadedMap();
    EXPECT_TRUE(launched.empty()) << "not before the definitions are in";
    vess::tutorial::TutorialManager::instance().takeDefinitions(definitions);
    EXPECT_EQ(launched, std::vector<std::string>{"highlight_qel_key"});
}

TEST_F(WorldMapTest, APlayerPastTheFirstKingdomsTutorialIsNotPointedAtTheKingdom) {
    firstKingdomTutorial(tutorialtest::RETURNING_PLAYER_NEW_USER);
    tutorialtest::setReturningPlayersTutorialProgress();
    vess::tutorial::TutorialManager::instance().takeDefinitions(definitions);
    auto map = loadedMap();
    EXPECT_TRUE(launched.empty());
}

TEST_F(WorldMapTest, ANewPlayerIsNotPointedAtTheFirstKingdomByTheMap) {
    firstKingdomTutorial("1");
    vess::tutorial::TutorialManager::instance().takeDefinitions(definitions);
    auto map = loadedMap();
    EXPECT_TRUE(launched.empty()) << "the new-user flow leads a new player";
}

// Clouds at or below the lowest island layer go under the islands, the others over them, in
// layout order; islands the player may not see, and names without a record, are kept hidden.
TEST_F(WorldMapTest, TheLayoutSplitsTheCloudsAtTheLowestIslandLayerAndKeepsHiddenIslands) {
    struct Case {
        const char* name;
        std::string layout;
        std::vector<std::string> hidden; // by the island registry
        std::vector<int> under, over;
        std::vector<std::string> placed, kept;
    };
    const std::vector<Case> cases = {
        {"islands on 10 and 12",
         cloud(1, 1) + cloud(2, 30) + island("qel", 12) + cloud(3, 10) + island("ash", 10) + cloud(4, 20) +
             cloud(5, 5),
         {},
         {1, 10, 5},
         {30, 20},
         {"qel", "ash"},
         {}},
        {"a locked tier-4 island and a name without record",
         cloud(1, 1) + cloud(2, 30) + island("qel", 12) + island("tier4", 3) + island("nowhere", 2),
         {"tier4"},
         {1},
         {30},
         {"qel"},
         {"tier4", "nowhere"}},
        {"only hidden islands",
         cloud(1, 40) + cloud(2, 1) + island("tier4", 3),
         {"tier4"},
         {40, 1},
         {},
         {},
         {"tier4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldMap::reset();
        source->hidden = {c.hidden.begin(), c.hidden.end()};
        auto map = make(c.layout, {"qel", "ash", "tier4"});
        map->refreshIslandPositions();
        EXPECT_TRUE(map->displayStillLoaded());
        EXPECT_EQ(layers(map->worldBackgroundRenderers()), c.under);
        EXPECT_EQ(layers(map->worldForegroundRenderers()), c.over);
        std::vector<std::string> placed;
        for (const auto& i : map->orderedIslands()) {
            placed.push_back(*i->islandType()->key);
        }
        EXPECT_EQ(placed, c.placed);
        for (const auto& k : c.kept) {
            EXPECT_TRUE(map->getHiddenIslandElementInfoByKey(k)) << k;
        }
        EXPECT_FALSE(map->getHiddenIslandElementInfoByKey("qel"));
    }
}

TEST_F(WorldMapTest, CloudsTakeTheirAlphaInWholePercentAndTheBannerAndSizeTheirElements) {
    auto map = make(cloud(1, 1, "50") + cloud(2, 1, "50.9") + cloud(3, 1, "abc") +
                        "<element name=\"document\" width=\"2000.7\" height=\"1200\"/>"
                        "<element name=\"comingSoon\" x=\"300\" y=\"40\"/>",
                    {});
    map->createIslands({islandType("qel")});
    map->refreshIslandPositions();
    const auto& clouds = map->worldBackgroundRenderers();
    ASSERT_EQ(clouds.size(), 3u);
    EXPECT_DOUBLE_EQ(clouds[0]->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(clouds[1]->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(clouds[2]->alpha(), 0) << "a non-number reads 0";
    EXPECT_EQ(map->mapWidth(), 2000);
    EXPECT_EQ(map->mapHeight(), 1200);
    EXPECT_EQ(map->comingSoonPosition().x, 300);
    EXPECT_EQ(map->comingSoonPosition().y, 40);

    // Without "document" and "comingSoon" the map has no size and the banner stands out of sight.
    WorldMap::reset();
    auto bare = make(cloud(1, 1), {"qel"});
    bare->refreshIslandPositions();
    EXPECT_EQ(bare->mapWidth(), 0);
    EXPECT_EQ(bare->comingSoonPosition().y, WorldMap::COMING_SOON_HIDDEN_Y);
    EXPECT_EQ(bare->getCorrectedPosition(-50, -300).y, 0) << "no vertical pan";
}

// Horizontally always centred (cut towards zero), vertically within the map's height; the zoom is
// not applied.
TEST_F(WorldMapTest, TheCameraStaysCentredAndWithinTheMapsHeight) {
    struct Case {
        int width, height;
        double x, y, expectX, expectY;
    };
    for (const Case& c : {Case{2000, 1200, 100, 50, -520, 0}, Case{2000, 1200, 0, -600, -520, -560},
                          Case{2000, 1200, 0, -100, -520, -100}, Case{500, 300, -80, -30, 230, 0},
                          Case{961, 641, 0, -5, 0, -1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        WorldMap::reset();
        auto map = make("<element name=\"document\" width=\"" + std::to_string(c.width) + "\" height=\"" +
                            std::to_string(c.height) + "\"/>",
                        {"qel"});
        map->refreshIslandPositions();
        map->setScale(1.5);
        const auto p = map->getCorrectedPosition(c.x, c.y);
        EXPECT_EQ(p.x, c.expectX);
        EXPECT_EQ(p.y, c.expectY);
    }
}

// A visit left before its loads end drops their listeners and counts: the islands that arrive
// later complete nothing, and the next visit builds, counts and completes again, once.
TEST_F(WorldMapTest, LeavingBeforeTheLoadsEndDropsTheirCountsAndTheNextVisitCompletes) {
    auto map = make(cloud(1, 1) + island("qel", 10) + island("ash", 11), {"qel", "ash"});
    source->addBuilding("qel", "qel_mill", false);
    int ready = 0;
    platform::ScopedListener l =
        map->addEventListener(WorldScreen::READY, [&](platform::Event&) { ++ready; });
    map->refreshIslandPositions();
    EXPECT_GE(map->pendingLoads(), 2u) << "each island placed (and the backdrop while it loads)";
    auto firstBackdrop = map->backgroundContainer();
    map->preSwitchFrom([](r51core::ui::Screen&) {});
    EXPECT_EQ(map->pendingLoads(), 0u);
    EXPECT_FALSE(map->displayStillLoaded());
    finishAll();
    settle();
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(map->isLoaded());

    // Again: the islands load now; the building on "qel" counts once it is placed.
    map->refreshIslandPositions();
    ASSERT_TRUE(runUntil([&] { return map->backgroundContainer() && map->backgroundContainer()->loaded(); }));
    EXPECT_NE(map->backgroundContainer(), firstBackdrop) << "a new backdrop for the new visit";
    source->islands["qel"]->held->finish();
    EXPECT_EQ(map->pendingLoads(), 2u) << "\"ash\" and the building of \"qel\"";
    source->islands["ash"]->held->finish();
    EXPECT_EQ(ready, 0);
    source->buildings["qel"][0]->held->finish();
    EXPECT_EQ(map->pendingLoads(), 0u);
    EXPECT_EQ(ready, 2) << "the completion sets the loaded flag, and the scale's calculation again";
    EXPECT_TRUE(map->isLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"qel_mill characters off", "zeppelin qel", "zeppelin ash"}));
    EXPECT_EQ(source->buildings["qel"][0]->held->renderer()->smoothingSetting(),
              WorldObjectRenderer::SMOOTHING_OFF);
    EXPECT_EQ(source->buildings["qel"][0]->held->renderer()->x(),
              source->islands["qel"]->held->renderer()->x());
}

// A revealed island is placed with its buildings; its report of ready places them again, and a
// building still loading is counted once however often it is placed.
TEST_F(WorldMapTest, RevealingAHiddenIslandPlacesItAndCountsEachBuildingOnce) {
    source->hidden = {"tier4"};
    source->islandsLoadAtOnce = true;
    auto map = make(island("qel", 10) + island("tier4", 11), {"qel", "tier4"});
    source->addBuilding("tier4", "tier4_tower", false);
    map->refreshIslandPositions();
    ASSERT_TRUE(runUntil([&] { return map->pendingLoads() == 0; }));
    ASSERT_TRUE(map->isLoaded());
    ASSERT_TRUE(map->getHiddenIslandElementInfoByKey("tier4"));
    source->islands["tier4"]->held->loadAtOnce = false;
    map->unHideIsland("tier4");
    EXPECT_EQ(map->orderedIslands().size(), 2u);
    EXPECT_EQ(map->pendingLoads(), 2u) << "the island and its building";
    source->islands["tier4"]->held->finish();
    EXPECT_EQ(map->pendingLoads(), 1u) << "placed twice, counted once";
    source->buildings["tier4"][0]->held->finish();
    EXPECT_EQ(map->pendingLoads(), 0u);
    EXPECT_TRUE(map->getHiddenIslandElementInfoByKey("tier4")) << "the element stays";
}

TEST_F(WorldMapTest, ABuildBeforeTheLayoutIsRetriedEvery500MsAndShowsOnce) {
    auto map = WorldMap::instance();
    stage_->addChild(map);
    map->createIslands({islandType("qel")});
    map->postSwitchTo();
    EXPECT_FALSE(map->displayStillLoaded());
    auto elements = WorldLayoutReader::readText("<l>" + island("qel", 10) + cloud(1, 30) + "</l>");
    map->setLayout(*elements);
    ASSERT_TRUE(runUntil([&] { return map->displayStillLoaded(); }, 3000));
    EXPECT_EQ(map->worldForegroundRenderers().size(), 1u);
    EXPECT_NE(map->worldForegroundRenderers()[0]->parent(), nullptr) << "the waiting showing ran";
    ASSERT_TRUE(map->comingSoon());
}

TEST_F(WorldMapTest, ResetDestroysTheIslandEntitiesAndTellsTheSource) {
    auto map = make(island("qel", 10), {"qel"});
    auto qel = source->islands["qel"];
    WorldMap::reset();
    EXPECT_TRUE(qel->destroyed);
    EXPECT_EQ(source->resets, 1);
    EXPECT_NE(WorldMap::instance(), map);
    EXPECT_FALSE(WorldMap::instance()->getIslandEntity("qel"));
}

} // namespace

namespace {

// Runs a tutorial of those steps (then a waiting one) through the game-control rows.
void runSteps(const std::string& steps) {
    auto& tutorial = vess::tutorial::TutorialManager::instance();
    if (tutorial.isTutorialPlaying()) {
        tutorial.endTutorial();
    }
    tutorial.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(platform::Xml::parse("<tutorials><t key=\"fake_islands\">" + steps +
                                       "<s><type>wait</type></s></t></tutorials>"));
    tutorial.takeDefinitions(parser);
    ASSERT_TRUE(tutorial.tryLaunchingTutorial("fake_islands"));
}

vess::entities::entityTypes::islands::IslandThumbEntity* thumbnailOf(const WorldMap& map,
                                                                     const std::string& key) {
    const auto island = map.getIslandEntity(key);
    return island ? dynamic_cast<vess::entities::entityTypes::islands::IslandThumbEntity*>(
                        island->entity().get())
                  : nullptr;
}

} // namespace

// The tutorial's fake islands: from the switch on, the map places thumbnails, look-ups answer with
// them, and the upgraded look of the first kingdom goes to its thumbnail; leaving the map drops them.
TEST_F(WorldMapTest, InFakeIslandModeTheMapPlacesThumbnailsAndTheUpgradedLookGoesToTheFakeIsland) {
    using vess::tutorial::tutorialActions::gameControlActions::GameControlActionRows;
    GameControlActionRows::installStepRows(vess::tutorial::TutorialManager::instance().stepTable());
    source->islandsLoadAtOnce = true;
    auto map = make(island("qel", 10), {"qel"});
    const auto real = map->getIslandEntity("qel");

    runSteps("<s><type>load_fake_island</type><toggle>1</toggle></s>");
    EXPECT_TRUE(map->loadFakeIslands);
    EXPECT_TRUE(InkMomentAnimation::instance()) << "the ink moment is made ready with the fake islands";
    EXPECT_FALSE(map->getIslandEntity("qel")) << "no thumbnail before the map places its islands";
    map->refreshIslandPositions();
    auto* thumb = thumbnailOf(*map, "qel");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(source->islands["qel"]->held->made, 0) << "the real island is not placed";

    struct Case {
        const char* toggle;
        bool upgraded;
    } cases[] = {{"1", true}, {"0", true}, {"2", false}, {"1", true}, {"abc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        runSteps(std::string("<s><type>toggle_upgraded_island</type><toggle>") + c.toggle + "</toggle></s>");
        EXPECT_EQ(thumb->fullyUpgradeVersion(), c.upgraded);
    }

    runSteps("<s><type>load_fake_island</type><toggle></toggle></s>");
    EXPECT_FALSE(map->loadFakeIslands) << "an empty toggle reads 0";
    EXPECT_EQ(map->getIslandEntity("qel"), real);
    map->preSwitchFrom([](r51core::ui::Screen&) {});
    EXPECT_TRUE(map->fakeIslands().empty());
    vess::tutorial::TutorialManager::instance().endTutorial();
    GameControlActionRows::uninstallStepRows(vess::tutorial::TutorialManager::instance().stepTable());
}
