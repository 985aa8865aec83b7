/*
 * Builds the base template's field table and turns the row's key into localised texts. The title
 * is looked up by the bare key, the other three by the key plus a suffix.
 */
#include "backend/VO/ViralTemplateVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<ViralTemplateVO>& ViralTemplateVO::fields() {
    static const platform::amf::RecordFields<ViralTemplateVO> table = [] {
        platform::amf::RecordFields<ViralTemplateVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

std::string ViralTemplateVO::titleTemplate() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

// For the key "gift" the text asked for is "gift_message" in group "viral_type"; the description
// and action lookups follow the same pattern with their own suffixes.
std::string ViralTemplateVO::messageTemplate() const {
    return TextLookup::getTextByKeyAndGroup(textOf(key) + "_message", std::string(GROUP));
}

std::string ViralTemplateVO::descriptionTemplate() const {
    return TextLookup::getTextByKeyAndGroup(textOf(key) + "_description", std::string(GROUP));
}

std::string ViralTemplateVO::actionTemplate() const {
    return TextLookup::getTextByKeyAndGroup(textOf(key) + "_action", std::string(GROUP));
}

} // namespace backend::VO
