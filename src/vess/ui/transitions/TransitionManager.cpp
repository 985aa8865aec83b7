/*
 * Takes one screen change from start to end and keeps the input blocker and the left screen's
 * touch lock in step with it. `startTransition` blocks input, records the transition and runs it,
 * after the HUD's closing animation when there is a HUD. `transitionComplete` passes on that the
 * destination has loaded, but the transition stays active, and further starts are refused, until
 * `clear` or `reset` runs. `clear` leaves the blocker on for a while, whereas `reset` gives it
 * back at once and disposes the transition.
 */
#include "vess/ui/transitions/TransitionManager.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/ui/VessUIManager.h"

namespace vess::ui::transitions {

using backend::seams::SeamRegistry;
using r51core::managers::GlobalEventManager;

void TransitionManager::startTransition(std::shared_ptr<IGameTransition> newTransition,
                                        Callback onTransOutCompleteCallback, std::string fromLocation,
                                        std::string toLocation, Callback onIdleCallBack, bool transIn,
                                        MapScreen currentScreen) {
    GlobalEventManager::instance().dispatchEvent(platform::Event(TRANSITION_STARTED));
    if (current_) {
        platform::trace("WARNING: You are starting a new transition and there is already one active.");
        return;
    }
    if (!blockerHeld_) {
        VessUIManager::instance().enableUIBlocker(true);
        blockerHeld_ = true;
    } else if (releaseTask_ != 0) {
        // The count held for the last transition stays on for this one; its release would end it early.
        cancelRelease();
        // The cancelled release would have made this screen touchable again, and the pointer to it
        // is overwritten below, so it must be done here. The same screen is left alone because it
        // is locked again further down.
        if (screenLeft_ && screenLeft_ != currentScreen) {
            screenLeft_->setTouchable(true);
        }
    }
    screenLeft_ = std::move(currentScreen);
    fromLocation_ = std::move(fromLocation);
    toLocation_ = std::move(toLocation);
    current_ = std::move(newTransition);
    transIn_ = transIn;
    onComplete_ = std::move(onTransOutCompleteCallback);
    onIdle_ = std::move(onIdleCallBack);
    if (screenLeft_) {
        screenLeft_->setTouchable(false);
        screenLeft_->deactivateDragging();
    }
    // The HUD may call `start` much later, so it carries the number of its own start: if this one
    // is 5 and a reset makes it 6, the late call does nothing. `clear` does not change the number,
    // hence the second test on `current_`.
    const auto generation = ++generation_;
    auto start = [this, generation] {
        if (generation != generation_ || !current_) {
            return;
        }
        // The transition keeps its own copies: the manager's go when `clear` runs.
        if (transIn_) {
            current_->transitionIntoIsland(onComplete_, onIdle_);
        } else {
            current_->transitionOutOfIsland(onComplete_, onIdle_);
        }
    };
    if (hud_ != nullptr) {
        hud_->showQuestClosingFlowAnimation(std::move(start));
    } else {
        // Runs inside this call, so a transition that covers the screen at once calls back before
        // `startTransition` returns. All members must be set by now.
        start();
    }
}

void TransitionManager::transitionComplete() {
    auto& preloader = vess::managers::util::AssetPreloader::instance();
    if (transIn_ && preloader.isPreloadingKingdom()) {
        // A repeated call during the wait must not add a second listener.
        if (!preloadWait_.active()) {
            preloadWait_ = GlobalEventManager::instance().addEventListener(
                vess::managers::util::AssetPreloader::KINGDOM_PRELOADING_COMPLETE_EVENT,
                [this](platform::Event&) { finishTransitionComplete(); });
        }
        return;
    }
    finishTransitionComplete();
}

void TransitionManager::finishTransitionComplete() {
    GlobalEventManager::instance().removeEventListener(preloadWait_);
    // `clear` leaves the preload listener in place, so the event can arrive when no transition is
    // left.
    if (!current_) {
        return;
    }
    // The local copy keeps the transition alive if its callbacks reach `clear`, which drops
    // `current_`.
    auto transition = current_;
    transition->setLoadingComplete();
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(TRANSITION_COMPLETE);
    auto& tutorial = vess::managers::TutorialStatus::get();
    if (tutorial.isTutorialPlaying()) {
        tutorial.bus().dispatchEvent(vess::events::TutorialEvent(std::string(ISLAND_TRANSITION_COMPLETE)));
    }
}

void TransitionManager::clear() {
    if (!current_) {
        return;
    }
    current_ = nullptr;
    onComplete_ = nullptr;
    onIdle_ = nullptr;
    cancelRelease();
    releaseTask_ = platform::MainLoop::instance().callAfter(BLOCKER_RELEASE_MS, [this] {
        // Zeroed first, since a non-zero id tells `startTransition` that a release is still
        // pending.
        releaseTask_ = 0;
        releaseBlocker();
    });
}

void TransitionManager::cancelRelease() {
    if (releaseTask_ != 0) {
        platform::MainLoop::instance().cancel(releaseTask_);
        releaseTask_ = 0;
    }
}

void TransitionManager::releaseBlocker() {
    // The flag pairs each blocker count taken with one given back, so a second call changes
    // nothing.
    if (blockerHeld_) {
        if (screenLeft_) {
            screenLeft_->setTouchable(true);
        }
        VessUIManager::instance().enableUIBlocker(false);
    }
    blockerHeld_ = false;
    screenLeft_ = nullptr;
}

void TransitionManager::reset() {
    ++generation_;
    cancelRelease();
    GlobalEventManager::instance().removeEventListener(preloadWait_);
    releaseBlocker();
    // Emptied before `dispose`, so a call to `clear` from there returns early and schedules no new
    // release.
    auto transition = std::move(current_);
    current_ = nullptr;
    onComplete_ = nullptr;
    onIdle_ = nullptr;
    if (transition) {
        transition->dispose();
    }
}

} // namespace vess::ui::transitions
