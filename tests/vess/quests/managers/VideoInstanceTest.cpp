// The quest video: which file it plays on which device, and names that would reach outside the
// video folders playing nothing and ending at once.
#include "vess/quests/managers/VideoInstance.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vess::quests::managers::VideoInstance;

TEST(VideoInstance, TheVideoIsChosenByDeviceGpuVideoAndPackage) {
    struct Case {
        const char* name;
        bool android, gpuVideo, packaged;
        std::string path;
        double width, height;
        bool classic;
    };
    const std::vector<Case> cases = {
        {"Android on the GPU list, packaged", true, true, true, "app:/assets/ios/v1.mp4", 720, 540, false},
        {"Android on the GPU list, not packaged", true, true, false, "$CATALOG$/assets/videos/v1.mp4", 720,
         540, false},
        {"Android off the list, even with an .mp4 packaged", true, false, true,
         "$CATALOG$/assets/videos/v1.binary", 1280, 720, true},
        {"another device, packaged", false, false, true, "app:/assets/ios/v1.mp4", 720, 540, false},
        {"another device, from the CDN", false, false, false, "$CATALOG$/assets/videos/v1.mp4", 720, 540,
         false},
    };
    for (const Case& c : cases) {
        // Names the failing row, as the checks in the loop are the same for each one.
        SCOPED_TRACE(c.name);
        const auto choice = VideoInstance::choose("v1", c.android, c.gpuVideo, c.packaged);
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.width, c.width);
        EXPECT_EQ(choice.height, c.height);
        EXPECT_EQ(choice.forceClassicVideo, c.classic);
    }
}

// Both outcomes must lead to exactly one end call: a playing name through the player's callback, a
// refused name without play being called.
TEST(VideoInstance, OnlySafeNamesPlayAndEveryVideoEndsOnceWithoutTheErrorCallback) {
    struct Case {
        std::string name;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"k1_qel_mid", true},    {"story-intro-2", true}, {"", false},
        {"../../secret", false}, {"a/b", false},          {"a b", false},
        {"clip.mp4", false},     {"x?y=1", false},        {"v\xC3\xBC", false}, // a letter outside A-Z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> played;
        // Keeps the callback handed to play, so the test decides when the video ends. It is filled
        // only if play is called.
        VideoInstance::Callback finish;
        int ended = 0;
        int errors = 0;
        VideoInstance::Player player;
        player.gpuVideoAllowed = [] { return true; };
        player.play = [&](const VideoInstance::Choice& choice, VideoInstance::Callback done) {
            played.push_back(choice.path);
            finish = std::move(done);
        };
        // The callbacks capture the locals above by reference; video is declared after them and so
        // is destroyed first.
        VideoInstance video(
            c.name, [&] { ++ended; }, [&] { ++errors; }, player);
        EXPECT_EQ(video.started(), c.plays);
        if (c.plays) {
            // Ends the test if play was not called once, before played[0] and finish are used.
            ASSERT_EQ(played.size(), 1u);
            EXPECT_NE(played[0].find(c.name), std::string::npos);
            EXPECT_EQ(ended, 0) << "ends only when the player says so";
            finish();
            // The second report must change nothing: ended is still expected to be 1 below.
            finish(); // a player that reports twice
        } else {
            EXPECT_TRUE(played.empty());
        }
        // Holds for both branches; for a refused name the end call has already come by the time
        // the constructor returns.
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(errors, 0);
    }
}

TEST(VideoInstance, WithoutAPlayerNothingPlaysAndTheVideoEndsAtOnce) {
    int ended = 0;
    // This name plays in the table above, so the absent player is what stops it here. The end
    // callback runs during construction, so whatever it captures must be ready beforehand.
    VideoInstance video("k1_qel_mid", [&] { ++ended; });
    EXPECT_FALSE(video.started());
    EXPECT_EQ(ended, 1);
}

} // namespace
