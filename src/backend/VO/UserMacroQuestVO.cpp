/*
 * Lists the two table fields of a quest line and finds its static record by key whenever a caller
 * asks for it.
 */
#include "backend/VO/UserMacroQuestVO.h"

#include "backend/VO/MacroQuestLookup.h"
#include "backend/VO/VessMacroQuestTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserMacroQuestVO>& UserMacroQuestVO::fields() {
    static const platform::amf::RecordFields<UserMacroQuestVO> table = [] {
        platform::amf::RecordFields<UserMacroQuestVO> t;
        t.add("macro_quest_type_key", &UserMacroQuestVO::macro_quest_type_key);
        t.add("status", &UserMacroQuestVO::status);
        // The intro and outro flags have no entry, so the table does not reach them; they go
        // through their accessors.
        return t;
    }();
    return table;
}

std::shared_ptr<VessMacroQuestTypeVO> UserMacroQuestVO::getStaticQuestData() const {
    return MacroQuestLookup::getMacroQuestTypeVOByKey(textOf(macro_quest_type_key));
}

} // namespace backend::VO
