/*
 * Checks the bridge object's life and calls: construction fails without a native side, and with a
 * recording one each call arrives as a function name with text arguments.
 */
#include "analytics/ComScoreLib.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/extensions/ExtensionContext.h"
#include "support/RecordingNative.h"

namespace {

using analytics::ComScoreLib;

TEST(ComScoreLib, CannotBeBuiltWhereTheBridgeIsMissing) {
    try {
        ComScoreLib bridge;
        ADD_FAILURE() << "the desktop package has no bridge";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "ComScore extension is not supported on this platform.");
    }
    // The failed constructor must not leave itself counted as live.
    EXPECT_EQ(ComScoreLib::liveCount(), 0);
}

TEST(ComScoreLib, ItsThreeCallsReachTheBridgeAndItsContextGoesWithIt) {
    auto native = testsupport::RecordingNative::install(ComScoreLib::EXTENSION_ID);
    {
        // The inner scope destroys the bridge before the last count is read.
        ComScoreLib bridge;
        EXPECT_EQ(ComScoreLib::liveCount(), 1);
        bridge.setAppName("BrindleOrvaneDev");
        bridge.notifyStart("c2", "publisher");
        bridge.setSecure(true);
        // An ASSERT, because the indexed reads below would run past the end if a call were
        // missing.
        ASSERT_EQ(native->calls.size(), 3u);
        EXPECT_EQ(native->calls[0].function, "setAppName");
        EXPECT_EQ(native->calls[0].args, std::vector<std::string>{"BrindleOrvaneDev"});
        EXPECT_EQ(native->calls[1].args, (std::vector<std::string>{"c2", "publisher"}));
        // The boolean crosses the bridge as text.
        EXPECT_EQ(native->calls[2].args, std::vector<std::string>{"true"});
    }
    EXPECT_EQ(ComScoreLib::liveCount(), 0);
}

} // namespace
