/*
 * Plays one section of the animated part inside the theatre building and ends the step on the
 * part's COMPLETE event. startStep turns input off; onReset, which the base runs at each end as
 * well as on a reset, drops the listener and turns input on again.
 */
#include "vess/tutorial/tutorialActions/animationActions/ShowInkSplatAnimationAction.h"

#include "assets/data/AssetClip.h"
#include "platform/gpu/events/Event.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/audio/AudioManager.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::tutorial::tutorialActions::animationActions {

void ShowInkSplatAnimationAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    const auto theatre =
        managers::structures::PlayerStructureManager::instance().getStructureByBaseId(THEATRE);
    auto* building = dynamic_cast<entities::entityTypes::structures::StructureEntity*>(theatre.get());
    const auto& renderer = building != nullptr ? building->renderer() : nullptr;
    const auto part =
        renderer
            ? std::dynamic_pointer_cast<assets::data::AssetClip>(renderer->getChildForName(SPLASH_PART, true))
            : nullptr;
    // Covers a missing building, renderer or part alike; endStep still goes through onReset, so
    // input does not stay off.
    if (!part) {
        endStep();
        return;
    }
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    // The listener is in place before play starts, so the completion cannot be missed.
    complete_ = part->addEventListener(platform::gpu::Event::COMPLETE, [weak](platform::Event&) {
        if (auto self = weak.lock()) {
            static_cast<ShowInkSplatAnimationAction&>(*self).endStep();
        }
    });
    part->gotoFrameAndPlay(std::string(SPLASH_LABEL), false, true);
    audio::AudioManager::instance().Play(SLINGSHOT_SOUND);
}

void ShowInkSplatAnimationAction::endStep(platform::Event* event) {
    // A second end would report another completed step while the same tutorial run is current.
    if (ended_) {
        return;
    }
    ended_ = true;
    TutorialBaseAction::endStep(event);
}

void ShowInkSplatAnimationAction::onReset(platform::Event* event) {
    complete_.remove();
    r51core::utils::MiscUtils::enableStage();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::animationActions
