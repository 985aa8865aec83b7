/*
 * Checks how records are built from loosely typed input, either parsed JSON or hand-made Values.
 * The static from() functions match input keys to field names, convert scalar types and build
 * nested records and lists, and they return null for input that is not an object. The last test
 * follows one property that can arrive under two names and ends in a single stored field.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "backend/VO/UserAchievementProgressVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VO/UserVO.h"
#include "platform/codec/Json.h"

namespace backend::VO::testing {
namespace {

using platform::Json;
using platform::amf::Value;

class RecordFromObjectTest : public RecordTest {};

TEST_F(RecordFromObjectTest, SignedReplyFromJsonBuildsNestedRecordsByFieldName) {
    // The reply mixes number types, nested objects and lists of objects on purpose, and leaves out
    // many fields so that defaults show as well.
    Value reply = Json::parse(R"({
        "user_id": 4200000001, "activeServerId": 17, "activeServerType": 2, "user_sn": "facebook",
        "userStatsVO": {"xp": -1, "real_cash": 120, "level": 7, "ingame_cash": "350"},
        "userProfileVO": {"music_on": 1, "sound_on": 0, "gender": "f"},
        "cityVOList": [{"city_id": 12, "city_name": "Home", "islandSectionVOList": [{"section_type_key": "s"}]}],
        "cityAdditionalInfoVOList": [{"cityId": 12, "luxury": {"silk": 3, "spice": 1.5}}],
        "playId": "ABC-123", "comeback_count": 3
    })");
    auto user = UserVO::from(reply);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->user_id, 4200000001.0); // a 64-bit real keeps ids beyond 32 bits
    EXPECT_EQ(user->activeServerType, 2u);
    ASSERT_NE(user->userStatsVO, nullptr);
    EXPECT_EQ(user->userStatsVO->xp, -1);
    // The input holds the text "350"; an int field takes its numeric value.
    EXPECT_EQ(user->userStatsVO->ingame_cash, 350);
    ASSERT_NE(user->userProfileVO, nullptr);
    EXPECT_EQ(user->userProfileVO->_gender, "f");
    // The stored field keeps the raw "f", and the getter translates it on reading.
    EXPECT_EQ(user->userProfileVO->gender(), "FEMALE");
    ASSERT_EQ(user->cityVOList.size(), 1u);
    EXPECT_EQ(user->cityVOList[0]->city_name, "Home");
    ASSERT_EQ(user->cityVOList[0]->islandSectionVOList.size(), 1u);
    EXPECT_EQ(user->cityVOList[0]->islandSectionVOList[0]->section_type_key, "s");
    ASSERT_EQ(user->cityAdditionalInfoVOList.size(), 1u);
    // Numbers in this map keep their fraction, so 1.5 is not cut to 1.
    EXPECT_EQ(user->cityAdditionalInfoVOList[0]->luxury.at("spice"), 1.5);
    EXPECT_EQ(user->playId, "ABC-123");
    EXPECT_EQ(user->userStatsVO->energy, 0); // absent: default
}

TEST_F(RecordFromObjectTest, AnonymousObjectsAndNonObjects) {
    Value o = Value::object();
    Value list = Value::array();
    Value entry = Value::object();
    entry.set("achievement_type_key", "a");
    entry.set("macro_achievement_type_key", "g");
    list.push(entry);
    o.set("updatedUserAchievementVOList", list);
    o.set("completedMacroAchievementTypeKeyList", Value::array({Value("g")}));

    auto progress = UserAchievementProgressVO::from(o);
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->updatedUserAchievementVOList.size(), 1u);
    // The unique key joins the two type keys with an underscore: "a" and "g" give "a_g".
    EXPECT_EQ(progress->updatedUserAchievementVOList[0]->uniqueKey(), "a_g");
    EXPECT_EQ(progress->completedMacroAchievementTypeKeyList.front(), "g");

    // Text, the empty value and an array are all refused with null instead of giving a record full
    // of defaults.
    EXPECT_EQ(UserVO::from(Value("not an object")), nullptr);
    EXPECT_EQ(UserVO::from(Value()), nullptr);
    EXPECT_EQ(UserVO::from(Value::array()), nullptr);
}

TEST_F(RecordFromObjectTest, GenderUnderEitherNameEndsInTheStoredField) {
    struct Case {
        const char* wireName;
        Value value;
        const char* reads;
    };
    // Just the lowercase "f" reads as FEMALE; "F", "m" and null all read as MALE, so the
    // comparison is case-sensitive and MALE is the fallback.
    const Case cases[] = {
        {"_gender", Value("f"), "FEMALE"},   {"gender", Value("f"), "FEMALE"},
        {"_gender", Value("F"), "MALE"},     {"gender", Value("m"), "MALE"},
        {"_gender", Value(nullptr), "MALE"},
    };
    for (const auto& c : cases) {
        Value o = Value::object();
        o.set(c.wireName, c.value);
        auto profile = UserProfileVO::from(o);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->gender(), c.reads) << c.wireName << " " << c.value.toDebugString();
        // Reading by name gives the translated word, the same as the getter, not the stored
        // letter.
        EXPECT_EQ(profile->getField("gender").asString(), c.reads);
        // The raw value must survive whichever name it came under, and null must stay an empty
        // optional rather than become an empty string.
        EXPECT_EQ(profile->_gender,
                  c.value.isNull() ? std::nullopt : std::optional<std::string>(c.value.asString()));
    }
    UserProfileVO p;
    // Setting the translated name writes through to _gender, the same place from() fills.
    EXPECT_TRUE(p.setField("gender", Value("f")));
    EXPECT_EQ(p._gender, "f");
    EXPECT_TRUE(log.empty()); // "gender" is no unknown field
}

} // namespace
} // namespace backend::VO::testing
