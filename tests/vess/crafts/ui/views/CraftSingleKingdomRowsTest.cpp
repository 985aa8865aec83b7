// A kingdom's recipe page over the real structure, scene, inventory and recipe services: what its
// three rows list (location items by the shell's rule, characters still to craft, every "normal"
// building), and when it brings them up to date (once on the frame after any number of slot
// changes, a row rendered again only when its count changes).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Stage.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/CraftFixture.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/events/CraftingEvent.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace crafttest {
namespace {

using vess::crafts::ui::views::CraftSingleKingdomViewShared;

std::shared_ptr<backend::VO::SceneVO> scene(const std::string& name, const std::string& location,
                                            const std::string& unlock, const std::string& theme = "") {
    auto s = std::make_shared<backend::VO::SceneVO>();
    s->name = name;
    s->kind = "regular";
    s->location = location;
    s->unlock_requirements = unlock;
    s->theme = theme;
    return s;
}

// The row's records as words: a preview tile by its recipe (or building), a card as "card".
std::string words(const std::vector<vess::ui::TileCreationData>& row) {
    std::string out;
    for (const auto& record : row) {
        const std::string value = record.data.isString() ? record.data.asString() : "?";
        out += (out.empty() ? "" : " ") + (value.find("$CATALOG$") == 0 ? std::string("card") : value);
    }
    return out;
}

// Qel's locked mill (its level 0 asks for amber) holds a location whose locked scenes ask for
// cloth and charm, and a revisit scene that asks for amber; the open barn's location holds a locked
// scene that asks for amber when `barnScene`. Amber, cloth and charm are made by location recipes of
// the orders 5, 2 and 9. With `revisit`, qel's revisit quest is under way.
class KingdomRows : public CraftFixture {
protected:
    void TearDown() override {
        vess::kingdomrevisits::KingdomRevisitsManager::instance().reset();
        CraftFixture::TearDown();
    }

    void world(bool barnScene, std::vector<Value> structures, Value inventory = Value::array(),
               bool revisit = false) {
        putCraftWorld();
        if (revisit) {
            putQuests({islandtest::questTask("rv_t", "play_scene", "mill_open")},
                      {islandtest::macroQuest("rv", "qel", "rv_t", "", "revisit")});
            questInfo.push(islandtest::userQuest("rv_t", "rv"));
        }
        auto location = [](const char* name) {
            auto l = std::make_shared<backend::VO::LocationVO>();
            l->name = name;
            l->base_structure_key = name;
            return l;
        };
        putTable("LocationVO",
                 std::vector<std::shared_ptr<backend::VO::LocationVO>>{location("mill"), location("barn")});
        std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes = {
            scene("mill_cloth", "mill", "cloth*1"), scene("mill_charm", "mill", "charm*1"),
            scene("mill_open", "mill", ""), scene("mill_memories", "mill", "amber*1", "revisit")};
        if (barnScene) {
            scenes.push_back(scene("barn_amber", "barn", "amber*2"));
        }
        putTable("SceneVO", scenes);
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        putRecipes({character("r_poet", "poet_0", 5), character("r_ghost", "ghost_0", 4),
                    character("r_sage", "sage_0", 2), character("r_hero", "hero_0", 1),
                    character("r_bard", "bard_0", 3)},
                   {recipe<backend::VO::CraftingRecipeQuestVO>("r_amber", "thread*1", "amber*1", 5),
                    recipe<backend::VO::CraftingRecipeQuestVO>("r_cloth", "thread*1", "cloth*1", 2),
                    recipe<backend::VO::CraftingRecipeQuestVO>("r_charm", "thread*1", "charm*1", 9)},
                   {}, {});
        startWith(std::move(structures), unlocked({"davave", "qel"}), std::move(inventory));
        ASSERT_EQ(
            vess::kingdomrevisits::KingdomRevisitsManager::instance().isRevisitActive(std::string("qel")),
            revisit);
    }
    std::shared_ptr<CraftSingleKingdomViewShared> page(const std::string& kingdom = "qel") {
        return r51core::assets::WaitingForAssetsSprite::create<CraftSingleKingdomViewShared>(kingdom);
    }
};

struct LocationCase {
    const char* name;
    bool barnScene;
    bool revisit;
    std::vector<std::pair<const char*, int>> held;
    const char* row;
};

class LocationItems : public KingdomRows, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(LocationItems, ByTheRuleOfTheLockedBuildingsAndScenes) {
    const auto& c = GetParam();
    Value inventory = Value::array();
    for (const auto& [key, amount] : c.held) {
        inventory.push(held(key, amount).at(0));
    }
    world(c.barnScene, {islandtest::structure(1, "mill_0"), islandtest::structure(2, "barn_1")}, inventory,
          c.revisit);
    EXPECT_EQ(words(page()->getLocationTileData()), c.row);
}

INSTANTIATE_TEST_SUITE_P(Rows, LocationItems,
                         ::testing::Values(
                             // Orders 5, 2 and 9: the order-2 recipe is the tile, two cards behind it.
                             LocationCase{"ThreeByOrder", false, false, {}, "r_cloth card card"},
                             // A material held once is ready to use: it drops out.
                             LocationCase{"HeldOnce", false, false, {{"cloth", 1}}, "r_amber card"},
                             LocationCase{"HeldTwice", false, false, {{"cloth", 2}}, "r_cloth card card"},
                             // The revisit scene's amber counts only while the revisit is on.
                             LocationCase{"RevisitOn", false, true, {}, "r_cloth card card card"},
                             // A material that two locks ask for is listed twice.
                             LocationCase{"AskedTwice", true, false, {}, "r_cloth card card card"},
                             LocationCase{"AskedThriceHeldOnce", true, true, {{"amber", 1}}, "r_cloth card"}),
                         [](const ::testing::TestParamInfo<LocationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KingdomRows, AnUnlockedBuildingsCostAndAnOpenedSceneAddNothing) {
    world(false, {islandtest::structure(1, "mill_1"), islandtest::structure(2, "barn_1")});
    auto rows = page();
    EXPECT_EQ(words(rows->getLocationTileData()), "r_cloth card")
        << "the mill's level-1 cost asks for amber too, but the mill is open";
    EXPECT_EQ(words(page("coldmere")->getLocationTileData()), "") << "a kingdom with nothing to unlock";
}

class CharacterRows : public KingdomRows, public ::testing::WithParamInterface<bool> {};

// Also while the revisit is on.
TEST_P(CharacterRows, SkipTheRedeemedAndTheRevisitCharacter) {
    world(false,
          {islandtest::structure(1, "mill_0"), islandtest::structure(2, "barn_1"),
           islandtest::structure(3, "hero_1"), islandtest::structure(4, "sage_0"),
           islandtest::structure(5, "bard_0"), islandtest::structure(6, "ghost_0"),
           islandtest::structure(7, "poet_0")},
          Value::array(), GetParam());
    EXPECT_EQ(words(page()->getCharacterTileData()), "r_sage card card")
        << "hero redeemed, ghost a revisit character: sage is the tile, bard and poet cards";
}

INSTANTIATE_TEST_SUITE_P(Revisit, CharacterRows, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "RevisitOn" : "RevisitOff");
                         });

TEST_F(KingdomRows, EveryNormalBuildingByOrderAlsoAtLevelZeroAndAtTheTop) {
    world(false, {islandtest::structure(1, "mill_4"), islandtest::structure(2, "barn_0"),
                  islandtest::structure(3, "hero_1")});
    EXPECT_EQ(words(page()->getUpgradeTileData()), "barn mill")
        << "by order; the character is not a building here";
}

// The page on the stage refreshes when it comes on, then once on the frame after any number of
// slot changes; a refresh that finds every row's count unchanged renders nothing.
TEST_F(KingdomRows, SlotChangesRefreshOnceOnTheNextFrameAndAnUnchangedCountRendersNothing) {
    world(false, {islandtest::structure(1, "mill_0"), islandtest::structure(2, "barn_1")});
    auto rows = page();
    auto stage = std::make_shared<platform::Stage>(480, 320);
    stage->addChild(rows);
    ASSERT_EQ(rows->refreshCount(), 1) << "coming on the stage with its assets in";
    const int rendered = rows->renderCount();
    EXPECT_EQ(rendered, 3) << "each row rendered once";

    auto& bus = r51core::managers::GlobalEventManager::instance();
    auto tick = [&] {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        bus.dispatchEvent(e);
    };
    for (int i = 0; i < 3; ++i) {
        vess::events::CraftingEvent change(vess::events::CraftingEvent::SLOT_UPDATE, i, i);
        bus.dispatchEvent(change);
    }
    EXPECT_EQ(rows->refreshCount(), 1) << "nothing before the frame";
    tick();
    EXPECT_EQ(rows->refreshCount(), 2) << "one refresh for three changes";
    EXPECT_EQ(rows->renderCount(), rendered) << "the same counts: no row rendered again";
    tick();
    EXPECT_EQ(rows->refreshCount(), 2) << "nothing waits any more";

    stage->removeChild(rows.get());
    vess::events::CraftingEvent offStage(vess::events::CraftingEvent::SLOT_UPDATE, 0, 0);
    bus.dispatchEvent(offStage);
    tick();
    EXPECT_EQ(rows->refreshCount(), 2) << "off the stage it does not listen";
    rows->dispose();
}

} // namespace
} // namespace crafttest
