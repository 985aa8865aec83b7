/*
 * Fills a row of star bars up to a target level, either in one jump or as a chain of animated
 * steps. In the chain fillStep starts one bar, the bar's callback calls nextStar, which raises the
 * level and plays a reward clip for a whole level gained, and rewardDone leads back to fillStep
 * until the target is reached. Each step works out its star from _currentLevel, so that value
 * alone says where the chain stands. A pause stops the chain in rewardDone, which then stores the
 * next step in _completeCallback.
 */
#include "vess/HOG/ui/sceneComplete/StarController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}
} // namespace

// The target starts at the cap, so a level set before the first setMasteryLevel is held to 5, or
// to 3 for a tier-3 scene.
StarController::StarController(Stars stars, std::optional<Forms> forms,
                               std::function<void()> onRewardAnimationComplete, bool isRevisitScene,
                               bool isT3Scene, audio::IAudioManager* audio)
    : _stars(std::move(stars)), _forms(std::move(forms)),
      _onRewardAnimComplete(std::move(onRewardAnimationComplete)), isRevisitScene_(isRevisitScene),
      isT3Scene_(isT3Scene), audio_(audio), _masteryLevel(isT3Scene ? 3 : 5) {
    sounds().CreateAudio(MASTER_LEVEL_SOUND);
    sounds().CreateAudio(REWARD_SOUND);
}

StarController::~StarController() {
    dispose();
}

audio::IAudioManager& StarController::sounds() const {
    return audio_ ? *audio_ : audio::AudioManager::instance();
}

// Null for a row without forms, an entry out of range or an empty entry; callers treat all three
// as having no clip.
std::shared_ptr<platform::MovieClip> StarController::form(int entry) const {
    if (!_forms || entry < 0 || entry >= static_cast<int>(_forms->size())) {
        return nullptr;
    }
    return (*_forms)[static_cast<std::size_t>(entry)];
}

void StarController::setCurrentLevel(double value) {
    const double stored = std::min(value, _masteryLevel);
    if (stored == _currentLevel) {
        return;
    }
    // Stored before the event goes out, so a listener that asks for the level gets the new one.
    _currentLevel = stored;
    platform::Event changed(CHANGE);
    dispatchEvent(changed);
}

void StarController::setMasteryLevel(double maxLevel, bool useAnimation, std::function<void()> onComplete) {
    if (disposed_) {
        return;
    }
    _masteryLevel = std::min(maxLevel, cap());
    if (!useAnimation) {
        // A target of 2.4 gives whole = 2: stars 0 and 1 go to 1, star 2 goes to about 0.4, and
        // the stars after it are left as they are.
        const int whole = static_cast<int>(std::floor(_masteryLevel));
        for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
            const auto& star = _stars[static_cast<std::size_t>(i)];
            if (!star || i > whole) {
                continue;
            }
            // Callbacks left from an earlier fill must go before setProgress, or this jump could
            // drive the old chain on.
            star->onIdleCallback = nullptr;
            star->onMaxedCallback = nullptr;
            star->onFlourishComplete = nullptr;
            star->useFlourish = false;
            const bool animate = star->animate;
            star->animate = false;
            star->setProgress(i < whole ? 1 : _masteryLevel - whole);
            star->animate = animate;
        }
        setCurrentLevel(_masteryLevel);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    onComplete_ = std::move(onComplete);
    fillStep();
}

void StarController::fillStep() {
    if (disposed_) {
        return;
    }
    // Going from 1.5 to 2.4, star 1 fills to 1 and the level becomes 2; then star 2 fills to about
    // 0.4 and the level becomes 2.4, which ends the chain.
    const int i = static_cast<int>(std::floor(_currentLevel));
    if (_currentLevel >= _masteryLevel || i < 0 || i >= static_cast<int>(_stars.size()) ||
        !_stars[static_cast<std::size_t>(i)]) {
        // Taken out before the call, so it runs once and may itself start a new fill with its own
        // completion.
        if (auto done = std::exchange(onComplete_, nullptr)) {
            done();
        }
        return;
    }
    const auto& star = _stars[static_cast<std::size_t>(i)];
    star->useFlourish = true;
    const double p = std::min(1.0, _masteryLevel - i);
    // std::min hands back exactly 1.0 for a whole star, so this comparison is exact. A whole star
    // goes on after its flourish, a part-filled one when its bar is idle.
    if (p == 1) {
        star->onIdleCallback = nullptr;
        star->onFlourishComplete = [this] { nextStar(); };
        star->onMaxedCallback = [this] { onMastered(); };
    } else {
        star->onFlourishComplete = nullptr;
        star->onMaxedCallback = nullptr;
        star->onIdleCallback = [this] { nextStar(); };
    }
    star->setProgress(p);
    sounds().Play(STAR_TALLY_SOUND);
}

void StarController::onMastered() {
    sounds().Play(MASTER_LEVEL_SOUND);
}

void StarController::nextStar() {
    if (disposed_) {
        return;
    }
    // The bar calls once per change; a later change of the same bar sets its callbacks again.
    for (const auto& star : _stars) {
        if (star) {
            star->onIdleCallback = nullptr;
            star->onFlourishComplete = nullptr;
        }
    }
    const int f = static_cast<int>(std::floor(_currentLevel));
    auto clip = form(f);
    // With level 2 and target 2.4 this stores 2.4, so the test below fails and no reward plays;
    // with target 3 it stores 3 and the clip of entry 2 plays.
    setCurrentLevel(f + 1);
    if (_currentLevel == f + 1 && clip) {
        clip->setVisible(true);
        clip->setScaleX(1);
        clip->setScaleY(1);
        clip->gotoAndPlay(1);
        sounds().Play(REWARD_SOUND);
        testTutorialTriggers();
        // The reward's start is the moment a tutorial's mastery wait (launched just above) waits for.
        tutorial().bus().dispatchEvent(
            vess::events::TutorialEvent(std::string(vess::events::TutorialEvent::MASTERY_STAR_REWARD_EVENT)));
        // A listener of the event may have disposed the row; going on would put a new script on a
        // clip that dispose has already cleared.
        if (disposed_) {
            return;
        }
        playing_ = clip;
        playingEntry_ = f;
        if (clip->totalFrames() <= 1) {
            rewardDone(f, true);
            return;
        }
        // Frame scripts count from 0 while gotoAndPlay counts from 1, so totalFrames() - 1 is the
        // last frame.
        clip->addFrameScript(clip->totalFrames() - 1, [this, f] { rewardDone(f, true); });
        return;
    }
    rewardDone(f, false);
}

void StarController::rewardDone(int entry, bool played) {
    if (disposed_) {
        return;
    }
    if (played) {
        if (auto clip = form(entry)) {
            // Without the stop and the cleared script the clip would loop and report its end
            // again.
            clip->stop();
            clip->addFrameScript(clip->totalFrames() - 1, nullptr);
        }
        playing_.reset();
        playingEntry_ = -1;
        if (_onRewardAnimComplete) {
            auto callback = _onRewardAnimComplete;
            callback();
        }
        if (!_pauseOnRewardShowComplete) {
            shrink(entry);
        }
    }
    if (_pauseOnRewardShowComplete) {
        _completeCallback = [this] { fillStep(); };
        return;
    }
    fillStep();
}

void StarController::shrink(int entry) {
    auto clip = form(entry);
    if (!clip) {
        return;
    }
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(clip.get()), SHRINK_TIME_S);
    std::weak_ptr<platform::MovieClip> weak = clip;
    tween->animate(
        "scale",
        [weak] {
            auto c = weak.lock();
            return c ? c->scaleX() : 0.0;
        },
        [weak](double v) {
            if (auto c = weak.lock()) {
                c->setScaleX(v);
                c->setScaleY(v);
            }
        },
        0);
    tween->setOnComplete([weak] {
        if (auto c = weak.lock()) {
            c->setVisible(false);
        }
    });
    shrinks_.push_back(tween);
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void StarController::testTutorialTriggers() {
    auto& probe = tutorial();
    if (!probe.isFirstTutorialPlayed()) {
        return;
    }
    const char* key = isRevisitScene_ ? "revisit_lantern_tutorial" : "paper_house_tutorial";
    if (probe.isTutorialPlayed(key)) {
        return;
    }
    // Every reward clip comes through here, so the listeners of an earlier one go first, or one
    // pause would be handled twice.
    stopListening();
    // The tutorial's reward toggle speaks on the global bus, not on the tutorial's own.
    auto& global = r51core::managers::GlobalEventManager::instance();
    // Listening starts before the launch, so a pause sent during the launch is heard too.
    tutorialListeners_.push_back(
        global.addEventListener(PAUSE_REWARD_ANIM, [this](platform::Event& e) { onPauseReward(e); }));
    tutorialListeners_.push_back(
        global.addEventListener(RESUME_REWARD_ANIM, [this](platform::Event& e) { onResumeReward(e); }));
    (void)probe.tryLaunchingTutorial(key);
}

void StarController::stopListening() {
    for (auto& handle : tutorialListeners_) {
        r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
    }
    tutorialListeners_.clear();
}

void StarController::onPauseReward(platform::Event&) {
    pauseOnRewardAnimEnd(true);
}

void StarController::onResumeReward(platform::Event&) {
    stopListening();
    pauseOnRewardAnimEnd(false);
}

void StarController::pauseOnRewardAnimEnd(bool enable) {
    _pauseOnRewardShowComplete = enable;
    if (enable) {
        return;
    }
    // A resume before the clip's end only clears the pause: the clip's end goes on as usual.
    auto next = std::exchange(_completeCallback, nullptr);
    if (!next) {
        return;
    }
    // A reward clip's entry is one below the level it raised the row to: held at level 3, the clip
    // to shrink is entry 2.
    shrink(static_cast<int>(std::floor(_currentLevel)) - 1);
    next();
}

// Bars and clips are shared and can outlive the row, and their callbacks hold a bare `this`, so
// all of them are cleared here. A waiting onComplete_ is dropped, not called.
void StarController::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    stopListening();
    for (const auto& star : _stars) {
        if (star) {
            star->onIdleCallback = nullptr;
            star->onMaxedCallback = nullptr;
            star->onFlourishComplete = nullptr;
        }
    }
    if (_forms) {
        for (const auto& clip : *_forms) {
            if (clip) {
                clip->stop();
                clip->addFrameScript(clip->totalFrames() - 1, nullptr);
            }
        }
    }
    for (const auto& tween : shrinks_) {
        vess::ui::ToolkitJuggler::instance().remove(tween.get());
    }
    shrinks_.clear();
    playing_.reset();
    onComplete_ = nullptr;
    _completeCallback = nullptr;
}

} // namespace vess::HOG::ui::sceneComplete
