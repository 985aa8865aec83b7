#include "backend/VO/AnimationTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<AnimationTypeVO>& AnimationTypeVO::fields() {
    static const platform::amf::RecordFields<AnimationTypeVO> table = [] {
        platform::amf::RecordFields<AnimationTypeVO> t;
        t.add("object_name", &AnimationTypeVO::object_name);
        t.add("animation_type", &AnimationTypeVO::animation_type);
        t.add("action_type", &AnimationTypeVO::action_type);
        t.add("parent_key", &AnimationTypeVO::parent_key);
        t.add("click_sound", &AnimationTypeVO::click_sound);
        return t;
    }();
    return table;
}

std::pair<double, double> AnimationTypeVO::randomDelayRange() const {
    const std::string& action = textOf(action_type);
    double lo = 0;
    double hi = 0;
    std::size_t first = action.find('_');
    if (first != std::string::npos) {
        std::size_t next = action.find('_', first + 1);
        std::string part =
            action.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
        std::size_t bar = part.find('|');
        auto number = [](const std::string& text) {
            double d = platform::amf::Value(text).asNumber(0.0);
            return d == d ? d : 0.0; // NaN counts 0
        };
        lo = number(part.substr(0, bar));
        hi = bar == std::string::npos ? 0.0 : number(part.substr(bar + 1));
    }
    if (hi < lo) {
        std::swap(lo, hi);
    }
    if (lo == 0 && hi == 0) {
        hi = 10;
    }
    return {lo, hi};
}

} // namespace backend::VO
