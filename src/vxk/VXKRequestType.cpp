/*
 * Pairs each request code with its text name; the numbers must stay in step with the constants in
 * the header.
 */
#include "vxk/VXKRequestType.h"

namespace vxk {

VXKRequestType::VXKRequestType(std::int32_t value)
    : VXKEnum("VXKRequestType", false, value,
              {{0, "REQUEST_TYPE_INVITE"},
               {1, "REQUEST_TYPE_GIFT"},
               {2, "REQUEST_TYPE_STAFFING"},
               {3, "REQUEST_TYPE_MATERIALS"},
               {4, "REQUEST_TYPE_GENERIC"},
               {5, "REQUEST_TYPE_MAX"}}) {}

} // namespace vxk
