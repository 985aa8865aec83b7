/*
 * Checks how one shared large spinner, loaded as an asset, and small spinners made on demand take
 * turns as loading indicators. The fixture starts the asset pipeline and sets a stage, but the art
 * is served only when a test calls serveSpinner, and it arrives during pump. That split lets one
 * test see the state before the art exists and another the state after it. The spinner then passes
 * between the singleton, a target sprite and the stage, and each step checks its parent, scale and
 * playing state.
 */
#include "vess/ui/overlays/WorldLoadingScreen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/media/ClipLibraryFixture.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

using platform::net::FakeHttpResponse;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::overlays::WorldLoadingScreen;

// The large spinner: an exported playing clip with a playing clip inside it.
std::string spinnerLibrary() {
    cliptest::Library lib;
    cliptest::Symbol root, spinner, inner;
    spinner.flags = 1;
    spinner.frames = 4;
    auto body = cliptest::Placement::shape("ring");
    body.width = 80;
    body.height = 80;
    inner.flags = 1;
    inner.frames = 2;
    inner.placements = {body};
    // The first argument is an index into lib.symbols, so 2 is inner and the 1 in root's placement
    // is spinner. Reordering that list would break both references.
    spinner.placements = {cliptest::Placement::clip(2, "zeppelin", 1, 4)};
    // Under its name on a root frame, as the asset editor lays a library out.
    root.frames = 2;
    root.labels = {{2, "mini_loader"}};
    root.placements = {cliptest::Placement::clip(1, "mini_loader", 2, 2)};
    lib.symbols = {root, spinner, inner};
    auto bytes = lib.encode();
    // Copied by range rather than as a C string, so zero bytes in the binary library do not cut it
    // short.
    return {bytes.begin(), bytes.end()};
}

class WorldLoadingScreenTest : public assettest::AssetFixture {
protected:
    void SetUp() override {
        setLaunch(1);
        startPipeline();
        r51core::assets::AssetsContentManager::instance().activate(true);
        stage = std::make_shared<platform::Stage>(960, 640);
        r51core::device::StageReference::setStage(stage.get());
        // An empty sprite measures 0 x 0; this fill gives the target a size of 200 x 100.
        target->graphics()->beginFill(0x000000);
        target->graphics()->drawRect(0, 0, 200, 100);
        target->graphics()->endFill();
    }
    // StageReference was given a raw pointer, so it is cleared while the fixture still owns the
    // stage.
    void TearDown() override { r51core::device::StageReference::setStage(nullptr); }
    void serveSpinner() {
        // Must run before pump, or the request for the loading symbol finds no art.
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                        *VessAssetDescriptorEnum::LOADING_SYMBOL()),
                    FakeHttpResponse::ok(spinnerLibrary()));
    }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> target = std::make_shared<platform::Sprite>();
};

TEST_F(WorldLoadingScreenTest, SmallSpinnersServeBeforeTheLargeOneArrivesAndAreNeverShared) {
    auto& screen = WorldLoadingScreen::instance();
    EXPECT_EQ(screen.largeSpinner(), nullptr);
    auto first = WorldLoadingScreen::showLoaderOn(*target, 0.5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), WorldLoadingScreen::SMALL_SPINNER_NAME);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->scaleX(), 0.5);
    // The last child index is the front, so the spinner covers the target's own content.
    EXPECT_EQ(target->getChildAt(target->numChildren() - 1), first);
    auto second = WorldLoadingScreen::showSimpleLoaderOn(*target, 1, false);
    EXPECT_NE(second, first);
    // With false as the last argument x stays 0, although the target is 200 wide.
    EXPECT_EQ(second->x(), 0);
    // The large-spinner calls do nothing yet.
    screen.attachToStage(10, 10);
    screen.removeFromStage();
    EXPECT_EQ(stage->numChildren(), 0);

    WorldLoadingScreen::removeLoader(first);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->parent(), nullptr);
    WorldLoadingScreen::removeLoader(nullptr);
}

TEST_F(WorldLoadingScreenTest, TheLargeSpinnerIsSharedAndAPlayingOneStaysWhereItIs) {
    serveSpinner();
    auto& screen = WorldLoadingScreen::instance();
    pump();
    auto large = screen.largeSpinner();
    ASSERT_TRUE(large);
    // Held still inside the singleton, every clip in it stopped.
    EXPECT_FALSE(large->isPlaying());
    auto inner = std::dynamic_pointer_cast<platform::MovieClip>(large->getChildByName("zeppelin"));
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(large->parent(), &screen);

    EXPECT_EQ(WorldLoadingScreen::showLoaderOn(*target, 2), large);
    EXPECT_TRUE(large->isPlaying());
    EXPECT_EQ(large->parent(), target.get());
    EXPECT_EQ(large->scaleX(), 2);
    // Shown elsewhere already: answered unchanged, also for the stage.
    auto other = std::make_shared<platform::Sprite>();
    // The call returns the spinner but does not move it to the sprite passed in.
    EXPECT_EQ(WorldLoadingScreen::showLoaderOn(*other), large);
    screen.attachToStage(0, 0);
    EXPECT_EQ(large->parent(), target.get());
    EXPECT_EQ(large->scaleX(), 2);
    // The simple version is always a new small one.
    EXPECT_NE(WorldLoadingScreen::showSimpleLoaderOn(*target), large);

    // Stopping and detaching it first is what lets the stage take it; the scale then goes from 2
    // back to 1.
    WorldLoadingScreen::removeLoader(large);
    screen.attachToStage(0, 0);
    EXPECT_EQ(large->parent(), stage.get());
    EXPECT_EQ(large->scaleX(), 1);
    // Recorded after the first attach, so the call with 300, 300 shows that a playing spinner
    // ignores new coordinates.
    const double x = large->x(), y = large->y();
    screen.attachToStage(300, 300);
    EXPECT_EQ(large->x(), x);
    EXPECT_EQ(large->y(), y);
    screen.removeFromStage();
    // Removal leaves it without a parent; it does not return to the singleton that held it at
    // first.
    EXPECT_EQ(large->parent(), nullptr);
    EXPECT_FALSE(large->isPlaying());
}

TEST_F(WorldLoadingScreenTest, OnlyInstanceMakesIt) {
    EXPECT_THROW((void)r51core::assets::WaitingForAssetsSprite::create<WorldLoadingScreen>(),
                 platform::Error);
    EXPECT_EQ(&WorldLoadingScreen::instance(), &WorldLoadingScreen::instance());
}

} // namespace
