/*
 * Tests the rules of the world's static rows and the user's own records: quest lines, kingdoms,
 * structures, materials, crafting slots, daily rewards and inventory. Records are filled by hand,
 * and their derived answers are compared with fixed results, often from a table of cases. Times
 * come from the fixture's serverTime and texts from its map, while refused paths show up in its
 * log.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "backend/VO/ABTestsVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/DailyRewardVO.h"
#include "backend/VO/DavaveBuildingVO.h"
#include "backend/VO/InventoryVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VO/VessViralTemplateVO.h"

namespace backend::VO::testing {
namespace {

using platform::amf::Value;

// Data is an empty string by default, not null, so such a task has a category but nothing specific
// attached.
std::shared_ptr<QuestTypeVO> task(const char* category, const char* data = "") {
    auto q = std::make_shared<QuestTypeVO>();
    q->quest_category = category;
    q->category_specific_data = data;
    return q;
}

class WorldRecordsTest : public RecordTest {};

TEST_F(WorldRecordsTest, QuestLineLooksAtItsFirstTaskOfACategory) {
    VessMacroQuestTypeVO line;
    auto first = task("upgrade_location", "house");
    auto second = task("upgrade_location", "mill");
    // The null entry comes first and an unrelated task second, so the search has to step over both
    // before it reaches `first`.
    line.quests = {nullptr, task("play_scene"), first, second, task("mastery_3")};

    EXPECT_EQ(line.getUpgradeLocationQuest(), first);
    EXPECT_TRUE(line.isUpgradeLocationQuest());
    // An empty argument asks for no particular location, the same as passing none.
    EXPECT_TRUE(line.isUpgradeLocationQuest(""));
    EXPECT_TRUE(line.isUpgradeLocationQuest("house"));
    EXPECT_FALSE(line.isUpgradeLocationQuest("mill")); // only the first upgrade task counts
    // The task's category is "mastery_3", so a numbered mastery category is enough and the bare
    // word is not required.
    EXPECT_TRUE(line.isMasteryQuest());
    EXPECT_FALSE(line.isUnlockSceneQuest());
    EXPECT_EQ(line.getSceneUnlockQuest(), nullptr);
    EXPECT_FALSE(line.isCraftObjectQuest());

    // A line without tasks has to answer no to all of these, with or without a location.
    VessMacroQuestTypeVO empty;
    EXPECT_FALSE(empty.isUpgradeLocationQuest());
    EXPECT_FALSE(empty.isUpgradeLocationQuest("house"));
    EXPECT_FALSE(empty.isMasteryQuest());
}

TEST_F(WorldRecordsTest, QuestLineKinds) {
    struct Case {
        std::optional<std::string> kingdom;
        std::optional<std::string> type;
        bool world, side, normal, t4, revisit, questBook;
    };
    // Both "davave" and "world" count as the world kingdom. The type decides the rest, and T4
    // lines are the ones kept out of the quest book; a line with neither value is still shown
    // there.
    const Case cases[] = {
        {"davave", "normal", true, false, true, false, false, true},
        {"world", "side", true, true, false, false, false, true},
        {"k1", "t4", false, false, false, true, false, false},
        {"k1", "revisit", false, false, false, false, true, true},
        {std::nullopt, std::nullopt, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        VessMacroQuestTypeVO line;
        line.kingdom = c.kingdom;
        line.type = c.type;
        const std::string label = c.kingdom.value_or("null") + "/" + c.type.value_or("null");
        EXPECT_EQ(line.isWorldQuest(), c.world) << label;
        EXPECT_EQ(line.isSideQuest(), c.side) << label;
        EXPECT_EQ(line.isNormalQuest(), c.normal) << label;
        EXPECT_EQ(line.isT4Quest(), c.t4) << label;
        EXPECT_EQ(line.isRevisitQuest(), c.revisit) << label;
        EXPECT_EQ(line.canShowInQuestBook(), c.questBook) << label;
    }
    EXPECT_EQ(VessMacroQuestTypeVO().priority, -1); // until the quest static data places the line
}

TEST_F(WorldRecordsTest, MacroQuestFlagsUnderTheirTwoSpellings) {
    UserMacroQuestVO q("m1", 1);
    EXPECT_EQ(q.macro_quest_type_key, "m1");
    EXPECT_EQ(q.status, 1u);
    EXPECT_FALSE(q.outro_shown());
    // The setter is spelled outo_shown and the getter outro_shown, yet they share one flag, which
    // stays separate from the intro's.
    q.outo_shown(true);
    EXPECT_TRUE(q.outro_shown());
    EXPECT_FALSE(q.intro_shown());
}

TEST_F(WorldRecordsTest, KingdomWindowsByTier) {
    struct Case {
        int tier;
        std::optional<double> now;
        bool active;
    };
    // Tier 1 is open whatever the clock says, even without one. Tier 2 follows the window with
    // both ends excluded, so 1000 and 2000 are closed, and it is closed while no time is known.
    // Tiers 3 and 4 stay closed even at 1500, in the middle of the window.
    const Case cases[] = {
        {1, std::nullopt, true},  {1, 50, true},    {2, 1500, true},  {2, 1000, false}, {2, 2000, false},
        {2, std::nullopt, false}, {4, 1500, false}, {3, 1500, false},
    };
    for (const auto& c : cases) {
        IslandTypeVO k;
        k.tier = c.tier;
        k.startTime = 1000;
        k.endTime = 2000;
        serverTime = c.now;
        EXPECT_EQ(k.isActive(), c.active) << "tier " << c.tier << " at " << c.now.value_or(-1);
    }
    IslandTypeVO timed;
    timed.tier = 2;
    timed.startTime = 1000;
    timed.endTime = 2000;
    // The getters return the stored value times 1000, so 1000 becomes 1000000, while isActive()
    // compares the unscaled value with the server time.
    EXPECT_EQ(timed.getStartTime(), 1000000.0);
    EXPECT_EQ(timed.getEndTime(), 2000000.0);
    IslandTypeVO permanent;
    permanent.tier = 1;
    // Without a stored end the answer is empty, not 0, which would read as a moment in the past.
    EXPECT_EQ(permanent.getEndTime(), std::nullopt);
}

TEST_F(WorldRecordsTest, KingdomAndBuildingPaths) {
    IslandTypeVO k;
    k.key = "k_forest";
    k.image_url = "forest_preview";
    // The main picture is found by key and the preview by image_url, so the two can have different
    // file names.
    EXPECT_EQ(k.imagePath(), "$CATALOG$/img/kingdom/$UISCALE$/k_forest.jxr");
    EXPECT_EQ(k.previewImagePath(), "$CATALOG$/img/islandPreview/$UISCALE$/forest_preview.jxr");
    EXPECT_EQ(k.clickAudioUrl(), ""); // no click sound: no path at all
    k.click_audio = "";
    EXPECT_EQ(k.clickAudioUrl(), "");
    // A missing or empty sound name is a normal case and leaves no log line, unlike the refused
    // name below, which leaves one.
    EXPECT_TRUE(log.empty());
    k.click_audio = "tap.mp3";
    EXPECT_EQ(k.clickAudioUrl(), "$CATALOG$/sounds/UI/tap.mp3");
    k.click_audio = "../../../home/x.mp3";
    EXPECT_EQ(k.clickAudioUrl(), "");
    EXPECT_EQ(log.size(), 1u);

    StructureBaseTypeVO base;
    base.audio_name = "creak.mp3";
    EXPECT_EQ(base.audio_url(), "$CATALOG$/sounds/SFX/creak.mp3");
    base.audio_name = std::nullopt;
    EXPECT_EQ(base.audio_url(), "");
    base.type = "character_revisit";
    EXPECT_TRUE(base.isRevisitCharacter());

    StructureTypeVO level;
    level.key = "house_2";
    level.base_structure = "house";
    // Levels of one structure share the base picture through base_structure, while their own
    // picture goes by key. The space in the folder name is part of the path.
    EXPECT_EQ(level.baseImagePath(), "$CATALOG$/img/location unlock/$UISCALE$/house.jxr");
    EXPECT_EQ(level.imagePath(), "$CATALOG$/img/structures/$UISCALE$/house_2.jxr");
    // With no cost data set, the price is 0 whatever argument is passed.
    EXPECT_EQ(level.realCashCost(120), 0u);
    EXPECT_FALSE(level.isUnlocked());
    // Raising the level to 1 is what unlocks the structure; a new record starts out locked.
    level.level = 1;
    EXPECT_TRUE(level.isUnlocked());

    k.asset_key = "forest";
    EXPECT_EQ(k.assetFolderName(), "forest");
    // A parent folder step is refused in the middle of the name too, not just at its start.
    k.asset_key = "forest/../../cache";
    EXPECT_EQ(k.assetFolderName(), "");

    MaterialTypeVO m;
    m.image_path = "leaf";
    EXPECT_EQ(m.imagePath(), "$CATALOG$/img/materials/$UISCALE$/leaf.jxr");
    m.image_path = "/etc/passwd";
    EXPECT_EQ(m.imagePath(), "");
}

TEST_F(WorldRecordsTest, MaterialKinds) {
    struct Case {
        const char* category;
        std::optional<std::string> subcategory;
        bool ink, special;
    };
    // Special needs both halves: category "tools" and one of the subcategories paper, dyecut or
    // lantern. The "other"/"paper" and "tools"/"energy" rows each get one half right and fail.
    const Case cases[] = {
        {"ink", "energy", true, false},        {"tools", "paper", false, true},
        {"tools", "dyecut", false, true},      {"tools", "lantern", false, true},
        {"other", "paper", false, false},      {"tools", "energy", false, false},
        {"tools", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        auto m = std::make_shared<MaterialTypeVO>();
        m->inventory_category = c.category;
        m->inventory_subcategory = c.subcategory;
        EXPECT_EQ(m->isInk(), c.ink) << c.category;
        EXPECT_EQ(m->isSpecial(), c.special) << c.category << "/" << c.subcategory.value_or("null");
        // The list filter has to agree with isSpecial() for each case; the index and the list
        // passed to it are placeholders.
        EXPECT_EQ(MaterialTypeVO::filterSpecialMaterials(m, 0, {}), c.special);
    }
    EXPECT_FALSE(MaterialTypeVO::filterSpecialMaterials(nullptr, 0, {}));
    MaterialTypeVO drop;
    drop.item_type = "drop";
    drop.hide_from_inventory = 1;
    EXPECT_TRUE(MaterialTypeVO::isLootDrop(drop));
    EXPECT_FALSE(MaterialTypeVO::isCraftable(drop));
    EXPECT_TRUE(MaterialTypeVO::hideFromInventory(drop));
}

TEST_F(WorldRecordsTest, SmallRowRules) {
    ABTestsVO t;
    // A missing key stays missing, but an empty one turns into "var".
    EXPECT_EQ(t.abTestkey(), std::nullopt);
    t.abtest_key = "";
    EXPECT_EQ(t.abTestkey(), "var");
    t.abtest_key = "speed";
    EXPECT_EQ(t.abTestkey(), "speed");

    // An unknown material key still gives a usable reward: quantity 1, full alpha and no material
    // attached.
    DailyRewardVO unknown("no_such_material");
    EXPECT_EQ(unknown.reward_quantity, 1);
    EXPECT_EQ(unknown.materialTypeVO, nullptr);
    EXPECT_EQ(unknown.tile_alpha, 1.0);
    EXPECT_EQ(DailyRewardVO("energy", Value("3")).reward_quantity, 3);
    // Quantities given as text are cut, so 2.9 gives 2, in contrast to the text amounts elsewhere
    // that round up.
    EXPECT_EQ(DailyRewardVO("energy", Value("2.9")).reward_quantity, 2);

    CraftingSlotVO slot;
    EXPECT_TRUE(slot.isInactive());
    slot.crafting_state = 2;
    EXPECT_TRUE(slot.isComplete());
    EXPECT_FALSE(slot.isInProgress());

    CraftingRecipeIslandVO kingdomRecipe;
    kingdomRecipe.kingdom = "stored";
    kingdomRecipe.island_type_key = "k_forest";
    // Called through the base type to show that the override is reached: it answers with
    // island_type_key and not with the stored kingdom field.
    const CraftingRecipeBaseVO& asBase = kingdomRecipe;
    EXPECT_EQ(asBase.getKingdom(), "k_forest");
}

TEST_F(WorldRecordsTest, TextsOfBuildingsTradesAndVirals) {
    // The entries differ in suffix and group as well as in key, so a getter that uses the wrong
    // group gets the error text instead. The action text of the viral is left out on purpose to
    // show that result.
    texts["davave_house_name|davave_building"] = "Town House";
    texts["hint_pack_sale_text|trading_recipes"] = "50% off";
    texts["house_2_upgrade|structure"] = "Bigger";
    texts["levelupNewsfeed_title|viral_type"] = "Level %level%!";
    texts["levelupNewsfeed_message|viral_type"] = "%playerName% grew";
    texts["k_forest_desc|island"] = "Trees";

    DavaveBuildingVO b;
    b.structure_base_key = "davave_house";
    EXPECT_EQ(b.buildingName(), "Town House");
    TradingRecipeVO trade;
    trade.key = "hint_pack";
    EXPECT_EQ(trade.sale_text_title(), "50% off");
    StructureTypeVO level;
    level.key = "house_2";
    EXPECT_EQ(level.text_upgrade(), "Bigger");
    VessViralTemplateVO viral;
    viral.key = "levelupNewsfeed";
    // The %level% marker comes back untouched; the record hands out the template without filling
    // it in.
    EXPECT_EQ(viral.titleTemplate(), "Level %level%!");
    EXPECT_EQ(viral.messageTemplate(), "%playerName% grew");
    EXPECT_EQ(viral.actionTemplate(), "Text Error: levelupNewsfeed_action");
    IslandTypeVO k;
    k.key = "k_forest";
    EXPECT_EQ(k.text_description(), "Trees");
}

TEST_F(WorldRecordsTest, RemovingInventoryUnitsLowersTheUnseenCountAlike) {
    struct Case {
        std::uint32_t amount, unviewed;
        // Signed and wider than the stored counts, so negative numbers and very large ones can be
        // passed in.
        std::int64_t removed;
        std::uint32_t amountAfter, unviewedAfter;
    };
    const Case cases[] = {
        {5, 2, 1, 4, 1},  // both lowered by the same number
        {5, 2, 3, 2, 0},  // more than were unseen: the unseen count stops at 0
        {3, 3, 5, 0, 0},  // more than were held: no wrap-around of the unsigned fields
        {4, 1, 0, 4, 1},  // nothing removed
        {4, 1, -2, 4, 1}, // a negative count adds nothing
        {2, 0, 4000000000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << "/" << c.unviewed << " - " << c.removed);
        InventoryVO record;
        record.amount = c.amount;
        record.unviewed_amount = c.unviewed;
        // Both counts drop by the same number and stop at 0 separately: 5 held and 2 unseen, less
        // 3, leaves 2 and 0.
        record.removeUnits(c.removed);
        EXPECT_EQ(record.amount, c.amountAfter);
        EXPECT_EQ(record.unviewed_amount, c.unviewedAfter);
    }
}

} // namespace
} // namespace backend::VO::testing
