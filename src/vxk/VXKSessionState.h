#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// A network's session state at the SDK, a mask of these bits.
class VXKSessionState : public VXKEnum {
public:
    static constexpr std::int32_t SESSION_INCAPABLE = 1;
    static constexpr std::int32_t NOT_LOGGED_IN = 2;
    static constexpr std::int32_t LOGGED_IN_LOCAL_CACHED = 4;
    static constexpr std::int32_t LOGGED_IN_SYSTEM_CACHED = 8;
    static constexpr std::int32_t APP_NOT_AUTHORIZED = 16;
    static constexpr std::int32_t APP_AUTHORIZED = 32;
    static constexpr std::int32_t MAX = 64;

    explicit VXKSessionState(std::int32_t value = 0);
};

} // namespace vxk
