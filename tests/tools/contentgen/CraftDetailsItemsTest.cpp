// The details pages' generated parts: the materials the ingredient tile tells apart, and the
// ingredient tile's and info bubble's art carrying every part the client looks up by name.
#include "CraftDetailsItems.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "support/TempDir.h"

namespace {

// Two tests cover the crafting details content. One generates a world from seed 7 and sorts its
// material rows by item type and viral flag; the other asks for single art symbols by name and
// compares the parts they hold with fixed lists. The helper here puts a symbol's box names and
// nested instance names into one set, so a part counts as present whichever way it is drawn. It
// does not descend into the nested symbols.
std::set<std::string> partsOf(const contentgen::ClipSymbolSpec& symbol) {
    std::set<std::string> names;
    for (const auto& b : symbol.boxes) {
        names.insert(b.name);
    }
    for (const auto& n : symbol.nested) {
        names.insert(n.name);
    }
    return names;
}

TEST(CraftDetailsItemsTest, TheFormsAreBasicMaterialsAndTheSceneMaterialsDropsEachWithAPrice) {
    testsupport::TempDir dir;
    contentgen::ContentGenerator generator(7);
    generator.write(dir.path());
    std::map<std::string, std::map<std::string, int>> kinds; // item type -> viral flag -> count
    std::map<std::string, std::string> typeOf;
    for (const auto& row : generator.tables().at("MaterialTypeVO")) {
        const std::string key = row.get("key")->asString();
        const std::string type = row.get("item_type")->asString();
        typeOf[key] = type;
        // Indexing creates a missing counter at zero, so a combination with no rows reads as 0 in
        // the checks below and fails them.
        ++kinds[type][row.get("is_viral")->asNumber() != 0 ? "viral" : "plain"];
        EXPECT_FALSE(row.get("real_cash_cost")->asString().empty()) << key << " has a gold price";
    }
    for (const char* form : {"form_paper", "form_dyecut", "form_gear", "form_lantern", "form_base"}) {
        // A form without a row reads as an empty type, which differs from "basic", so this check
        // also proves that the form exists.
        EXPECT_EQ(typeOf[form], "basic") << form;
    }
    EXPECT_GT(kinds["basic"]["viral"], 0);
    EXPECT_GT(kinds["drop"]["viral"], 0);
    EXPECT_GT(kinds["drop"]["plain"], 0);
    EXPECT_GT(kinds["craft"]["plain"], 0);
}

TEST(CraftDetailsItemsTest, TheArtCarriesEveryPartTheClientLooksUp) {
    const std::map<std::string, std::set<std::string>> wanted = {
        {"CraftRecipeTile",
         {"imageHolder_mc", "craft_btn", "ask_btn", "play_btn", "info_btn", "collect_btn", "buy_btn",
          "collect_now_btn", "moreButton", "progress_mc", "clock_mc", "title_tf", "count_tf",
          "checkmark_mc"}},
        {"infoDialog",
         {"characters_icon", "mastery_icon", "quest_icon", "upgrade_icon", "title_Tf", "desc_Tf"}},
        {"RequirementNumber", {"label_tf"}},
        {"RewardItemHolder", {"special_mc", "imageHolder_mc", "label_tf", "title_tf"}},
    };
    for (const auto& [symbol, parts] : wanted) {
        SCOPED_TRACE(symbol);
        const auto spec = contentgen::craftDetailsItemsArtSymbol(symbol);
        // The symbol is dereferenced on the next line, so an unknown name has to end the test
        // here.
        ASSERT_TRUE(spec);
        const auto have = partsOf(*spec);
        for (const auto& part : parts) {
            // The comparison runs one way: parts beyond the wanted ones do not fail the test.
            EXPECT_TRUE(have.count(part)) << part;
        }
    }
    EXPECT_TRUE(contentgen::craftDetailsItemsArtSymbol("VerticalDivider"));
    EXPECT_TRUE(contentgen::craftDetailsItemsArtSymbol("plusIcon"));
    EXPECT_FALSE(contentgen::craftDetailsItemsArtSymbol("equalsIcon")) << "not one of these parts";
}

} // namespace
