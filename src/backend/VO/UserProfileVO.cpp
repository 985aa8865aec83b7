/*
 * Keeps one stored gender behind two names. Decoding and writing by name send `gender` to
 * `_gender`, while reading `gender` by name gives the derived word and not the stored text. Other
 * names go to the base class unchanged.
 */
#include "backend/VO/UserProfileVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserProfileVO>& UserProfileVO::fields() {
    static const platform::amf::RecordFields<UserProfileVO> table = [] {
        platform::amf::RecordFields<UserProfileVO> t;
        t.add("music_on", &UserProfileVO::music_on);
        t.add("sound_on", &UserProfileVO::sound_on);
        t.add("quality_high", &UserProfileVO::quality_high);
        t.add("target_fps", &UserProfileVO::target_fps);
        t.add("_gender", &UserProfileVO::_gender);
        t.add("advanced_settings", &UserProfileVO::advanced_settings);
        t.add("quality_preset", &UserProfileVO::quality_preset);
        return t;
    }();
    return table;
}

// An undefined `gender` leaves `_gender` as it was. A defined one is stored first and the base
// reads the remaining fields afterwards, `_gender` among them when both are present.
void UserProfileVO::readFrom(const platform::amf::Value& value) {
    platform::amf::Value g = value.get("gender");
    if (!g.isUndefined()) {
        setField("_gender", g);
    }
    platform::amf::Value rest = value;
    if (value.has("gender")) {
        // The name is removed from a clone, so the caller's value keeps its `gender`.
        rest = value.clone();
        rest.remove("gender");
    }
    AmfRecordBase::readFrom(rest);
}

// With "f" stored, `gender` gives "FEMALE"; `_gender` is left to the base lookup.
platform::amf::Value UserProfileVO::getField(std::string_view name) const {
    if (name == "gender") {
        return platform::amf::Value(gender());
    }
    return AmfRecordBase::getField(name);
}

// The name is redirected but the value is not translated: the getter answers "FEMALE" only when
// the stored text is "f".
bool UserProfileVO::setField(std::string_view name, const platform::amf::Value& value) {
    return AmfRecordBase::setField(name == "gender" ? std::string_view("_gender") : name, value);
}

} // namespace backend::VO
