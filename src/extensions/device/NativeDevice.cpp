#include "extensions/device/NativeDevice.h"

#include "extensions/OrvaneExtensionContext.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/net/StatusEvent.h"

namespace extensions::device {

const korvex::injection::TypeDescription& NativeDevice::describeStatic() {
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
    if (!context) {
        return;
    }
    statusListener_ =
        context->addEventListener(platform::net::StatusEvent::STATUS, [this](platform::Event& e) {
            auto& s = static_cast<platform::net::StatusEvent&>(e);
            onStatus(s.code(), s.level());
        });
}

platform::amf::Value NativeDevice::native(const std::string& name,
                                          const std::vector<platform::amf::Value>& args) {
    return context->call(name, args);
}

} // namespace extensions::device
