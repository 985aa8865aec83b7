/*
 * Names the single-bit filters that callers combine with a bitwise or and pass to the constructor
 * as one number.
 */
#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// Which friends a friend query keeps; NONE has no bit.
class VXKFriendFilter : public VXKEnum {
public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t BY_PLATFORM = 1;
    static constexpr std::int32_t BY_HAS_PLAYED_EVER = 2;
    static constexpr std::int32_t BY_HAS_PLAYED_RECENTLY = 4;
    static constexpr std::int32_t BY_IS_NEIGHBOR = 8;
    static constexpr std::int32_t BY_PENDING_INVITED = 16;
    static constexpr std::int32_t BY_NAME = 32;
    static constexpr std::int32_t BY_PLAYER_HANDLE = 64;
    static constexpr std::int32_t FOF_ID = 128;
    static constexpr std::int32_t BY_MATCHED_PLAYERS = 256;
    // A bit of its own, not the sum of the lower ones: it doesn't select the other filters.
    static constexpr std::int32_t MAX = 512;

    explicit VXKFriendFilter(std::int32_t value = 0);
};

} // namespace vxk
