/*
 * Checks that file text comes back byte for byte, line end included, and that a failed read raises
 * a FileError.
 */
#include "r51core/utils/FileUtils.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/storage/FileError.h"
#include "platform/storage/FileStore.h"
#include "support/TempDir.h"

using r51core::utils::FileUtils;

TEST(FileUtils, ReadsPackagedAndPlainFilesAndReportsMissingOnes) {
    testsupport::TempDir dir;
    // Points the app:/ scheme at the temporary directory, so the same file can be read by scheme
    // and by plain path.
    platform::FileStore::instance().setRoot(platform::FileRoot::Application, dir.path());
    std::ofstream(dir.path() / "base_config_url.txt") << "https://pages.example/\n";
    EXPECT_EQ(FileUtils::getFileText("app:/base_config_url.txt"), "https://pages.example/\n");
    EXPECT_EQ(FileUtils::getFileText((dir.path() / "base_config_url.txt").string()),
              "https://pages.example/\n");
    try {
        (void)FileUtils::getFileText("app:/missing.txt");
        FAIL() << "expected an error";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.kind(), platform::FileError::Kind::NotFound);
    }
    // A path that climbs out of the root raises an error.
    EXPECT_THROW((void)FileUtils::getFileText("app:/../outside.txt"), platform::FileError);
}
