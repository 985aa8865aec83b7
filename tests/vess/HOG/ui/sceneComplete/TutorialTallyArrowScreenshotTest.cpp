// The tutorial's tally on its final page with the arrow above Done, from the art the content
// generator writes, downloaded from the local game server's CDN, drawn at UI scale 0.5 into a
// 480 x 320 window and compared with a stored picture with a tolerance (VESS_UPDATE_GOLDEN=1 writes
// it again after a deliberate change; look at it before committing it).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneCompleteFixture.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/GoldenPicture.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/HOG/ui/sceneComplete/TutorialSceneCompletePopupView.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using vess::HOG::ui::sceneComplete::SceneCompletePopup;
using vess::HOG::ui::sceneComplete::SceneCompletePopupView;
using vess::HOG::ui::sceneComplete::TutorialSceneCompletePopupView;

// Draws the tally with a real renderer. The layers hang under root_, root_ hangs on stage_, and
// the test renders stage_ once the popup has come to rest.
class TutorialTallyArrowScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // The base may skip or fail, and a return there does not leave this function by itself.
        // TearDown still runs afterwards, which is why it checks for a missing layer manager.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        vess::ui::ToolkitJuggler::reset();
        // A plain pointer to the fixture's stage, taken back in TearDown before stage_ is
        // destroyed.
        r51core::device::StageReference::setStage(stage_.get());
        stage_->setFrameRate(60);
        // As the game shows its layers: design units times the UI scale.
        r51core::device::StageReference::setStageUIscaleX(0.5);
        // The scale is set twice on purpose: StageReference is what layout code reads, root_ is
        // what is drawn. If they differed, the arrow would be placed for one scale and painted at
        // another. At 0.5 the 480 x 320 stage shows 960 x 640 design units.
        r51core::device::StageReference::setStageUIscaleY(0.5);
        root_->setScaleX(0.5);
        root_->setScaleY(0.5);
        stage_->addChild(root_);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(std::make_shared<platform::gpu::Sprite>());
        vess::ui::LayerEnum::stackLayers(root_, vess::ui::LayerEnum::stage3DRoot());
        // The popup manager is given the popup layer, so this has to follow the making of the
        // layers.
        r51core::popups::PopupManager::instance().initialize(vess::ui::LayerEnum::popupLayer(),
                                                             std::make_shared<r51core::popups::Transition>());
        r51core::managers::I18nManager::instance().parse(
            "<texts><scene_text><ITEMS_FOUND>Items found</ITEMS_FOUND><DONE>Done</DONE>"
            "<FINAL_SCORE>Final score</FINAL_SCORE></scene_text></texts>");
    }
    void TearDown() override {
        // Popups are closed first and given one frame while their layers still exist; the layers
        // are removed after that.
        r51core::popups::PopupManager::instance().killAll();
        frame();
        if (vess::ui::LayerEnum::layerManager() != nullptr) {
            vess::ui::LayerEnum::layerManager()->removeAllLayers();
        }
        vess::ui::ToolkitJuggler::reset();
        // These values are static, so they are restored for whichever test runs next in the
        // process.
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::device::StageReference::setStageUIscaleY(1);
        r51core::device::StageReference::setStage(nullptr);
        PopupScreenshotFixture::TearDown();
    }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(480, 320);
    std::shared_ptr<platform::Sprite> root_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<scenecompletetest::Sounds> sounds_ = std::make_shared<scenecompletetest::Sounds>();
};

TEST_F(TutorialTallyArrowScreenshotTest, TheArrowPointsDownAtDoneOnTheFinalPage) {
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "s";
    scene->kind = "regular";
    scene->location = "loc";
    auto result = std::make_shared<backend::VO::SceneResultVO>();
    result->score = 0;
    SceneCompletePopupView::Parts parts;
    parts.audio = sounds_.get();
    parts.board = vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard::Sources{};
    // Both flags are needed: the first picks the tutorial's tally, the second asks it for the
    // arrow.
    auto extra = platform::amf::Value::object();
    extra.set("showTutorialSceneCompletePopup", platform::amf::Value(true));
    extra.set("showArrowOnDoneButton", platform::amf::Value(true));
    // New and old mastery are both 1, so no star has to fill on the way to the final page.
    auto popup = r51core::ui::UIComponent::create<SceneCompletePopup>(
        [] {}, nullptr, SceneCompletePopupView::Scenes{scene}, SceneCompletePopupView::Results{result},
        SceneCompletePopupView::Rewards{}, SceneCompletePopupView::Progress{}, 1, 1, false, extra, parts);
    r51core::popups::PopupManager::instance().displayPopup(popup);
    auto view = std::dynamic_pointer_cast<TutorialSceneCompletePopupView>(popup->view());
    ASSERT_TRUE(view);
    // The condition also does work: it moves the clips each time it is asked, and without that
    // they would stand still. It holds out for the arrow and for Done at full size, since a
    // picture taken mid-growth would differ from run to run. Done is tested for null before its
    // scale is read.
    ASSERT_TRUE(runUntil([&] {
        platform::MovieClip::advancePlaying();
        return view->page() == SceneCompletePopupView::PAGE_FINAL && view->arrowShown() && view->doneBtn() &&
               view->doneBtn()->scaleX() == 1;
    }, 30000))
        << "the final page with its arrow never came (page " << view->page() << ")";
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    // The arrow stops on a frame of its own, so the picture does not depend on when it is taken.
    const auto arrow = std::dynamic_pointer_cast<vess::tutorial::ui::TutorialArrow>(view->arrow());
    ASSERT_TRUE(arrow) << "the tutorial's own arrow";
    // The arrow may have no clip, so it is checked before being stopped.
    if (const auto& clip = arrow->clip()) {
        clip->gotoAndStop(1);
    }
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*stage_, 0x000000);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/HOG/ui/sceneComplete/golden/tutorial_tally_arrow.png";
    // The last argument follows the picture's size, one two-hundredth of its pixels: 480 x 320 /
    // 200 = 768.
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 6, shot.width * shot.height / 200));
}

} // namespace
