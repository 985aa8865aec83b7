#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/SceneVO.h"

namespace backend::VO::testing {
namespace {

using platform::amf::Value;

class FieldAccessTest : public RecordTest {};

struct SetCase {
    const char* alias;
    const char* field;
    Value input;
    bool accepted;
    Value reads; // what get by wire name gives afterwards
};

// The A/B rewrite writes columns by wire name with whatever kind its operation produced, and reads
// filter columns back as values.
TEST_F(FieldAccessTest, SetAndGetByWireNameWithTheirConversions) {
    const std::string scene = "com.tovrin.backend.VO.SceneVO";
    const std::string slot = "com.tovrin.backend.VO.CraftingSlotVO";
    const SetCase cases[] = {
        // signed 32-bit: text parsed, NaN gives 0, truncated toward zero, wrapped
        {scene.c_str(), "startTime", Value("1500.9"), true, Value(1500)},
        {scene.c_str(), "startTime", Value("not a number"), true, Value(0)},
        {scene.c_str(), "startTime", Value(""), true, Value(0)},
        {scene.c_str(), "startTime", Value(nullptr), true, Value(0)},
        {scene.c_str(), "startTime", Value(-2.7), true, Value(-2)},
        {scene.c_str(), "startTime", Value(4294967297.0), true, Value(1)},
        {scene.c_str(), "startTime", Value(2147483648.0), true,
         Value(std::numeric_limits<std::int32_t>::min())},
        {scene.c_str(), "startTime", Value(true), true, Value(1)},
        {scene.c_str(), "sceneTier", Value::array(), false, Value(1)}, // refused: the default stays
        // unsigned 32-bit wraps the other way
        {slot.c_str(), "crafting_state", Value(-1), true, Value(4294967295u)},
        {slot.c_str(), "crafting_start_time", Value("12.5"), true, Value(12)},
        // text: numbers and flags as the runtime prints them, null kept
        {scene.c_str(), "hidden_items_amount", Value(7.2), true, Value("7.2")},
        {scene.c_str(), "reward_base_score", Value(40), true, Value("40")},
        {scene.c_str(), "theme", Value(false), true, Value("false")},
        {scene.c_str(), "name", Value(nullptr), true, Value(nullptr)},
        // flag
        {scene.c_str(), "highlightFlag", Value(1), true, Value(true)},
        {scene.c_str(), "isPlayableAgain", Value(0), true, Value(false)},
        // 64-bit real
        {scene.c_str(), "width", Value("2.5"), true, Value(2.5)},
        {scene.c_str(), "height", Value(nullptr), true, Value(0.0)},
        // no such field
        {scene.c_str(), "no_such_column", Value(3), false, Value()},
    };
    for (const auto& c : cases) {
        auto record = registry.createRecord(c.alias);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->setField(c.field, c.input), c.accepted)
            << c.field << " <- " << c.input.toDebugString();
        Value got = record->getField(c.field);
        EXPECT_TRUE(got.deepEquals(c.reads)) << c.field << " <- " << c.input.toDebugString() << " reads "
                                             << got.toDebugString() << ", want " << c.reads.toDebugString();
    }
}

TEST_F(FieldAccessTest, TextThatIsNotANumberInARealFieldIsNaN) {
    SceneVO s;
    EXPECT_TRUE(s.setField("width", Value("wide")));
    EXPECT_TRUE(std::isnan(s.width));
}

TEST_F(FieldAccessTest, RewrittenAmountsReadBackRoundedUp) {
    SceneVO s;
    ASSERT_TRUE(s.setField("hidden_items_amount", Value(7.0 * 1.5))); // "multiply" leaves 10.5
    EXPECT_EQ(s.hidden_items_amount_int(), 11);
    CraftingRecipeQuestVO r;
    ASSERT_TRUE(r.setField("crafting_time", Value(90.2)));
    EXPECT_EQ(r.crafting_time_int(), 91);
    r.crafting_time_int(30); // a stored value wins over the text from then on
    ASSERT_TRUE(r.setField("crafting_time", Value("600")));
    EXPECT_EQ(r.crafting_time_int(), 30);
    // A derived record answers its base's columns by wire name too.
    ASSERT_TRUE(r.setField("kingdom", Value("k2")));
    EXPECT_EQ(r.getKingdom(), "k2");
}

TEST_F(FieldAccessTest, FieldNamesAreTheWireNamesInOrder) {
    SceneVO s;
    std::vector<std::string> names = s.fieldNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "name");
    EXPECT_EQ(names.back(), "requirements");
    // Client-side links to other records are not columns.
    for (const char* linked : {"material_rewards", "crafting_material_requirement"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), linked), 0) << linked;
    }
}

} // namespace
} // namespace backend::VO::testing
