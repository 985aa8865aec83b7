// The large unlock tile on the generated art: a show before and after its art has come, a picture
// that fails, art that fails, and the order of its unlock animation (lock, then banner, then the
// event).
#include "vess/ui/tiles/SceneUnlockedTile.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/ui/tiles/SceneTileFixture.h"

namespace {

using vess::ui::SceneUnlockedTile;

// Tests on this fixture call make() themselves, so they can first decide whether the picture is
// served. The strings in heard are the tile's two events in the order they came, and comparing the
// whole vector also catches an event sent twice.
class SceneUnlockedTileTest : public scenetiletest::SceneTileFixture {
protected:
    void SetUp() override {
        SceneTileFixture::SetUp();
        scene->name = "plain";
    }
    // The tile is disposed before the base fixture is taken down. The check covers a test that
    // ended before make() gave it a tile.
    void TearDown() override {
        if (tile) {
            tile->dispose();
        }
        SceneTileFixture::TearDown();
    }
    // Registers a 120 x 80 PNG under the address the catalog gives for the scene's unlock picture.
    // A test that leaves this call out has no answer registered here for the picture, which is how
    // the failing picture is set up.
    void servePicture() {
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(scene->thumb_url_unlock(),
                                                                                  true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("plain", 120, 80));
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // The listeners go on before the tile joins the stage and before a test can call show(), so
    // heard covers the tile's events from the start.
    void make() {
        tile = r51core::assets::WaitingForAssetsSprite::create<SceneUnlockedTile>();
        tile->setSceneData(scene);
        for (const char* type :
             {SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED, SceneUnlockedTile::EVENT_ANIMATION_COMPLETED}) {
            listeners.emplace_back(
                tile->addEventListener(type, [this, type](platform::Event&) { heard.emplace_back(type); }));
        }
        stage->addChild(tile);
    }
    std::shared_ptr<backend::VO::SceneVO> scene = std::make_shared<backend::VO::SceneVO>();
    std::shared_ptr<SceneUnlockedTile> tile;
    std::vector<platform::ScopedListener> listeners;
    std::vector<std::string> heard;
};

TEST_F(SceneUnlockedTileTest, AShowBeforeTheArtCameIsCarriedOutWhenItComes) {
    servePicture();
    make();
    tile->show(); // the art is still on its way
    EXPECT_TRUE(heard.empty());
    pump(1000);
    ASSERT_TRUE(tile->art());
    EXPECT_TRUE(tile->art()->visible());
    ASSERT_TRUE(tile->image());
    EXPECT_TRUE(tile->image()->bitmapData()) << "the unlock picture is in the holder";
    // One announcement, although the show was asked for before there was art: the early request is
    // neither lost nor carried out twice.
    EXPECT_EQ(heard, std::vector<std::string>{SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED});
    ASSERT_TRUE(tile->newBanner());
    // Showing the tile leaves the banner on its first frame, as movement is the business of
    // startUnlockAnimation().
    EXPECT_EQ(tile->newBanner()->currentFrame(), 1);
    tile->hide();
    EXPECT_FALSE(tile->art()->visible());
}

TEST_F(SceneUnlockedTileTest, AShowAfterTheArtWithAPictureThatFailsStillShowsAndAnnounces) {
    make();
    pump(500);
    ASSERT_TRUE(tile->art());
    EXPECT_FALSE(tile->art()->visible()) << "hidden until shown";
    tile->show();
    pump(500);
    EXPECT_TRUE(tile->art()->visible());
    // No picture was served, yet the loaded event still comes once, so whoever waits for it before
    // going on is not held up by a failed picture.
    EXPECT_EQ(heard, std::vector<std::string>{SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED});
}

TEST_F(SceneUnlockedTileTest, TheUnlockOpensTheLockThenPlaysTheBannerThenAnnouncesItsEnd) {
    make();
    pump(500);
    tile->show();
    pump(200);
    // The show has already announced its image. Left in heard, that entry would end the loop below
    // before its first step.
    heard.clear();
    tile->startUnlockAnimation();
    EXPECT_TRUE(tile->lockClip()->isPlaying());
    EXPECT_EQ(tile->newBanner()->currentFrame(), 1) << "the banner waits for the lock";
    // Frame by frame: the lock's last frame hides it and starts the banner on its second frame.
    int bannerStartedAt = -1;
    // Runs until the completion event arrives, with a limit of 100 steps of 20 so that an
    // animation that hangs fails the test instead of blocking it.
    for (int i = 0; i < 100 && heard.empty(); ++i) {
        pump(20);
        // Catches the first step at which the lock is hidden. The banner is checked for frame 2 or
        // later, not exactly 2, since one pump may cover more than a single frame.
        if (bannerStartedAt < 0 && !tile->lockClip()->visible()) {
            bannerStartedAt = i;
            EXPECT_GE(tile->newBanner()->currentFrame(), 2);
        }
    }
    // Still -1 if the lock was not seen hidden within the loop.
    ASSERT_GE(bannerStartedAt, 0);
    EXPECT_EQ(heard, std::vector<std::string>{SceneUnlockedTile::EVENT_ANIMATION_COMPLETED});
    EXPECT_EQ(tile->newBanner()->currentFrame(), tile->newBanner()->totalFrames());
    EXPECT_FALSE(tile->newBanner()->isPlaying());
    // The text sits two levels down, in a child named "banner". The casts give null for a missing
    // or wrongly typed child, hence the two asserts before the text is read.
    auto face = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        tile->newBanner()->getChildByName("banner"));
    ASSERT_TRUE(face);
    auto text = std::dynamic_pointer_cast<platform::TextField>(face->getChildByName("text"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->text().empty());
}

// Same tile and helpers, but the address of the tile's art answers 404.
class FailingUnlockTileArt : public SceneUnlockedTileTest {
protected:
    void serveArt() override {
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                        *vess::datatypes::VessAssetDescriptorEnum::sceneUnlockTile()),
                    platform::net::FakeHttpResponse::withStatus(404));
    }
};

TEST_F(FailingUnlockTileArt, ArtThatFailsStillAnswersTheShowAndTheAnimation) {
    make();
    // Both requests are made before the failed answer has been pumped through. They are then
    // answered in the order they were made, with no art to show or animate.
    tile->show();
    tile->startUnlockAnimation();
    pump(1000);
    EXPECT_EQ(heard, (std::vector<std::string>{SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED,
                                               SceneUnlockedTile::EVENT_ANIMATION_COMPLETED}));
    EXPECT_FALSE(tile->art());
}

} // namespace
