/*
 * Forwards ad calls to the native extension by function name, with the arguments wrapped as AMF
 * values. The context is made in the constructor, shared by the other methods and disposed in the
 * destructor, so the object's lifetime is that of the native side. Results are discarded on
 * purpose.
 */
#include "vess/managers/nativeExtensions/BurstlyExtension.h"

#include "platform/extensions/ExtensionContext.h"

namespace vess::managers::nativeExtensions {

using platform::amf::Value;

BurstlyExtension::BurstlyExtension()
    : context_(platform::ExtensionContext::createExtensionContext(EXTENSION_ID, std::nullopt)) {}

BurstlyExtension::~BurstlyExtension() {
    if (context_) {
        context_->dispose();
    }
}

void BurstlyExtension::start(const std::string& appID) {
    if (context_) {
        (void)context_->call("start", {Value(appID)});
    }
}

void BurstlyExtension::initZone(const std::string& name, const std::string& adType, const std::string& adID) {
    if (context_) {
        (void)context_->call("initZone", {Value(name), Value(adType), Value(adID)});
    }
}

void BurstlyExtension::initZone(const std::string& name, const std::string& adType, const std::string& adID,
                                int placementFlags) {
    // Calls the same native function as the shorter overload, with the placement flags as a fourth
    // argument; the argument count is what tells the two apart.
    if (context_) {
        (void)context_->call("initZone", {Value(name), Value(adType), Value(adID), Value(placementFlags)});
    }
}

void BurstlyExtension::showZone(const std::string& name, int x, int y) {
    if (context_) {
        (void)context_->call("showZone", {Value(name), Value(x), Value(y)});
    }
}

void BurstlyExtension::hideZone(const std::string& name) {
    if (context_) {
        (void)context_->call("hideZone", {Value(name)});
    }
}

} // namespace vess::managers::nativeExtensions
