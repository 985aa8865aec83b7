/*
 * Switches input on and off for both stages, rounds numbers up, scales display objects about a
 * fixed point and searches a GPU tree for a texture. The input switch is the only shared state:
 * one process-wide record holds the flag and the way to reach the GPU stage, and each change goes
 * through applyStageSwitch, so that flag and stages move together.
 */
#include "r51core/utils/MiscUtils.h"

#include <cmath>

#include "platform/core/ProcessReset.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/GpuHelpers.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Stage.h"
#include "r51core/device/StageReference.h"

namespace r51core::utils {

namespace {

struct StageSwitch {
    std::function<platform::gpu::Stage*()> gpuStage;
    bool disabled = false;
};

// Declared ahead because the reset hook in stageSwitch calls it, while it calls stageSwitch
// itself.
void applyStageSwitch(bool disabled);

StageSwitch& stageSwitch() {
    static StageSwitch s;
    // A soft restart while input is off would leave the next start without it.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("r51core::utils::MiscUtils", [] {
            if (stageSwitch().disabled) {
                applyStageSwitch(false);
            }
        });
    return s;
}

void applyStageSwitch(bool disabled) {
    auto& s = stageSwitch();
    s.disabled = disabled;
    // The GPU stage is looked up on each switch and not kept, since it may not exist yet; without
    // one, the flag and the display list's stage still change.
    if (s.gpuStage) {
        if (auto* gpu = s.gpuStage()) {
            platform::gpu::GpuHelpers::disableStage(*gpu, disabled);
        }
    }
    if (auto* stage = r51core::device::StageReference::stage()) {
        stage->setMouseChildren(!disabled);
    }
}

} // namespace

void MiscUtils::disableStage() {
    applyStageSwitch(true);
}

void MiscUtils::enableStage() {
    applyStageSwitch(false);
}

bool MiscUtils::isStageDisabled() {
    return stageSwitch().disabled;
}

void MiscUtils::setGpuStageSource(std::function<platform::gpu::Stage*()> source) {
    stageSwitch().gpuStage = std::move(source);
}

std::int32_t MiscUtils::ceil(double n) {
    if (!std::isfinite(n)) {
        return 0;
    }
    double m = std::fmod(std::trunc(n), 4294967296.0);
    // Converting a negative real to unsigned is undefined, so it is first moved into range: -2.5
    // truncates to -2, becomes 4294967294 and reads back as -2.
    if (m < 0) {
        m += 4294967296.0;
    }
    auto i = static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
    if (n >= 0 && n != static_cast<double>(i)) {
        // Added as unsigned, so that 2147483647.5 wraps round instead of overflowing a signed
        // integer.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(i) + 1u);
    }
    return i;
}

namespace {
void scaleAbout(platform::DisplayObject& target, double regX, double regY, double scaleX, double scaleY) {
    // The distance to the fixed point grows with the scale: with regX 100, x 40 and scaleX 2 the
    // new x is 100 - 60 x 2 = -20.
    double x = regX - (regX - target.x()) * scaleX;
    double y = regY - (regY - target.y()) * scaleY;
    target.setX(x);
    target.setY(y);
    target.setScaleX(target.scaleX() * scaleX);
    target.setScaleY(target.scaleY() * scaleY);
}
} // namespace

void MiscUtils::scaleAroundPoint(platform::DisplayObject& target, std::int32_t regX, std::int32_t regY,
                                 double scaleX, double scaleY) {
    scaleAbout(target, regX, regY, scaleX, scaleY);
}

void MiscUtils::scaleAroundCenter(platform::DisplayObject& target, double scaleX, double scaleY) {
    double cx = 0;
    double cy = 0;
    if (target.parent() != nullptr) {
        platform::Rectangle r = target.getBounds(target.parent());
        cx = r.x + r.width / 2;
        cy = r.y + r.height / 2;
    } else {
        cx = target.x() + target.width() / 2;
        cy = target.y() + target.height() / 2;
    }
    // Goes to scaleAbout directly, because the integer parameters of scaleAroundPoint would cut
    // the fractions off the centre.
    scaleAbout(target, cx, cy, scaleX, scaleY);
}

std::shared_ptr<platform::gpu::Texture>
MiscUtils::getTextureFromAssetObject(const platform::gpu::DisplayObjectContainer& assetObject) {
    for (const auto& child : assetObject.children()) {
        if (const auto* image = dynamic_cast<const platform::gpu::Image*>(child.get())) {
            // The first image settles the search of its container, even with a null texture; a
            // nested container that yields null lets the loop go on to the next child.
            return image->texture();
        }
        if (const auto* inner = dynamic_cast<const platform::gpu::DisplayObjectContainer*>(child.get())) {
            if (auto found = getTextureFromAssetObject(*inner)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace r51core::utils
