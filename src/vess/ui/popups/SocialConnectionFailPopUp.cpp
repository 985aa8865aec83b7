/*
 * Registers the alert's class under its qualified name during static initialization; the
 * constructor is inline in the header.
 */
#include "vess/ui/popups/SocialConnectionFailPopUp.h"

#include "platform/core/ClassRegistry.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SocialConnectionFailPopUp>(
        SocialConnectionFailPopUp::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

} // namespace vess::ui::popups
