/*
 * Lets the scene flow drive a HogScreen through the ISceneScreen interface. `install` hands
 * HogManager a factory, and each call of that factory wraps a new screen in a new adapter. Scene
 * changes and mask calls are forwarded to the wrapped screen, which holds the state; the adapter
 * adds the checks around them.
 */
#include "vess/screens/HogSceneScreenAdapter.h"

#include <string>
#include <utility>

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/screens/HogScreen.h"

namespace vess::screens {

HogSceneScreenAdapter::HogSceneScreenAdapter(std::shared_ptr<HogScreen> screen)
    : screen_(std::move(screen)) {}

void HogSceneScreenAdapter::install() {
    HOG::managers::HogManager::setSceneScreenFactory(
        [](const std::string& screenType) -> std::shared_ptr<HOG::managers::ISceneScreen> {
            return std::make_shared<HogSceneScreenAdapter>(
                std::make_shared<HogScreen>(ui::ScreenData(screenType, false, false)));
        });
}

std::shared_ptr<r51core::ui::Screen> HogSceneScreenAdapter::screen() {
    return screen_;
}

void HogSceneScreenAdapter::changeSceneSprite(const std::shared_ptr<HOG::helper::HogScene>& sceneSP,
                                              bool animate) {
    // The screen dereferences the scene it is given, so a null one has to stop here.
    if (!sceneSP) {
        return;
    }
    screen_->changeSceneSprite(sceneSP, animate);
}

void HogSceneScreenAdapter::removeSceneSprite() {
    // The screen keeps its current scene after the removal; a later change sees it off the display
    // and takes no second hand-over from it.
    if (const auto& shown = screen_->currSceneSP(); shown && shown->parent() != nullptr) {
        screen_->removeSpriteParent(shown);
    }
}

bool HogSceneScreenAdapter::isShowing(const HOG::helper::HogScene& sceneSP) const {
    // Being the current scene is not enough: `removeSceneSprite` leaves it current while taking it
    // off the display, so the parent is checked too.
    return screen_->currSceneSP().get() == &sceneSP && sceneSP.parent() != nullptr;
}

void HogSceneScreenAdapter::addMaskToScene() {
    screen_->addMaskToScene();
}

void HogSceneScreenAdapter::removeMaskFromScene() {
    screen_->removeMaskFromScene();
}

platform::gpu::Stage* HogSceneScreenAdapter::gpuStage() const {
    // Null until the screen has a root and that root is on a stage, so callers must check.
    const auto& root = screen_->parentDOC();
    return root ? root->stage() : nullptr;
}

} // namespace vess::screens
