/*
 * Checks the tables that the scene data manager builds from loaded rows and the questions it
 * answers from them. Scenes are linked to locations, locations to buildings and buildings to
 * islands, and the tests follow these links through the lookups and through the value objects' own
 * methods. What depends on the player's progress is asked of the fake island seam or the unlocks
 * manager at the time of the call, so tests change those answers after loading. Most tests begin
 * with load(); one drives the steps by hand to have requests waiting while the data is on its way.
 */
#include "vess/managers/hog/HogStaticDataManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/ServerClock.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/UnlockedItemVO.h"
#include "vess/datatypes/UnlockedItemTypeEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogFixture.h"

namespace vess::testing {
namespace {

using Names = std::vector<std::string>;

class SceneStaticData : public HogFixture {};

// Starting at a scene, each transition names the next one. The walk stops before a scene already
// in the chain, so loop1 and loop2 give two entries and "self" gives one, and an unknown start
// gives an empty chain.
TEST_F(SceneStaticData, ModuleChainsFollowTransitionsAndStopAtARepeat) {
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO",
           {scene("a", {{"transition", Value("b")}}), scene("b", {{"transition", Value("c")}}),
            scene("c", {{"transition", Value("")}}), scene("loop1", {{"transition", Value("loop2")}}),
            scene("loop2", {{"transition", Value("loop1")}}),
            scene("self", {{"transition", Value("self")}})}}});
    struct Case {
        const char* start;
        Names chain;
    } cases[] = {
        {"a", {"a", "b", "c"}},        {"b", {"b", "c"}},  {"nowhere", {}},
        {"loop1", {"loop1", "loop2"}}, {"self", {"self"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(c.chain, namesOf(data.getLSDSceneSequence(c.start)));
    }
    // The repeat is also reported in the trace, which tells a broken chain from one that ends
    // normally.
    EXPECT_TRUE(traced("the chain of loop1 leads back to loop1"));
}

// An event whose key equals a scene's name gives that scene its times and tier 3. The theatre list
// goes by location instead: "promo" has tier 3 but is not listed, while "plain" is listed with
// tier 1.
TEST_F(SceneStaticData, AScheduleMakesTierThreeButOnlyTheTheatreListsIt) {
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO",
           {scene("promo", {{"location", Value("attic")}}),
            scene("show", {{"location", Value("davave_theater")}}),
            scene("plain", {{"location", Value("davave_theater")}})}},
          {"PromotionalEventVO",
           {row("PromotionalEventVO",
                {{"key", Value("promo")}, {"start_date", Value(100.0)}, {"end_date", Value(200.0)}}),
            row("PromotionalEventVO",
                {{"key", Value("show")}, {"start_date", Value(1000.0)}, {"end_date", Value(2000.0)}})}}});
    const auto promo = data.getSceneVO("promo");
    ASSERT_TRUE(promo);
    EXPECT_EQ(3, promo->sceneTier);
    EXPECT_EQ(100, promo->startTime);
    EXPECT_EQ(200, promo->endTime);
    EXPECT_EQ((Names{"show", "plain"}), namesOf(data.t3SceneArray()));
    EXPECT_EQ(1, data.getSceneVO("plain")->sceneTier);

    // The theatre scene is active strictly inside its window; "plain" has the empty window 0..0.
    auto previous = backend::VO::ServerClock::setProvider([] { return std::optional<double>(2500.0); });
    // 2500 lies after the end of "show" at 2000, so no scene is active; 1500 lies between 1000 and
    // 2000.
    EXPECT_EQ(nullptr, data.getActiveT3Scene());
    backend::VO::ServerClock::setProvider([] { return std::optional<double>(1500.0); });
    ASSERT_TRUE(data.getActiveT3Scene());
    EXPECT_EQ("show", *data.getActiveT3Scene()->name);
    backend::VO::ServerClock::setProvider(previous);
}

// Repeated rows count: "ink" twice for scene "a" gives two entries in the key table and two
// rewards on the scene. The row without a key, the one without a scene and the one for the unknown
// scene "ghost" leave no entry.
TEST_F(SceneStaticData, RewardRowsFillTheScenesAndTheKeyTables) {
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO", {scene("a"), scene("show", {{"location", Value("davave_theater")}})}},
          {"SceneRewardVO",
           {sceneReward(Value("a"), Value("ink")), sceneReward(Value("a"), Value("ink")),
            sceneReward(Value("a"), Value()), sceneReward(Value("ghost"), Value("ink")),
            sceneReward(Value(), Value("wood")), sceneReward(Value("show"), Value("gold_ink"))}}});
    ASSERT_TRUE(data.getSceneFromRewardTypeKey("ink"));
    EXPECT_EQ((Names{"a", "a"}), *data.getSceneFromRewardTypeKey("ink"));
    EXPECT_EQ(2u, data.getSceneVO("a")->material_rewards.size());
    EXPECT_EQ(nullptr, data.getSceneFromRewardTypeKey("wood"));
    // This table holds theatre scenes only, so the rewards of "a" do not appear in it.
    EXPECT_EQ((std::map<std::string, Names>{{"show", {"gold_ink"}}}), data.t3SceneRewards());
}

// Callers can loop over the scenes of any location without a check, but must test the other
// results for null before using them.
TEST_F(SceneStaticData, LookupsOfUnknownKeysGiveNoneButALocationGivesAnEmptyList) {
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO",
           {scene("a", {{"location", Value("attic")}, {"theme", Value("revisit")}}),
            scene("stray", {{"location", Value("cellar")}})}}});
    // "cellar" is named by a scene but has no row of its own, so it counts as unknown and "stray"
    // is not listed under it.
    EXPECT_TRUE(data.getSceneVOsFromLocation("cellar").empty());
    EXPECT_EQ(nullptr, data.getLocationVOFromBuildings("barn"));
    EXPECT_EQ(nullptr, data.getSceneVOsByTheme("t4_island"));
    EXPECT_EQ(nullptr, data.getSceneFromRewardTypeKey("ink"));
    EXPECT_EQ(nullptr, data.getSceneObjectsForScene("a"));
    // A scene whose location is not loaded is still found by name.
    EXPECT_TRUE(data.getSceneVO("stray"));
    EXPECT_EQ((Names{"a"}), namesOf(data.getSceneVOsFromLocation("attic")));
    ASSERT_TRUE(data.getLocationVOFromBuildings("house"));
    EXPECT_EQ(1u, data.getLocationVOFromBuildings("house")->size());
    ASSERT_TRUE(data.getSceneVOsByTheme("revisit"));
}

// A scene belongs to the island of its location's building. "elsewhere" has the lowest order, 0,
// but stays out because the mill stands on isle2. Revisit scenes and scenes with an island theme
// also need a yes from the island seam.
TEST_F(SceneStaticData, AnIslandOffersItsPlayableScenesByGlobalOrder) {
    auto building = [](const char* key, const char* island) {
        return row("StructureBaseTypeVO", {{"key", Value(key)}, {"island_key", Value(island)}});
    };
    load({{"StructureBaseTypeVO",
           {building("house", "isle1"), building("barn", "isle1"), building("mill", "isle2")}},
          {"LocationVO", {location("house", "house"), location("barn", "barn"), location("mill", "mill")}},
          {"SceneVO",
           {scene("late", {{"location", Value("house")}, {"global_order", Value(30.0)}}),
            scene("hidden_revisit",
                  {{"location", Value("house")}, {"theme", Value("revisit")}, {"global_order", Value(1.0)}}),
            scene("shown_revisit",
                  {{"location", Value("barn")}, {"theme", Value("revisit")}, {"global_order", Value(20.0)}}),
            scene("early", {{"location", Value("barn")}, {"global_order", Value(10.0)}}),
            scene("t4_locked",
                  {{"location", Value("barn")}, {"theme", Value("isle9")}, {"global_order", Value(5.0)}}),
            scene("elsewhere", {{"location", Value("mill")}, {"global_order", Value(0.0)}})}}});
    islands->visibleRevisits["shown_revisit"] = true;
    // Orders 10, 20 and 30. "hidden_revisit" with 1 and "t4_locked" with 5 would come first, but
    // the fake has no yes for them yet.
    EXPECT_EQ((Names{"early", "shown_revisit", "late"}), namesOf(data.getSceneVOsByIsland("isle1")));
    islands->playableT4["t4_locked"] = true;
    // The list is worked out on each call: the changed answer shows up without a new initialize(),
    // and order 5 puts the scene in front.
    EXPECT_EQ((Names{"t4_locked", "early", "shown_revisit", "late"}),
              namesOf(data.getSceneVOsByIsland("isle1")));
}

TEST_F(SceneStaticData, WithoutTheIslandSubsystemSpecialQuestScenesAreNotPlayable) {
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO",
           {scene("r", {{"theme", Value("revisit")}}), scene("t4", {{"theme", Value("isle9")}}),
            scene("p")}}});
    // Taken out after loading, so the scenes exist and just the subsystem that would answer for
    // them is gone.
    backend::seams::SeamRegistry::instance().set<backend::seams::IKingdomScenes>(nullptr);
    EXPECT_FALSE(data.isSpecialQuestScenePlayable(*data.getSceneVO("r")));
    EXPECT_FALSE(data.isSpecialQuestScenePlayable(*data.getSceneVO("t4")));
    // "p" has no theme and is no special quest scene, so the answer is no for a different reason
    // than for the two above.
    EXPECT_FALSE(data.isSpecialQuestScenePlayable(*data.getSceneVO("p")));
    EXPECT_TRUE(traced("isRevisitSceneVisible r (not visible)"));
    EXPECT_TRUE(traced("isT4ScenePlayable t4 (not playable)"));
}

// A requirement is text such as "ink*2,wood". The item's key is looked up among the transaction
// items, and an item of type material leads on to the material row that the scene then points to.
TEST_F(SceneStaticData, UnlockRequirementsNameTheSceneMaterial) {
    load({{"TransactionItemTypeVO",
           {row("TransactionItemTypeVO", {{"key", Value("ink")}, {"item_type", Value("material")}})}},
          {"MaterialTypeVO", {material("ink")}},
          {"LocationVO", {location("attic", "house")}},
          {"SceneVO",
           {scene("a", {{"unlock_requirements", Value("ink*2,wood")}}),
            scene("b", {{"unlock_requirements", Value("mystery*1")}}), scene("c")}}});
    ASSERT_TRUE(data.getSceneVO("a")->crafting_material_requirement);
    // "ink" is found although "wood", in the same requirement, has no row at all.
    EXPECT_EQ("ink", *data.getSceneVO("a")->crafting_material_requirement->key);
    EXPECT_EQ(nullptr, data.getSceneVO("b")->crafting_material_requirement);
    EXPECT_TRUE(traced("no transaction item for unlock requirement mystery"));
    EXPECT_EQ(nullptr, data.getSceneVO("c")->crafting_material_requirement);
}

// Goes through the whole life of the tables: not built, built, dropped and built again.
TEST_F(SceneStaticData, LoadedDataBuildsEveryTableInsideInitializeAndResetDropsThem) {
    EXPECT_FALSE(data.initDone());
    load({{"LocationVO", {location("attic", "house")}},
          {"SceneVO", {scene("a", {{"location", Value("attic")}})}},
          {"SceneRewardVO", {sceneReward(Value("a"), Value("ink"))}},
          {"SceneObjectVO", {sceneObject("a", "cup_1", "easy")}}});
    // `load` returns right after `initialize`: the registry answered every step inside it.
    EXPECT_TRUE(data.initDone());
    EXPECT_TRUE(data.getSceneFromRewardTypeKey("ink"));
    ASSERT_TRUE(data.getSceneObjectsForScene("a"));
    islands->unlockedBuildings["house"] = true;
    EXPECT_TRUE(data.isLocationUnlocked("attic"));
    // The location itself must be known: "cellar" has no row, so it is locked whatever the
    // buildings say.
    EXPECT_FALSE(data.isLocationUnlocked("cellar"));

    data.reset();
    EXPECT_FALSE(data.initDone());
    EXPECT_EQ(nullptr, data.getSceneVO("a"));
    EXPECT_EQ(nullptr, data.getSceneObjectsForScene("a"));
    // The fake still reports the house as unlocked. The answer turns to no because the link from
    // "attic" to the house went with the tables.
    EXPECT_FALSE(data.isLocationUnlocked("attic"));

    // Built again from the same records, a scene does not collect its rewards twice.
    data.initialize();
    EXPECT_EQ(1u, data.getSceneVO("a")->material_rewards.size());
    EXPECT_EQ(1u, data.getSceneVOsFromLocation("attic").size());
}

// The order matters: start() begins the loading and settle() lets it finish, so initialize() and
// reset() fall in between, while requests can only wait. load() cannot be used, because it settles
// before it initializes.
TEST_F(SceneStaticData, RequestsMadeBeforeTheDataArriveAreAnsweredWhenItDoesOrWithdrawnByAReset) {
    serveMeta("scenes.binary");
    serve("scenes.binary", dataFile({{"LocationVO", {location("attic", "house")}},
                                     {"SceneVO", {scene("a", {{"location", Value("attic")}})}},
                                     {"SceneObjectVO", {sceneObject("a", "cup_1", "easy")}}}));
    start();
    data.initialize();
    data.reset();
    // These requests are the ones that get answered. Had those of the first initialize() stayed in
    // place, the scene's object list and the location's scene list would each be filled twice.
    data.initialize();
    EXPECT_FALSE(data.initDone());
    settle();
    EXPECT_TRUE(data.initDone());
    ASSERT_TRUE(data.getSceneObjectsForScene("a"));
    // One set of lists: the withdrawn requests were never answered.
    EXPECT_EQ(1u, data.getSceneObjectsForScene("a")->size());
    EXPECT_EQ(1u, data.getSceneVOsFromLocation("attic").size());
}

// From a building, the locations are found by its key, then their scenes, then the material each
// scene requires.
TEST_F(SceneStaticData, ABuildingFindsItsLocationsAndTheirSceneMaterials) {
    load({{"TransactionItemTypeVO",
           {row("TransactionItemTypeVO", {{"key", Value("ink")}, {"item_type", Value("material")}}),
            row("TransactionItemTypeVO", {{"key", Value("wax")}, {"item_type", Value("material")}})}},
          {"MaterialTypeVO", {material("ink"), material("wax")}},
          {"LocationVO", {location("attic", "house"), location("cellar", "house"), location("loft", "barn")}},
          {"SceneVO",
           {scene("a", {{"location", Value("cellar")}, {"unlock_requirements", Value("wax*1")}}),
            scene("b", {{"location", Value("attic")},
                        {"unlock_requirements", Value("ink*1")},
                        {"theme", Value("revisit")}}),
            scene("c", {{"location", Value("attic")}}),
            scene("d", {{"location", Value("loft")}, {"unlock_requirements", Value("ink*1")}})}}});
    // Reduces materials to their keys so that the order can be compared as well.
    auto keysOf = [](const backend::VO::MaterialTypeVO::MaterialList& list) {
        Names out;
        for (const auto& m : list) {
            out.push_back(*m->key);
        }
        return out;
    };
    // A value object made by hand with nothing but a key is enough: its lookups go through the
    // managers, not through data of its own.
    backend::VO::StructureBaseTypeVO house;
    house.key = "house";
    ASSERT_TRUE(house.getLocations());
    EXPECT_EQ(2u, house.getLocations()->size());
    // Locations in load order, each with its scenes in load order; scenes without a material passed over.
    EXPECT_EQ((Names{"ink", "wax"}), keysOf(house.getRequiredSceneMaterials()));
    // The filter drops the revisit scene "b" and its ink with it, leaving the wax of "a".
    EXPECT_EQ((Names{"wax"}),
              keysOf(house.getRequiredSceneMaterials(backend::VO::SceneVO::filterNonRevisitScenes)));
    // The location's own look-ups go to the islands and structures.
    const auto attic = data.getLocationVO("attic");
    // Null until the fake knows the house. Nothing is cached, so the same location finds it once
    // the maps are filled.
    EXPECT_EQ(nullptr, attic->getStructureBase());
    islands->baseTypes["house"] = std::make_shared<backend::VO::StructureBaseTypeVO>(house);
    islands->currentLevels["house"] = std::make_shared<backend::VO::StructureTypeVO>();
    EXPECT_EQ(islands->baseTypes["house"], attic->getStructureBase());
    EXPECT_EQ(islands->currentLevels["house"], attic->getStructureType());
    // "loft" belongs to the barn, for which the fake has no current level.
    EXPECT_EQ(nullptr, data.getLocationVO("loft")->getStructureType());

    backend::VO::StructureBaseTypeVO shed;
    shed.key = "shed";
    // For a building without locations the two calls differ: the location list is null, the
    // material list is empty.
    EXPECT_EQ(nullptr, shed.getLocations());
    EXPECT_TRUE(shed.getRequiredSceneMaterials().empty());
}

// A locked scene is one the player lacks as a scene unlock or whose building is still locked; a
// building's locked-scene materials are those of its locations, in order.
TEST_F(SceneStaticData, ABuildingsLockedSceneMaterialsFollowThePlayersUnlocks) {
    // The house has three scenes with three different materials, so each key in a result names one
    // locked scene. The barn's "d" needs ink too, to show that locks go by scene and not by
    // material.
    load({{"TransactionItemTypeVO",
           {row("TransactionItemTypeVO", {{"key", Value("ink")}, {"item_type", Value("material")}}),
            row("TransactionItemTypeVO", {{"key", Value("wax")}, {"item_type", Value("material")}}),
            row("TransactionItemTypeVO", {{"key", Value("oil")}, {"item_type", Value("material")}})}},
          {"MaterialTypeVO", {material("ink"), material("wax"), material("oil")}},
          {"LocationVO", {location("attic", "house"), location("cellar", "house"), location("loft", "barn")}},
          {"SceneVO",
           {scene("a", {{"location", Value("attic")}, {"unlock_requirements", Value("ink*1")}}),
            scene("b", {{"location", Value("attic")}, {"unlock_requirements", Value("wax*1")}}),
            scene("c", {{"location", Value("cellar")}, {"unlock_requirements", Value("oil*1")}}),
            scene("d", {{"location", Value("loft")}, {"unlock_requirements", Value("ink*1")}})}}});
    auto keysOf = [](const backend::VO::MaterialTypeVO::MaterialList& list) {
        Names out;
        for (const auto& m : list) {
            out.push_back(*m->key);
        }
        return out;
    };
    // Adds one unlock record to the player's. The kind is a parameter so that the same key can be
    // unlocked as something other than a scene.
    auto unlock = [](std::int32_t kind, const char* key) {
        auto r = std::make_shared<backend::VO::UnlockedItemVO>();
        r->item_type_enum_id = kind;
        r->item_type_key = key;
        managers::UserUnlocksManager::instance().addUnlocks({r});
    };
    backend::VO::StructureBaseTypeVO house;
    house.key = "house";
    // Nothing unlocked: every scene of the building is locked.
    EXPECT_EQ((Names{"ink", "wax", "oil"}), keysOf(house.getLockedSceneMaterials()));

    // Scene unlocks alone do not open a scene of a locked building; an island of the same key is no
    // scene unlock.
    unlock(datatypes::UnlockedItemTypeEnum::SCENE_ENUM, "a");
    unlock(datatypes::UnlockedItemTypeEnum::SCENE_ENUM, "c");
    unlock(datatypes::UnlockedItemTypeEnum::ISLAND_ENUM, "b");
    // "a" and "c" now have their scene unlocks, but the house is still locked, so all three
    // remain.
    EXPECT_EQ((Names{"ink", "wax", "oil"}), keysOf(house.getLockedSceneMaterials()));

    islands->unlockedBuildings["house"] = true;
    // With the house open, "a" and "c" are free. "b" stays locked because its only unlock is that
    // of an island.
    EXPECT_EQ((Names{"wax"}), keysOf(house.getLockedSceneMaterials()));
    EXPECT_EQ((Names{"wax"}), keysOf(data.getLocationVO("attic")->getLockedSceneMaterials()));
    // The sole scene of the cellar is "c", which is open, so nothing is left to list.
    EXPECT_TRUE(data.getLocationVO("cellar")->getLockedSceneMaterials().empty());
    // The scene unlocked elsewhere says nothing about the barn's scene of the same material.
    EXPECT_EQ((Names{"ink"}), keysOf(data.getLocationVO("loft")->getLockedSceneMaterials()));

    backend::VO::StructureBaseTypeVO shed;
    shed.key = "shed";
    EXPECT_TRUE(shed.getLockedSceneMaterials().empty());
}

// The function is static and reads just the scene it is given, so nothing is loaded here.
TEST_F(SceneStaticData, TheArtFolderComesFromThePlainAssetPathOnly) {
    backend::VO::SceneVO s;
    s.asset_path = "kitchen";
    // The catalog and scale markers stay in the result as they are; the asset path is the part
    // that is filled in.
    EXPECT_EQ("$CATALOG$/assets/scenes/kitchen/jxr/$SCALE$/",
              managers::hog::HogStaticDataManager::getCompleteSceneURL(s));
    s.asset_path = "../kitchen";
    EXPECT_EQ("", managers::hog::HogStaticDataManager::getCompleteSceneURL(s));
}

} // namespace
} // namespace vess::testing
