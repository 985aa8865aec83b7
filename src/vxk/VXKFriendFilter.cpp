/*
 * Registers the filter bits as a mask type. Names are joined in table order, so 9 (1 + 8) reads
 * "BY_PLATFORM | BY_IS_NEIGHBOR", while 0 gives an empty text and not "NONE".
 */
#include "vxk/VXKFriendFilter.h"

namespace vxk {

VXKFriendFilter::VXKFriendFilter(std::int32_t value)
    : VXKEnum("VXKFriendFilter", true, value,
              {{0, "NONE"},
               {1, "BY_PLATFORM"},
               {2, "BY_HAS_PLAYED_EVER"},
               {4, "BY_HAS_PLAYED_RECENTLY"},
               {8, "BY_IS_NEIGHBOR"},
               {16, "BY_PENDING_INVITED"},
               {32, "BY_NAME"},
               {64, "BY_PLAYER_HANDLE"},
               {128, "FOF_ID"},
               {256, "BY_MATCHED_PLAYERS"},
               {512, "MAX"}}) {}

} // namespace vxk
