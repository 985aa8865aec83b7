// The achievements beside "explorer": the group "islands_visited" of three island arrivals (the hub,
// the first kingdom, and any island three times), the asking for a gift that completes at once
// (threshold 0), and two groups the client must cope with: one naming no achievement at all and
// one naming an achievement that does not exist. The server counts by world.json's "achievements".
#include "AchievementsContent.h"

#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {

// One achievement. All fields but the title go into its table row; the title goes into the texts
// under key + "_title".
struct TypeRow {
    const char* key;
    const char* category;
    // Left empty for "visit_first_kingdom", whose value is known only when the rows are generated.
    const char* data;
    int threshold;
    int order;
    const char* title;
};

// One group of achievements.
struct MacroRow {
    const char* key;
    // Keys from TYPES joined by commas. Nothing checks them against that list, so a renamed
    // achievement has to be renamed here too.
    const char* types;
    const char* image;
    const char* title;
};

const std::vector<TypeRow> TYPES = {
    {"visit_user_davave", "tapped", "user_davave", 2, 1, "Home twice"},
    {"visit_first_kingdom", "tapped", "", 1, 2, "A kingdom's gate"},
    {"visit_any_island", "tapped", "", 3, 3, "Three arrivals"},
    {"ask_friends", "ask_gift", "", 0, 1, "Ask your friends"},
};

const std::vector<MacroRow> MACROS = {
    {"islands_visited", "visit_user_davave,visit_first_kingdom,visit_any_island", "islands_visited",
     "Traveller"},
    {"generous", "ask_friends", "generous", "Good neighbour"},
    {"nothing_to_do", "", "nothing_to_do", "Nothing to do"},
    {"lost_group", "visit_missing_place", "", "Lost"},
};

} // namespace

// Needs kingdoms_ to hold at least two names already, since the "visit_first_kingdom" row takes
// kingdoms_[1] without a check.
void ContentGenerator::addAchievementsContent() {
    double id = 10;
    for (const auto& t : TYPES) {
        // The first kingdom's arrival is named by the kingdom itself.
        const std::string data =
            std::string(t.key) == "visit_first_kingdom" ? kingdoms_[1] : std::string(t.data);
        // The ids run from 10 in the order of TYPES, so the four rows get 10 to 13. Inserting a
        // row in the middle shifts the ids after it, while the keys stay the same.
        addRow("AchievementTypeVO", obj("AchievementTypeVO", {{"id", N(id++)},
                                                              {"key", S(t.key)},
                                                              {"google_key", S(std::string("gp_") + t.key)},
                                                              {"threshold", N(t.threshold)},
                                                              {"achievement_category", S(t.category)},
                                                              {"category_specific_data", S(data)},
                                                              {"image_url", S(t.key)},
                                                              {"show_link", N(0)},
                                                              {"order", N(t.order)}}));
        // The title is stored by key: "ask_friends" has its text under "ask_friends_title".
        texts_en_["achievement_type"][std::string(t.key) + "_title"] = t.title;
    }
    // The count starts again because the groups are rows of a different table.
    id = 10;
    for (const auto& m : MACROS) {
        // Braced lists are evaluated left to right, so "sort" sees the id after its increment: the
        // first group has id 10 and sort 11, the last id 13 and sort 14. Moving the "sort" entry
        // above "id" would change its value.
        addRow("MacroAchievementTypeVO", obj("MacroAchievementTypeVO", {{"id", N(id++)},
                                                                        {"key", S(m.key)},
                                                                        {"image_url", S(m.image)},
                                                                        {"achievement_type_keys", S(m.types)},
                                                                        {"achievement_prereq_keys", S("")},
                                                                        {"sort", N(id)}}));
        texts_en_["macro_achievement_type"][std::string(m.key) + "_title"] = m.title;
    }
}

// Reads the finished rows, not TYPES and MACROS, so it has to run after they are added. That way
// the server gets the kingdom name already filled in, along with rows that other code put into the
// same tables.
void addAchievementsWorld(const std::map<std::string, std::vector<toolamf::Value>>& tables,
                          nlohmann::json& world) {
    // Starting from array() makes a missing or empty table come out as [] and not as null.
    nlohmann::json types = nlohmann::json::array(), macros = nlohmann::json::array();
    if (const auto rows = tables.find("AchievementTypeVO"); rows != tables.end())
        for (const auto& row : rows->second)
            types.push_back({{"key", row.str("key")},
                             {"category", row.str("achievement_category")},
                             {"data", row.str("category_specific_data")},
                             {"threshold", row.num("threshold")},
                             {"google_key", row.str("google_key")}});
    if (const auto rows = tables.find("MacroAchievementTypeVO"); rows != tables.end())
        for (const auto& row : rows->second)
            macros.push_back({{"key", row.str("key")}, {"types", row.str("achievement_type_keys")}});
    // Replaces whatever "achievements" held before. The group's "types" stays the comma-joined
    // text of its row.
    world["achievements"] = {{"types", types}, {"macros", macros}};
}

} // namespace contentgen
