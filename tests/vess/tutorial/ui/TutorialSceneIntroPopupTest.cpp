// The tutorial's scene intro on the art the content generator writes: the close button stays
// hidden once its art is ready, Play glows with the tutorial glow alone and starts the scene on a
// tap, and the popup's own close still takes it down.
#include "vess/tutorial/ui/TutorialSceneIntroPopup.h"

#include <memory>
#include <string>

#include "backend/VO/SceneVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/structures/OwnedBuildings.h"
#include "vess/tutorial/ui/TutorialGlow.h"
#include "vess/tutorial/ui/TutorialSceneIntroView.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/views/SceneIntroView.h"

namespace {

using vess::tutorial::ui::TutorialSceneIntroPopup;
using vess::tutorial::ui::TutorialSceneIntroView;

class TutorialSceneIntroPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::SceneIntroBackground()));
    }
    void TearDown() override {
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    std::shared_ptr<TutorialSceneIntroPopup> show() {
        auto scene = std::make_shared<backend::VO::SceneVO>();
        scene->name = "s";
        scene->kind = "regular";
        scene->location = "s_loc";
        scene->requirements = "energy*5";
        auto popup = r51core::ui::UIComponent::create<TutorialSceneIntroPopup>(scene, [this] { ++plays; });
        queue().displayPopup(popup);
        for (int i = 0; i < 300 && !(popup->view() && popup->view()->isAllReady()); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_TRUE(popup->view() && popup->view()->isAllReady());
        pump(200, 10); // the close button's own readiness, which shows its art again
        validate();
        return popup;
    }

    structuretest::OwnedBuildings buildings;
    int plays = 0;
};

TEST_F(TutorialSceneIntroPopupTest, TheCloseButtonStaysHiddenAndPlayGlowsAndStartsTheScene) {
    auto popup = show();
    auto view = std::dynamic_pointer_cast<TutorialSceneIntroView>(popup->view());
    ASSERT_TRUE(view) << "the tutorial's intro";
    auto close = view->sceneIntroAssets()->getChildByName(TutorialSceneIntroView::CLOSE_BUTTON);
    ASSERT_TRUE(close) << "the art has the close button";
    EXPECT_FALSE(close->visible());
    ASSERT_TRUE(view->playBtn());
    EXPECT_TRUE(testsupport::hasOnlyTutorialGlow(*view->playBtn()));

    view->playBtn()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(queue().isStaged(popup)) << "Play leaves closing to whoever starts the scene";
}

TEST_F(TutorialSceneIntroPopupTest, ThePopupsOwnCloseStillTakesItDown) {
    auto popup = show();
    popup->closeThisPopup();
    pump(1000, 10);
    EXPECT_FALSE(queue().isStaged(popup));
    EXPECT_EQ(plays, 0);
}

} // namespace
