// The video plane under a stopped GPU layer, in a headless GL context, on the generator's video.
#include "platform/media/VideoPlane.h"

#include <memory>

#include <gtest/gtest.h>

#include "VideoFiles.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Texture.h"
#include "platform/media/VideoPlayer.h"

namespace {

using platform::media::VideoPlane;

// Adds a playing 64x64 video behind the GPU fixture's stage, attached to the plane singleton.
class VideoPlaneTest : public gputest::GpuGl {
protected:
    void SetUp() override {
        // The base set-up goes first, because attachTo below needs the renderer it provides.
        GpuGl::SetUp();
        contentgen::VideoFileSpec spec;
        spec.width = 64;
        spec.height = 64;
        spec.seconds = 2;
        spec.sound = false;
        const auto bytes = contentgen::encodeVideo(spec);
        player = std::make_unique<platform::media::VideoPlayer>();
        player->playBytes(std::make_shared<const std::vector<std::uint8_t>>(bytes));
        VideoPlane::instance().attachTo(*renderer);
        VideoPlane::instance().attachNetStream(player.get());
    }
    // The plane was given a raw pointer to the player, so it is reset before the player is
    // destroyed.
    void releaseGl() override {
        VideoPlane::instance().reset();
        player.reset();
    }
    std::unique_ptr<platform::media::VideoPlayer> player;
};

TEST_F(VideoPlaneTest, ThePlaneShowsBelowAStoppedGpuLayerInOneTextureThatSurvivesAContextLoss) {
    auto& plane = VideoPlane::instance();
    std::string availability;
    auto handle = plane.addEventListener(VideoPlane::AVAILABILITY, [&](platform::Event& e) {
        availability = static_cast<platform::media::VideoPlaneAvailability&>(e).availability();
    });
    plane.requestAvailability();
    time->advance(20);
    EXPECT_EQ(availability, "available");

    plane.setViewPort({0, 0, 64, 64});
    stage->start();
    time->advance(20);
    // The GPU layer's black background covers the plane while it runs.
    EXPECT_TRUE(gputest::pixelNear(frame(), 2, 2, 0xFF000000, 4));
    stage->stop();
    const auto blue = frame().at(2, 2);
    // The lowest byte of the colour is blue. A value above 60 tells the video's corner from the
    // black that covered it a moment ago.
    EXPECT_GT(blue & 0xFF, 60u) << gputest::hex(blue); // the video's dark blue corner
    const auto texture = plane.texture().texture();
    ASSERT_TRUE(texture);
    // Half a second of playback and one more drawn frame may add one upload to this count, so the
    // pictures passed over in between are not each sent to the GPU.
    const auto uploads = plane.texture().uploads();
    time->advance(500);
    static_cast<void>(frame());
    EXPECT_EQ(plane.texture().texture(), texture); // refilled in place
    EXPECT_EQ(plane.texture().uploads(), uploads + 1);

    // The new context has none of the old textures, so the plane has to upload its picture again
    // to match the colour sampled before the loss.
    renderer->recreateContext();
    EXPECT_TRUE(gputest::pixelNear(frame(), 2, 2, blue, 6)) << "restored after the loss";

    plane.setViewPort({0, 0, 0, 0});
    EXPECT_TRUE(gputest::pixelNear(frame(), 2, 2, 0xFF000000, 4)) << "an empty viewport hides it";
}

} // namespace
