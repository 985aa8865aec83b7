// Island entities on the generated art: the world map's bounce and its rest, taps in the kingdom
// view, the buildings' lookup of their island, flat thumbnail islands that always announce
// themselves, and the animation layer whose taps end on it.
#include "vess/entities/entityTypes/islands/IslandEntity.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vess/entities/entityTypes/EntityCdnFixture.h"
#include "vess/entities/entityTypes/effects/EffectsManager.h"
#include "vess/entities/entityTypes/islands/InteractiveEntity.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/islands/IslandThumbEntity.h"
#include "vess/entities/entityTypes/islands/IslandThumbObjectRenderer.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"

namespace {

using maprenderertest::islandType;
using vess::entities::WorldObjectEntity;
using vess::entities::entityTypes::islands::InteractiveEntity;
using vess::entities::entityTypes::islands::IslandEntity;
using vess::entities::entityTypes::islands::IslandThumbEntity;
using vess::entities::entityTypes::islands::IslandThumbObjectRenderer;
using vess::worldengine::LoadStatusEnum;

// Each test drives an entity by hand: setScreen gives it a renderer for one of the two views, and
// handleClick then reports in its return value whether the tap goes on to what lies below (true)
// or ends here (false).
class IslandEntityTest : public entitytest::EntityCdnFixture {
protected:
    // The entity is also put in the fixture's list, so the pointer a test holds is not the only
    // owner. A test that wants the island gone must clear the list as well as its own pointer.
    std::shared_ptr<IslandEntity> island(const std::string& key = "davave") {
        auto e = IslandEntity::make(islandType(key));
        entities.push_back(e);
        return e;
    }
    static int readyCount(WorldObjectEntity& e, std::vector<platform::ScopedListener>& keep, int& count) {
        keep.emplace_back(
            e.addEventListener(WorldObjectEntity::ENTITY_READY, [&count](platform::Event&) { ++count; }));
        return count;
    }
};

TEST_F(IslandEntityTest, AWorldMapTapBouncesTheIslandAndASecondTapKeepsItsRest) {
    auto world = makeScreen("world_map_screen");
    auto e = island();
    // The second argument picks the look: false is the world map's, true the kingdom view's.
    e->setScreen(world.get(), false);
    auto r = e->renderer();
    ASSERT_TRUE(r);
    EXPECT_EQ(r, e->nonZoomedRenderer());
    EXPECT_TRUE(r->isFlattened()) << "the world-map look is drawn as one batch";
    ASSERT_TRUE(runUntil([&] { return r->isLoaded(); }));
    // The fraction tells the roundings apart: 40.6 must come to rest at 40, so it is cut, where
    // rounding to the nearest would give 41.
    r->setY(40.6);

    EXPECT_FALSE(e->handleClick(std::monostate{})) << "the tap ends on the island";
    EXPECT_TRUE(e->isBouncing());
    stage_->advanceTime(0.1);
    // y grows downwards, so a value above 40 lies below the resting place.
    EXPECT_GT(r->y(), 40);
    // A second tap while it is down: it bounces from the same rest, not from where it is now.
    EXPECT_FALSE(e->handleClick(std::monostate{}));
    // The position is read only after isBouncing turns false, because any earlier value belongs to
    // the movement. Had the second tap taken the lowered position as its rest, the island would
    // stay below 40.
    ASSERT_TRUE(playUntil([&] { return !e->isBouncing(); }, 5000));
    EXPECT_DOUBLE_EQ(r->y(), 40) << "back at the whole-number rest";
    auto* holder = dynamic_cast<platform::gpu::Sprite*>(r->parent());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isFlattened()) << "the content layer is flattened again after the bounce";

    // In the kingdom view a tap acts at once and goes on to the animation layer.
    auto kingdom = makeScreen("game_island_screen_davave");
    // The same entity changes view here, so the bounce must depend on the current view and not on
    // the one it was made for.
    e->setScreen(kingdom.get(), true);
    EXPECT_TRUE(e->handleClick(std::monostate{}));
    EXPECT_FALSE(e->isBouncing());
}

TEST_F(IslandEntityTest, BuildingsFindTheirIslandWhileItLives) {
    auto e = island();
    // Its controller reads the island through it: without that, taps and locks would act on no island.
    auto controller = std::dynamic_pointer_cast<vess::fsm::gameplaycontrollers::IslandGameplayController>(
        e->gameplayController());
    ASSERT_TRUE(controller);
    ASSERT_NE(controller->ownerIsland(), nullptr);
    EXPECT_EQ(controller->ownerIsland()->islandKey(), "davave");
    EXPECT_EQ(controller->ownerIsland()->islandTypeVO(), e->type());
    EXPECT_EQ(IslandEntity::findByKey("davave"), e);
    EXPECT_EQ(IslandEntity::findByKey("elsewhere"), nullptr);
    // The building gets only its own record and no island, so the match on the next lines is its
    // own lookup.
    auto building =
        std::make_shared<vess::entities::entityTypes::structures::StructureEntity>(record("davave_house", 1));
    entities.push_back(building);
    EXPECT_EQ(building->islandEntity(), e);
    // The fully upgraded look of an island without building entities changes only the flag.
    e->setFullyUpgradeVersion(true);
    EXPECT_TRUE(e->fullyUpgradeVersion());
    e->destroy();
    // The list and the local pointer both own the island, so both must let go before the lookups
    // can show that nothing else keeps it. The controller is still held here and must not keep it
    // findable either.
    entities.clear();
    e.reset();
    EXPECT_EQ(IslandEntity::findByKey("davave"), nullptr);
    EXPECT_EQ(building->islandEntity(), nullptr) << "held weakly";
    // The list was emptied above and no longer holds the building, so the test ends it itself.
    building->destroy();
}

TEST_F(IslandEntityTest, AThumbnailIslandAnnouncesItselfEvenWhenItsPictureFails) {
    auto world = makeScreen("world_map_screen");
    // The first key has generated art and the second has none, and both must lead to exactly one
    // announcement.
    for (const char* key : {"davave", "nowhere"}) {
        SCOPED_TRACE(key);
        auto e = std::make_shared<IslandThumbEntity>(key, platform::XmlNode("element"));
        entities.push_back(e);
        int ready = 0;
        // Listening starts before setScreen, which gives the entity its renderer, so the first
        // announcement cannot be missed. The handle is declared after the counter it writes to and
        // therefore goes first.
        platform::ScopedListener h =
            e->addEventListener(WorldObjectEntity::ENTITY_READY, [&](platform::Event&) { ++ready; });
        e->setScreen(world.get(), false);
        auto thumb = std::dynamic_pointer_cast<IslandThumbObjectRenderer>(e->renderer());
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->screen(), world.get());
        ASSERT_TRUE(runUntil([&] { return ready > 0; }));
        // runUntil stops at the first announcement; the extra time lets a wrong second one arrive
        // before the count is compared.
        settle();
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(thumb->loadStatus(),
                  std::string(key) == "davave" ? LoadStatusEnum::LOADED : LoadStatusEnum::LOAD_FAILED);
        EXPECT_TRUE(e->handleClick(std::monostate{})) << "taps pass through a thumbnail island";
        EXPECT_EQ(e->clickHandler(), nullptr);
        EXPECT_EQ(e->gameplayController(), nullptr);
        // The world screen serves both rounds, so the thumbnail leaves it before being disposed
        // and the next key starts without it.
        world->removeWorldObject(thumb);
        thumb->dispose();
    }
}

TEST_F(IslandEntityTest, TheAnimationLayerEndsEveryTapAndMakesGroundEffects) {
    // The effects manager is shared by the whole process: it is set up before the first tap and
    // reset at the end, so that the effect made here does not stay for other tests.
    vess::entities::entityTypes::effects::EffectsManager::instance().init();
    auto kingdom = makeScreen("game_island_screen_davave");
    auto e = std::make_shared<InteractiveEntity>("davave");
    entities.push_back(e);
    e->setScreen(kingdom.get(), true);
    ASSERT_TRUE(e->renderer());
    EXPECT_EQ(e->renderer()->url(), "$CATALOG$/assets/animations/davave/$OS$/$SCALE$/");
    EXPECT_EQ(e->nonZoomedRenderer(), nullptr);
    EXPECT_FALSE(e->handleClick(std::monostate{})) << "a tap on no clip still ends here";
    const platform::Point at{10, 10};
    // A string in the hit names the clip that was touched, while monostate means none was. Only
    // this named tap may add an effect, so the count after both taps is one.
    EXPECT_FALSE(e->handleClick(std::string("collision_grass"), &at));
    EXPECT_EQ(vess::entities::entityTypes::effects::EffectsManager::instance().effects().size(), 1u);
    EXPECT_EQ(e->createEffect("collision_lava", at), nullptr) << "no effect for another name";
    vess::entities::entityTypes::effects::EffectsManager::instance().reset();
}

} // namespace
