/*
 * Checks the generated world's subtitle and rule rows in memory, and the story videos as files on
 * disk. The first test builds a generator with seed 3 and reads its tables, then asks for the
 * subtitle template's symbol. The second writes the videos into a temporary directory and tests
 * which paths exist and which must not. It then writes them again into a second directory to show
 * that the output is repeatable.
 */
#include "VideoArt.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "VideoFiles.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no byte is translated on any platform. A file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VideoArt, TheWorldCarriesUnsortedSubtitleLinesACaseTwinAndTheWhitelist) {
    contentgen::ContentGenerator generator(3);
    const auto& tables = generator.tables();
    std::vector<double> midStarts;
    std::set<std::string> ids;
    for (const auto& row : tables.at("SubtitleVO")) {
        ids.insert(row.get("video_id")->asString());
        if (row.get("video_id")->asString() == "k1_qel_mid") {
            midStarts.push_back(row.get("start_time")->asNumber());
        }
    }
    // Needs at least two lines for this video, since an empty or single-entry list counts as
    // sorted and would fail here.
    EXPECT_FALSE(std::is_sorted(midStarts.begin(), midStarts.end()));
    // Differs from "k1_qel_mid" only in its first letter, so the set must hold both as separate
    // ids.
    EXPECT_TRUE(ids.count("K1_qel_mid"));
    const auto& rules = tables.at("RuleVO");
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const auto& r) {
        return r.get("group")->asString() == "stage_video" &&
               r.get("key")->asString() == "stagevideo_whitelist";
    }));
    const auto symbol = contentgen::videoArtSymbol("SubtitleTemplate");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->boxes.at(0).name, "textField");
}

TEST(VideoArt, TheStoryVideosAreWrittenWhereTheCallersLookAndTheBenchmarkOnlyOnRequest) {
    testsupport::TempDir dir;
    contentgen::writeStoryVideos(dir.path(), false);
    for (const char* file : {"app/assets/common/intro.mp4", "app/assets/ios/k1_qel_mid.mp4",
                             "catalog/assets/videos/k1_qel_end.mp4", "app/assets/ios/k2_vro_end.mp4",
                             "app/assets/ios/k3_mep_end.mp4"}) {
        SCOPED_TRACE(file);
        // file_size throws for a missing file, so this covers existence as well as a minimum size.
        EXPECT_GT(fs::file_size(dir.path() / file), 1000u);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "app/assets/ios/k1_qel_end.mp4")); // the CDN-only one
    // The generated "play_video" task's video: its ".mp4" on the CDN, its ".binary" missing.
    EXPECT_GT(fs::file_size(dir.path() / "catalog/assets/videos/story_intro.mp4"), 1000u);
    EXPECT_FALSE(fs::exists(dir.path() / "catalog/assets/videos/story_intro.binary"));
    EXPECT_FALSE(fs::exists(dir.path() / "catalog/assets/videos/benchmark_720p.mp4"));
    // Written again, byte for byte the same.
    const auto first = bytesOf(dir.path() / "app/assets/ios/k1_qel_mid.mp4");
    // A fresh directory makes the second run write its own file, so the comparison cannot be met
    // by the first run's output.
    testsupport::TempDir again;
    contentgen::writeStoryVideos(again.path(), false);
    EXPECT_EQ(bytesOf(again.path() / "app/assets/ios/k1_qel_mid.mp4"), first);
}

} // namespace
