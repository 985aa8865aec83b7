/*
 * Checks that the crash reporter starts only with a non-empty id meant for the running platform.
 * The first test goes through initialize, which picks the id from the launch parameters, and
 * compares the native call, the trace and the stored id. The second hands ids straight to
 * initCrittercism. Both set the manufacturer first and then reset the device info, so the platform
 * is worked out anew.
 */
#include "vess/managers/nativeExtensions/CrittercismManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/device/DeviceContext.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"
#include "r51core/Game.h"
#include "support/RecordingNative.h"
#include "vess/device/mobile/MobileDeviceInfo.h"

namespace {

using platform::amf::Value;
using vess::managers::nativeExtensions::CrittercismManager;

// The crash reporter's id by platform: each device takes its own key, the desktop none, and a
// configuration without the running OS's key (or with it empty) starts nothing and traces nothing.
TEST(CrittercismManager, StartsTheReporterWithTheIdOfTheRunningOs) {
    struct Case {
        const char* name;
        const char* manufacturer;
        bool iosKey, androidKey;
        std::vector<std::string> nativeCalls;
    };
    const Case cases[] = {
        {"iOS", "Adobe iOS", true, true, {"initCrittercism ios-id"}},
        {"Android", "Android Linux", true, true, {"initCrittercism android-id"}},
        {"the desktop", "Vess desktop", true, true, {}},
        {"iOS without its key", "Adobe iOS", false, true, {}},
        {"Android with its key empty", "Android Linux", true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> traced;
        auto old = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });
        platform::Capabilities::setManufacturer(c.manufacturer);
        vess::device::mobile::MobileDeviceInfo::instance().reset();
        auto device = testsupport::RecordingNative::install(extensions::device::DeviceContext::EXTENSION_ID);
        auto vars = Value::object();
        // The two keys go missing in different ways: the iOS one is left out altogether, while the
        // Android one is present but empty. Both must lead to no start.
        if (c.iosKey) {
            vars.set("crittercism_ios_appId", "ios-id");
        }
        vars.set("crittercism_android_appId", c.androidKey ? "android-id" : "");
        r51core::Game::setFlashVars(vars);

        auto& manager = CrittercismManager::instance();
        manager.initialize();
        std::vector<std::string> calls;
        for (const auto& call : device->calls) {
            // Other calls may arrive through the same device extension, so only the reporter's own
            // are compared.
            if (call.function == "initCrittercism") {
                calls.push_back(call.function + " " + call.args.at(0));
            }
        }
        EXPECT_EQ(calls, c.nativeCalls);
        const bool tracedStart =
            std::find(traced.begin(), traced.end(), "Initializing Crittercism") != traced.end();
        EXPECT_EQ(tracedStart, !c.nativeCalls.empty());
        // The manager is not reset between cases, so the desktop case, which follows Android, also
        // shows that an earlier id does not linger.
        EXPECT_EQ(manager.appId().has_value(), !c.nativeCalls.empty());
        // The sink refers to this iteration's local list, so it has to be replaced before that
        // list goes out of scope.
        platform::DebugOutput::setSink(std::move(old));
        platform::ExtensionContext::reset();
    }
}

// An empty string and a call without an argument are both ignored. The count runs over the whole
// test, so the final 1 belongs to "id-1" alone.
TEST(CrittercismManager, AnEmptyIdStartsNothing) {
    platform::Capabilities::setManufacturer("Adobe iOS");
    vess::device::mobile::MobileDeviceInfo::instance().reset();
    auto device = testsupport::RecordingNative::install(extensions::device::DeviceContext::EXTENSION_ID);
    CrittercismManager::instance().initCrittercism(std::string());
    CrittercismManager::instance().initCrittercism();
    EXPECT_EQ(device->count("initCrittercism"), 0);
    CrittercismManager::instance().initCrittercism("id-1");
    EXPECT_EQ(device->count("initCrittercism"), 1);
}

} // namespace
