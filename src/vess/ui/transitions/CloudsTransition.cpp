/*
 * Covers a view switch with animated clouds, driven by callbacks and renderer events. A start
 * plays the intro; when the renderer reports idle, the loading screen goes up and the idle
 * callback runs. The call that loading is complete plays the outro, whose end runs the completion
 * callback and disposes the object. Without working clouds the same callbacks run directly from
 * those calls instead of waiting for events. An instance serves one switch, since a disposed one
 * ignores further calls.
 */
#include "vess/ui/transitions/CloudsTransition.h"

#include "platform/core/DebugOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::ui::transitions {

namespace {

void playSound(const char* path) {
    auto& audio = audio::AudioManager::instance();
    // Stopping first makes the sound start over if it is still playing from an earlier transition.
    audio.Stop(path);
    audio.Play(path);
}

void removeIndicators() {
    overlays::WorldLoadingScreen::instance().removeFromStage();
    overlays::KingdomLoadingProgressBar::instance().removeProgressBar();
}

} // namespace

std::shared_ptr<CloudsTransition> CloudsTransition::create() {
    auto transition = std::make_shared<CloudsTransition>();
    if (auto* clouds = TransitionManager::instance().cloudRendererFactory()) {
        transition->renderer_ = clouds->createCloudRenderer();
    }
    if (!transition->renderer_) {
        // A missing factory or renderer still gives a usable object, whose start and completion
        // run without animation.
        transition->failed_ = true;
        return transition;
    }
    std::weak_ptr<CloudsTransition> weak = transition;
    // Events after `dispose` reach nobody: the renderer is dropped there and the owner is held weakly.
    transition->renderer_->setListener([weak](const std::string& type) {
        if (auto self = weak.lock()) {
            self->onRendererEvent(type);
        }
    });
    return transition;
}

void CloudsTransition::transitionIntoIsland(Callback onCompleteCallback, Callback onIdleCallBack) {
    start(TRANS_IN, std::move(onCompleteCallback), std::move(onIdleCallBack));
}

void CloudsTransition::transitionOutOfIsland(Callback onCompleteCallback, Callback onIdleCallBack) {
    start(TRANS_OUT, std::move(onCompleteCallback), std::move(onIdleCallBack));
}

void CloudsTransition::start(const char* state, Callback onComplete, Callback onIdle) {
    if (disposed_) {
        return;
    }
    state_ = state;
    // A null callback keeps the one stored earlier. The delayed start in onRendererEvent relies on
    // this: it passes nulls and still ends up with the callbacks of the first call.
    if (onComplete) {
        onComplete_ = std::move(onComplete);
    }
    if (onIdle) {
        onIdle_ = std::move(onIdle);
    }
    if (failed_) {
        // Without clouds the screen counts as covered at once.
        onIdleStarted();
        return;
    }
    if (!assetReady_) {
        // Direction and callbacks are already stored, so the ready event can resume the start, or
        // the failure event can go straight to the idle step.
        startWhenReady_ = true;
        return;
    }
    playSound(SOUND_IN);
    if (auto* hud = TransitionManager::instance().worldHud()) {
        hud->setViewMode("transition_view");
    }
    // Set before the renderer is told to play, so an idle event sent from within that call is
    // accepted too.
    waitingForIdle_ = true;
    if (*state_ == TRANS_OUT) {
        renderer_->playZoomOutStart();
    } else {
        renderer_->playZoomInStart();
    }
}

void CloudsTransition::onRendererEvent(const std::string& type) {
    if (disposed_) {
        return;
    }
    if (type == "clouds_ready") {
        assetReady_ = true;
        if (startWhenReady_) {
            startWhenReady_ = false;
            start(state_ && *state_ == TRANS_OUT ? TRANS_OUT : TRANS_IN, nullptr, nullptr);
        }
    } else if (type == "clouds_failed") {
        platform::trace(
            "CloudsTransition: the cloud bundle failed to load; the transition runs without clouds");
        failed_ = true;
        if (startWhenReady_) {
            startWhenReady_ = false;
            // A start was waiting for the clouds, so its idle step runs now; otherwise the failure
            // flag alone makes a later start take that path.
            onIdleStarted();
        }
    } else if (type == "idle_started" && waitingForIdle_) {
        onIdleStarted();
    } else if (type == "outro_complete" && waitingForOutro_) {
        onOutroComplete();
    }
}

void CloudsTransition::onIdleStarted() {
    waitingForIdle_ = false;
    overlays::WorldLoadingScreen::instance().attachToStage();
    // The callback is moved out and the member cleared before the call, so it runs once even if it
    // leads back into this object.
    auto idle = std::move(onIdle_);
    onIdle_ = nullptr;
    if (idle) {
        idle();
    }
}

void CloudsTransition::setLoadingComplete() {
    if (disposed_) {
        return;
    }
    // If nothing was started, there is no outro to play and only the closing sound is heard.
    if (state_) {
        if (failed_) {
            playSound(SOUND_OUT);
            onOutroComplete();
            return;
        }
        // As with the intro, the flag is set before playing so that an immediate outro event is
        // not missed.
        waitingForOutro_ = true;
        if (*state_ == TRANS_OUT) {
            renderer_->playZoomOutComplete();
        } else {
            renderer_->playZoomInComplete();
        }
    }
    playSound(SOUND_OUT);
}

void CloudsTransition::onOutroComplete() {
    waitingForOutro_ = false;
    // Kept alive until the end of this call: the completion usually drops the last owner.
    auto self = shared_from_this();
    auto complete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete) {
        complete();
    }
    // This runs even if the completion callback has already disposed the object, in which case the
    // dispose below returns at once.
    removeIndicators();
    dispose();
}

void CloudsTransition::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a nested call during the teardown returns immediately.
    disposed_ = true;
    // The renderer is moved to a local, and its listener is removed before it is disposed, so
    // events from its own teardown do not come back here.
    if (auto renderer = std::move(renderer_)) {
        renderer->setListener(nullptr);
        renderer->dispose();
    }
    // Stored callbacks are dropped without being called: disposing before the outro ends means the
    // completion callback does not run. Clearing them also releases whatever they captured.
    onIdle_ = nullptr;
    onComplete_ = nullptr;
    removeIndicators();
}

} // namespace vess::ui::transitions
