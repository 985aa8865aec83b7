/*
 * Checks how a sprite-sheet provider takes compressed master textures from a bundle's map, cuts
 * named regions out of them and gives everything back when disposed. Each test builds its
 * providers through the fixture, calls init, then moves the virtual clock so that uploads end;
 * unless extraction is immediate, a frame tick must follow, because the completion step waits in
 * the time window. Results are read from the shared log, the master texture registry and the live
 * texture counts, which must fall back to the values taken in SetUp.
 */
#include <gtest/gtest.h>

#include "assets/textures/BundledSpriteSheetTextureProvider.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureFixture.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Image.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/GlobalEventManager.h"

using assets::textures::MasterTextureManager;
using assets::textures::SpriteSheetTextureProviderV2;
using platform::gpu::Texture;
using r51::assetdata::data::ImageData;
using r51::assetdata::data::RectangleData;
using texfix::container;

namespace {

// `x` and `w` place the region inside the master named by `file`. The frame offset is fixed at (2,
// 1), the shift the hit test has to take off a point.
std::shared_ptr<ImageData> image(const std::string& name, const std::string& file, double x, double w,
                                 double storedScale = 1) {
    auto d = std::make_shared<ImageData>();
    d->name = name;
    d->fileName = file;
    d->storedScale = storedScale;
    RectangleData r;
    r.x = x;
    r.width = w;
    r.height = 8;
    d->targetBounds = r;
    RectangleData f;
    f.x = 2;
    f.y = 1;
    f.width = w;
    f.height = 8;
    d->frameBounds = f;
    return d;
}

platform::amf::Value
textureMap(std::initializer_list<std::pair<const char*, std::vector<std::uint8_t>>> entries) {
    platform::amf::Value m = platform::amf::Value::object();
    for (const auto& [name, bytes] : entries) {
        // `compress` works in place, so the bytes read from `b` afterwards are the compressed form
        // that goes into the map.
        platform::ByteArray b(bytes);
        b.compress();
        m.set(name, platform::amf::Value::byteArray(b.bytes()));
    }
    return m;
}

class ProviderTest : public texfix::TextureTest {
protected:
    // The provider is also kept in `providers`, so releaseGl can dispose it if the test did not.
    // Both callbacks log the url, so comparing the whole log checks the order and the number of
    // completions and failures at once.
    std::shared_ptr<SpriteSheetTextureProviderV2>
    make(const std::string& url, platform::amf::Value map, std::vector<std::shared_ptr<ImageData>> images,
         std::shared_ptr<const r51::assetdata::data::ContourDictionary> contours = {}) {
        auto p = std::make_shared<SpriteSheetTextureProviderV2>(
            url, "atf", std::move(images), std::move(contours), std::move(map),
            [this, url] { log.push_back("complete " + url); },
            [this, url] { log.push_back("failed " + url); });
        providers.push_back(p);
        return p;
    }
};

} // namespace

TEST_F(ProviderTest, MastersCompleteInTheWindowAndRegionsAreCutOnDemand) {
    // m1 is 16 wide and carries two regions, x 0 to 7 and 8 to 15; m2 carries one. Three image
    // records therefore need two masters, the registry size expected below.
    auto p =
        make("b/", textureMap({{"m1", container(16, 8, 0xFFFF0000)}, {"m2", container(8, 8, 0xFF0000FF)}}),
             {image("red", "m1", 0, 8, 2), image("red2", "m1", 8, 8), image("blue", "m2", 0, 8)});
    p->init();
    EXPECT_EQ(p->getTextureScaleFromKey("red"), 1) << "not indexed before completion";
    time->advance(1); // uploads
    EXPECT_TRUE(log.empty()) << "completion waits for the window";
    frameTick();
    EXPECT_EQ(log, (std::vector<std::string>{"complete b/"}));
    EXPECT_EQ(MasterTextureManager::instance().size(), 2u);
    EXPECT_EQ(p->getTextureScaleFromKey("red"), 2);
    auto red = p->getTextureFromKey("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(p->getTextureFromKey("red"), red) << "cached";
    EXPECT_FALSE(red->isRoot());
    // The cut is 8 wide, not the 16 of its master.
    EXPECT_EQ(red->width(), 8);

    // Lookups that cannot be served share one placeholder, which goes with the provider.
    auto ph = p->getTextureFromKey("nothing");
    ASSERT_TRUE(ph);
    EXPECT_EQ(ph->width(), 128);
    EXPECT_EQ(p->getTextureFromKey("other"), ph);
    p->dispose();
    EXPECT_TRUE(ph->disposed());
    EXPECT_EQ(p->getTextureFromKey("red"), nullptr);
    EXPECT_EQ(MasterTextureManager::instance().size(), 0u);
    // These are the test's own references. They are dropped before the counts are compared, so
    // that no texture object held here is still counted as live.
    red.reset();
    ph.reset();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(ProviderTest, EdgesOfCompletionAndFailure) {
    // No image records: complete inside init.
    auto empty = make("e/", platform::amf::Value::object(), {});
    empty->init();
    // The clock has not moved since init, so the callback must have run inside that call.
    EXPECT_EQ(log, (std::vector<std::string>{"complete e/"}));

    // Disposed while the completion step waits in the window: no completion.
    auto waiting = make("w/", textureMap({{"m", container(8, 8, 0xFFFFFFFF)}}), {image("i", "m", 0, 8)});
    waiting->init();
    // The upload ends on this step and queues the completion step; the dispose falls between that
    // and the frame that would run it.
    time->advance(1);
    waiting->dispose();
    frameTick();
    EXPECT_EQ(log.size(), 1u);

    // Two textures the registry cannot take: one failure, and no completion.
    auto bad = make("x/", textureMap({{"a", {'A', 'T', 'F', 9}}, {"b", {'A', 'T', 'F', 9}}}),
                    {image("i", "a", 0, 8)});
    bad->init();
    time->advance(1);
    frameTick();
    EXPECT_EQ(log, (std::vector<std::string>{"complete e/", "failed x/"}));
}

TEST_F(ProviderTest, HitTestsUseTheRegionGridShiftedByItsFrame) {
    auto grid = std::make_shared<r51::assetdata::data::ImageContourData>();
    grid->rows = 1;
    grid->columns = 2;
    grid->pixelGridSize = 4;
    // One row of two cells, each 4 pixels wide: column 0 covers x 0 to 3 and misses, column 1
    // covers x 4 to 7 and hits.
    grid->imageContourDataArray = {false, true};
    auto contours = std::make_shared<r51::assetdata::data::ContourDictionary>();
    (*contours)["i"] = grid;
    auto p = make("h/", textureMap({{"m", container(8, 8, 0xFFFFFFFF)}}),
                  {image("i", "m", 0, 8), image("j", "m", 0, 8)}, contours);
    // With immediate extraction the completion does not wait for the window, so one clock step
    // without a frame tick is enough.
    p->setExtractImmediately(true);
    p->init();
    time->advance(1);
    ASSERT_EQ(log, (std::vector<std::string>{"complete h/"}));
    platform::Point at(7, 2); // minus the frame's (2, 1): cell column 1
    EXPECT_TRUE(p->hitTexture("i", &at));
    EXPECT_EQ(at.x, 7) << "the caller's point is unchanged";
    // (3, 2) less (2, 1) is (1, 1), and 1 / 4 gives column 0, the false cell.
    platform::Point left(3, 2);
    EXPECT_FALSE(p->hitTexture("i", &left));
    EXPECT_FALSE(p->hitTexture("j", &at)) << "no grid for the key";
    EXPECT_FALSE(p->hitTexture("i", nullptr));
    // Without a contour dictionary the point counts as a hit, whereas a dictionary that lacks the
    // key gives a miss, as for "j". This provider answers without having been initialised.
    auto noMap = make("n/", platform::amf::Value::object(), {});
    EXPECT_TRUE(noMap->hitTexture("i", &at));
}

TEST_F(ProviderTest, ALostContextReloadsEachBundleOnceAndAnnouncesOnce) {
    const auto red = container(8, 8, 0xFFFF0000);
    const auto blue = container(8, 8, 0xFF0000FF);
    auto reloader = std::make_shared<texfix::FakeReloader>();
    // The function runs when the posted reload is served, not here. It refers to `red` and `blue`,
    // which must therefore outlive the clock steps that follow.
    reloader->mapFor = [&](const std::string& url) {
        return url == "one/" ? textureMap({{"m1", red}, {"m2", blue}}) : textureMap({{"m", red}});
    };
    MasterTextureManager::instance().setBundleReloader(reloader);
    int announced = 0;
    platform::ScopedListener h = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::TextureStateEvent::TEXTURE_UPLOADED, [&](platform::Event&) { ++announced; });

    auto one = make("one/", textureMap({{"m1", red}, {"m2", blue}}),
                    {image("r", "m1", 0, 8), image("b", "m2", 0, 8)});
    // Both bundles have an image named "r"; names are looked up within one provider, so they do
    // not clash.
    auto two = make("two/", textureMap({{"m", red}}), {image("r", "m", 0, 8)});
    one->init();
    two->init();
    time->advance(1);
    frameTick();
    auto shownRed = std::make_shared<platform::gpu::Image>(one->getTextureFromKey("r"));
    auto shownBlue = std::make_shared<platform::gpu::Image>(one->getTextureFromKey("b"));
    shownBlue->setX(20);
    stage->addChild(shownRed);
    stage->addChild(shownBlue);
    const std::size_t loadedCount = Texture::liveCount();
    const std::size_t loadedBytes = Texture::liveBytes();
    // A registry key is the bundle url, a bar and the master's name. Keeping the pointer lets the
    // check after the reload show that the same object was filled again.
    auto master = MasterTextureManager::instance().getTexture("one/|m1");

    // The reloads are requested during this call, but the fake serves the maps on a later turn, so
    // nothing can be announced until the clock moves.
    renderer->recreateContext();
    EXPECT_EQ(reloader->reloads, (std::vector<std::string>{"one/", "two/"})) << "one reload per bundle";
    EXPECT_EQ(announced, 0);
    time->advance(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(MasterTextureManager::instance().getTexture("one/|m1"), master) << "same texture object";
    // Neither image was rebuilt after the loss, so correct pixels mean the existing regions draw
    // the reloaded masters. The blue image sits at x 20, hence the sample at 21.
    gputest::expectPixels(frame(), {{"red again", 1, 1, 0xFFFF0000}, {"blue again", 21, 1, 0xFF0000FF}});
    EXPECT_EQ(Texture::liveCount(), loadedCount);
    EXPECT_EQ(Texture::liveBytes(), loadedBytes);
    time->advance(1);
    EXPECT_EQ(reloader->liveHandles(), 0) << "each reload is released once it ended";

    // One bundle of two fails: announced at that failure, once.
    reloader->failing = {"one/"};
    renderer->recreateContext();
    time->advance(1);
    // The total goes from 1 to 2: a failed bundle counts as ended and does not hold the
    // announcement back.
    EXPECT_EQ(announced, 2);

    stage->removeChildren();
    shownRed.reset();
    shownBlue.reset();
    master.reset();
    // Called by hand so that the counts can be compared inside the test. The images and the master
    // pointer go first because they hold textures that would otherwise stay alive.
    releaseGl();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}
