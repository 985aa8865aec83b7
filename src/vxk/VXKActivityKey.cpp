/*
 * Gives each activity key its native name and adds the prefix under which activities store their
 * texts.
 */
#include "vxk/VXKActivityKey.h"

namespace vxk {

// The numbers must agree with the constants in the header, or a text lands under another key's
// name.
VXKActivityKey::VXKActivityKey(std::int32_t value)
    : VXKEnum("VXKActivityKey", false, value,
              {{0, "SUBJECT"},
               {1, "BODY"},
               {2, "LINK_URL"},
               {3, "LINK_TITLE"},
               {4, "LINK_BODY"},
               {5, "IMAGE_URL"},
               {6, "AUTHOR"},
               {7, "NAME"},
               {8, "ACTIONS"},
               {9, "PROPERTIES"},
               {10, "REF"},
               {11, "MAX"}}) {}

std::optional<std::string> VXKActivityKey::toNativeString() const {
    // The qualified call reaches the base version; an unqualified one would recurse.
    auto name = VXKEnum::toNativeString();
    if (!name) {
        return std::nullopt;
    }
    return std::string(PREFIX) + *name;
}

} // namespace vxk
