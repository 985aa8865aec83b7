#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "r51core/device/DeviceNetworkInfo.h"
#include "r51core/device/IMobileDeviceIdentification.h"

namespace r51core::managers {

// The one place that knows what the game runs on and how it must scale: device id, OS and
// platform tags, the retina decision, scale folders and factors, dots per inch and the size
// class, tracking tags, the device's unique id, the application's version and a network check.
// This is the mobile build: the platform tag is always "mobile". Values are computed at their first
// use and kept for the life of the process.
// The stage and the device identification are handed over once per process.
class DeviceConfigManager
    : public platform::Singleton<DeviceConfigManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    static constexpr const char* TYPE_IPAD = "ipad";
    static constexpr const char* TYPE_IPHONE = "iphone";
    static constexpr const char* TYPE_ANDROID = "android";
    static constexpr const char* TYPE_WEB = "web";
    static constexpr const char* TYPE_DEFAULT = "web";
    static constexpr const char* OS_IOS = "iOS";
    static constexpr const char* OS_ANDROID = "android";
    static constexpr const char* OS_WEB = "web";
    static constexpr const char* OS_DEFAULT = "desktop";
    static constexpr const char* PLATFORM_MOBILE = "mobile";
    static constexpr const char* PLATFORM_WEB = "web";
    static constexpr const char* PLATFORM_DEFAULT = "web";
    static constexpr const char* DEVICE_TABLET = "tablet";
    static constexpr const char* DEVICE_PHONE = "phone";
    static constexpr const char* DEVICE_WEB = "web";
    static constexpr double TABLET_MIN_INCHES = 5;
    static constexpr double HIGH_RES_SCALE_FACTOR = 2;
    static constexpr double NORMAL_SCALE_FACTOR = 1;
    static constexpr double LOW_CONFIG_SCALE_FACTOR = 0.25;
    static constexpr const char* SUFFIX_HIGH_RES = "2x";
    static constexpr const char* SUFFIX_LOW_RES = "1x";
    static constexpr const char* SUFFIX_LOWEST_RES = "thumb_2x";
    static constexpr int DEFAULT_SCREEN_WIDTH = 960;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 640;
    static constexpr int DEFAULT_SCREEN_WIDTH_2X = 2048;
    static constexpr int DEFAULT_SCREEN_HEIGHT_2X = 1536;
    static constexpr const char* UNKNOWN = "unknown";

    static constexpr const char* IPHONE_4 = "iPhone3";
    static constexpr const char* IPHONE_4S = "iPhone4";
    static constexpr const char* IPHONE_5PLUS = "iPhone";
    static constexpr const char* TOUCH_3G = "iPod3,1";
    static constexpr const char* TOUCH_4G = "iPod4,1";
    static constexpr const char* TOUCH_5PLUS = "iPod5";
    static constexpr const char* IPAD_1 = "iPad1";
    static constexpr const char* IPAD_2 = "iPad2";
    static constexpr const char* IPAD_3 = "iPad3";
    static constexpr const char* IPAD_4PLUS = "iPad4";
    static constexpr const char* ANDROID = "Android";
    static constexpr const char* DESKTOP = "Desktop";

    static const std::vector<std::string> IOS_DEVICES;
    static const std::vector<std::string> HIGH_PPI_DEVICES;
    static const std::vector<std::string> LOW_CONFIG_DEVICES;
    static const std::vector<std::string> WEB_DEVICES;

    void initStage(platform::Stage* stage, std::optional<std::string> buildNumber = std::nullopt);
    void
    setMobileDeviceIdentification(std::shared_ptr<device::IMobileDeviceIdentification> devIdentification) {
        identification_ = std::move(devIdentification);
    }
    // The provider set above, or null.
    [[nodiscard]] const std::shared_ptr<device::IMobileDeviceIdentification>&
    mobileDeviceIdentification() const {
        return identification_;
    }
    void registerConfig(platform::amf::Value obj) { activeConfig_ = std::move(obj); }
    [[nodiscard]] const platform::amf::Value& activeConfig() const { return activeConfig_; }
    [[nodiscard]] std::string getProperty(const std::string& key) const;

    // The Android high-resolution model names (the server rule "android_fullhd_list"); until the
    // rules are in, or when the rule is missing, the single name "nexus 5".
    void setAndroidFullHdModels(std::function<std::vector<std::string>()> provider) {
        androidFullHd_ = std::move(provider);
    }

    [[nodiscard]] const std::string& deviceID();
    [[nodiscard]] const std::optional<std::string>& osVersion();
    [[nodiscard]] bool deviceIsMobile() const { return true; }
    [[nodiscard]] bool deviceIsiOS();
    [[nodiscard]] bool deviceIsAndroid() const;
    [[nodiscard]] bool deviceIsWeb();
    [[nodiscard]] bool deviceIsWindows() const;
    [[nodiscard]] bool deviceIsMac() const;
    [[nodiscard]] bool deviceIsiPod();
    [[nodiscard]] bool isPPAPI() const;
    [[nodiscard]] std::string device_locale() const;

    [[nodiscard]] bool isHighResCapable();
    [[nodiscard]] bool isHighResDevice() { return isHighResCapable(); }
    [[nodiscard]] bool isLowestConfigDevice();
    [[nodiscard]] bool getIsRunningInRetina();
    [[nodiscard]] double getContentScaleFactor();
    // Fixes the factor (a device class the host cannot tell, and the tests); `reset` forgets it.
    void setContentScaleFactor(double value) { contentScaleFactor_ = value; }
    [[nodiscard]] const std::string& getScaleFolder();
    [[nodiscard]] double getUIScaleFactor();
    void setUIScaleFactor(double value) { uiScaleFactor_ = value; }
    [[nodiscard]] const std::string& getUIScaleFolder();
    void setUIScaleFolder(const std::string& value) { uiScaleFolder_ = value; }
    [[nodiscard]] double getUIScaleRatio();
    [[nodiscard]] double dpi();
    [[nodiscard]] double getPhysicalScreenWidth();
    [[nodiscard]] double getPhysicalScreenHeight();

    [[nodiscard]] const std::string& getDeviceType();
    [[nodiscard]] bool deviceIsPhone() { return getDeviceType() == DEVICE_PHONE; }
    [[nodiscard]] std::string getDeviceTypeBI();
    [[nodiscard]] std::string getOSGenericType();
    [[nodiscard]] const std::string& getCurrentEnvironment();
    [[nodiscard]] std::string getPlatformType();
    [[nodiscard]] const std::string& getPlatform();
    [[nodiscard]] std::optional<std::string> getSocialNetworkTag();

    [[nodiscard]] std::string deviceUid();
    [[nodiscard]] const std::string& networkId();
    [[nodiscard]] std::string getAppVersion() const;
    [[nodiscard]] std::string getAppVersionLabel() const;
    [[nodiscard]] bool checkNetwork();
    std::string printDebug();

    // Back to the state of a new process.
    void reset();

private:
    DeviceConfigManager() = default;
    [[nodiscard]] double screenWidth() const;
    [[nodiscard]] double screenHeight() const;
    [[nodiscard]] static bool contains(const std::vector<std::string>& list, const std::string& item);

    platform::Stage* stage_ = nullptr;
    std::optional<std::string> buildNumber_;
    std::shared_ptr<device::IMobileDeviceIdentification> identification_;
    platform::amf::Value activeConfig_;
    std::function<std::vector<std::string>()> androidFullHd_;
    std::optional<std::string> deviceID_;
    std::optional<std::string> osVersion_;
    std::optional<std::string> networkId_;
    std::optional<std::string> environment_;
    std::optional<std::string> platform_;
    std::string sizeClass_;
    std::optional<std::string> scaleFolder_;
    std::optional<std::string> uiScaleFolder_;
    std::optional<double> contentScaleFactor_;
    std::optional<double> uiScaleFactor_;
    std::optional<double> uiScaleRatio_;
    std::optional<double> dpi_;
    std::unique_ptr<device::DeviceNetworkInfo> networkInfo_;
};

} // namespace r51core::managers
