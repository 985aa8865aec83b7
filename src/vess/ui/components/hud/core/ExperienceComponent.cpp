/*
 * Draws the level, the total XP and the progress within the level from UserState, of which it
 * keeps no copy. buildFromClip finds the parts, subscribes to XP_UPDATE and calls update once for
 * the first values. If the user state is not initialized yet, update draws nothing and waits for
 * USER_STATE_INITIALIZED, which calls it again.
 */
#include "vess/ui/components/hud/core/ExperienceComponent.h"

#include "platform/amf/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UserStateEvent.h"
#include "vess/ui/base/components/ProgressBarComponent.h"

namespace vess::ui::components::hud {

using events::UserStateEvent;

ExperienceComponent::ExperienceComponent(ConstructionKey key)
    : HUDValueComponent(key, datatypes::VessAssetDescriptorEnum::xpHUD()) {}

ExperienceComponent::~ExperienceComponent() = default;

double ExperienceComponent::getValue() const {
    return UserState::instance().xp();
}

void ExperienceComponent::buildFromClip() {
    levelText_ = textChild("level");
    xpHolder_ = namedChild("xpholder");
    // The XP text and the bar sit inside the holder. Without this check a null holder would make
    // textChild and namedChild search the whole asset clip instead.
    if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(xpHolder_.get())) {
        valueText_ = textChild("xp", holder);
        if (auto fill = namedChild("levelBar", holder)) {
            bar_ = create<ProgressBarScaleComponent>(fill, true);
            bar_->minimumScale = BAR_MINIMUM_SCALE;
            bar_->animationTime = BAR_GROWTH_MS;
        }
    }
    xpListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        UserStateEvent::XP_UPDATE, [this](platform::Event&) { update(); });
    update();
}

void ExperienceComponent::update() {
    // update is public and may be called before the art has arrived or after dispose.
    if (isDisposed() || !assetClip_) {
        return;
    }
    auto& state = UserState::instance();
    if (!state.isInitialized()) {
        // Assigning to the same member replaces an earlier wait, so repeated early calls leave one
        // listener held here.
        initializedListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            UserStateEvent::USER_STATE_INITIALIZED, [this](platform::Event&) { update(); });
        return;
    }
    const std::int32_t xp = state.xp();
    const std::int32_t level = state.level();
    if (valueText_) {
        valueText_->setText(std::to_string(xp));
    }
    if (levelText_) {
        levelText_->setText(std::to_string(level));
    }
    // With thresholds of 500 for this level and 800 for the next, 620 XP puts the bar at 120 of
    // 300 and the tooltip at 180 still needed. A level without an entry counts from 0.
    const auto current = state.getXpForLevel(level);
    const auto next = state.getXpForLevel(level + 1);
    // Wide: thresholds near the top of the 32-bit range do not wrap in the differences.
    const double floor = current ? static_cast<double>(current->xp_to_lvl) : 0.0;
    double stillNeeded = 0;
    if (next) {
        const double ceiling = static_cast<double>(next->xp_to_lvl);
        stillNeeded = ceiling - xp;
        if (bar_) {
            bar_->setProgress(xp - floor, ceiling - floor);
        }
    } else if (bar_) {
        bar_->setProgress(1, 1);
    }
    platform::amf::Value variables = platform::amf::Value::object();
    variables.set("x", platform::amf::Value(stillNeeded));
    setTooltipText(xpHolder_, r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                  "TOOLTIP_TEXT_EXPERIENCE", "tooltip", variables));
    // A full update has run, so the wait for the user state is over; later changes arrive through
    // xpListener_.
    initializedListener_ = platform::ScopedListener();
}

platform::Point ExperienceComponent::getGlobalCoords() const {
    return levelText_ ? levelText_->localToGlobal(platform::Point{0, 0})
                      : HUDValueComponent::getGlobalCoords();
}

// Both listeners are dropped before the parts, so no event redraws the counter while it is being
// taken apart.
void ExperienceComponent::dispose() {
    xpListener_ = platform::ScopedListener();
    initializedListener_ = platform::ScopedListener();
    if (bar_) {
        bar_->dispose();
        bar_.reset();
    }
    HUDValueComponent::dispose();
    levelText_.reset();
    xpHolder_.reset();
}

} // namespace vess::ui::components::hud
