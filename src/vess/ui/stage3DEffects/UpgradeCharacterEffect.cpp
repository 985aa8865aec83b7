/*
 * Runs the building burst's course with other art and an ending of its own, which also leaves the
 * transition layer and calls nobody back.
 */
#include "vess/ui/stage3DEffects/UpgradeCharacterEffect.h"

#include "platform/gpu/Sprite.h"

namespace vess::ui::stage3DEffects {

std::shared_ptr<UpgradeCharacterEffect> UpgradeCharacterEffect::create() {
    auto effect = std::make_shared<UpgradeCharacterEffect>();
    effect->start(CHARACTER_FOLDER);
    return effect;
}

void UpgradeCharacterEffect::finish() {
    if (root_ && container_) {
        container_->removeChild(root_.get());
    }
    leaveLayer();
    releaseQuestFlow();
    dispose();
}

} // namespace vess::ui::stage3DEffects
