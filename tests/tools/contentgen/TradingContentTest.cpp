// The trading post's generated world: the energy list's packs (the three spellings of the
// category, two pages when ordered by key, banners of every colour and none, each bannered pack
// with its sale text), hints keyed like their output, and the inventory's consumable energy items
// with the recipes that spend them.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "ContentGenerator.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace {

// Folds case so that recipes can be picked by category however the row spells it. The lambda takes
// an unsigned char because std::toupper is undefined for negative values, which a plain char above
// 127 can be.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Gives the text before the first '*', so "energy*5" gives "energy". Without a star, find returns
// npos and substr hands back the whole string. Given a comma-separated list it yields the first
// entry's item only, so a caller that needs every entry must split the list first.
std::string firstItem(const std::string& notation) {
    return notation.substr(0, notation.find('*'));
}

// One world serves the whole suite in two forms: the generator's tables in memory, and the files
// written to the temporary directory. Both must come from the same seed, 7, because the tests read
// a key in a table row and then look for it in the written files. The tests only read this shared
// state, so they can run in any order.
class TradingContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        generator_ = new contentgen::ContentGenerator(7);
        testsupport::writeWorld(7, dir_->path());
    }
    static void TearDownTestSuite() {
        delete generator_;
        delete dir_;
    }
    static const std::vector<toolamf::Value>& rows(const std::string& table) {
        return generator_->tables().at(table);
    }
    // Indexes the material rows by key. The values point into the generator's own tables and are
    // not copies, so they hold only while generator_ lives. If two rows had the same key, the
    // later one would win.
    static std::map<std::string, const toolamf::Value*> materials() {
        std::map<std::string, const toolamf::Value*> out;
        for (const auto& row : rows("MaterialTypeVO"))
            out[row.get("key")->asString()] = &row;
        return out;
    }
    // Only the row's category is put in upper case, not the argument, so callers must pass
    // capitals: "ENERGY" finds all three spellings, while "energy" would find nothing. The match
    // is on the whole word, which keeps "ENERGY_PACK" rows out of the "ENERGY" list. Rows keep
    // their table order.
    static std::vector<const toolamf::Value*> recipesOf(const std::string& category) {
        std::vector<const toolamf::Value*> out;
        for (const auto& row : rows("TradingRecipeVO"))
            if (upper(row.get("category")->asString()) == category)
                out.push_back(&row);
        return out;
    }
    static inline testsupport::TempDir* dir_ = nullptr;
    static inline contentgen::ContentGenerator* generator_ = nullptr;
};

// Walks the energy recipes once to collect their spellings, banners and keys, then compares the
// sets whole. An extra spelling or an unknown banner therefore fails just as a missing one does.
TEST_F(TradingContent, SixEnergyPacksOverThreeSpellingsMakeTwoPagesWithEveryBannerAndTheirTexts) {
    const auto energy = recipesOf("ENERGY");
    ASSERT_EQ(energy.size(), 6u) << "five a page: a second page of one";
    std::set<std::string> spellings, banners, keys;
    for (const auto* r : energy) {
        spellings.insert(r->get("category")->asString());
        banners.insert(r->get("sale_type")->asString());
        keys.insert(r->get("key")->asString());
        EXPECT_EQ(firstItem(r->get("ingredients_list")->asString()), "real_cash") << "priced in gems";
        EXPECT_EQ(firstItem(r->get("trade_output")->asString()), "energy");
    }
    EXPECT_EQ(spellings, (std::set<std::string>{"energy", "Energy", "ENERGY"}));
    // The empty string stands for a pack without a banner, so at least one of the six must have
    // none.
    EXPECT_EQ(banners, (std::set<std::string>{"", "red_banner", "green_banner", "blue_banner"}));
    EXPECT_TRUE(keys.count("energy_3") && keys.count("energy_10"))
        << "the list's picture names end in 3 and 10";
    EXPECT_TRUE(keys.count("energy_6")) << "the out-of-energy popup's large pack";

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir_->path() / "catalog/xml/en_us/text_manager_server.xml").c_str()));
    const auto group = doc.document_element().child("trading_recipes");
    for (const auto* r : energy) {
        const std::string key = r->get("key")->asString();
        const bool bannered = !r->get("sale_type")->asString().empty();
        // Checks both directions: a bannered pack must have its text, and a pack without a banner
        // must not have one. For the key "energy_3" the node looked up is "energy_3_sale_text".
        // pugixml returns an empty node for a missing child, even when the group itself is
        // missing, so no null check is needed.
        EXPECT_EQ(!group.child((key + "_sale_text").c_str()).empty(), bannered) << key;
    }
}

// The every-key texts are written first and word "ENERGY_CAPS" as "Energy caps": the trading post's
// titles must still read as its own.
TEST_F(TradingContent, TheTradingPostsTitlesAreItsOwnTexts) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir_->path() / "catalog/xml/en_us/text_manager_server.xml").c_str()));
    const auto root = doc.document_element();
    for (const auto& [group, key, text] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"generic", "ENERGY_CAPS", "ENERGY"},
             {"generic", "HINTS", "Hints"},
             {"generic", "UNDEFINED_TRADE_TYPE", "Undefined"},
             {"trading", "TRADING_POST_TITLE", "Trading post"}}) {
        // The left side is made a std::string so that the texts are compared by content; two const
        // char pointers would be compared by address. A missing node reads as an empty string and
        // so fails against any of these texts.
        EXPECT_EQ(std::string(root.child(group).child(key).text().as_string()), text) << group << "/" << key;
    }
}

TEST_F(TradingContent, HintsAreKeyedLikeTheirOutputAndEveryTradeNamesKnownItems) {
    const auto known = materials();
    const auto hints = recipesOf("HINT");
    ASSERT_GE(hints.size(), 2u);
    std::size_t keyedLikeOutput = 0;
    // The comparison binds tighter than +=, so each hint adds 1 when its key equals its output's
    // item and 0 otherwise. Two matches are enough; hints keyed in another way may exist beside
    // them.
    for (const auto* r : hints)
        keyedLikeOutput += r->get("key")->asString() == firstItem(r->get("trade_output")->asString());
    EXPECT_GE(keyedLikeOutput, 2u);
    for (const auto& r : rows("TradingRecipeVO"))
        for (const char* field : {"ingredients_list", "trade_output"}) {
            // Splits notation such as "silver*2,energy*1" at the commas and checks each entry's
            // item. The three names accepted outright need no material row. Nothing is trimmed, so
            // a space after a comma would become part of the name and fail the lookup. An empty
            // list gives no entries and passes.
            std::stringstream list(r.get(field)->asString());
            std::string entry;
            while (std::getline(list, entry, ',')) {
                const std::string item = firstItem(entry);
                EXPECT_TRUE(item == "real_cash" || item == "silver" || item == "energy" || known.count(item))
                    << r.get("key")->asString() << " names " << item;
            }
        }
}

TEST_F(TradingContent, TheInventorysEnergyItemsAreConsumableEnergySortedNineAndTenAndSpentByTheirPacks) {
    const auto known = materials();
    const auto packs = recipesOf("ENERGY_PACK");
    ASSERT_GE(packs.size(), 2u);
    // Sort values are kept as numbers because as text "10" would come before "9". The sets gather
    // values over all the packs, since the later checks ask only that some pack has each value.
    std::set<double> sorts, limits;
    std::set<std::string> categories;
    for (const auto* r : packs) {
        const std::string item = firstItem(r->get("ingredients_list")->asString());
        // This must be an ASSERT: the lookup with at() on the next line throws for an unknown
        // item, which would hide the item's name from the failure message.
        ASSERT_TRUE(known.count(item)) << item;
        const auto& m = *known.at(item);
        EXPECT_NE(m.get("is_consumable")->asNumber(), 0) << item;
        categories.insert(m.get("inventory_category")->asString());
        EXPECT_EQ(m.get("inventory_subcategory")->asString(), "energy") << item;
        EXPECT_EQ(m.get("hide_from_inventory")->asNumber(), 0) << item;
        sorts.insert(m.get("inventory_sort")->asNumber());
        limits.insert(m.get("max_limit")->asNumber());
        EXPECT_EQ(firstItem(r->get("trade_output")->asString()), "energy");
    }
    EXPECT_TRUE(sorts.count(9) && sorts.count(10)) << "9 before 10 only as numbers";
    // The inventory shows "energy" only under "other": packs there are the ones a player can use.
    EXPECT_TRUE(categories.count("other"));
    EXPECT_TRUE(limits.count(0)) << "one without a limit";
    bool hidden = false;
    // Looks through all materials and not just the packs' items, because the loop above requires
    // every pack's item to be visible.
    for (const auto& [key, m] : known)
        hidden = hidden || m->get("hide_from_inventory")->asNumber() == 1;
    EXPECT_TRUE(hidden) << "an item the inventory must leave out";

    // A new player holds energy items to use.
    std::ifstream in(dir_->path() / "server/world.json");
    const auto world = nlohmann::json::parse(in);
    std::map<std::string, double> held;
    // Adds amounts up, so an item listed in two inventory entries counts with its total.
    for (const auto& i : world["newPlayer"]["inventory"])
        held[i["item_type_key"].get<std::string>()] += i["amount"].get<double>();
    // Indexing the map with an item the player lacks inserts 0, so the check fails cleanly instead
    // of throwing. Every pack's item must be held, not merely one of them.
    for (const auto* r : packs)
        EXPECT_GT(held[firstItem(r->get("ingredients_list")->asString())], 0);
}

} // namespace
