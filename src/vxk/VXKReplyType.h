#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// How a request is answered.
class VXKReplyType : public VXKEnum {
public:
    static constexpr std::int32_t ACCEPT = 0;
    static constexpr std::int32_t DECLINE = 1;
    static constexpr std::int32_t MAX = 2;

    explicit VXKReplyType(std::int32_t value = 0);
};

} // namespace vxk
