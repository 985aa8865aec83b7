// The tutorial's cut-out overlays drawn over a striped scene with the arrow from the art the content
// generator writes, downloaded from the local game server's CDN, at UI scales 1 and 0.5: the
// blurred circle, the hard-edged rectangle and each arrow side; compared with stored pictures with a
// tolerance (VESS_UPDATE_GOLDEN=1 writes them again after a deliberate change; look at them before
// committing them).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/device/StageReference.h"
#include "support/GoldenPicture.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using vess::tutorial::ui::TutorialInputSwitch;
using vess::tutorial::ui::highlightUI::CircleCutHighlightUI;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::ui::highlightUI::RectangleCutHighlightUI;

class CutHighlightScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::device::StageReference::setStage(stage_.get());
        // Stripes under the overlay show both the dim and the cut's edge.
        auto scene = std::make_shared<platform::Sprite>();
        for (int i = 0; i < 12; ++i) {
            scene->graphics()->beginFill(i % 2 == 0 ? 0x3a7d44 : 0xe0c060);
            scene->graphics()->drawRect(i * 40, 0, 40, 320);
            scene->graphics()->endFill();
        }
        stage_->addChild(scene);
        stage_->addChild(root_);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(std::make_shared<platform::gpu::Sprite>());
        vess::ui::LayerEnum::stackLayers(root_, vess::ui::LayerEnum::stage3DRoot());
        TutorialInputSwitch::reset();
    }
    void TearDown() override {
        if (overlay_) {
            overlay_->removeFromLayer();
            overlay_->dispose();
        }
        TutorialInputSwitch::reset();
        setScale(1);
        r51core::device::StageReference::setStage(nullptr);
        PopupScreenshotFixture::TearDown();
    }
    // As the game shows its layers: design units times the UI scale.
    void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
        root_->setScaleX(s);
        root_->setScaleY(s);
    }
    void expectPicture(const std::string& name) {
        ASSERT_TRUE(overlay_);
        ASSERT_TRUE(runUntil([&] { return overlay_->uiInitialized() && overlay_->arrowShown(); }))
            << "the arrow never came";
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(*stage_, 0x000000);
        auto shot = renderer_->readFrame();
        const auto golden =
            std::filesystem::path(VESS_TESTS_DIR) / "vess/tutorial/ui/highlightUI/golden" / (name + ".png");
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 6, shot.width * shot.height / 200)) << name;
    }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(480, 320);
    std::shared_ptr<platform::Sprite> root_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<CutHighlightBaseUI> overlay_;
};

// The circle is given in stage pixels whatever the scale: the same cut lands on the same place.
TEST_F(CutHighlightScreenshotTest, TheBlurredCircleWithItsArrowAboveAtScaleOne) {
    overlay_ = CircleCutHighlightUI::make(
        {240, 160}, 50, [] {}, 0.8, "top");
    expectPicture("circle_top_scale1");
}

TEST_F(CutHighlightScreenshotTest, TheBlurredCircleWithItsArrowBelowAtScaleHalf) {
    setScale(0.5);
    overlay_ = CircleCutHighlightUI::make(
        {240, 160}, 50, [] {}, 0.8, "bottom");
    expectPicture("circle_bottom_scale05");
}

// The rectangle is given in design units: at half scale the same numbers cover half the pixels.
TEST_F(CutHighlightScreenshotTest, TheHardRectangleWithItsArrowLeftAtScaleOne) {
    overlay_ = RectangleCutHighlightUI::make(
        {200, 100, 120, 80}, [] {}, 0.8, "left");
    expectPicture("rectangle_left_scale1");
}

TEST_F(CutHighlightScreenshotTest, TheHardRectangleWithItsArrowRightAtScaleHalf) {
    setScale(0.5);
    overlay_ = RectangleCutHighlightUI::make(
        {200, 100, 120, 80}, [] {}, 0.5, "right");
    expectPicture("rectangle_right_scale05");
}

// A tile at the foot of a page gives a cut that runs past the screen's bottom edge: the screen stays
// dimmed all round the part of the cut it shows.
TEST_F(CutHighlightScreenshotTest, ARectangleRunningPastTheScreensFootAtScaleHalf) {
    setScale(0.5);
    overlay_ = RectangleCutHighlightUI::make(
        {30, 440, 166, 230}, [] {}, 0.8, "top");
    expectPicture("rectangle_past_foot_scale05");
}

} // namespace
