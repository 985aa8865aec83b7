#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One animation of a building's art (static data).
class AnimationTypeVO : public platform::amf::AmfRecordBase<AnimationTypeVO> {
public:
    static constexpr std::string_view NAME = "AnimationTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.AnimationTypeVO";

    Text object_name;
    Text animation_type;
    Text action_type;
    Text parent_key;
    Text click_sound;

    // An `action_type` beginning with "random" plays at random intervals.
    [[nodiscard]] bool isRandom() const { return textOf(action_type).rfind("random", 0) == 0; }
    // The wait range in seconds of a random animation, (minimum, maximum): from "random_<min>|<max>",
    // non-numbers and a missing maximum counting 0, swapped when reversed, 0 to 10 when both are 0.
    [[nodiscard]] std::pair<double, double> randomDelayRange() const;

    [[nodiscard]] static const platform::amf::RecordFields<AnimationTypeVO>& fields();
};

} // namespace backend::VO
