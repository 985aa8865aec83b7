/*
 * Checks how extension contexts are created, called and closed on the desktop, where a context
 * without a native part is inert. Creation consults process-wide settings (availability, the
 * no-context list, the native factories) and gives back either nothing or a context. Calls on that
 * context reach its native part, or come back undefined when it has none. As those settings are
 * static, a change outlives the context it was made for, until it is undone or reset.
 */
#include "platform/extensions/ExtensionContext.h"

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/net/StatusEvent.h"
#include "support/VirtualTime.h"

TEST(ExtensionContext, DesktopHandsOutInertContextsUnlessSwitchedOff) {
    testsupport::VirtualTime time;
    std::vector<std::string> traced;
    // The sink captures a local by reference, so the previous one is kept and put back before the
    // test returns.
    auto old = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });
    auto context = platform::ExtensionContext::createExtensionContext("com.example.any", std::nullopt);
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->call("anything", {platform::amf::Value(1)}).isUndefined());
    EXPECT_EQ(traced.size(), 1u);
    bool heard = false;
    platform::ScopedListener h = context->addEventListener(platform::net::StatusEvent::STATUS,
                                                           [&](platform::Event&) { heard = true; });
    context->raiseStatus("code", "level");
    EXPECT_FALSE(heard); // never inside the call that raised it
    // The status event waits for the virtual clock, so time has to move on before the listener
    // runs.
    time.advance(1);
    EXPECT_TRUE(heard);
    context->dispose();
    EXPECT_THROW(context->call("anything"), platform::Error);

    platform::ExtensionContext::setAvailable(false);
    EXPECT_EQ(platform::ExtensionContext::createExtensionContext("com.example.any", std::nullopt), nullptr);
    platform::DebugOutput::setSink(std::move(old));
}

namespace {
// Echoes the method name, which tells a native answer apart from the undefined that an inert
// context returns.
class Answering : public platform::NativeExtension {
public:
    platform::amf::Value call(const std::string& name, const std::vector<platform::amf::Value>&) override {
        return platform::amf::Value(name);
    }
};
} // namespace

// The package lacks the measurement bridge even on the desktop; a native part installed for an id
// on the list stands for a package that has it, and the reset brings the list back.
TEST(ExtensionContext, TheNoContextListRefusesItsIdsUntilANativePartIsGiven) {
    using platform::ExtensionContext;
    EXPECT_TRUE(ExtensionContext::hasNoContext("com.tovrin.comscore"));
    EXPECT_EQ(ExtensionContext::createExtensionContext("com.tovrin.comscore", ""), nullptr);
    EXPECT_NE(ExtensionContext::createExtensionContext("com.rvt.analytics", std::nullopt), nullptr)
        << "only the listed ids are refused";

    ExtensionContext::setNoContext("com.example.gone", true);
    EXPECT_EQ(ExtensionContext::createExtensionContext("com.example.gone", std::nullopt), nullptr);
    ExtensionContext::setNoContext("com.example.gone", false);
    EXPECT_NE(ExtensionContext::createExtensionContext("com.example.gone", std::nullopt), nullptr);

    // Giving the listed id a factory makes creation succeed, and calls then reach the object the
    // factory made.
    ExtensionContext::setNativeFactory("com.tovrin.comscore",
                                       [](const std::string&) { return std::make_shared<Answering>(); });
    auto bridge = ExtensionContext::createExtensionContext("com.tovrin.comscore", "");
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->call("setSecure").asString(), "setSecure");

    // The factory goes as well, so the id is refused again.
    ExtensionContext::reset();
    EXPECT_EQ(ExtensionContext::createExtensionContext("com.tovrin.comscore", ""), nullptr);
    EXPECT_FALSE(ExtensionContext::hasNoContext("com.example.gone"));
}
