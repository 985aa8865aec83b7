#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The keys of a user's fields on one network.
class VXKUserField : public VXKEnum {
public:
    static constexpr std::int32_t USER_ID = 0;
    static constexpr std::int32_t FIRST_NAME = 1;
    static constexpr std::int32_t LAST_NAME = 2;
    static constexpr std::int32_t USER_NAME = 3;
    static constexpr std::int32_t INSTALLED = 4;
    static constexpr std::int32_t GENDER = 5;
    static constexpr std::int32_t PICTURE = 6;

    explicit VXKUserField(std::int32_t value = 0);
};

} // namespace vxk
