#include "platform/extensions/ExtensionContext.h"

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/net/StatusEvent.h"
#include "support/VirtualTime.h"

TEST(ExtensionContext, DesktopHandsOutInertContextsUnlessSwitchedOff) {
    testsupport::VirtualTime time;
    std::vector<std::string> traced;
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
    time.advance(1);
    EXPECT_TRUE(heard);
    context->dispose();
    EXPECT_THROW(context->call("anything"), platform::Error);

    platform::ExtensionContext::setAvailable(false);
    EXPECT_EQ(platform::ExtensionContext::createExtensionContext("com.example.any", std::nullopt), nullptr);
    platform::DebugOutput::setSink(std::move(old));
}
