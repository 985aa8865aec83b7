/*
 * Supplies the field keys of a network's object in VXKUser; note that USER_NAME stands for the key
 * "name".
 */
#include "vxk/VXKUserField.h"

namespace vxk {

VXKUserField::VXKUserField(std::int32_t value)
    : VXKEnum("VXKUserField", false, value,
              {{0, "user_id"},
               {1, "first_name"},
               {2, "last_name"},
               {3, "name"},
               {4, "installed"},
               {5, "gender"},
               {6, "picture"}}) {}

} // namespace vxk
