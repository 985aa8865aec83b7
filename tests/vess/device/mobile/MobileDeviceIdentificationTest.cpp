/*
 * Checks what the device services read from the native extension and what the identification sends
 * to tracking. A fake native side answers calls by name and records them, and the manufacturer and
 * system set in the capabilities select Android or iOS behaviour. Each test sets these up before
 * it asks for a service instance, because making the identification already reads the device. Log
 * lines go out over a fake HTTP transport and are read back from a tracking recorder.
 */
#include "vess/device/mobile/MobileDeviceIdentification.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/device/DeviceContext.h"
#include "extensions/device/DeviceInfo.h"
#include "platform/amf/Value.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "support/VirtualTime.h"
#include "vess/device/mobile/DeviceInfoManager.h"
#include "vess/device/mobile/MobileDeviceAudio.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/gamedata2/GameDataFixture.h"

namespace vess::device::mobile {
namespace {

using platform::amf::Value;

// The device extension's native side: records calls, answers "getUserId" from a queue (the last
// answer repeats) and "getDeviceInfo" with a record.
class FakeDeviceNative : public platform::NativeExtension {
public:
    // Names only, in the order received; the arguments are dropped.
    std::vector<std::string> calls;
    // Needs at least one entry, because "getUserId" reads the front unconditionally.
    std::deque<std::string> userIds{"A1B2"};
    Value info = Value::object();

    Value call(const std::string& name, const std::vector<Value>&) override {
        calls.push_back(name);
        if (name == "getUserId") {
            std::string id = userIds.front();
            // The last entry is never removed. {"first", "second"} gives "second" from the second
            // call on, and a single entry answers every call.
            if (userIds.size() > 1) {
                userIds.pop_front();
            }
            return Value(id);
        }
        if (name == "getDeviceInfo") {
            return info;
        }
        // Any other name is recorded as well but gets a default Value.
        return Value();
    }
    // The callback is not kept, so this fake never sends an event back.
    void attach(std::function<void(const std::string&, const std::string&)>) override {}
    [[nodiscard]] int count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

class MobileDeviceIdentificationTest : public ::testing::Test {
protected:
    // The virtual wall clock's starting point in milliseconds; one millisecond later a record is
    // stamped 1700000000001.
    testsupport::VirtualTime time{1.7e12};
    std::shared_ptr<FakeDeviceNative> native = std::make_shared<FakeDeviceNative>();
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    gamedata2::TrackingRecorder tracking;

    void SetUp() override {
        platform::net::HttpClient::instance().setTransport(http);
        r51core::Game::setFlashVars(Value::object());
        platform::Capabilities::setApplicationVersion("1.4.2", "1.4.2 (77)");
        // Each value is its own field name in angle brackets, so a field sent under the wrong key
        // shows at once: "m_token" has to read "<mac>".
        for (const char* field : {"platform", "model", "systemVersion", "mac", "IMEI", "androidID", "odin",
                                  "openUdid", "IOSVendorId", "IOSAdId"}) {
            native->info.set(field, std::string("<") + field + ">");
        }
    }
    void forceDevice(const std::string& manufacturer, const std::string& os) {
        platform::Capabilities::setManufacturer(manufacturer);
        platform::Capabilities::setOs(os);
        // The factory gets its own shared pointer, so the fake stays alive for as long as the
        // factory does, even after the fixture has gone.
        auto n = native;
        // Every context made for this extension receives the same fake, so calls from different
        // services land in one list.
        platform::ExtensionContext::setNativeFactory(extensions::device::DeviceContext::EXTENSION_ID,
                                                     [n](const std::string&) { return n; });
    }
    // The device lines sent, as the tracking service reads them.
    [[nodiscard]] std::vector<trackertest::TrackedLine> deviceLines() const {
        std::vector<trackertest::TrackedLine> out;
        for (const auto& line : tracking.lines()) {
            // Either key is enough. An Android record has no ios_vendor_id, because empty values
            // stay off the line, but it does have imei; an iOS record has ios_vendor_id.
            if (line.has("ios_vendor_id") || line.has("imei")) {
                out.push_back(line);
            }
        }
        return out;
    }
};

struct PlatformCase {
    const char* name;
    const char* manufacturer;
    const char* os;
    // An empty optional and an empty text both mean that the key must be absent; any other text
    // must match exactly.
    std::map<std::string, std::optional<std::string>> expected;
};

class DeviceRecordTest : public MobileDeviceIdentificationTest,
                         public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(DeviceRecordTest, TheDeviceRecordGoesToTrackingByPlatform) {
    const PlatformCase& c = GetParam();
    forceDevice(c.manufacturer, c.os);
    const auto& identification = MobileDeviceIdentification::instance();
    ASSERT_TRUE(DeviceInfoManager::instance().deviceInfo()); // stored at the making
    // Before the tracker is initialised nothing is sent, nothing kept for later.
    identification->logBIData();
    tracking.start(*http);
    // Gives anything held back the chance to go out, so the empty list shows that the early call
    // was dropped and not merely delayed.
    time.advance(1);
    EXPECT_TRUE(deviceLines().empty());

    // Called after the first one-millisecond advance, and that moment is the time the line
    // carries. The advance that follows lets the line go out and does not change its stamp.
    identification->logBIData();
    time.advance(1);
    const auto lines = deviceLines();
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = lines.front();
    EXPECT_EQ(line.get("timestamp"), "1700000000001"); // the wall clock, one millisecond on
    EXPECT_EQ(line.get("app_version"), "1.4.2");
    EXPECT_EQ(line.get("machine"), "<platform>");
    EXPECT_EQ(line.get("model"), "<model>");
    EXPECT_EQ(line.get("os_version"), "<systemVersion>");
    for (const auto& [key, value] : c.expected) {
        // What is none or empty does not go on the line.
        EXPECT_EQ(line.has(key), value.has_value() && !value->empty()) << key;
        EXPECT_EQ(line.get(key), value.value_or("")) << key;
    }
}

// On iOS imei, device_id, odin and Open_UDID carry the literal text "NULL" and so are on the line,
// while m_token is left off. On Android the two iOS keys are empty and left off.
INSTANTIATE_TEST_SUITE_P(Platforms, DeviceRecordTest,
                         ::testing::Values(PlatformCase{"Android",
                                                        "Android Linux",
                                                        "Linux 3.4",
                                                        {{"m_token", "<mac>"},
                                                         {"ios_vendor_id", ""},
                                                         {"ios_advertising_id", ""},
                                                         {"imei", "<IMEI>"},
                                                         {"device_id", "<androidID>"},
                                                         {"odin", "<odin>"},
                                                         {"Open_UDID", "<openUdid>"}}},
                                           PlatformCase{"iOS",
                                                        "Adobe iOS",
                                                        "iPhone OS 7.1 iPhone4,1",
                                                        {{"m_token", std::nullopt},
                                                         {"ios_vendor_id", "<IOSVendorId>"},
                                                         {"ios_advertising_id", "<IOSAdId>"},
                                                         {"imei", "NULL"},
                                                         {"device_id", "NULL"},
                                                         {"odin", "NULL"},
                                                         {"Open_UDID", "NULL"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileDeviceIdentificationTest, EveryReadAsksTheDeviceAndAnAllZeroIdIsAskedAgain) {
    forceDevice("Android Linux", "Linux 3.4");
    const auto& identification = MobileDeviceIdentification::instance();
    // Making the instance has already called the device, so the record is cleared before the
    // counting starts.
    native->calls.clear();
    native->userIds = {"first", "second"};
    // Two reads return two different answers, which shows that the id is not cached between calls.
    EXPECT_EQ(identification->deviceUid(), "first");
    EXPECT_EQ(identification->deviceUid(), "second");
    EXPECT_EQ(native->count("getUserId"), 2);
    (void)identification->deviceInfo();
    (void)identification->deviceInfo();
    EXPECT_EQ(native->count("getDeviceInfo"), 2);

    const std::string zeros = MobileDeviceIdentification::INVALID_USER_ID;
    struct Case {
        const char* name;
        std::deque<std::string> answers;
        std::string expected;
        int calls;
    };
    // At most six calls are made, the first one and five retries. Two invalid ids followed by
    // "real" stop after 3 calls. A lone invalid id repeats, uses up all 6 and is then returned as
    // it is, so a caller can still receive INVALID_USER_ID.
    for (const Case& c : {Case{"valid after two zeros", {zeros, zeros, "real"}, "real", 3},
                          Case{"zeros throughout: the last answer after the retries", {zeros}, zeros, 6}}) {
        SCOPED_TRACE(c.name);
        native->calls.clear();
        native->userIds = c.answers;
        EXPECT_EQ(identification->deviceUid(), c.expected);
        EXPECT_EQ(native->count("getUserId"), c.calls);
    }
    // The services share one context: the identification's is the device info's.
    EXPECT_EQ(&identification->deviceContext(), &MobileDeviceInfo::instance().context());
    EXPECT_FALSE(MobileDeviceAudio::instance().isExternalMusicPlaying());
}

TEST_F(MobileDeviceIdentificationTest, WithoutANativeContextTheFirstUseFails) {
    platform::Capabilities::setManufacturer("Android Linux");
    platform::ExtensionContext::setAvailable(false);
    // Only std::exception is asked for, so the test does not depend on the concrete type thrown.
    EXPECT_THROW((void)MobileDeviceInfo::instance().context(), std::exception);
}

} // namespace
} // namespace vess::device::mobile
