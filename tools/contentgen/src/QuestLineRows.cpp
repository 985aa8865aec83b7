// The rows of one quest line entry, shared by the lines that spell out every task themselves.
#include <map>
#include <string>

#include "ContentGenerator.h"
#include "DisplayNames.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {

// A task row's title in words, the deed and its object, never the bare category ("Unlock scene").
std::string worded(const std::string& category, const std::string& data,
                   const std::map<std::string, std::string>& sceneTitles) {
    // Looks the scene up in the titles under its key plus "_title" and falls back to a name made
    // from the key, so a scene without a text still gets a readable row. As a lambda it runs just
    // for the categories that name a scene.
    const auto scene = [&] {
        const auto it = sceneTitles.find(data + "_title");
        return it == sceneTitles.end() ? displayNameOf(data) : it->second;
    };
    if (category == "unlock_scene") {
        return "Unlock " + scene();
    }
    if (category == "play_scene") {
        return "Play " + scene();
    }
    if (category == "collect_item") {
        return "Collect " + displayNameOf(data);
    }
    if (category == "craft_item") {
        // A craft's own name may start with the deed already ("Craft cloth").
        const std::string name = displayNameOf(data);
        // The blank after "Craft" belongs to the test: a name like "Craftsman" does not count as
        // starting with the deed and still gets it in front.
        return name.rfind("Craft ", 0) == 0 ? name : "Craft " + name;
    }
    if (category == "unlock_kingdom") {
        return "Find " + displayNameOf(data);
    }
    if (category == "upgrade_location") {
        // The data names the level to reach: "qel_char_ghost_1".
        const auto cut = data.rfind('_');
        // Cut at the last underscore, since the key before it holds underscores too:
        // "qel_char_ghost_1" splits into "qel_char_ghost" and "1" and ends in "to level 1". Data
        // without an underscore is taken whole, with no level named.
        return cut == std::string::npos
                   ? "Upgrade " + displayNameOf(data)
                   : "Upgrade " + displayNameOf(data.substr(0, cut)) + " to level " + data.substr(cut + 1);
    }
    if (category == "tapped") {
        return "Visit " + displayNameOf(data);
    }
    // The data is dropped here, so a task of another category that should name its object has to
    // bring its own title.
    return displayNameOf(category);
}

} // namespace

// Writes one row per task, then the macro quest's row that lists them. Of the texts it sets just
// the tasks' titles and hints; the macro quest's own title and conversations are not written here.
void ContentGenerator::addQuestLineEntry(const QuestLineEntry& entry) {
    auto& en = texts_en_;
    std::string keys;
    for (const auto& t : entry.tasks) {
        // The threshold is fixed at one, and the tasks of an entry share its skip price.
        addRow("QuestTypeVO", obj("QuestTypeVO", {{"key", S(t.key)},
                                                  {"threshold", N(1)},
                                                  {"quest_category", S(t.category)},
                                                  {"category_specific_data", S(t.data)},
                                                  {"image_url", S("")},
                                                  {"show_link", N(1)},
                                                  {"min_level", N(1)},
                                                  {"is_passive", N(0)},
                                                  {"real_cash_cost", S(entry.skipPrice)}}));
        // Scene titles are read at this moment: one added after this call does not reach the row,
        // which then keeps the name made from the key.
        en["quest_type"][t.key + "_title"] =
            t.title.empty() ? worded(t.category, t.data, en["scenes"]) : t.title;
        en["quest_type"][t.key + "_hint"] = "_blank_";
        // Joins the keys in task order without a leading comma: "a", then "a,b". An entry without
        // tasks leaves the list empty.
        keys += (keys.empty() ? "" : ",") + t.key;
        quests_.push_back({t.key, entry.key});
    }
    // Comes after the loop because it needs the finished key list. `hiddenSide` sets both
    // "invisible" and "side_quest", while "type" is passed through as given, so the caller keeps
    // the two in agreement.
    addRow("VessMacroQuestTypeVO", obj("VessMacroQuestTypeVO", {{"key", S(entry.key)},
                                                                {"image_url", S(entry.icon)},
                                                                {"character_url", S("")},
                                                                {"unlock_level", N(1)},
                                                                {"quest_type_keys", S(keys)},
                                                                {"quest_prereq_keys", S(entry.prereqs)},
                                                                {"reward_key", S(entry.reward)},
                                                                {"sort", N(entry.sort)},
                                                                {"invisible", N(entry.hiddenSide ? 1 : 0)},
                                                                {"character_url_redeem", S("")},
                                                                {"tutorial_key", S("")},
                                                                {"kingdom", S(entry.kingdom)},
                                                                {"auto_redeem", N(0)},
                                                                {"side_quest", N(entry.hiddenSide ? 1 : 0)},
                                                                {"priority", N(-1)},
                                                                {"auto_trigger", N(1)},
                                                                {"trigger_type", S("")},
                                                                {"trigger", S("")},
                                                                {"type", S(entry.type)}}));
}

} // namespace contentgen
