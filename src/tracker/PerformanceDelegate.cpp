/*
 * Measures frame rate and memory use over a list of intervals and passes each sample to the
 * tracker. startPM counts frames through a frame handler and sets a one-shot timer; every expiry
 * takes a sample and then sets the next timer or stops after the last one. Frame count and start
 * time reset with each sample, so a sample covers just the span since the one before.
 */
#include "tracker/PerformanceDelegate.h"

#include "platform/core/Event.h"
#include "platform/core/SystemServices.h"
#include "platform/display/Stage.h"
#include "tracker/Tracker.h"

namespace tracker {

PerformanceDelegate::PerformanceDelegate(Tracker& tracker) : tracker_(tracker) {}

PerformanceDelegate::~PerformanceDelegate() {
    stopPM();
}

// The list needs at least one entry, as the first is read at once.
void PerformanceDelegate::startPM(std::vector<double> intervalsInMinutes) {
    running_ = true;
    trackInterval_ = std::move(intervalsInMinutes);
    repeatCount_ = 0;
    frameCount_ = 0;
    lastTime_ = tracker_.nowMs();
    frameHandler_ = platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Events,
                                                                   [this] { ++frameCount_; });
    startNextInterval();
}

void PerformanceDelegate::startNextInterval() {
    const double delay = trackInterval_[repeatCount_] * MINUTES_TO_MILISECONDS_MULTIPLIER;
    // Advanced before the timer fires, so onInterval compares the number of intervals begun with
    // the length of the list.
    ++repeatCount_;
    timer_ = platform::MainLoop::instance().callAfter(delay, [this] {
        timer_ = 0;
        onInterval();
    });
}

void PerformanceDelegate::onInterval() {
    calcAndTrack();
    if (repeatCount_ >= trackInterval_.size()) {
        stopPM();
    } else {
        startNextInterval();
    }
}

void PerformanceDelegate::calcAndTrack() {
    const double now = tracker_.nowMs();
    const double seconds = (now - lastTime_) / 1000;
    const double fps = frameCount_ / seconds;
    // 157286400 gives 150.
    const double memory = static_cast<double>(platform::SystemServices::totalMemory()) / 1048576;
    lastTime_ = now;
    frameCount_ = 0;
    tracker_.trackPerformance(fps, memory);
}

void PerformanceDelegate::watchDisplayState(platform::Stage& stage) {
    displayState_ = stage.addEventListener(platform::Event::FULLSCREEN, [this](platform::Event&) {
        if (running_) {
            calcAndTrack();
        }
    });
}

void PerformanceDelegate::stopPM() {
    running_ = false;
    // Stopping also ends the full-screen listener; after a restart it has to be set up again.
    displayState_.reset();
    auto& loop = platform::MainLoop::instance();
    if (timer_ != 0) {
        loop.cancel(timer_);
        timer_ = 0;
    }
    if (frameHandler_ != 0) {
        loop.removeFrameHandler(frameHandler_);
        frameHandler_ = 0;
    }
}

} // namespace tracker
