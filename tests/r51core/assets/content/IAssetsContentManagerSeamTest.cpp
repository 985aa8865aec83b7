/*
 * Checks the fallback manager and the install step that swaps it out and back. The test borrows
 * two pieces of global state, the debug output sink and the installed manager, and puts both back
 * for the tests that follow.
 */
#include "r51core/assets/content/IAssetsContentManagerSeam.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentManagerDouble.h"
#include "platform/core/DebugOutput.h"
#include "r51core/assets/AssetDescriptor.h"

namespace {

using namespace r51core::assets;

// Until the content manager installs itself, waiters see class mode and lose no caller: a stray
// request still calls back, and the options the game sets are logged as dropped.
TEST(IAssetsContentManagerSeamTest, TheDefaultIsClassModeAndLogsWhatItDrops) {
    std::vector<std::string> lines;
    auto previous = platform::DebugOutput::setSink([&](std::string_view l) { lines.emplace_back(l); });
    auto& fallback = IAssetsContentManagerSeam::installed();
    EXPECT_FALSE(fallback.treatExportNamesAsFrameLabels());
    fallback.setRetrieveImmediately(true);
    bool calledBack = false;
    auto batch = fallback.requestInstancesByFrameLabel(
        [&](const std::shared_ptr<IContentRequestBatchSeam>&) { calledBack = true; },
        {AssetDescriptor::makeAssetDescriptor("lib.clip", "Button")});
    EXPECT_TRUE(calledBack);
    EXPECT_THROW((void)batch->getContent(AssetDescriptor::makeAssetDescriptor("lib.clip", "Button")),
                 platform::Error);
    // The sink writes to a local vector, so it is taken out before the ASSERT below, which can
    // leave the test early.
    platform::DebugOutput::setSink(std::move(previous));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "VERBOSE: [IAssetsContentManagerSeam] not built yet; dropped retrieveImmediately true");

    auto installed = std::make_shared<assettest::ContentManagerDouble>();
    // install returns the manager it replaces, here the fallback; passing null brings the fallback
    // back and returns the double.
    EXPECT_EQ(IAssetsContentManagerSeam::install(installed).get(), &fallback);
    EXPECT_EQ(&IAssetsContentManagerSeam::installed(), installed.get());
    EXPECT_EQ(IAssetsContentManagerSeam::install(nullptr), installed);
    EXPECT_EQ(&IAssetsContentManagerSeam::installed(), &fallback);
}

} // namespace
