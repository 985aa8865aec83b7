/*
 * Drives the device configuration singleton through faked platform capabilities and checks what it
 * derives from them: device id, generic type, retina flag, scale folders, dpi and size class. A
 * test sets the operating system, manufacturer, screen size or server string on Capabilities and
 * then asks the manager, so the input has to be in place before the question. Where a test runs
 * several rows, the manager is reset for each, because it is one shared instance. The last test
 * leaves the platform aside and reads values from a registered configuration tree.
 */
#include "r51core/managers/DeviceConfigManager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"

using platform::Capabilities;
using r51core::managers::DeviceConfigManager;

namespace {

class DeviceConfigTest : public ::testing::Test {
protected:
    // setSink hands back the sink it replaces; TearDown puts that one back, or the silent sink
    // would stay in force for later tests.
    platform::DebugOutput::Sink old;
    void SetUp() override {
        old = platform::DebugOutput::setSink([](std::string_view) {});
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    static DeviceConfigManager& dcm() { return DeviceConfigManager::instance(); }
};

// Stands in for the phone's own identification, so a test can choose the model name that the
// retina decision looks at.
struct FixedModel : r51core::device::IMobileDeviceIdentification {
    std::string model;
    explicit FixedModel(std::string m) : model(std::move(m)) {}
    std::string deviceUid() const override { return "uid"; }
    std::string deviceModel() const override { return model; }
};

} // namespace

TEST_F(DeviceConfigTest, HardwareModelWordToDeviceId) {
    // The digits before the comma are not matched as a whole number: iPad11,3 comes out as iPad1.
    // iPhone5,2 falls back to the bare iPhone, while iPad5,3 and iPod7,1 give unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone3,1", "iPhone3"}, {"iPhone4,1", "iPhone4"}, {"iPhone5,2", "iPhone"}, {"iPad2,5", "iPad2"},
        {"iPad3,4", "iPad3"},     {"iPad4,1", "iPad4"},     {"iPad5,3", "unknown"},  {"iPad11,3", "iPad1"},
        {"iPod5,1", "iPod5"},     {"iPod7,1", "unknown"},
    };
    for (const auto& [model, id] : cases) {
        dcm().reset();
        Capabilities::setOs(std::string("iPhone OS 9.3 ") + model);
        EXPECT_EQ(dcm().deviceID(), id) << model;
    }
    dcm().reset();
    Capabilities::setOs("iPhone OS 9.3 iPad11,3");
    EXPECT_EQ(dcm().getOSGenericType(), "web"); // iPad1 is "web"
}

TEST_F(DeviceConfigTest, LinuxIsAnUnknownDesktopDevice) {
    Capabilities::setOs("Linux 6.1");
    Capabilities::setManufacturer("Vess Linux");
    EXPECT_EQ(dcm().deviceID(), "unknown");
    EXPECT_FALSE(dcm().deviceIsiOS());
    EXPECT_FALSE(dcm().deviceIsWeb());
    EXPECT_EQ(dcm().getCurrentEnvironment(), "desktop");
    EXPECT_EQ(dcm().getPlatform(), "mobile");
    EXPECT_EQ(dcm().getOSGenericType(), "web");
    EXPECT_EQ(dcm().getSocialNetworkTag(), std::nullopt);
    EXPECT_EQ(dcm().networkId(), "2");
    EXPECT_FALSE(dcm().getIsRunningInRetina());
    EXPECT_EQ(dcm().getScaleFolder(), "1x");
    EXPECT_EQ(dcm().getUIScaleFolder(), "1x");
    EXPECT_DOUBLE_EQ(dcm().getContentScaleFactor(), 1);
    EXPECT_DOUBLE_EQ(dcm().getUIScaleRatio(), 1);
    EXPECT_NE(dcm().printDebug().find("Device Configuration Values:"), std::string::npos);
}

TEST_F(DeviceConfigTest, RetinaDecisions) {
    Capabilities::setOs("iPhone OS 9.3 iPad3,4");
    Capabilities::setScreenResolution(768, 1024);
    EXPECT_FALSE(dcm().getIsRunningInRetina());
    EXPECT_EQ(dcm().getScaleFolder(), "1x");
    EXPECT_EQ(dcm().getDeviceType(), "tablet");

    struct Case {
        int width;
        const char* model;
        bool retina;
    };
    // Width alone does not settle it: 1280 is not retina while the narrower 1080 is, so the model
    // must have decided the last row.
    const Case android[] = {{1920, "Galaxy", true}, {1280, "Galaxy", false}, {1080, "NEXUS 5", true}};
    for (const auto& c : android) {
        dcm().reset();
        Capabilities::reset();
        Capabilities::setOs("Linux");
        Capabilities::setManufacturer("Android Linux");
        Capabilities::setScreenResolution(c.width, 1000);
        dcm().setMobileDeviceIdentification(std::make_shared<FixedModel>(c.model));
        EXPECT_EQ(dcm().getIsRunningInRetina(), c.retina) << c.width << " " << c.model;
        EXPECT_EQ(dcm().getScaleFolder(), c.retina ? "2x" : "1x");
        EXPECT_DOUBLE_EQ(dcm().getUIScaleRatio(), 1);
    }
}

TEST_F(DeviceConfigTest, DotsPerInchAndSizeClass) {
    struct Case {
        const char* text;
        int width;
        double dpi;
        const char* sizeClass;
    };
    // The size is width divided by dpi: 500 / 100 = 5 reaches the tablet limit, 499 / 100 = 4.99
    // does not, and 1000 / 200 = 5 does again. Without a readable DP the dpi is NaN and the answer
    // is phone, even at 1000 pixels.
    const Case cases[] = {
        {"OS=Linux&M=x&DP=100", 500, 100, "tablet"}, // exactly 5 inches
        {"OS=Linux&M=x&DP=100", 499, 100, "phone"},
        {"OS=Linux&DP=72&X=1", 1000, NAN, "phone"},     // something behind the DP value
        {"OS=Linux", 1000, NAN, "phone"},               // no DP at all
        {"OS%3DLinux%26DP%3D200", 1000, 200, "tablet"}, // URL-encoded as a whole
    };
    for (const auto& c : cases) {
        dcm().reset();
        Capabilities::setServerString(c.text);
        Capabilities::setScreenResolution(c.width, 300);
        double dpi = dcm().dpi();
        // NaN is unequal to itself, so these rows need their own check.
        if (std::isnan(c.dpi)) {
            EXPECT_TRUE(std::isnan(dpi)) << c.text;
        } else {
            EXPECT_DOUBLE_EQ(dpi, c.dpi) << c.text;
        }
        EXPECT_EQ(dcm().getDeviceType(), c.sizeClass) << c.text;
    }
}

TEST_F(DeviceConfigTest, ConfigurationLookUp) {
    EXPECT_THROW((void)dcm().getProperty("a"), platform::Error);
    platform::amf::Value b = platform::amf::Value::object();
    b.set("b", platform::amf::Value(0));
    b.set("c", platform::amf::Value("deep"));
    platform::amf::Value root = platform::amf::Value::object();
    root.set("a", b);
    dcm().registerConfig(root);
    EXPECT_EQ(dcm().getProperty("a.b"), "");
    EXPECT_EQ(dcm().getProperty("x.c"), "");
    // The dotted path walks down one object per part: root, then a, then its member c. Once a
    // configuration is registered, an unknown path such as x.c returns instead of throwing.
    EXPECT_EQ(dcm().getProperty("a.c"), "deep");
}
