/*
 * Gives the reply codes 0 to 2 their text names.
 */
#include "vxk/VXKReplyType.h"

namespace vxk {

VXKReplyType::VXKReplyType(std::int32_t value)
    : VXKEnum("VXKReplyType", false, value, {{0, "ACCEPT"}, {1, "DECLINE"}, {2, "MAX"}}) {}

} // namespace vxk
