/*
 * Sizes and shows a ring of sparkles around an object. start builds the ring and, if the object is
 * on a stage, passes it to applyEffect, which comes back to the showEffectAt here; that fits the
 * radii to the object's current size and plays the sound. Stopping the ring disposes it, which
 * also takes it off its parent.
 */
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"

#include <algorithm>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Stage.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"

namespace vess::HOG::effects {

using vess::datatypes::VessAssetDescriptorEnum;

std::shared_ptr<MagnifyingGlassAnimator>
MagnifyingGlassAnimator::start(std::shared_ptr<platform::gpu::DisplayObject> dob, platform::Point loc,
                               double duration) {
    // The stage must be read first, as the next line moves the object into the ring.
    auto* stage = dob ? dob->stage() : nullptr;
    auto ring = create<MagnifyingGlassAnimator>(std::move(dob), loc);
    if (stage != nullptr) {
        ring->applyEffect(*stage, loc.x, loc.y, duration);
    }
    return ring;
}

MagnifyingGlassAnimator::MagnifyingGlassAnimator(ConstructionKey key,
                                                 std::shared_ptr<platform::gpu::DisplayObject> dob,
                                                 platform::Point loc)
    : HogParticleEffects(key, VessAssetDescriptorEnum::magGlassHintPex(),
                         VessAssetDescriptorEnum::magGlassHintPng()),
      dob_(std::move(dob)), loc_(loc) {}

MagnifyingGlassAnimator::Radii MagnifyingGlassAnimator::ringRadii(double largerSide, double maxRadius,
                                                                  double contentScale) {
    double r = largerSide;
    // Only sides above 100 are reduced, so 100 stays 100 and 101 becomes 26. A side of 300 gives
    // 225; with a cap of 150 the ring runs from 150 to 160, or to 190 at content scale 2. The cap
    // limits the inner radius, and the width is added on top.
    if (r > 100) {
        r -= 75;
    }
    r = std::min(r, maxRadius);
    return {r, r + (contentScale == 2 ? 40 : 10)};
}

void MagnifyingGlassAnimator::showEffectAt(double x, double y, double time) {
    // The base goes first because the radii can only be set on an existing particle system;
    // without one there is no sound either.
    HogParticleEffects::showEffectAt(x, y, time);
    if (!_particleSys) {
        return;
    }
    double largerSide = 0;
    // The object may have left the stage since the ring was made; its side then counts as 0.
    if (dob_ && dob_->stage() != nullptr) {
        const auto bounds = dob_->getBounds(dob_->stage());
        largerSide = std::max(bounds.width, bounds.height);
    }
    const auto radii = ringRadii(largerSide, vess::managers::RuleManager::instance().getHintMaxRadius(),
                                 r51core::managers::DeviceConfigManager::instance().getContentScaleFactor());
    _particleSys->setMinRadius(radii.minRadius);
    _particleSys->setMaxRadius(radii.maxRadius);
    vess::audio::AudioManager::instance().Play(SPARKLE_SOUND);
}

void MagnifyingGlassAnimator::updateSparklesPosition(double x, double y, double time) {
    static_cast<void>(time);
    // Moves the running effect without a new show, so the radii and the sound are left alone;
    // centre() still answers the point given at construction.
    updatePosition(x, y);
}

void MagnifyingGlassAnimator::stopParticleEffect() {
    dispose();
}

} // namespace vess::HOG::effects
