#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The kinds of social request; the native names key the per-type request lists.
class VXKRequestType : public VXKEnum {
public:
    static constexpr std::int32_t INVITE = 0;
    static constexpr std::int32_t GIFT = 1;
    static constexpr std::int32_t STAFFING = 2;
    static constexpr std::int32_t MATERIALS = 3;
    static constexpr std::int32_t GENERIC = 4;
    static constexpr std::int32_t MAX = 5;

    explicit VXKRequestType(std::int32_t value = 0);
};

} // namespace vxk
