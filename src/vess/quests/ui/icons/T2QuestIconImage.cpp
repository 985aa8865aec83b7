/*
 * Lays a countdown over the quest picture and keeps its text current. When the assets arrive, the
 * overlay is prepared hidden, the timer writes its first text and the refresh loop starts; the
 * picture's loading, fallback or error then reveals the overlay. Each loop step books the next one
 * with the main loop, so at most one task is pending, and its id must be cancelled before the
 * widget goes.
 */
#include "vess/quests/ui/icons/T2QuestIconImage.h"

#include <utility>

#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/ui/components/T2TimerUIComponent.h"

namespace vess::quests::ui::icons {

T2QuestIconImage::T2QuestIconImage(ConstructionKey key, std::string macroQuestTypeKey, std::string islandKey)
    : QuestIconImage(key, std::move(macroQuestTypeKey), std::move(islandKey)) {}

T2QuestIconImage::~T2QuestIconImage() {
    platform::MainLoop::instance().cancel(loopTask_);
}

void T2QuestIconImage::addAssetsRequired() {
    QuestIconImage::addAssetsRequired();
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::tier2IconOverlay());
}

void T2QuestIconImage::onAssetsArrived() {
    // The overlay and the timer are ready before the base step runs, so a picture callback raised
    // during that step already finds an overlay to show.
    overlay_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::tier2IconOverlay(), this, false);
    if (overlay_) {
        overlay_->setMouseEnabled(false);
        auto authored = std::dynamic_pointer_cast<platform::TextField>(overlay_->getChildByName("time_tf"));
        timeField_ = r51core::ui::CustomTextField::createFromTextField(authored);
        if (timeField_) {
            timeField_->setAutoSize("center");
        }
        overlay_->setVisible(false);
    }
    // Writes the time left at once, also when the widget never reaches the stage.
    timer_ = std::make_unique<components::T2TimerUIComponent>(islandKey(), timeField_);
    (void)timer_->refresh();
    QuestIconImage::onAssetsArrived();
    if (overlay_) {
        platform::Sprite::addChild(overlay_);
    }
    updateLoop();
}

void T2QuestIconImage::updateLoop() {
    // The task that led here has run, so its id is spent. Off the stage no new task is booked.
    loopTask_ = 0;
    if (isDisposed() || !timer_ || stage() == nullptr) {
        return;
    }
    // The refresh writes the text and returns the wait until the next one; zero or less ends the
    // loop.
    const int delay = timer_->refresh();
    if (delay <= 0) {
        return;
    }
    // The pending task holds only a weak reference, so it does not keep the widget alive, and
    // `this` is touched only after the lock succeeds.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    loopTask_ = platform::MainLoop::instance().callAfter(delay, [this, weak] {
        if (weak.lock()) {
            updateLoop();
        }
    });
}

void T2QuestIconImage::onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp) {
    QuestIconImage::onIconLoaded(bmp);
    showOverlay();
}

void T2QuestIconImage::onFallback() {
    // At once: the default picture may take its time.
    showOverlay();
}

// On a first failure the base call may already have shown the overlay through `onFallback`;
// showing it again changes nothing. On a second failure, or with a refused default name, this call
// is the one that counts.
void T2QuestIconImage::onIconError() {
    QuestIconImage::onIconError();
    showOverlay();
}

void T2QuestIconImage::showOverlay() {
    if (isDisposed() || !overlay_) {
        return;
    }
    overlay_->setVisible(true);
    invalidate();
}

std::string T2QuestIconImage::timeText() const {
    return timeField_ ? timeField_->text() : std::string();
}

// The task is cancelled before the timer it uses is released. With `overlay_` empty, a late
// picture callback returns early from `showOverlay`.
void T2QuestIconImage::dispose() {
    platform::MainLoop::instance().cancel(loopTask_);
    loopTask_ = 0;
    timer_.reset();
    timeField_.reset();
    overlay_.reset();
    QuestIconImage::dispose();
}

} // namespace vess::quests::ui::icons
