#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace nativetest {

// Every call an extension's native side received, as "function(arg,arg)", kept in the test only.
class RecordingNative : public platform::NativeExtension {
public:
    explicit RecordingNative(std::shared_ptr<std::vector<std::string>> calls,
                             std::map<std::string, platform::amf::Value> answers = {})
        : calls_(std::move(calls)), answers_(std::move(answers)) {}

    platform::amf::Value call(const std::string& functionName,
                              const std::vector<platform::amf::Value>& args) override {
        std::string line = functionName + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            line += (i ? "," : "") + args[i].asString();
        }
        calls_->push_back(line + ")");
        auto it = answers_.find(functionName);
        return it == answers_.end() ? platform::amf::Value() : it->second;
    }

private:
    std::shared_ptr<std::vector<std::string>> calls_;
    std::map<std::string, platform::amf::Value> answers_;
};

// Installs a recording native side for `extensionID`; the returned list fills as calls arrive.
inline std::shared_ptr<std::vector<std::string>>
recordCalls(const std::string& extensionID, std::map<std::string, platform::amf::Value> answers = {}) {
    auto calls = std::make_shared<std::vector<std::string>>();
    platform::ExtensionContext::setNativeFactory(extensionID, [calls, answers](const std::string&) {
        return std::make_shared<RecordingNative>(calls, answers);
    });
    return calls;
}

enum class Os { Desktop, IOS, Android };

inline const char* osName(Os os) {
    return os == Os::IOS ? "iOS" : os == Os::Android ? "Android" : "desktop";
}

// The runtime's answers of an iPad 3 on iOS 7.0, an Android phone or the desktop; the device
// configuration reads them afresh.
inline void forceOs(Os os) {
    platform::Capabilities::reset();
    if (os == Os::IOS) {
        platform::Capabilities::setOs("iPhone OS 7.0 iPad3,1");
        platform::Capabilities::setManufacturer("Apple iOS");
    } else if (os == Os::Android) {
        platform::Capabilities::setOs("Linux 3.4.0");
        platform::Capabilities::setManufacturer("Android Linux");
    }
    r51core::managers::DeviceConfigManager::instance().reset();
}

} // namespace nativetest
