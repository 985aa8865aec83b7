/*
 * Names the session bits for VXKEnum, one power of two per state, so that several states fit into
 * one mask value.
 */
#include "vxk/VXKSessionState.h"

namespace vxk {

VXKSessionState::VXKSessionState(std::int32_t value)
    : VXKEnum("VXKSessionState", true, value,
              {{1, "SESSION_INCAPABLE"},
               {2, "NOT_LOGGED_IN"},
               {4, "LOGGED_IN_LOCAL_CACHED"},
               {8, "LOGGED_IN_SYSTEM_CACHED"},
               {16, "APP_NOT_AUTHORIZED"},
               {32, "APP_AUTHORIZED"},
               {64, "MAX"}}) {}

} // namespace vxk
