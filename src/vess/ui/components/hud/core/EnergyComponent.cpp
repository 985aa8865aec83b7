/*
 * Shows the player's energy and raises it locally between server replies. buildFromClip finds the
 * art, subscribes to the UserState events, reads the rules and makes a one-second timer. An
 * ENERGY_UPDATE then runs update, which redraws, schedules the notification and restarts or stops
 * the timer. A tick rewrites the countdown and, once a whole interval has passed since the
 * regeneration stamp, writes a new stamp and energy to UserState. Energy and stamp live in
 * UserState; only the rules are kept here, so readRules has to run before the timer is made and
 * before the first update.
 */
#include "vess/ui/components/hud/core/EnergyComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/IntConversion.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/UserStateEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/notifications/GameNotificationManager.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::ui::components::hud {

using events::UserStateEvent;

EnergyComponent::EnergyComponent(ConstructionKey key)
    : HUDValueComponent(key, datatypes::VessAssetDescriptorEnum::energyHUD()) {}

// Defined here, where Timer is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
EnergyComponent::~EnergyComponent() = default;

double EnergyComponent::getValue() const {
    return UserState::instance().energy();
}

void EnergyComponent::buildFromClip() {
    auto* clip = assetClip_.get();
    const auto onClick = [this](platform::Event&) { onTap(); };
    addButton_ = VessButton::createFromChild(clip, "add_btn", "", std::nullopt, true, onClick);
    if (!addButton_) {
        missingPart("add_btn");
    }
    if (r51core::managers::DeviceConfigManager::instance().deviceIsPhone()) {
        phoneHitButton_ = VessButton::createFromChild(clip, "phoneHit_btn", "", std::nullopt, true, onClick,
                                                      VessButtonState::NONE, VessButtonState::NONE);
    }
    valueText_ = textChild("label_tf");
    energyNoteTf_ = textChild("timer_tf");
    if (auto fill = namedChild("bar_mc")) {
        bar_ = create<ProgressBarScaleComponent>(fill, true);
        bar_->minimumScale = BAR_MINIMUM_SCALE;
        bar_->animationTime = TICK_MS;
    }
    // timer_ is still null, so this writes MAX_ENERGY_TEXT; the countdown text comes from onTick.
    if (energyNoteTf_) {
        energyNoteTf_->setText(timerText());
    }
    auto& bus = r51core::managers::GlobalEventManager::instance();
    energyListener_ =
        bus.addEventListener(UserStateEvent::ENERGY_UPDATE, [this](platform::Event&) { update(); });
    maximumListener_ =
        bus.addEventListener(UserStateEvent::MAX_ENERGY_UPDATE, [this](platform::Event&) { readRules(); });
    restartListener_ = bus.addEventListener(UserStateEvent::ENERGY_TIMER_RESTART,
                                            [this](platform::Event&) { restartTimer(); });
    setTooltipText(addButton_, r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                   "TOOLTIP_TEXT_ENERGY_BAR", "tooltip"));

    readRules();
    audio::AudioManager::instance().CreateAudio(TAP_SOUND, audio::AudioConstants::SOUND);
    // The limit is the interval as read now; a later change of the rule keeps it.
    if (interval_ > 0) {
        timer_ = std::make_unique<platform::Timer>(TICK_MS, interval_);
        tickListener_ =
            timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTick(); });
    }
    update();
}

void EnergyComponent::readRules() {
    const auto& rules = managers::RuleManager::instance();
    maximum_ = rules.getMaximumEnergy();
    amount_ = rules.getEnergyRegenerateAmount();
    // Cut to whole seconds, so an interval below one second becomes 0 and fails rulesValid().
    interval_ = platform::toInt32(rules.getEnergyRegenerateInterval());
    if (!rulesValid()) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "EnergyComponent",
                                   "energy rules missing or not positive (maximum " + maximumText() +
                                       ", amount " + platform::amf::Value(amount_).asString() +
                                       ", interval " + std::to_string(interval_) +
                                       "): no regeneration, no countdown, no notification");
    }
}

std::string EnergyComponent::maximumText() const {
    // The runtime's own number text: 30 for 30, 30.5 for 30.5.
    return platform::amf::Value(maximum_).asString();
}

void EnergyComponent::update() {
    // Holds before the clip is built and after dispose; the notification and timer steps are then
    // skipped too.
    if (!valueText_ && !bar_ && !energyNoteTf_) {
        return;
    }
    const std::int32_t energy = UserState::instance().energy();
    if (valueText_) {
        valueText_->setText(std::to_string(energy) + "/" + maximumText());
    }
    if (bar_) {
        if (maximum_ <= 0) {
            bar_->setProgress(1, 1);
        } else {
            // Energy above the maximum still fits the bar: at 35 of 30 the text reads 35/30 while
            // the bar gets 30 of 30.
            bar_->setProgress(std::min(static_cast<double>(energy), maximum_), maximum_);
        }
    }
    applyNoteRule();
    // Time to full is gap times interval over amount: 10 of 30 at 2 units per 300 s gives 20 * 300
    // / 2 = 3000 s. rulesValid() rules out a zero amount_ as divisor.
    if (rulesValid() && energy < maximum_) {
        // Wide: the product of a large gap and a long interval does not wrap before the cut.
        const double seconds = (maximum_ - energy) * interval_ / amount_;
        const double fireAt = platform::MainLoop::instance().clock().wallMs() +
                              static_cast<double>(platform::toInt32(seconds)) * 1000.0;
        vess::managers::notifications::GameNotificationManager::instance().scheduleLocalNotification(
            NOTIFICATION_CODE, NOTIFICATION_TYPE, static_cast<std::int64_t>(std::floor(fireAt / 1000.0)));
    }
    applyTimerRule();
    applyNoteRule();
}

// Writes through to UserState and reapplies the timer and note rules. It does not touch the text
// or the bar itself; those are drawn by update(), which ENERGY_UPDATE triggers.
void EnergyComponent::setValue(double value) {
    UserState::instance().energy(platform::toInt32(value));
    applyTimerRule();
    applyNoteRule();
}

// A timer restart event can still arrive after dispose, which does not drop restartListener_; the
// checks turn it into a no-op.
void EnergyComponent::restartTimer() {
    if (timer_ && !isDisposed()) {
        timer_->reset();
        timer_->start();
    }
}

// Each call below the maximum begins a new run of ticks. The countdown does not jump because of
// it, since timerText counts from the regeneration stamp and not from the ticks.
void EnergyComponent::applyTimerRule() {
    if (!timer_) {
        return;
    }
    if (rulesValid() && UserState::instance().energy() < maximum_) {
        restartTimer();
    } else {
        timer_->stop();
    }
}

void EnergyComponent::applyNoteRule() {
    if (energyNoteTf_) {
        energyNoteTf_->setVisible(rulesValid() && UserState::instance().energy() < maximum_);
    }
}

void EnergyComponent::onTick() {
    if (isDisposed()) {
        return;
    }
    if (energyNoteTf_) {
        // The timer's last tick counts as running: its own countdown is still what the note shows.
        ticking_ = true;
        // Written before the stamp moves below, so a tick exactly one interval after the stamp
        // shows 0 left instead of a full interval.
        energyNoteTf_->setText(timerText());
        ticking_ = false;
    }
    // The rules may have been read again since the timer was made, and interval_ is a divisor
    // below.
    if (!rulesValid()) {
        return;
    }
    auto& state = UserState::instance();
    const double serverTime = backend::VessDataManager::instance().serverTime();
    const double regenerated = state.last_energy_regen_timestamp();
    // Both times are cut to seconds first, and the 64-bit difference cannot overflow. With an
    // interval of 300, 650 s since the stamp cuts to 2 intervals, while 299 s cuts to 0 and ends
    // the tick.
    const std::int64_t whole = static_cast<std::int64_t>(platform::toInt32(serverTime)) -
                               static_cast<std::int64_t>(platform::toInt32(regenerated));
    const std::int32_t elapsed = platform::toInt32(static_cast<double>(whole) / interval_);
    if (elapsed <= 0) {
        return;
    }
    // The part of an interval already elapsed is dropped: the next one counts from now.
    state.last_energy_regen_timestamp(serverTime);
    const std::int32_t energy = state.energy();
    if (energy < maximum_) {
        // Added in 64 bits, then capped: 29 + 2 at a maximum of 30 is stored as 30, and setValue
        // stops the timer.
        const std::int64_t raised = static_cast<std::int64_t>(energy) + elapsed;
        const std::int32_t cap = platform::toInt32(maximum_);
        setValue(static_cast<double>(raised >= maximum_ ? cap : static_cast<std::int32_t>(raised)));
    }
}

std::string EnergyComponent::timerText() const {
    if (!timer_ || !(timer_->running() || ticking_) || interval_ <= 0) {
        return MAX_ENERGY_TEXT;
    }
    const double serverTime = backend::VessDataManager::instance().serverTime();
    std::int32_t elapsed =
        platform::toInt32(serverTime - UserState::instance().last_energy_regen_timestamp());
    // An elapsed time equal to the interval is kept and leaves 0; 310 of 300 becomes 10 and leaves
    // 290.
    if (elapsed > interval_) {
        elapsed %= interval_;
    }
    // A stamp ahead of the server time makes elapsed negative: -5 leaves 305 of 300. The 64-bit
    // subtraction and the INT32_MAX cap keep the later cast in range.
    const std::int64_t remaining = std::max<std::int64_t>(static_cast<std::int64_t>(interval_) - elapsed, 0);
    return "+1 " + r51core::managers::I18nManager::instance().getTextByKeyAndGroup("HUD_IN", "generic") +
           " " +
           DisplayUtils::formatTime(static_cast<std::int32_t>(std::min<std::int64_t>(remaining, INT32_MAX)),
                                    true);
}

void EnergyComponent::onTap() {
    audio::AudioManager::instance().CreateAndPlay(TAP_SOUND, audio::AudioConstants::SOUND);
    (void)tradingPost::ui::TradingPostUIHelper::showTradingPostPopup(
        vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW,
        tradingPost::datatypes::TradeTypeEnum::ENERGY);
}

// The tick and update listeners go first, so none of them fires into a partly released meter. The
// timer is stopped before the base class is disposed and destroyed only afterwards.
void EnergyComponent::dispose() {
    tickListener_ = platform::ScopedListener();
    energyListener_ = platform::ScopedListener();
    maximumListener_ = platform::ScopedListener();
    if (timer_) {
        timer_->stop();
    }
    if (bar_) {
        bar_->dispose();
        bar_.reset();
    }
    HUDValueComponent::dispose();
    timer_.reset();
    energyNoteTf_.reset();
    phoneHitButton_.reset();
}

} // namespace vess::ui::components::hud
