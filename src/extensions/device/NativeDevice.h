#pragma once

#include <memory>
#include <string>

#include "extensions/INativeExtensionContext.h"
#include "extensions/device/IDevice.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"

namespace extensions::device {

// What the iOS and Android devices share: their injected context, hub and logger, their events
// source, and the subscription to the context's status events after injection.
class NativeDevice : public IDevice {
public:
    std::shared_ptr<INativeExtensionContext> context;      // [Inject]
    std::shared_ptr<korvex::KorvexHub> hub;                // [Inject]
    std::shared_ptr<korvex::logging::FormattedLogger> log; // [Inject]

    // The calls both native platforms forward the same way.
    void setClipboardString(const std::string& value) override;
    void initCrittercism(const std::string& appID) override;
    void throwCrittercismException(const std::string& errName, const std::string& errReason) override;
    void disableCrittercism() override;
    void enableCrittercism() override;
    std::shared_ptr<DeviceInfo> getDeviceInfo() override;
    std::string getUserId() override;

    [[nodiscard]] platform::EventDispatcher& events() override { return events_; }
    // [PostInject]: subscribes to the context's status events.
    void onPostInject();

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    explicit NativeDevice(std::string logSource) : logSource_(std::move(logSource)) {}
    virtual void onStatus(const std::string& code, const std::string& level) = 0;
    platform::amf::Value native(const std::string& name, const std::vector<platform::amf::Value>& args = {});

    std::string logSource_;
    platform::EventDispatcher events_;

private:
    platform::ScopedListener statusListener_;
};

// A bubbling status event carrying a native code and level, passed to the notice callbacks.
class DeviceStatusEvent : public platform::EventBase<DeviceStatusEvent> {
public:
    DeviceStatusEvent(std::string type, std::string code, std::string level)
        : EventBase(std::move(type), true, false), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

} // namespace extensions::device
