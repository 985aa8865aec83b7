/*
 * Checks how the shared texture registry counts its requesters, joins uploads, and recovers from
 * failures and lost contexts. Requesters write each result to a common log, so its order and
 * length prove who was served and how often. Uploads of containers finish when the test's clock is
 * advanced, while bitmaps wait for frame ticks; the time between the request and that step is
 * where tests add requesters, remove them or lose the context. Several tests end by comparing live
 * counts and bytes with the baselines.
 */
#include "assets/textures/MasterTextureManager.h"

#include <gtest/gtest.h>

#include "assets/textures/SceneMasterTextures.h"
#include "assets/textures/TextureFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextRegistry.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/GlobalEventManager.h"

using assets::textures::MasterTextureManager;
using platform::gpu::ContextRegistry;
using platform::gpu::Texture;
using texfix::container;
using texfix::Requester;
using Data = MasterTextureManager::TextureData;

namespace {
MasterTextureManager& registry() {
    return MasterTextureManager::instance();
}
using SharedTextureTest = texfix::TextureTest;
} // namespace

TEST_F(SharedTextureTest, OneUploadPerKeySharedInRequestOrderAndFreedWithTheLastRequester) {
    auto a = std::make_shared<Requester>("a", &log);
    auto b = std::make_shared<Requester>("b", &log);
    ASSERT_TRUE(registry().loadTexture(a, "k", Data::of(container(4, 4, 0xFFFF0000)), true));
    EXPECT_EQ(registry().getTexture("k"), nullptr) << "pending";
    // Other pixels under the same key: while the key is pending, the later data is not uploaded
    // and both requesters get the one texture.
    ASSERT_TRUE(registry().loadTexture(b, "k", Data::of(container(4, 4, 0xFF00FF00)), true));
    ASSERT_TRUE(registry().loadTexture(a, "k", Data::of(container(4, 4, 0xFF00FF00)), true));
    time->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a got k", "b got k"}));
    EXPECT_EQ(Texture::liveCount(), count0 + 1) << "one upload";
    EXPECT_EQ(a->got, b->got);

    // Present already: handed over inside the call.
    auto c = std::make_shared<Requester>("c", &log);
    // This data is never uploaded either, since the key already has its texture. The log line is
    // there without advancing the clock.
    ASSERT_TRUE(registry().loadTexture(c, "k", Data::of(container(4, 4, 0)), true));
    EXPECT_EQ(log.back(), "c got k");

    // `a` asked twice and is listed once: one removal releases it.
    registry().removeFromTextureReference(a.get(), "k");
    registry().removeFromTextureReference(b.get(), "k");
    // `c` still holds the key after the other two have left, so the entry has to survive until its
    // removal.
    ASSERT_NE(registry().getReference("k"), nullptr);
    registry().removeFromTextureReference(c.get(), "k");
    EXPECT_EQ(registry().getReference("k"), nullptr);
    // The registry disposes the texture on the last removal even though the requesters still hold
    // pointers to it. Those pointers are dropped next, so that the live counts can return to the
    // baseline.
    EXPECT_TRUE(a->got->disposed());
    a->got.reset();
    b->got.reset();
    c->got.reset();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(SharedTextureTest, MissingDataLeftUploadsAndTheErrorTexture) {
    auto a = std::make_shared<Requester>("a", &log);
    // Empty data is refused in the return value for both kinds of content, and no entry stays
    // behind to block a later request.
    EXPECT_FALSE(registry().loadTexture(a, "none", Data{}, true));
    EXPECT_FALSE(registry().loadTexture(a, "none", Data{}, false));
    EXPECT_EQ(registry().getReference("none"), nullptr);

    // The only requester leaves while the upload runs: the texture is disposed when it comes.
    ASSERT_TRUE(registry().loadTexture(a, "gone", Data::of(container(2, 2, 0xFFFFFFFF)), true));
    registry().removeFromTextureReference(a.get(), "gone");
    time->advance(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Texture::liveCount(), count0);

    // Unknown keys share one error texture, 256 wide, unless the caller passes false and gets
    // null. A reset disposes it and the next lookup builds another. `e1` is still held at that
    // point, so the new object cannot reuse its address and make the last check misleading.
    auto e1 = registry().getTexture("unknown");
    ASSERT_TRUE(e1);
    EXPECT_EQ(e1->width(), 256);
    EXPECT_EQ(registry().getTexture("other"), e1);
    EXPECT_EQ(registry().getTexture("other", false), nullptr);
    registry().reset();
    EXPECT_TRUE(e1->disposed());
    EXPECT_NE(registry().getTexture("unknown"), e1);
}

TEST_F(SharedTextureTest, FailedUploadsReachEachRequesterExactlyOnce) {
    auto a = std::make_shared<Requester>("a", &log);
    auto b = std::make_shared<Requester>("b", &log);
    // A bitmap disposed before its turn in the window.
    auto bitmap = std::make_shared<platform::BitmapData>(4, 4, true, 0xFF0000FF);
    // Both requests are accepted because the bitmap is still valid here. The failure comes only at
    // upload time and must then reach both requesters, not just the first.
    ASSERT_TRUE(registry().loadTexture(a, "png", Data::of(bitmap), false));
    ASSERT_TRUE(registry().loadTexture(b, "png", Data::of(bitmap), false));
    bitmap->dispose();
    frameTick();
    frameTick();
    // Bytes that are no container.
    ASSERT_TRUE(registry().loadTexture(a, "bad", Data::of(std::vector<std::uint8_t>{'A', 'T', 'F'}), true));
    time->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a failed png", "b failed png", "a failed bad"}));
    // A failed key is removed, so a later request can start afresh.
    EXPECT_EQ(registry().getReference("png"), nullptr);
    EXPECT_EQ(registry().getReference("bad"), nullptr);
}

TEST_F(SharedTextureTest, AContextLostMidUploadHandsOneTextureAndTheHundredthAttemptFails) {
    auto a = std::make_shared<Requester>("a", &log);
    ASSERT_TRUE(registry().loadTexture(a, "k", Data::of(container(4, 4, 0xFFFF0000)), true));
    renderer->recreateContext(); // before the upload came back: a second attempt
    time->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a got k"}));
    EXPECT_EQ(Texture::liveCount(), count0 + 1) << "the second upload's texture was disposed";
    registry().removeFromTextureReference(a.get(), "k");
    a->got.reset();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);

    // A context that keeps going away: attempts 2 to 99 upload, the hundredth fails, once.
    auto b = std::make_shared<Requester>("b", &log);
    ASSERT_TRUE(registry().loadTexture(b, "again", Data::of(container(2, 2, 0xFF00FF00)), true));
    // Round i starts attempt i + 2, so attempt 100 falls at i = 98. The 21 rounds after it check
    // that the failure is not reported again. The clock stands still throughout, so no upload can
    // finish between two losses.
    for (int i = 0; i < 120; ++i) {
        ContextRegistry::instance().markLost();
        ContextRegistry::instance().contextCreated();
    }
    time->advance(1);
    EXPECT_EQ(b->failures, 1);
    EXPECT_EQ(b->got, nullptr);
    EXPECT_EQ(registry().getReference("again"), nullptr);
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(SharedTextureTest, ARestoreWithNothingInFileToReloadIsAnnouncedOnce) {
    int announced = 0;
    platform::ScopedListener h = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::TextureStateEvent::TEXTURE_UPLOADED, [&](platform::Event&) { ++announced; });
    auto a = std::make_shared<Requester>("a", &log);
    ASSERT_TRUE(registry().loadTexture(a, "plain", Data::of(container(2, 2, 0xFF00FF00)), true));
    time->advance(1);
    // The announcement is expected inside this call, as the clock is not advanced afterwards. With
    // no file to fetch, nothing is left to wait for.
    renderer->recreateContext();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(registry().numTexturesToRestore(), 0);
}
