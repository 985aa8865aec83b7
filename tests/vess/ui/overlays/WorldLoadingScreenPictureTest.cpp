// The large spinner drawn from the art the content generator writes, downloaded from the local game
// server's CDN and shown in the middle of the screen as a loading kingdom or scene shows it; compared
// with a stored picture (VESS_UPDATE_GOLDEN=1 writes it again after a deliberate change; look at it
// before committing it).

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/device/StageReference.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using vess::ui::overlays::WorldLoadingScreen;

class WorldLoadingScreenPictureTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::device::StageReference::setStage(stage_.get());
    }
    void TearDown() override {
        WorldLoadingScreen::instance().removeFromStage();
        r51core::device::StageReference::setStage(nullptr);
        PopupScreenshotFixture::TearDown();
    }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(480, 320);
};

TEST_F(WorldLoadingScreenPictureTest, TheLargeSpinnerIsDrawnNotNamed) {
    auto& screen = WorldLoadingScreen::instance();
    ASSERT_TRUE(runUntil([&] { return screen.largeSpinner() != nullptr; })) << "the spinner never came";
    screen.attachToStage();
    const auto& spinner = screen.largeSpinner();
    ASSERT_EQ(spinner->parent(), stage_.get());
    EXPECT_TRUE(spinner->isPlaying());
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*stage_, 0x406080);
    auto shot = renderer_->readFrame();
    const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/overlays/golden/large_spinner.png";
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 4, shot.width * shot.height / 500));
}

} // namespace
