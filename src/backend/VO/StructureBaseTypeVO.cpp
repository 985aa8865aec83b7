#include "backend/VO/StructureBaseTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<StructureBaseTypeVO>& StructureBaseTypeVO::fields() {
    static const platform::amf::RecordFields<StructureBaseTypeVO> table = [] {
        platform::amf::RecordFields<StructureBaseTypeVO> t;
        t.add("key", &StructureBaseTypeVO::key);
        t.add("type", &StructureBaseTypeVO::type);
        t.add("island_key", &StructureBaseTypeVO::island_key);
        t.add("order", &StructureBaseTypeVO::order);
        t.add("audio_name", &StructureBaseTypeVO::audio_name);
        return t;
    }();
    return table;
}

std::string StructureBaseTypeVO::text_title_s() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string StructureBaseTypeVO::text_description() const {
    return TextLookup::getDescriptionFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string StructureBaseTypeVO::audio_url() const {
    if (isNullOrEmpty(audio_name)) {
        return {};
    }
    return assetPath("$CATALOG$/sounds/SFX/", audio_name, "", NAME, "audio_url");
}

} // namespace backend::VO
