/*
 * Tests a wrapper around a device extension whose native half is replaced by a recording fake.
 * useNative() sets the manufacturer and registers the fake under the extension's id; it has to
 * come before initialize(), which creates the context. Calls go down through the context and are
 * recorded as text, while native events come up through the fake's `raise`, after which a test
 * advances the virtual clock before looking for their effect. A debug sink captures what is logged
 * on the way.
 */
#include "extensions/device/DeviceContext.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/device/AndroidDevice.h"
#include "extensions/device/IOSDevice.h"
#include "extensions/device/MediaStatusEvent.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/net/StatusEvent.h"
#include "support/VirtualTime.h"

using extensions::device::DeviceContext;
using platform::amf::Value;

namespace {

// A native side that records calls and answers from a table.
class FakeNative : public platform::NativeExtension {
public:
    std::vector<std::string> calls;
    // Results by call name, looked up at each call, so a test can change an answer after
    // initialize(). A name not listed gives an empty Value.
    std::map<std::string, Value> answers;
    // Empty until attach runs; calling it before then throws std::bad_function_call.
    std::function<void(const std::string&, const std::string&)> raise;

    Value call(const std::string& name, const std::vector<Value>& args) override {
        // Written like a call, with a comma before each argument but the first: "a" and "b" passed
        // to f are recorded as "f(a,b)".
        std::string line = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            line += (i ? "," : "") + args[i].asString();
        }
        calls.push_back(line + ")");
        auto it = answers.find(name);
        return it == answers.end() ? Value() : it->second;
    }
    void attach(std::function<void(const std::string&, const std::string&)> r) override {
        // A later attach replaces the earlier one, so when two contexts share this fake, `raise`
        // speaks to the one attached last.
        raise = std::move(r);
    }
};

class DeviceContextTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::vector<std::string> traced;
    platform::DebugOutput::Sink old;
    std::shared_ptr<FakeNative> native = std::make_shared<FakeNative>();

    void SetUp() override {
        old = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        // These callbacks are static members, so one left by an earlier test could still be called
        // with references to locals that are gone.
        extensions::device::IOSDevice::_externalSoundCallback = nullptr;
        extensions::device::AndroidDevice::_batteryStateChangedCallback = nullptr;
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    void useNative(const std::string& manufacturer) {
        platform::Capabilities::setManufacturer(manufacturer);
        // The factory captures its own shared pointer rather than `this`, so it does not depend on
        // the fixture's lifetime. Each context created through it gets the same fake.
        auto n = native;
        platform::ExtensionContext::setNativeFactory(DeviceContext::EXTENSION_ID,
                                                     [n](const std::string&) { return n; });
    }
    bool tracedLine(const std::string& line) const {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
};

} // namespace

TEST_F(DeviceContextTest, DesktopUsesTheDefaultDeviceWithFreshIds) {
    // useNative() is not called here, so the manufacturer stays as the platform gives it, and the
    // device model has to equal it.
    DeviceContext context;
    context.initialize();
    EXPECT_TRUE(DeviceContext::isDesktop());
    std::set<std::string> ids;
    const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    for (int i = 0; i < 3; ++i) {
        std::string id = context.getUserId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
        time.advance(1);
    }
    // A set drops duplicates, so its size is three only when no id was repeated.
    EXPECT_EQ(ids.size(), 3u);
    auto info = context.getDeviceInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IOSAdTrackEnabled, std::string("true"));
    EXPECT_EQ(info->model, platform::Capabilities::manufacturer());
    // A missing ad id is nullopt in the field, but the word "null" in the text form.
    EXPECT_EQ(info->encryptedIOSAdId, std::nullopt);
    EXPECT_NE(info->toString().find("encryptedIOSAdId: null\n"), std::string::npos);
    EXPECT_FALSE(context.androidAudioGainFocus());
    EXPECT_TRUE(tracedLine("INFO: [DeviceContext] Initialized com.orvane.extensions.device, null"));
}

TEST_F(DeviceContextTest, CallLinesAndTheLifecycleFailures) {
    useNative("Android Linux");
    DeviceContext context;
    EXPECT_THROW(context.call("getUserId"), platform::Error); // before initialize
    context.initialize();
    context.call("setClipboardString", {Value("hello")});
    EXPECT_TRUE(tracedLine(
        "VERBOSE: [DeviceContext] Calling com.orvane.extensions.device, null. setClipboardString(hello)"));
    context.call("getUserId");
    EXPECT_TRUE(
        tracedLine("VERBOSE: [DeviceContext] Calling com.orvane.extensions.device, null. getUserId()"));
    context.destroy();
    // Whatever the first destroy logged is thrown away, leaving only what the second one might
    // write.
    traced.clear();
    context.destroy(); // a second destroy writes nothing
    EXPECT_TRUE(traced.empty());
    try {
        context.call("getUserId");
        // Reached only when nothing was thrown. The try block is used because the message has to
        // be checked as well as the type.
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "This context has been destroyed. Maybe you need to create a new one? "
                               "com.orvane.extensions.device, null");
    }
}

TEST_F(DeviceContextTest, NoContextFromThePlatformFailsInitialize) {
    platform::ExtensionContext::setAvailable(false);
    DeviceContext context;
    try {
        context.initialize();
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        // The result is 0 only when the message begins with this text; what follows it is left
        // open.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to create the extension context.", 0), 0u);
    }
    EXPECT_FALSE(context.hasContext());
}

TEST_F(DeviceContextTest, NativeLogCodesGoToTheLoggerOthersToListeners) {
    useNative("Android Linux");
    DeviceContext context;
    context.initialize();
    std::vector<std::string> heard;
    // `heard` is declared before the listener and so outlives it: locals are destroyed in reverse
    // order.
    platform::ScopedListener h =
        context.addEventListener(platform::net::StatusEvent::STATUS, [&](platform::Event& e) {
            auto& s = static_cast<platform::net::StatusEvent&>(e);
            heard.push_back(s.code() + "|" + s.level());
        });
    // This code is consumed by the logger as a WARN line, so `heard` ends up with just the second
    // event, in the form "code|level".
    native->raise("EXT_LOG_WARN", "50% done %s");
    native->raise("Action.LowBatteryReceived", "low");
    time.advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Action.LowBatteryReceived|low"}));
    // The native text is printed as it is, never used as a format.
    EXPECT_TRUE(tracedLine("WARN: [NATIVE com.orvane.extensions.device, null] 50% done %s"));
}

TEST_F(DeviceContextTest, AndroidReadsNativeResultsAndStatusEvents) {
    useNative("Android Linux");
    native->answers["isBrowserAvailable"] = Value(false);
    native->answers["checkMediaAvailability"] = Value(true);
    DeviceContext context;
    EXPECT_THROW(context.getUserId(), platform::Error); // "No rule": no context registered before initialize
    context.initialize();
    // The profile is the opposite of the native answer: no browser means restricted. An answer
    // that is not a flag counts as false, so it means restricted too.
    EXPECT_TRUE(context.isAndroidRestrictedProfile());
    native->answers["isBrowserAvailable"] = Value("yes"); // not a flag: reads false
    EXPECT_TRUE(context.isAndroidRestrictedProfile());
    native->answers["isBrowserAvailable"] = Value(true);
    EXPECT_FALSE(context.isAndroidRestrictedProfile());

    std::vector<bool> media;
    platform::ScopedListener h = context.device().events().addEventListener(
        extensions::device::MediaStatusEvent::STATUS_RECEIVED, [&](platform::Event& e) {
            media.push_back(static_cast<extensions::device::MediaStatusEvent&>(e).isAvailable);
        });
    // Cleared so that the list below holds only what the event itself causes.
    native->calls.clear();
    // The event is only a prompt. On receiving it the device asks checkMediaAvailability, and the
    // answer, true here, becomes isAvailable in the event passed on.
    native->raise("MediaStatusEvent.StatusReceived", "");
    time.advance(1);
    EXPECT_EQ(media, (std::vector<bool>{true}));
    EXPECT_EQ(native->calls, (std::vector<std::string>{"checkMediaAvailability()"}));

    // The battery slot is class-wide: a callback given through one context hears every context.
    int batteries = 0;
    DeviceContext other;
    other.initialize();
    other.batteryStateRegisterReceiver([&](platform::Event&) { ++batteries; });
    native->raise("Action.BatteryChargingReceived", "charging");
    time.advance(1);
    // The test needs the callback to be heard, not a fixed number of times, so it asks for at
    // least one.
    EXPECT_GE(batteries, 1);
}

TEST_F(DeviceContextTest, IOSForwardsAndKeepsNothingForAndroidOnlyCalls) {
    useNative("iOS 9");
    DeviceContext context;
    context.initialize();
    context.throwException("Name", "Reason");
    // The native side knows this call under another name; both arguments pass through unchanged
    // and in order.
    EXPECT_EQ(native->calls.back(), "throwCrittercismException(Name,Reason)");
    native->calls.clear();
    // On iOS this request ends in the wrapper: the native side must see no call at all.
    context.initHeadsetPlug([](platform::Event&) {});
    EXPECT_TRUE(native->calls.empty());
    int sounds = 0;
    context.startPollingExternalSoundState([&](platform::Event&) { ++sounds; });
    native->raise("EXTERNAL_SOUND_PLAYING_TRUE", "");
    time.advance(1);
    EXPECT_EQ(sounds, 1);
}
