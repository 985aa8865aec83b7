/*
 * Wraps the attribution vendor's native extension. Construction either yields a usable context or
 * throws, so the methods call it without a null test, and the destructor disposes it.
 */
#include "vess/managers/nativeExtensions/KochavaExtension.h"

#include "platform/core/Error.h"
#include "platform/extensions/ExtensionContext.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace vess::managers::nativeExtensions {

using platform::amf::Value;

KochavaExtension::KochavaExtension() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // Elsewhere no context is even requested, and the empty pointer leads to the same exception as
    // a package that lacks the extension.
    if (device.deviceIsiOS() || device.deviceIsAndroid()) {
        context_ = platform::ExtensionContext::createExtensionContext(EXTENSION_ID, std::nullopt);
    }
    if (!context_) {
        throw platform::Error("Kochava extension is not supported on this platform.");
    }
}

KochavaExtension::~KochavaExtension() {
    if (context_) {
        context_->dispose();
    }
}

bool KochavaExtension::isSupported() {
    return context_->call("isSupported").asBool();
}

void KochavaExtension::startAttribution(const std::string& iosAppID, const std::string& androidAppID) {
    (void)context_->call("startAttribution", {Value(iosAppID), Value(androidAppID)});
}

} // namespace vess::managers::nativeExtensions
