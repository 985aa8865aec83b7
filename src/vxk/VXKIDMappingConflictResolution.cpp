/*
 * Registers a plain enumeration, where each value must equal its table position.
 */
#include "vxk/VXKIDMappingConflictResolution.h"

namespace vxk {

VXKIDMappingConflictResolution::VXKIDMappingConflictResolution(std::int32_t value)
    : VXKEnum("VXKIDMappingConflictResolution", false, value, {{0, "CANCEL"}, {1, "OVERWRITE"}}) {}

} // namespace vxk
