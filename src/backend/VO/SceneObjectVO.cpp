/*
 * Builds the field table of a hidden object and looks up its normal and hard titles by name in the
 * group "scene_objects".
 */
#include "backend/VO/SceneObjectVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneObjectVO>& SceneObjectVO::fields() {
    static const platform::amf::RecordFields<SceneObjectVO> table = [] {
        platform::amf::RecordFields<SceneObjectVO> t;
        t.add("name", &SceneObjectVO::name);
        t.add("scene", &SceneObjectVO::scene);
        t.add("difficulty", &SceneObjectVO::difficulty);
        t.add("kind", &SceneObjectVO::kind);
        t.add("duplicate", &SceneObjectVO::duplicate);
        return t;
    }();
    return table;
}

std::string SceneObjectVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(name), std::string(GROUP));
}

std::string SceneObjectVO::hard_title() const {
    // Uses the whole name, unlike symbolName: "lamp_2" asks for "lamp_2_hardtitle", while its
    // symbol is "lamp".
    return TextLookup::getTextByKeyAndGroup(textOf(name) + "_hardtitle", std::string(GROUP));
}

} // namespace backend::VO
