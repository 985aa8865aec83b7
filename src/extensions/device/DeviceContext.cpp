/*
 * Connects the device extension to its three implementations: the constructor hands the base class
 * one factory per platform, and device() exposes the implementation the base holds through the
 * IDevice interface.
 */
#include "extensions/device/DeviceContext.h"

#include "extensions/device/AndroidDevice.h"
#include "extensions/device/DefaultDevice.h"
#include "extensions/device/IOSDevice.h"
#include "korvex/injection/ClassDescriptor.h"

namespace extensions::device {

const korvex::injection::TypeDescription& DeviceContext::describeStatic() {
    return korvex::injection::describe<DeviceContext>(
        "com.orvane.extensions.device::DeviceContext",
        [](auto& d) { d.template extends<OrvaneExtensionContext>(); });
}

// The factories are passed by position: desktop, iOS, Android. Swapping two would still compile.
DeviceContext::DeviceContext(std::shared_ptr<korvex::KorvexHub> rootHub)
    : OrvaneExtensionContext(
          EXTENSION_ID, [] { return std::make_shared<DefaultDevice>(); },
          [] { return std::make_shared<IOSDevice>(); }, [] { return std::make_shared<AndroidDevice>(); },
          std::nullopt, std::string("DeviceContext"), std::move(rootHub)) {}

// dynamic_cast gives null both for a missing implementation and for one that isn't an IDevice, so
// either case throws here instead of failing later in a forwarding method.
IDevice& DeviceContext::device() {
    auto* d = dynamic_cast<IDevice*>(implementation().get());
    if (d == nullptr) {
        throw platform::Error("DeviceContext: no device implementation for this platform");
    }
    return *d;
}

} // namespace extensions::device
