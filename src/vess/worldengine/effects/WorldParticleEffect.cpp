/*
 * Places a particle effect in a container and, after each show, overrides the emitter's spread on
 * the axes that have a bound.
 */
#include "vess/worldengine/effects/WorldParticleEffect.h"

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/ParticleSystem.h"

namespace vess::worldengine::effects {

void WorldParticleEffect::applyEffect(platform::gpu::DisplayObjectContainer& container, double x, double y) {
    // shared_from_this needs this effect to be owned by a shared_ptr already; otherwise it throws.
    container.addChild(shared_from_this());
    showEffectAt(x, y);
}

void WorldParticleEffect::setBounds(int width, int height) {
    spreadWidth_ = width;
    spreadHeight_ = height;
}

void WorldParticleEffect::showEffectAt(double x, double y, double time) {
    PexParticleEffect::showEffectAt(x, y, time);
    if (_particleSys) {
        if (spreadWidth_ != -1) {
            _particleSys->setEmitterXVariance(spreadWidth_);
        }
        if (spreadHeight_ != -1) {
            _particleSys->setEmitterYVariance(spreadHeight_);
        }
    }
}

void WorldParticleEffect::dispose() {
    // Detaches only while not yet disposed; the base's dispose runs on every call.
    if (!isDisposed()) {
        removeFromParent();
    }
    PexParticleEffect::dispose();
}

} // namespace vess::worldengine::effects
