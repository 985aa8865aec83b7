// The rows of one quest line entry, shared by the lines that spell out every task themselves.
#include <string>

#include "ContentGenerator.h"
#include "DisplayNames.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addQuestLineEntry(const QuestLineEntry& entry) {
    auto& en = texts_en_;
    std::string keys;
    for (const auto& t : entry.tasks) {
        addRow("QuestTypeVO", obj("QuestTypeVO", {{"key", S(t.key)},
                                                  {"threshold", N(1)},
                                                  {"quest_category", S(t.category)},
                                                  {"category_specific_data", S(t.data)},
                                                  {"image_url", S("")},
                                                  {"show_link", N(1)},
                                                  {"min_level", N(1)},
                                                  {"is_passive", N(0)},
                                                  {"real_cash_cost", S(entry.skipPrice)}}));
        en["quest_type"][t.key + "_title"] = t.title.empty() ? displayNameOf(t.category) : t.title;
        en["quest_type"][t.key + "_hint"] = "_blank_";
        keys += (keys.empty() ? "" : ",") + t.key;
        quests_.push_back({t.key, entry.key});
    }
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
