/*
 * Carries a found object from the scene to its list tile in two stages driven by the stage's
 * juggler. The start moves the object onto the stage, enlarges it and adds the burst; a delayed
 * call then adds the trail and a tween, whose completion ends the animation. Both ways out after
 * the lift go through finish, which restores the object, disposes the effects and releases the
 * animator's hold on itself. The stage and the tile are held weakly, since either may go while the
 * object is in the air.
 */
#include "vess/HOG/effects/FoundObjectAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/GlowFilter.h"
#include "platform/gpu/GpuHelpers.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/effects/HogParticleEffects.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"

namespace vess::HOG::effects {

namespace {
using datatypes::VessAssetDescriptorEnum;

constexpr std::uint32_t WHITE = 0xFFFFFF;

// The colour of the ink that find drops; white without a drop or without a readable colour.
std::uint32_t inkColourOf(const std::optional<std::string>& key) {
    if (!key) {
        return WHITE;
    }
    // An unknown material or one without a colour counts as no drop.
    const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(*key);
    if (!material || backend::VO::isNullOrEmpty(material->color_value)) {
        return WHITE;
    }
    try {
        std::size_t used = 0;
        // Base 0 lets the text choose its own notation, so "0xFF8800" is read as hexadecimal. The
        // whole text must be used: "12abc" stops after 2 characters and gives white, and text that
        // is no number at all throws and gives white too. The mask keeps the low 24 bits.
        const unsigned long value = std::stoul(*material->color_value, &used, 0);
        return used == material->color_value->size() ? static_cast<std::uint32_t>(value & 0xFFFFFF) : WHITE;
    } catch (const std::exception&) {
        return WHITE;
    }
}

std::shared_ptr<platform::gpu::GlowFilter> cachedGlow(std::uint32_t colour, double blur) {
    auto glow = std::make_shared<platform::gpu::GlowFilter>(colour, 1, blur, 1, 0.3);
    // The drawn glow is cached here, so whoever takes the filter must clear its cache when done,
    // as finish does for the burst and the object.
    glow->cache();
    return glow;
}
} // namespace

std::shared_ptr<FoundObjectAnimator>
FoundObjectAnimator::start(const std::shared_ptr<platform::gpu::DisplayObject>& dob, std::int32_t itemFound,
                           double contentScale, Destination destination) {
    // The work begins in run, not in the constructor, because run needs an owning shared pointer
    // for shared_from_this and the derived class's getDefaultEffect.
    return startAs<FoundObjectAnimator>(dob, itemFound, contentScale, std::move(destination));
}

FoundObjectAnimator::FoundObjectAnimator(std::shared_ptr<platform::gpu::DisplayObject> dob,
                                         std::int32_t itemFound, double contentScale, Destination destination)
    : dob_(std::move(dob)), itemFound_(itemFound), inkKey_(std::move(destination.inkKey)),
      _tile(destination.tile),
      contentScale_(contentScale > 0
                        ? contentScale
                        : r51core::managers::DeviceConfigManager::instance().getContentScaleFactor()) {}

FoundObjectAnimator::~FoundObjectAnimator() = default;

std::shared_ptr<HogParticleEffects> FoundObjectAnimator::getDefaultEffect() const {
    return HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::objectFoundPex(),
                                                          VessAssetDescriptorEnum::objectFoundPng());
}

// Only the burst differs for a special object; startTrail is shared and not virtual.
std::shared_ptr<HogParticleEffects> FoundSpecialObjectAnimator::getDefaultEffect() const {
    return HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::speicalObjectFoundPex(),
                                                          VessAssetDescriptorEnum::specialObjectFoundPng());
}

void FoundObjectAnimator::run() {
    // Taken before the lift changes them, so that finish can give the object back at its own scale
    // and touchability.
    scaleX_ = dob_->scaleX();
    scaleY_ = dob_->scaleY();
    _alpha = dob_->alpha();
    touchable_ = dob_->touchable();
    platform::gpu::Stage* stage = dob_->stage();
    auto* parent = dob_->parent();
    if (stage == nullptr || parent == nullptr) {
        // Off the display there is nothing to lift or fly.
        finished_ = true;
        return;
    }
    // Set only once the object is known to be on the stage. From here the animator owns itself,
    // and every later exit must reach finish to break that cycle.
    self_ = shared_from_this();
    _stage = stage->weak_from_this();
    // The global position must be read before the object leaves its parent; afterwards it serves
    // as the position on the stage, so the object does not jump.
    const platform::Point p = parent->localToGlobal(platform::Point(dob_->x(), dob_->y()));
    parent->removeChild(dob_.get());
    // Lifted above the scene it is no longer findable; taps meant for the objects below pass it.
    dob_->setTouchable(false);
    stage->addChild(dob_);
    dob_->setX(p.x);
    dob_->setY(p.y);
    // The centre is cut to whole units before the scaling: x 10 and width 25 give 22, not 22.5.
    const platform::Point centre(std::trunc(p.x + dob_->width() / 2), std::trunc(p.y + dob_->height() / 2));
    platform::gpu::GpuHelpers::scaleAroundGpuPt(*dob_, centre, LIFT_SCALE);

    // The colour is looked up once here and shared by the burst's glow and the object's own.
    colour_ = inkColourOf(inkKey_);
    auto burst = getDefaultEffect();
    burst->setFilter(cachedGlow(colour_, 1));
    glow_ = cachedGlow(colour_, 2);
    dob_->setFilter(glow_);
    effects_.push_back(burst);
    // Position and size are read again after the scaling, so the burst is centred on the enlarged
    // object.
    burst->applyEffect(*stage, dob_->x() + dob_->width() / 2, dob_->y() + dob_->height() / 2,
                       EFFECT_DUR_SECS);

    std::weak_ptr<FoundObjectAnimator> weak = self_;
    stage->juggler().delayCall(TRAIL_DELAY_SECS, [weak] {
        // The locked pointer keeps the animator alive through startTrail, which may itself call
        // finish and release self_.
        if (auto self = weak.lock()) {
            self->startTrail();
        }
    });
}

void FoundObjectAnimator::startTrail() {
    auto tile = _tile.lock();
    auto stageHeld = _stage.lock();
    // Mended: with its tile gone the object does not stay lifted and glowing for good.
    if (!tile || tile->parent() == nullptr || !stageHeld) {
        finish();
        return;
    }
    auto& stage = static_cast<platform::gpu::Stage&>(*stageHeld);
    // The tile belongs to another display tree, so its position goes through its own parent to
    // global coordinates before the object can fly to it.
    const platform::Point t = tile->parent()->localToGlobal(platform::Point(tile->x(), tile->y()));
    const double targetX =
        t.x + (tile->width() / 2 - dob_->width() / 2) * r51core::device::StageReference::stageUIscaleX();
    const double targetY = t.y;

    auto trail = HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::objectTrailPex(),
                                                                VessAssetDescriptorEnum::objectFoundPng());
    // The angle points from the object to its target and may be set before the effect is shown, as
    // the effect remembers it and applies it on showing.
    trail->updateAngle(std::atan2(targetY - dob_->y(), targetX - dob_->x()));
    effects_.push_back(trail);
    // The trail has no end of its own; finish disposes it when the flight is over.
    trail->applyEffect(stage, dob_->x(), dob_->y(), double(HogParticleEffects::FOREVER));

    // The cached glow follows the object as it flies and shrinks: it is not drawn again each frame.
    const double finalScale = std::min(contentScale_ * FINAL_SIDE * dob_->scaleX() / dob_->width(),
                                       contentScale_ * FINAL_SIDE * dob_->scaleY() / dob_->height());
    // Replaces the alpha stored by run, so finish restores the one the object has when the flight
    // begins.
    _alpha = dob_->alpha();
    flight_ = std::make_shared<platform::gpu::Tween>(dob_, FLIGHT_SECS, platform::gpu::Transitions::LINEAR);
    flight_->animate("x", targetX)
        .animate("y", targetY)
        .animate("scaleX", finalScale)
        .animate("scaleY", finalScale);
    std::weak_ptr<HogParticleEffects> weakTrail = trail;
    // The callbacks use a plain this, which self_ keeps valid until finish; the trail is held
    // weakly because effects_ owns it.
    flight_->setOnUpdate([this, weakTrail] {
        if (auto effect = weakTrail.lock()) {
            effect->updatePosition(dob_->x() + dob_->width() / 2, dob_->y() + dob_->height() / 2);
        }
    });
    flight_->setOnComplete([this] { finish(); });
    stage.juggler().add(flight_);
}

void FoundObjectAnimator::finish() {
    // Makes a repeated call harmless: the clean-up below runs once.
    if (finished_) {
        return;
    }
    finished_ = true;
    flight_.reset();
    // Scale, alpha and touchability are restored, but not the parent or the position: the object
    // is left without a parent, at the coordinates where it stopped.
    dob_->removeFromParent();
    dob_->setScaleX(scaleX_);
    dob_->setScaleY(scaleY_);
    dob_->setAlpha(_alpha);
    dob_->setTouchable(touchable_);
    if (glow_) {
        glow_->clearCache();
        glow_.reset();
    }
    dob_->setFilter(nullptr);
    for (auto& effect : effects_) {
        // The burst carries its own cached glow, whose cache is cleared before the effect is
        // disposed; the trail is given no filter here.
        if (effect->filter()) {
            effect->filter()->clearCache();
            effect->setFilter(nullptr);
        }
        effect->dispose();
    }
    // Last: this may be the animator's final hold.
    auto keep = std::move(self_);
}

} // namespace vess::HOG::effects
