/*
 * Decodes hand-spelled AMF0 replies into game records and checks the fields that come out.
 * Amf0Bytes writes the bytes, decode() reads them with the fixture's registry, and toRecord turns
 * the resulting value into a typed record, or null where no record type is bound. The cases cover
 * nesting, defaults for absent fields, conversion between kinds and unknown names; the last one
 * checks the alias table itself. The registry and the log come from RecordTest.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Amf0Bytes.h"
#include "RecordFixtures.h"
#include "backend/VO/BurstlyInfoVO.h"
#include "backend/VO/PromotionalEventVO.h"
#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/VO/UserQuestProgressVO.h"
#include "backend/VO/UserStatsVO.h"
#include "platform/amf/Amf0Reader.h"

namespace backend::VO::testing {
namespace {

using platform::amf::Amf0Reader;
using platform::amf::Value;

class RecordDecodingTest : public RecordTest {
protected:
    // The registry goes to the reader, which needs it to match a typed object's alias to a record
    // type.
    Value decode(const Amf0Bytes& b) { return Amf0Reader::decode(b.bytes, &registry); }
};

// A reply must survive a server newer than the client: the field nobody knows is skipped with one
// log line, and the fields before it still arrive. The counts given to strictArray must match the
// elements written, since an array has no end marker; a wrong count would make the reader take the
// next key for an element.
TEST_F(RecordDecodingTest, TypedReplyRecordWithNestedListsAndAnUnknownField) {
    Amf0Bytes b;
    b.typed("com.tovrin.backend.VO.UserQuestProgressVO")
        .key("updatedUserQuestVOList")
        .strictArray(1) // one task
        .typed("com.tovrin.backend.VO.UserQuestVO")
        .key("quest_type_key")
        .string("q_find") // text
        .key("macro_quest_type_key")
        .string("m_intro") // text
        .key("count")
        .number(3) // u32 from a double
        .key("status")
        .number(1)
        .end()
        .key("completedMacroQuestTypeKeyList")
        .strictArray(2) // two texts
        .string("m_a")
        .string("m_b")
        .key("unlockedMacroQuestTypeKeyList")
        .null() // null list: empty
        .key("server_added_later")
        .number(9) // no such field
        .end();

    // toRecord returns the common base type, so the cast is what proves which record was built. It
    // gives null for another type, and the assertion then stops the test before the pointer is
    // used.
    auto record = VessValueObjects::toRecord(decode(b), registry);
    auto progress = std::dynamic_pointer_cast<UserQuestProgressVO>(record);
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->updatedUserQuestVOList.size(), 1u);
    const auto& quest = *progress->updatedUserQuestVOList[0];
    EXPECT_EQ(quest.quest_type_key, "q_find");
    EXPECT_EQ(quest.macro_quest_type_key, "m_intro");
    EXPECT_EQ(quest.count, 3u);
    EXPECT_EQ(quest.status, 1u);
    // List elements keep the order they were sent in.
    EXPECT_EQ(progress->completedMacroQuestTypeKeyList, (std::vector<std::string>{"m_a", "m_b"}));
    EXPECT_TRUE(progress->unlockedMacroQuestTypeKeyList.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "UserQuestProgressVO: unknown field server_added_later ignored");

    // Static data repeats its columns on every row: one line per record type and field.
    (void)VessValueObjects::toRecord(decode(b), registry);
    EXPECT_EQ(log.size(), 1u);
}

// A static data file is one anonymous object whose keys name record types, each with an array of
// typed rows. The T3SceneVO row mixes fields of the base SceneVO with its own, and both kinds must
// land in the one record.
TEST_F(RecordDecodingTest, StaticDataFileOfTypedRowsIncludingTheSecondPromotionAlias) {
    Amf0Bytes b;
    b.object()
        .key("T3SceneVO")
        .strictArray(1)
        .typed("com.tovrin.backend.VO.T3SceneVO")
        .key("name")
        .string("t3_opera") // field of the base SceneVO
        .key("location")
        .string("davave_theater")
        .key("hidden_items_amount")
        .string("7.2") // amount held as text
        .key("key")
        .string("t3_opera") // the theatre's own fields
        .key("scene_duration")
        .number(1.5)
        .key("morebtn_click_url")
        .string("https://example.org/a?b=c")
        .end()
        .key("PromotionalEventVO")
        .strictArray(1)
        .typed("com.tovrin.backend.VO.PromotionEventVO") // the older alias
        .key("key")
        .string("t3_opera")
        .key("start_date")
        .number(1000)
        .key("end_date")
        .number(2000.75) // truncated on store
        .end()
        .end();

    // The outer object has no alias, so it stays a plain value and its rows are reached by key and
    // index.
    Value file = decode(b);
    auto scene = registry.toRecord<T3SceneVO>(file.get("T3SceneVO").at(0));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "t3_opera");
    EXPECT_TRUE(scene->isT3());
    // The amount stays text in the record and is rounded up when read as a number: "7.2" gives 8.
    EXPECT_EQ(scene->hidden_items_amount_int(), 8);
    EXPECT_EQ(scene->sceneTier, 1); // absent: the default stays
    EXPECT_DOUBLE_EQ(scene->scene_duration, 1.5);
    EXPECT_EQ(scene->morebtn_click_url, "https://example.org/a?b=c");

    auto promo = registry.toRecord<PromotionalEventVO>(file.get("PromotionalEventVO").at(0));
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->start_date, 1000);
    EXPECT_EQ(promo->end_date, 2000);
    // The row came under PromotionEventVO, yet the record reports the main alias: the older one is
    // accepted on input only.
    EXPECT_EQ(promo->alias(), "com.tovrin.backend.VO.PromotionalEventVO");
}

// An alias missing from the table is no error. No record is built, but the decoded value keeps its
// fields and can still be read by key.
TEST_F(RecordDecodingTest, UnknownAliasStaysAnAnonymousObject) {
    Amf0Bytes b;
    b.typed("com.tovrin.backend.VO.NotARecordVO").key("key").string("x").end();
    Value v = decode(b);
    EXPECT_EQ(VessValueObjects::toRecord(v, registry), nullptr);
    EXPECT_EQ(v.get("key").asString(), "x");

    // Records without an alias are never built from a name the server sent.
    Amf0Bytes p;
    // Unlike NotARecordVO this record type does exist in the client, yet the result is the same
    // null.
    p.typed("com.tovrin.backend.VO.SceneProgressVO").key("sceneName").string("s").end();
    EXPECT_EQ(VessValueObjects::toRecord(decode(p), registry), nullptr);
}

// Decoding converts to the field's kind instead of rejecting the value. The number 12 becomes the
// text "12", "12.9" is parsed and cut to 12, and 4294967298 is 2 past 4294967296, the range of 32
// bits, so it wraps to 2.
TEST_F(RecordDecodingTest, ValuesOfTheWrongKindConvertOnDecode) {
    Amf0Bytes b;
    b.typed("com.tovrin.backend.VO.UserQuestVO")
        .key("quest_type_key")
        .number(12) // number into text
        .key("macro_quest_type_key")
        .null() // null text stays null
        .key("count")
        .string("12.9") // text into u32: parsed, truncated
        .key("status")
        .number(4294967298.0) // wraps at 32 bits
        .end();
    auto quest = registry.toRecord<UserQuestVO>(decode(b));
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->quest_type_key, "12");
    // A null text is std::nullopt, which keeps it apart from an empty one.
    EXPECT_EQ(quest->macro_quest_type_key, std::nullopt);
    EXPECT_EQ(quest->count, 12u);
    EXPECT_EQ(quest->status, 2u);
}

// In stats, -1 says that the amount did not change, so it has to come through as -1 rather than
// wrap or turn into 0. A consumer must test for it before using the number as an amount.
TEST_F(RecordDecodingTest, StatsKeepTheUnchangedMarker) {
    Amf0Bytes b;
    b.typed("com.tovrin.backend.VO.UserStatsVO")
        .key("xp")
        .number(-1) // unchanged
        .key("real_cash")
        .number(120)
        .end();
    auto stats = registry.toRecord<UserStatsVO>(decode(b));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->xp, -1);
    EXPECT_EQ(stats->real_cash, 120);
}

// This record lives under the framework's package instead of the game's, so the loop over game
// aliases in the last test does not reach it. The absent x and y keep their default of -1, and a
// status of 1 makes the zone active.
TEST_F(RecordDecodingTest, AdZoneUnderTheFrameworkAlias) {
    Amf0Bytes b;
    b.typed("r51core.nativeExtensions.Burstly.BurstlyInfoVO")
        .key("name")
        .string("goo_game_loader")
        .key("ad_id")
        .string("zone-17")
        .key("ad_status")
        .number(1)
        .end(); // x and y absent
    auto zone = registry.toRecord<BurstlyInfoVO>(decode(b));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->name, "goo_game_loader");
    EXPECT_EQ(zone->x, -1);
    EXPECT_EQ(zone->y, -1);
    EXPECT_TRUE(zone->isActive());
}

TEST_F(RecordDecodingTest, AliasTableBindsEveryGameRecord) {
    // These 59 names and the older PromotionEventVO alias make up the 60 game aliases. A new
    // record needs its name here as well as a higher GAME_ALIAS_COUNT; the size check at the end
    // notices an alias that was bound without the count.
    const char* names[] = {
        "UserQuestVO",
        "UserQuestProgressVO",
        "VessMacroQuestTypeVO",
        "QuestTypeVO",
        "AchievementTypeVO",
        "MacroAchievementTypeVO",
        "UserAchievementVO",
        "UserAchievementProgressVO",
        "UserMacroAchievementVO",
        "TransactionItemTypeVO",
        "xmlMetaVO",
        "BannedWordsTypeVO",
        "InventoryVO",
        "UnlockedItemVO",
        "IdlePopupVO",
        "PromotionalEventVO",
        "RuleVO",
        "MaterialTypeVO",
        "LevelTypeVO",
        "NewspaperVO",
        "RequestVO",
        "VazViralVO",
        "DeviceNotificationsVO",
        "UserABTestShardVO",
        "ABTestsVO",
        "StaticDataABTestMappingVO",
        "SubtitleVO",
        "SceneRewardVO",
        "SceneObjectVO",
        "UserSceneVO",
        "SceneResultVO",
        "SceneVO",
        "T3SceneVO",
        "LocationVO",
        "AnimationTypeVO",
        "CraftingRecipeCharacterVO",
        "CraftingRecipeQuestVO",
        "CraftingRecipeIslandVO",
        "CraftingSlotVO",
        "IntermediateCraftVO",
        "CraftMetaVO",
        "StructureMetaVO",
        "TradingRecipeVO",
        "UserProfileVO",
        "UserStatsVO",
        "UserVO",
        "VessUserServerInfoForNeighborsVO",
        "StructureBaseTypeVO",
        "CityAdditionalInfoVO",
        "StructureTypeVO",
        "StructureVO",
        "ContractsVO",
        "IslandTypeVO",
        "CityVO",
        "IslandSectionVO",
        "CityLayoutTypeVO",
        "DavaveBuildingVO",
        "CraftingRecipeGeneralVO",
        "VessViralTemplateVO",
    };
    // The alias is included in the failure message, as the loop stops at the first name that is
    // not bound.
    for (const char* name : names) {
        std::string alias = std::string("com.tovrin.backend.VO.") + name;
        auto record = registry.createRecord(alias);
        ASSERT_NE(record, nullptr) << alias;
        EXPECT_EQ(record->alias(), alias); // each alias builds its own record type, not a base
    }
    // Two aliases build the same type, but the way back from type to alias has a single answer,
    // the PromotionalEventVO one.
    auto promo = registry.createRecord("com.tovrin.backend.VO.PromotionEventVO");
    EXPECT_NE(std::dynamic_pointer_cast<PromotionalEventVO>(promo), nullptr);
    EXPECT_EQ(registry.aliasOf<PromotionalEventVO>(), "com.tovrin.backend.VO.PromotionalEventVO");
    // The 60 game aliases and the framework's ad-zone alias, nothing else.
    EXPECT_EQ(registry.aliases().size(), static_cast<std::size_t>(VessValueObjects::GAME_ALIAS_COUNT) + 1);
}

} // namespace
} // namespace backend::VO::testing
