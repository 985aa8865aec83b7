/*
 * Shows one scene tree at a time, scaled to the GPU area and centred. shown_ is the tree on
 * display: changeSceneSprite restores the old one before adding the new, and leaving the screen
 * removes it too.
 */
#include "vess/HOG/managers/StandInSceneScreen.h"

#include <algorithm>

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/common/GpuAppSize.h"

namespace vess::HOG::managers {

std::shared_ptr<StandInSceneScreen> StandInSceneScreen::create() {
    return std::make_shared<StandInSceneScreen>();
}

StandInSceneScreen::StandInSceneScreen() : Stage3DScreen(ui::ScreenData("hog_screen", false, false)) {}

std::shared_ptr<r51core::ui::Screen> StandInSceneScreen::screen() {
    return std::static_pointer_cast<StandInSceneScreen>(shared_from_this());
}

void StandInSceneScreen::changeSceneSprite(const std::shared_ptr<helper::HogScene>& sceneSP, bool) {
    if (!sceneSP || sceneSP == shown_) {
        return;
    }
    removeSceneSprite();
    shown_ = sceneSP;
    sceneSP->setAlpha(1);
    fit(*sceneSP);
    addChild(sceneSP);
}

void StandInSceneScreen::removeSceneSprite() {
    if (!shown_) {
        return;
    }
    // The local pointer keeps the tree alive until restore. A tree that has since moved to another
    // parent is left there, but still restored.
    auto old = std::move(shown_);
    shown_.reset();
    if (old->parent() == this) {
        removeChild(old.get());
    }
    old->restore();
}

platform::gpu::Stage* StandInSceneScreen::gpuStage() const {
    return parentDOC() ? parentDOC()->stage() : nullptr;
}

void StandInSceneScreen::postSwitchFrom() {
    removeSceneSprite();
    Stage3DScreen::postSwitchFrom();
}

void StandInSceneScreen::fit(helper::HogScene& scene) const {
    scene.setScale(1);
    scene.setX(0);
    scene.setY(0);
    const auto bounds = scene.getBounds(&scene);
    const double width = common::GpuAppSize::width();
    const double height = common::GpuAppSize::height();
    // An empty tree or area would mean dividing by zero or a useless scale, so the tree stays at
    // scale 1 in the origin.
    if (bounds.width <= 0 || bounds.height <= 0 || width <= 0 || height <= 0) {
        return;
    }
    // The smaller ratio lets both sides fit. Bounds 2000 by 1000 from (-100, 0) in an area of 1000
    // by 800 give 0.5, x 50 and y 150; the left edge lands at -100 * 0.5 + 50 = 0.
    const double scale = std::min(width / bounds.width, height / bounds.height);
    scene.setScale(scale);
    scene.setX((width - bounds.width * scale) / 2 - bounds.x * scale);
    scene.setY((height - bounds.height * scale) / 2 - bounds.y * scale);
}

} // namespace vess::HOG::managers
