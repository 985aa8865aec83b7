/*
 * Shows the banner art and keeps the countdown text in it current. The arrival of the art creates
 * the countdown around the art's text field and runs the first refresh. From then on updateTimer
 * arms a one-shot timer with the delay that each refresh returns, until a refresh returns zero or
 * less or the banner leaves the stage.
 */
#include "vess/quests/ui/components/T2ExpirationPopupBanner.h"

#include <utility>

#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/ui/components/T2TimerUIComponent.h"

namespace vess::quests::ui::components {

T2ExpirationPopupBanner::T2ExpirationPopupBanner(ConstructionKey key, std::string islandKey)
    : UIComponentSprite(key), islandKey_(std::move(islandKey)) {}

// Defined here because the unique_ptr needs the complete Timer type to delete it, and the header
// only declares that type.
T2ExpirationPopupBanner::~T2ExpirationPopupBanner() = default;

void T2ExpirationPopupBanner::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::tier2TimeBanner());
    UIComponentSprite::addAssetsRequired();
}

void T2ExpirationPopupBanner::onAssetsArrived() {
    art_ = getClipAsset(vess::datatypes::VessAssetDescriptorEnum::tier2TimeBanner(), nullptr, false);
    if (art_) {
        addChild(art_);
        countdown_ = std::make_shared<T2TimerUIComponent>(
            islandKey_, std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("time_tf")));
        updateTimer();
    }
    UIComponentSprite::onAssetsArrived();
}

void T2ExpirationPopupBanner::updateTimer() {
    if (!isOnStage() || !countdown_ || isDisposed()) {
        return;
    }
    const int next = countdown_->refresh();
    // Both 0 (no kingdom record) and -1 (no further refresh due) end the chain here.
    if (next <= 0) {
        return;
    }
    // One timer, re-armed from its own tick: it must not be replaced while it dispatches.
    if (!timer_) {
        timer_ = std::make_unique<platform::Timer>(static_cast<double>(next), 1);
        tick_ = timer_->addEventListener(platform::TimerEvent::TIMER,
                                         [this](platform::Event&) { updateTimer(); });
    }
    // The timer runs for a single tick, so it is reset before it is given the new delay and
    // started again.
    timer_->reset();
    timer_->setDelay(static_cast<double>(next));
    timer_->start();
}

void T2ExpirationPopupBanner::onStageLost() {
    // Off the stage the countdown stops for good.
    if (timer_) {
        timer_->stop();
    }
    UIComponentSprite::onStageLost();
}

void T2ExpirationPopupBanner::dispose() {
    if (isDisposed()) {
        return;
    }
    // The listener goes before the timer it is registered on.
    tick_ = {};
    timer_.reset();
    UIComponentSprite::dispose();
    countdown_.reset();
    art_.reset();
}

} // namespace vess::quests::ui::components
