/*
 * Plays the ink moment over the 3D stage and switches an island's look while it runs. Control goes
 * through two callbacks: startStep turns input off and asks for the animation, animationReady
 * places and shows it, and played removes it and ends the step. Both the normal end and a reset
 * pass through onReset, which turns input on again and sets the flag that makes late callbacks do
 * nothing.
 */
#include "vess/tutorial/tutorialActions/animationActions/ShakeAnimationOnIslandAction.h"

#include "platform/gpu/Sprite.h"
#include "r51core/Game.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/entities/entityTypes/islands/IslandEntity.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/LayerEnum.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace vess::tutorial::tutorialActions::animationActions {

using worldengine::effects::InkMomentAnimation;

void ShakeAnimationOnIslandAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    // A weak hold, so that loading does not keep a finished action alive.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    (void)InkMomentAnimation::createInstance([weak] {
        if (auto self = std::static_pointer_cast<ShakeAnimationOnIslandAction>(weak.lock())) {
            self->animationReady();
        }
    });
}

void ShakeAnimationOnIslandAction::animationReady() {
    // A reset may come while the animation loads; showing it then would leave it on the screen
    // with no step to remove it.
    if (over_) {
        return;
    }
    animation_ = InkMomentAnimation::instance();
    // With no animation there will be no end of play to wait for, so the step ends here and input
    // comes back on.
    if (!animation_) {
        played();
        return;
    }
    animation_->setX(r51core::Game::appWidth() / 2);
    animation_->setY(r51core::Game::appHeight());
    if (const auto root = vess::ui::LayerEnum::stage3DRoot()) {
        root->addChild(animation_);
    }
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    animation_->show([weak] {
        if (auto self = std::static_pointer_cast<ShakeAnimationOnIslandAction>(weak.lock())) {
            self->played();
        }
    });
    const auto island = screens::map::WorldMap::exists()
                            ? screens::map::WorldMap::instance()->getIslandEntity(_stepsVO.data("name"))
                            : nullptr;
    const auto entity = island ? island->entity() : nullptr;
    // The cast gives null for a missing map, a missing island or an entity of another type, and
    // the look is then left alone.
    if (auto* kingdom = dynamic_cast<entities::entityTypes::islands::IslandEntity*>(entity.get())) {
        kingdom->setFullyUpgradeVersion(false);
    }
}

void ShakeAnimationOnIslandAction::played() {
    if (over_) {
        return;
    }
    // Emptying the member first means that the onReset run by endStep finds null and does not
    // dispose of the animation a second time.
    if (auto animation = std::exchange(animation_, nullptr)) {
        animation->removeFromParent();
        animation->dispose();
    }
    endStep();
}

void ShakeAnimationOnIslandAction::onReset(platform::Event* event) {
    over_ = true;
    // Cut short while it plays: nothing is left to take it off the screen.
    if (auto animation = std::exchange(animation_, nullptr)) {
        animation->removeFromParent();
        animation->dispose();
    }
    r51core::utils::MiscUtils::enableStage();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::animationActions
