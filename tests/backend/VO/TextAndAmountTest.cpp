/*
 * Checks two kinds of derived getters: texts found by a suffixed key, and whole amounts computed
 * from decimal text. The text cases put one entry in the fixture's map and then call a getter on a
 * record, so the answer passes through TextLookup and the record's own handling of "_blank_". The
 * amount cases feed the same text to several records at once and expect the same rounding from
 * them, apart from the material cost with its lower limit.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/VessMacroQuestTypeVO.h"

namespace backend::VO::testing {
namespace {

class TextAndAmountTest : public RecordTest {};

struct TextCase {
    // The full map key in the fixture's "key|group" form; it doubles as the failure label.
    const char* what;
    std::optional<std::string> stored; // the text under the derived key; nothing: missing
    // Run inside the loop after the map has been prepared, since the getter has to see the text of
    // its own case.
    std::function<std::string()> read;
    std::string expected;
};

TEST_F(TextAndAmountTest, SuffixLookUpsAndTheBlankMarker) {
    QuestTypeVO quest;
    quest.key = "q1";
    VessMacroQuestTypeVO line;
    line.key = "m1";
    AchievementTypeVO achievement;
    achievement.key = "a1";
    // The marker has to match exactly: " _blank_" with a leading space is returned as ordinary
    // text. A missing text is no blank either and shows the provider's error text.
    const TextCase cases[] = {
        {"q1_hint|quest_type", "_blank_", [&] { return quest.hint(); }, ""},
        {"q1_hint|quest_type", "Tap the lamp", [&] { return quest.hint(); }, "Tap the lamp"},
        {"q1_hint|quest_type", std::nullopt, [&] { return quest.hint(); }, "Text Error: q1_hint"},
        // Only the texts the rule names treat "_blank_" as empty.
        {"q1_title|quest_type", "_blank_", [&] { return quest.title(); }, "_blank_"},
        {"m1_intro|macro_quest_type", "_blank_", [&] { return line.intro(); }, ""},
        {"m1_outro|macro_quest_type", "_blank_", [&] { return line.outro(); }, ""},
        {"m1_outro|macro_quest_type", "Well done", [&] { return line.outro(); }, "Well done"},
        {"m1_title|macro_quest_type", "Line", [&] { return line.title(); }, "Line"},
        {"a1_hint|achievement_type", "_blank_", [&] { return achievement.hint(); }, ""},
        {"a1_hint|achievement_type", " _blank_", [&] { return achievement.hint(); }, " _blank_"},
    };
    for (const auto& c : cases) {
        // Without this, a case that stands for a missing text could find the one left by the case
        // before it.
        texts.clear();
        if (c.stored) {
            texts[c.what] = *c.stored;
        }
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

TEST_F(TextAndAmountTest, WithoutTheTextManagerTextsAnswerNotFound) {
    // Removes the fixture's provider for this test, so the "not found" answer comes from
    // TextLookup itself and differs from the fixture's "Text Error: ".
    auto previous = TextLookup::setProvider(nullptr);
    QuestTypeVO quest;
    quest.key = "q1";
    EXPECT_EQ(quest.hint(), "Text not found: q1_hint");
    SceneVO scene;
    scene.name = "s1";
    EXPECT_EQ(scene.description(), "Text not found: s1_desc");
    TextLookup::setProvider(std::move(previous));
}

struct AmountCase {
    std::optional<std::string> text;
    int ceiling;      // the plain amounts: quest cost, max limit, hidden items, crafting time
    int materialCost; // never below 1
};

TEST_F(TextAndAmountTest, AmountsHeldAsTextRoundUp) {
    // Rounding goes towards the larger number, so 2.1 gives 3 but -2.5 gives -2. Empty, missing or
    // unreadable text counts as 0, which the material cost raises to 1. Spaces around the number
    // are accepted, and so is exponent form: "1e2" gives 100.
    const AmountCase cases[] = {
        {"2.1", 3, 3},  {"2", 2, 2},   {"2.5", 3, 3},        {"7.2", 8, 8},  {"0.5", 1, 1},
        {"0", 0, 1},    {"", 0, 1},    {std::nullopt, 0, 1}, {"lots", 0, 1}, {"-2.5", -2, 1},
        {"-0.5", 0, 1}, {" 4 ", 4, 4}, {"1e2", 100, 100},
    };
    for (const auto& c : cases) {
        QuestTypeVO quest;
        quest.real_cash_cost = c.text;
        MaterialTypeVO material;
        // The material gets the text twice, since its cost has the lower limit of 1 and its max
        // limit does not.
        material.real_cash_cost = c.text;
        material.max_limit = c.text;
        SceneVO scene;
        scene.hidden_items_amount = c.text;
        scene.reward_base_score = c.text;
        CraftingRecipeGeneralVO recipe;
        recipe.crafting_time = c.text;
        // Quotes keep an empty text apart from a missing one in failure messages.
        const std::string label = c.text ? "\"" + *c.text + "\"" : "null";
        EXPECT_EQ(quest.real_cash_cost_int(), c.ceiling) << label;
        EXPECT_EQ(material.max_limit_int(), c.ceiling) << label;
        EXPECT_EQ(scene.hidden_items_amount_int(), c.ceiling) << label;
        EXPECT_EQ(scene.reward_base_score_int(), c.ceiling) << label;
        EXPECT_EQ(recipe.crafting_time_int(), c.ceiling) << label;
        EXPECT_EQ(material.real_cash_cost_int(), c.materialCost) << label;
    }
}

} // namespace
} // namespace backend::VO::testing
