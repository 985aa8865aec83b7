/*
 * Makes the shared extension context on first use and destroys it on reset, so that the next use
 * starts afresh.
 */
#include "vess/device/mobile/MobileDeviceInfo.h"

#include "extensions/device/DeviceContext.h"

namespace vess::device::mobile {

std::shared_ptr<extensions::device::DeviceContext> MobileDeviceInfo::sharedContext() {
    if (!context_) {
        auto context = std::make_shared<extensions::device::DeviceContext>();
        context->initialize();
        // Stored only once initialize() has returned, so a throw there leaves context_ null for
        // the next attempt.
        context_ = std::move(context);
    }
    return context_;
}

extensions::device::DeviceContext& MobileDeviceInfo::context() {
    return *sharedContext();
}

void MobileDeviceInfo::reset() {
    if (context_) {
        // Other holders may keep the object alive past this reset, so it is shut down explicitly.
        context_->destroy();
    }
    context_.reset();
}

} // namespace vess::device::mobile
