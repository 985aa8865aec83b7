/*
 * Holds what the native devices have in common. Injection fills in the context, hub and logger,
 * then onPostInject subscribes to the context's status events and passes each one to the
 * subclass's onStatus. In the other direction, the operations wrap their arguments as AMF values
 * and go through native() to the context. Injection must therefore come before any operation.
 */
#include "extensions/device/NativeDevice.h"

#include "extensions/OrvaneExtensionContext.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/net/StatusEvent.h"

namespace extensions::device {

const korvex::injection::TypeDescription& NativeDevice::describeStatic() {
    // Runs before the description is built, which refers to the injected members below.
    declareExtensionTypes();
    return korvex::injection::describe<NativeDevice>(
        "com.orvane.extensions.device::NativeDevice", [](auto& d) {
            d.inject("context", &NativeDevice::context)
                .inject("hub", &NativeDevice::hub)
                .inject("log", &NativeDevice::log)
                .postInject("onPostInject", &NativeDevice::onPostInject);
        });
}

void NativeDevice::onPostInject() {
    // Without a context there is nothing to subscribe to, and onStatus is never reached from here.
    if (!context) {
        return;
    }
    // Kept in a member because the lambda captures this: the subscription must not outlast the
    // device.
    statusListener_ =
        context->addEventListener(platform::net::StatusEvent::STATUS, [this](platform::Event& e) {
            // An unchecked cast: it relies on events of type STATUS being StatusEvent objects.
            auto& s = static_cast<platform::net::StatusEvent&>(e);
            onStatus(s.code(), s.level());
        });
}

void NativeDevice::setClipboardString(const std::string& value) {
    native("setClipboardString", {platform::amf::Value(value)});
}
void NativeDevice::initCrittercism(const std::string& appID) {
    native("initCrittercism", {platform::amf::Value(appID)});
}
void NativeDevice::throwCrittercismException(const std::string& errName, const std::string& errReason) {
    native("throwCrittercismException", {platform::amf::Value(errName), platform::amf::Value(errReason)});
}
void NativeDevice::disableCrittercism() {
    native("disableCrittercism");
}
void NativeDevice::enableCrittercism() {
    native("enableCrittercism");
}

std::shared_ptr<DeviceInfo> NativeDevice::getDeviceInfo() {
    platform::amf::Value v = native("getDeviceInfo");
    if (!v.isObject()) {
        return nullptr; // a value of another kind counts as none
    }
    auto info = std::make_shared<DeviceInfo>();
    info->readFrom(v);
    return info;
}

std::string NativeDevice::getUserId() {
    return nativeText(native("getUserId"));
}

// The single way out to the native side; context must not be null here.
platform::amf::Value NativeDevice::native(const std::string& name,
                                          const std::vector<platform::amf::Value>& args) {
    return context->call(name, args);
}

} // namespace extensions::device
