/*
 * Builds a full-page intro from one downloaded piece of art and turns a named child of that art
 * into the play button. The art is requested in addAssetsRequired and used in onAssetsArrived, so
 * the button exists only after the download. A tap looks up the active scene afresh and hands it
 * to the world HUD's scene flow; the scene given to the constructor is held but does not decide
 * what starts.
 */
#include "vess/ui/popups/views/T3IntroView.h"

#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T3IntroView>(T3IntroView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T3IntroView::T3IntroView(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO)
    : PopupViewBase(key), sceneVO_(std::move(sceneVO)) {}

void T3IntroView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::t3Popup());
    PopupViewBase::addAssetsRequired();
}

void T3IntroView::onAssetsArrived() {
    background_ = getSpriteBitmapCached(datatypes::VessAssetDescriptorEnum::t3Popup(), nullptr, false);
    if (background_) {
        // Index 0 puts the art beneath the view's other children, which would otherwise be covered
        // by it.
        addChildAt(background_, 0);
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        playButton_ = VessButton::createFromChild(background_.get(), "PlayButton", "", std::nullopt, true,
                                                  [this, weak](platform::Event&) {
                                                      // The lock comes before isDisposed() because `this`
                                                      // may be read only while the view is alive; the
                                                      // locked pointer also keeps it alive through the
                                                      // click.
                                                      if (auto self = weak.lock(); self && !isDisposed()) {
                                                          onPlayClicked();
                                                      }
                                                  });
        if (!playButton_) {
            platform::trace("T3IntroView: the page art has no \"PlayButton\"");
        }
    }
    PopupViewBase::onAssetsArrived();
}

void T3IntroView::updateLayout() {
    PopupViewBase::updateLayout();
    // Placed after the base layout so that this position wins: flush with the top right corner,
    // for example x = 920 for a button 80 wide in an app 1000 wide.
    if (closeBtn_) {
        closeBtn_->setX(r51core::Game::appWidth() - closeBtn_->width());
        closeBtn_->setY(0);
    }
}

void T3IntroView::onPlayClicked() {
    // The scene running now, which may differ from the one the intro was opened with.
    const auto scene = managers::hog::HogStaticDataManager::instance().getActiveT3Scene();
    if (!scene) {
        return;
    }
    // Without a flow the tap leaves a trace and starts nothing; without an active scene it returns
    // silently above.
    auto* flow = huds::WorldHUD::sceneFlow();
    if (!flow) {
        platform::trace("T3IntroView: no scene flow to start " + backend::VO::textOf(scene->name));
        return;
    }
    flow->startScene({scene});
}

void T3IntroView::dispose() {
    if (isDisposed()) {
        return;
    }
    PopupViewBase::dispose();
    background_.reset();
    playButton_.reset();
    sceneVO_.reset();
}

} // namespace vess::ui::popups
