/*
 * Checks how the application singleton reports activation, invocation, exit and idle-mode changes,
 * and how Capabilities turns values given to its static setters into text. The application tests
 * register a listener or handler, drive the singleton, then compare the whole recorded list, so a
 * missing notification and a surplus one both fail. The capability tests set values and read back
 * the derived strings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "platform/display/InvokeEvent.h"
#include "platform/display/NativeApplication.h"

using platform::Capabilities;
using platform::Event;
using platform::NativeApplication;

namespace {
class Lifecycle : public displaytest::StageFixture {};
} // namespace

TEST_F(Lifecycle, ActivateDeactivateOnlyOnChange) {
    auto& app = NativeApplication::instance();
    displaytest::Log log;
    // The log puts the watched name before the event type. Of the four calls below only the second
    // and fourth change the state, so two entries are expected.
    log.watch(app, "app", {Event::ACTIVATE, Event::DEACTIVATE});
    EXPECT_TRUE(app.isActive());
    app.setActive(true); // starts active: nothing
    app.setActive(false);
    app.setActive(false);
    app.setActive(true);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"app:deactivate", "app:activate"}));
}

TEST_F(Lifecycle, InvokeCarriesTheArguments) {
    auto& app = NativeApplication::instance();
    std::vector<std::string> got;
    platform::ScopedListener h = app.addEventListener(platform::InvokeEvent::INVOKE, [&](Event& e) {
        // The arguments are copied out during dispatch, so they can be compared once invoke has
        // returned.
        got = static_cast<platform::InvokeEvent&>(e).arguments;
    });
    app.invoke({"--server", "local"});
    EXPECT_EQ(got, (std::vector<std::string>{"--server", "local"}));
    EXPECT_EQ(app.lastInvokeArguments(), got);
}

TEST_F(Lifecycle, ExitingIsCancelable) {
    auto& app = NativeApplication::instance();
    std::vector<int> codes;
    // The hook records exit codes: nothing for the refused request, 0 for the granted one, 3 for
    // the explicit exit.
    app.setExitHook([&](int c) { codes.push_back(c); });
    bool prevent = true;
    platform::ScopedListener h = app.addEventListener(Event::EXITING, [&](Event& e) {
        if (prevent) {
            e.preventDefault();
        }
    });
    EXPECT_FALSE(app.requestExit());
    EXPECT_TRUE(codes.empty());
    prevent = false;
    EXPECT_TRUE(app.requestExit());
    app.exit(3); // the game's own exit does not ask
    EXPECT_EQ(codes, (std::vector<int>{0, 3}));
}

TEST_F(Lifecycle, KeepAwakeMode) {
    auto& app = NativeApplication::instance();
    std::vector<std::string> applied;
    app.setIdleModeHandler([&](const std::string& m) { applied.push_back(m); });
    EXPECT_EQ(app.systemIdleMode(), "normal");
    app.setSystemIdleMode(NativeApplication::IDLE_KEEP_AWAKE);
    // Setting the mode already in force must not reach the handler again, and the rejected name
    // below must not reach it at all.
    app.setSystemIdleMode(NativeApplication::IDLE_KEEP_AWAKE);
    EXPECT_THROW(app.setSystemIdleMode("sleepy"), platform::ArgumentError);
    app.setSystemIdleMode(NativeApplication::IDLE_NORMAL);
    EXPECT_EQ(applied, (std::vector<std::string>{"keepAwake", "normal"}));
}

TEST_F(Lifecycle, CapabilityTextEndsWithTheDpiEntry) {
    Capabilities::setOs("Linux 6.1.0-18-amd64");
    Capabilities::setManufacturer("Vess & Co");
    Capabilities::setScreenResolution(1920, 1080);
    Capabilities::setScreenDPI(96);
    std::string text = Capabilities::serverString();
    // What a reader does: split at the first "&DP=" and take the whole remainder as a number.
    auto at = text.find("&DP=");
    ASSERT_NE(at, std::string::npos) << text;
    // Skips the four characters of the separator. An entry placed after this one would leave a
    // remainder such as "96&X=1" and fail the comparison.
    EXPECT_EQ(text.substr(at + 4), "96");
    EXPECT_NE(text.find("OS=Linux%206.1.0-18-amd64"), std::string::npos) << text;
    EXPECT_NE(text.find("M=Vess%20%26%20Co"), std::string::npos) << text; // "&" in a value is encoded
    EXPECT_NE(text.find("R=1920x1080"), std::string::npos) << text;
    // An explicit string replaces the whole built text until reset drops it.
    Capabilities::setServerString("A=1");
    EXPECT_EQ(Capabilities::serverString(), "A=1");
    Capabilities::reset();
    EXPECT_NE(Capabilities::serverString(), "A=1");
}

TEST_F(Lifecycle, LanguagesAndVersions) {
    Capabilities::setLanguages({"de-DE", "en-US"});
    EXPECT_EQ(Capabilities::language(), "de");
    // An empty list falls back to "en" and does not keep the earlier "de".
    Capabilities::setLanguages({});
    EXPECT_EQ(Capabilities::language(), "en");
    Capabilities::setApplicationVersion("1.4.2", "1.4.2 (beta)");
    EXPECT_EQ(Capabilities::applicationVersionNumber(), "1.4.2");
    EXPECT_EQ(Capabilities::applicationVersionLabel(), "1.4.2 (beta)");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(Capabilities::os().rfind("Linux", 0), 0u);
}
