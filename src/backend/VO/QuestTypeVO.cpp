/*
 * Builds the field table of a quest task and looks up its title and hint by key in the group
 * "quest_type". The table is made on the first call and shared by later ones.
 */
#include "backend/VO/QuestTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<QuestTypeVO>& QuestTypeVO::fields() {
    static const platform::amf::RecordFields<QuestTypeVO> table = [] {
        platform::amf::RecordFields<QuestTypeVO> t;
        t.add("key", &QuestTypeVO::key);
        t.add("threshold", &QuestTypeVO::threshold);
        t.add("quest_category", &QuestTypeVO::quest_category);
        t.add("category_specific_data", &QuestTypeVO::category_specific_data);
        t.add("image_url", &QuestTypeVO::image_url);
        t.add("show_link", &QuestTypeVO::show_link);
        t.add("min_level", &QuestTypeVO::min_level);
        t.add("is_passive", &QuestTypeVO::is_passive);
        t.add("real_cash_cost", &QuestTypeVO::real_cash_cost);
        t.add("quest_skipped", &QuestTypeVO::quest_skipped);
        return t;
    }();
    return table;
}

std::string QuestTypeVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string QuestTypeVO::hint() const {
    // A key of "find_cat" asks for "find_cat_hint". blankToEmpty turns the "_blank_" marker into
    // an empty string, so callers can test for a missing hint with empty().
    return blankToEmpty(TextLookup::getTextByKeyAndGroup(textOf(key) + "_hint", std::string(GROUP)));
}

} // namespace backend::VO
