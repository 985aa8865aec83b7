/*
 * Builds the AMF field table of a quest line through appendFields, which records that extend it
 * can reuse, and derives its title, intro and outro texts from its key.
 */
#include "backend/VO/MacroQuestTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<MacroQuestTypeVO>& MacroQuestTypeVO::fields() {
    static const platform::amf::RecordFields<MacroQuestTypeVO> table = [] {
        platform::amf::RecordFields<MacroQuestTypeVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

std::string MacroQuestTypeVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string MacroQuestTypeVO::intro() const {
    // A key of "harbor" asks for "harbor_intro" in GROUP; blankToEmpty lets callers test for
    // empty.
    return blankToEmpty(TextLookup::getTextByKeyAndGroup(textOf(key) + "_intro", std::string(GROUP)));
}

std::string MacroQuestTypeVO::outro() const {
    return blankToEmpty(TextLookup::getTextByKeyAndGroup(textOf(key) + "_outro", std::string(GROUP)));
}

} // namespace backend::VO
