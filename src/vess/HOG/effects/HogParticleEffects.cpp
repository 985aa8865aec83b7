/*
 * Shows a particle effect inside a container while remembering its duration and emitter angle.
 * applyEffect stores the duration, joins the container and calls the virtual showEffectAt, so a
 * derived effect can adjust the particle system at each showing.
 */
#include "vess/HOG/effects/HogParticleEffects.h"

#include <utility>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/ParticleSystem.h"

namespace vess::HOG::effects {

HogParticleEffects::HogParticleEffects(ConstructionKey key,
                                       r51core::assets::AssetDescriptorPtr pexAssetDescriptor,
                                       r51core::assets::AssetDescriptorPtr pngAssetDescriptor)
    : PexParticleEffect(key, pexAssetDescriptor, std::move(pngAssetDescriptor)),
      pexKey_(pexAssetDescriptor ? pexAssetDescriptor->assetID() : std::string()) {}

void HogParticleEffects::showEffectAt(double x, double y, double time) {
    // After applyEffect with 1 second, a later show with time 0 lasts 1 second again; before any
    // applyEffect the 0 goes to the base unchanged.
    if (time == 0 && duration_) {
        time = *duration_;
    }
    PexParticleEffect::showEffectAt(x, y, time);
    // An angle set earlier may have found no particle system, so it is applied again after the
    // base has shown the effect.
    updateAngle(angle_);
}

void HogParticleEffects::updateAngle(double angle) {
    angle_ = angle;
    // NO_ANGLE is never passed on, which leaves the emitter the angle it already has.
    if (_particleSys && angle != NO_ANGLE) {
        _particleSys->setEmitAngle(angle);
    }
}

void HogParticleEffects::applyEffect(platform::gpu::DisplayObjectContainer& container, double x, double y,
                                     double time) {
    duration_ = time;
    // Sparkles over the scene are decoration: a tap through them belongs to the object below.
    setTouchable(false);
    // Needs an owning shared pointer, so the effect must not be built on the stack.
    container.addChild(shared_from_this());
    showEffectAt(x, y, time);
}

void HogParticleEffects::dispose() {
    removeFromParent();
    PexParticleEffect::dispose();
}

} // namespace vess::HOG::effects
