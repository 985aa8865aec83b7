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
    const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(*key);
    if (!material || backend::VO::isNullOrEmpty(material->color_value)) {
        return WHITE;
    }
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(*material->color_value, &used, 0);
        return used == material->color_value->size() ? static_cast<std::uint32_t>(value & 0xFFFFFF) : WHITE;
    } catch (const std::exception&) {
        return WHITE;
    }
}

std::shared_ptr<platform::gpu::GlowFilter> cachedGlow(std::uint32_t colour, double blur) {
    auto glow = std::make_shared<platform::gpu::GlowFilter>(colour, 1, blur, 1, 0.3);
    glow->cache();
    return glow;
}
} // namespace

std::shared_ptr<FoundObjectAnimator>
FoundObjectAnimator::start(const std::shared_ptr<platform::gpu::DisplayObject>& dob, std::int32_t itemFound,
                           double contentScale, Destination destination) {
    return startAs<FoundObjectAnimator>(dob, itemFound, contentScale, std::move(destination));
}

FoundObjectAnimator::FoundObjectAnimator(std::shared_ptr<platform::gpu::DisplayObject> dob,
                                         std::int32_t itemFound, double contentScale, Destination destination)
    : _dob(std::move(dob)), _itemFound(itemFound), inkKey_(std::move(destination.inkKey)),
      _tile(destination.tile),
      _contentScale(contentScale > 0
                        ? contentScale
                        : r51core::managers::DeviceConfigManager::instance().getContentScaleFactor()) {}

FoundObjectAnimator::~FoundObjectAnimator() = default;

std::shared_ptr<HogParticleEffects> FoundObjectAnimator::getDefaultEffect() const {
    return HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::objectFoundPex(),
                                                          VessAssetDescriptorEnum::objectFoundPng());
}

std::shared_ptr<HogParticleEffects> FoundSpecialObjectAnimator::getDefaultEffect() const {
    return HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::speicalObjectFoundPex(),
                                                          VessAssetDescriptorEnum::specialObjectFoundPng());
}

void FoundObjectAnimator::run() {
    _scaleX = _dob->scaleX();
    _scaleY = _dob->scaleY();
    _alpha = _dob->alpha();
    _touchable = _dob->touchable();
    platform::gpu::Stage* stage = _dob->stage();
    auto* parent = _dob->parent();
    if (stage == nullptr || parent == nullptr) {
        // Off the display there is nothing to lift or fly.
        _finished = true;
        return;
    }
    _self = shared_from_this();
    _stage = stage->weak_from_this();
    const platform::Point p = parent->localToGlobal(platform::Point(_dob->x(), _dob->y()));
    parent->removeChild(_dob.get());
    // Lifted above the scene it is no longer findable; taps meant for the objects below pass it.
    _dob->setTouchable(false);
    stage->addChild(_dob);
    _dob->setX(p.x);
    _dob->setY(p.y);
    const platform::Point centre(std::trunc(p.x + _dob->width() / 2), std::trunc(p.y + _dob->height() / 2));
    platform::gpu::GpuHelpers::scaleAroundGpuPt(*_dob, centre, LIFT_SCALE);

    _colour = inkColourOf(inkKey_);
    auto burst = getDefaultEffect();
    burst->setFilter(cachedGlow(_colour, 1));
    _glow = cachedGlow(_colour, 2);
    _dob->setFilter(_glow);
    _effects.push_back(burst);
    burst->applyEffect(*stage, _dob->x() + _dob->width() / 2, _dob->y() + _dob->height() / 2,
                       EFFECT_DUR_SECS);

    std::weak_ptr<FoundObjectAnimator> weak = _self;
    stage->juggler().delayCall(TRAIL_DELAY_SECS, [weak] {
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
    const platform::Point t = tile->parent()->localToGlobal(platform::Point(tile->x(), tile->y()));
    const double targetX =
        t.x + (tile->width() / 2 - _dob->width() / 2) * r51core::device::StageReference::stageUIscaleX();
    const double targetY = t.y;

    auto trail = HogParticleEffects::create<HogParticleEffects>(VessAssetDescriptorEnum::objectTrailPex(),
                                                                VessAssetDescriptorEnum::objectFoundPng());
    trail->updateAngle(std::atan2(targetY - _dob->y(), targetX - _dob->x()));
    _effects.push_back(trail);
    trail->applyEffect(stage, _dob->x(), _dob->y(), double(HogParticleEffects::FOREVER));

    // The cached glow follows the object as it flies and shrinks: it is not drawn again each frame.
    const double finalScale = std::min(_contentScale * FINAL_SIDE * _dob->scaleX() / _dob->width(),
                                       _contentScale * FINAL_SIDE * _dob->scaleY() / _dob->height());
    _alpha = _dob->alpha();
    _flight = std::make_shared<platform::gpu::Tween>(_dob, FLIGHT_SECS, platform::gpu::Transitions::LINEAR);
    _flight->animate("x", targetX)
        .animate("y", targetY)
        .animate("scaleX", finalScale)
        .animate("scaleY", finalScale);
    std::weak_ptr<HogParticleEffects> weakTrail = trail;
    _flight->setOnUpdate([this, weakTrail] {
        if (auto effect = weakTrail.lock()) {
            effect->updatePosition(_dob->x() + _dob->width() / 2, _dob->y() + _dob->height() / 2);
        }
    });
    _flight->setOnComplete([this] { finish(); });
    stage.juggler().add(_flight);
}

void FoundObjectAnimator::finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    _flight.reset();
    _dob->removeFromParent();
    _dob->setScaleX(_scaleX);
    _dob->setScaleY(_scaleY);
    _dob->setAlpha(_alpha);
    _dob->setTouchable(_touchable);
    if (_glow) {
        _glow->clearCache();
        _glow.reset();
    }
    _dob->setFilter(nullptr);
    for (auto& effect : _effects) {
        if (effect->filter()) {
            effect->filter()->clearCache();
            effect->setFilter(nullptr);
        }
        effect->dispose();
    }
    // Last: this may be the animator's final hold.
    auto keep = std::move(_self);
}

} // namespace vess::HOG::effects
