/*
 * Binds a quest line's members to their wire names and tells what kind of line it is by searching
 * `quests` for a task category. The checks here go through getQuestOfCategory, so they share its
 * first-match rule and its skipping of null tasks.
 */
#include "backend/VO/VessMacroQuestTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<VessMacroQuestTypeVO>& VessMacroQuestTypeVO::fields() {
    static const platform::amf::RecordFields<VessMacroQuestTypeVO> table = [] {
        platform::amf::RecordFields<VessMacroQuestTypeVO> t;
        // The inherited fields must be added too: this table is the only one listed for the whole
        // record.
        MacroQuestTypeVO::appendFields(t);
        t.add("kingdom", &VessMacroQuestTypeVO::kingdom);
        t.add("auto_redeem", &VessMacroQuestTypeVO::auto_redeem);
        t.add("side_quest", &VessMacroQuestTypeVO::side_quest);
        t.add("priority", &VessMacroQuestTypeVO::priority);
        t.add("auto_trigger", &VessMacroQuestTypeVO::auto_trigger);
        t.add("trigger_type", &VessMacroQuestTypeVO::trigger_type);
        t.add("trigger", &VessMacroQuestTypeVO::trigger);
        t.add("type", &VessMacroQuestTypeVO::type);
        t.add("isIntroShown", &VessMacroQuestTypeVO::isIntroShown);
        return t;
    }();
    return table;
}

std::shared_ptr<QuestTypeVO> VessMacroQuestTypeVO::getQuestOfCategory(std::string_view category) const {
    for (const auto& q : quests) {
        if (q && q->quest_category == category) {
            return q;
        }
    }
    return nullptr;
}

// With tasks upgrading "a" and then "b", the key "b" gives false, because only the task for "a" is
// looked at.
bool VessMacroQuestTypeVO::isUpgradeLocationQuest(const Text& structure_key) const {
    auto quest = getUpgradeLocationQuest();
    if (!quest) {
        return false;
    }
    if (isNullOrEmpty(structure_key)) {
        return true;
    }
    return quest->category_specific_data == structure_key;
}

// One task in one of the five listed categories is enough.
bool VessMacroQuestTypeVO::isMasteryQuest() const {
    for (const char* c : {"mastery_1", "mastery_2", "mastery_3", "mastery_4", "mastery_5"}) {
        if (getQuestOfCategory(c)) {
            return true;
        }
    }
    return false;
}

} // namespace backend::VO
