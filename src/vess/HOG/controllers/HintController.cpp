/*
 * Keeps the hint button, its cool-down and the idle arrow in step, with times taken from the
 * rules. The button becomes touchable again when two flags agree, one raised by the end of the
 * hint mode and one by the end of the cool-down, whichever comes last. The idle arrow has two
 * stages, a fixed wait on the main loop and then a one-shot timer, and both must be stopped
 * together. initializeHintPanel() has to come before the first hint, since it works out the number
 * of ticks, and initializeHints() ties everything to the current HUD until cleanAllHints() lets go
 * of it.
 */
#include "vess/HOG/controllers/HintController.h"

#include <cmath>

#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Timer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace vess::HOG::controllers {

namespace {
const char* const HINT_ARROW_TUTORIAL = "activate_hint_arrow";

vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}

// A missing rule reads as 0 (a hint that ends at once, a cool-down without ticks).
double ruleNumber(std::string_view group, std::string_view key) {
    const auto text = vess::managers::RuleManager::instance().getRule(group, key);
    if (!text) {
        return 0;
    }
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    // Leading digits are enough: "12abc" reads as 12. Text without a number, "inf" and "nan" read
    // as 0, so a bad rule cannot put a non-finite time into a timer.
    return end == text->c_str() || !std::isfinite(value) ? 0 : value;
}
} // namespace

// The tutorial state is read once here and kept for the controller's life, while idleDelayMs()
// asks for it again on each call.
HintController::HintController()
    : hintHolder_(std::make_shared<platform::Sprite>()),
      _firstTimeShowHint(!tutorial().isTutorialPlayed(HINT_ARROW_TUTORIAL)) {
    hintHolder_->setVisible(false);
}

// The ticks, the idle wait and the bus listeners all call back into this object. A virtual call
// from a destructor runs this class's own disposeIdleTimer(), not an override.
HintController::~HintController() {
    stopListeningToBus();
    stopCoolDownTicks();
    disposeIdleTimer();
}

// A scene without static data counts as an ordinary one and gets the default key.
std::string HintController::ruleKey(const std::string& sceneName) const {
    const auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(sceneName);
    if (scene && scene->is_tutorial != 0) {
        return vess::managers::RuleManager::instance().getRule("tutorial", "tutorial_scene").value_or("");
    }
    return "default_scene";
}

void HintController::initializeHintPanel(platform::Sprite& parentSprite, const std::string& sceneName) {
    _tickInterval = ruleNumber("hint", "tick_interval");
    const double coolDown = ruleNumber("hint_cooldown_timer", ruleKey(sceneName));
    // Rounded down to whole ticks: a cool-down of 1000 with an interval of 300 gives 3. The test
    // keeps an interval of 0 out of the division.
    _totalHintTicks = _tickInterval > 0 ? static_cast<std::int32_t>(std::floor(coolDown / _tickInterval)) : 0;
    parentSprite.addChild(hintHolder_);
    hideHints();
}

void HintController::initializeHints(ui::hud::BaseHOGSceneTopHudShared& hud, const std::string& sceneName) {
    // Called again for each new HUD, so the former listeners and hints go first; otherwise one
    // event would be handled twice.
    stopListeningToBus();
    _hintInstances.clear();
    hintBtn_ = hud.hintBtn();
    coolDownAnimation_.reset();
    if (hintBtn_) {
        // A HUD without this art leaves the clip null, and each later use checks for that.
        if (auto holder =
                std::dynamic_pointer_cast<platform::Sprite>(hintBtn_->getChildByName("coolDownAnim"))) {
            coolDownAnimation_ =
                std::dynamic_pointer_cast<platform::MovieClip>(holder->getChildByName("anim"));
        }
    }
    if (coolDownAnimation_) {
        coolDownAnimation_->stop();
        coolDownAnimation_->setVisible(false);
        // Frame scripts count from 0 and frames from 1, hence the - 1 for the last frame. Reaching
        // it hides the clip and ends the cool-down.
        coolDownAnimation_->addFrameScript(coolDownAnimation_->totalFrames() - 1,
                                           [this] { stopCoolDownAnimation(); });
    }
    coolDownPeriodOver_ = true;
    _hintDurationMSec = static_cast<std::int32_t>(ruleNumber("hint_duration_timer", ruleKey(sceneName)));
    _hintInstances.push_back(std::make_shared<MagnifyGlassHint>(
        *this, hintHolder_, MagnifyGlassHint::KEY, hintBtn_, hud.hintIdleArrow(), _hintDurationMSec));
    auto& bus = r51core::managers::GlobalEventManager::instance();
    enableListener_ =
        bus.addEventListener(ENABLE_ALL_HINTS, [this](platform::Event&) { onEnableAllHints(); });
    disableListener_ =
        bus.addEventListener(DISABLE_ALL_HINTS, [this](platform::Event&) { onDisableAllHints(); });
}

void HintController::stopListeningToBus() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.removeEventListener(enableListener_);
    bus.removeEventListener(disableListener_);
}

void HintController::onDisableAllHints() {
    setHintsTouchable(false);
    hintModeOver_ = false;
}

void HintController::onEnableAllHints() {
    hintModeOver_ = true;
    tryEnableHints();
}

// Called from both ends. With a hint of 5 seconds and a cool-down of 30, the end of the hint
// changes nothing yet and the end of the cool-down enables the button.
void HintController::tryEnableHints() {
    if (coolDownPeriodOver_ && hintModeOver_) {
        setHintsTouchable(true);
    }
}

void HintController::setHintsTouchable(bool on) {
    // The panel and the button change together; the button is null before the first HUD and after
    // cleanAllHints().
    for (auto* sprite : {hintHolder_.get(), hintBtn_.get()}) {
        if (sprite) {
            sprite->setMouseEnabled(on);
            sprite->setButtonMode(on);
            sprite->setUseHandCursor(on);
        }
    }
}

void HintController::startCoolDownAnimation() {
    // A tick left from an earlier cool-down would run beside the new chain and advance the count
    // twice as fast.
    stopCoolDownTicks();
    if (coolDownAnimation_) {
        coolDownAnimation_->setVisible(true);
    }
    _hintTick = 0;
    onTick();
    coolDownPeriodOver_ = false;
}

void HintController::onTick() {
    tickTask_ = 0;
    if (_hintTick < _totalHintTicks) {
        tickTask_ = platform::MainLoop::instance().callAfter(_tickInterval, [this] { onTick(); });
        if (coolDownAnimation_) {
            // Spreads the ticks over 100 frames. With 120 ticks, tick 30 shows frame 25 and tick
            // 119 shows ceil(99.17), frame 100. Tick 0 gives 0, which is raised to 1 because
            // frames start at 1. _hintTick is a double, so the division keeps its fraction.
            const int frame = static_cast<int>(std::ceil(_hintTick * _tickOverFrame / _totalHintTicks));
            coolDownAnimation_->gotoAndStop(frame < 1 ? 1 : frame);
        }
    } else {
        if (coolDownAnimation_) {
            // The clip plays on from here, and the script on its last frame calls
            // stopCoolDownAnimation(), which hides it and tries to enable the button.
            coolDownAnimation_->gotoAndPlay(_tickOverFrame);
        }
        coolDownPeriodOver_ = true;
        _hintTick = 0;
    }
    _hintTick += 1;
}

void HintController::stopCoolDownTicks() {
    if (tickTask_ != 0) {
        platform::MainLoop::instance().cancel(tickTask_);
        tickTask_ = 0;
    }
}

void HintController::stopCoolDownAnimation() {
    if (coolDownAnimation_) {
        coolDownAnimation_->stop();
        coolDownAnimation_->setVisible(false);
    }
    coolDownPeriodOver_ = true;
    tryEnableHints();
}

// Makes the next tick take the finishing branch of onTick(), since the count is no longer below
// the total.
void HintController::setHintTick() {
    _hintTick = _totalHintTicks;
}

void HintController::hideHints() {
    hintHolder_->setVisible(false);
}

void HintController::cleanAllHints() {
    stopListeningToBus();
    for (const auto& hint : _hintInstances) {
        // Stopped before the list is cleared: a hint that is still shared elsewhere would
        // otherwise live on with its timer running.
        hint->cleanUp();
    }
    _hintInstances.clear();
    // The controller outlives the scene, and the scene's HUD goes right after this: holding its
    // button and cool-down clip (whose frame script points back here) would keep them alive until
    // the next scene's HUD replaced them.
    stopCoolDownTicks();
    if (coolDownAnimation_) {
        coolDownAnimation_->stop();
        // Must name the same frame as in initializeHints(), or the script that captures this would
        // stay on the clip.
        coolDownAnimation_->addFrameScript(coolDownAnimation_->totalFrames() - 1, nullptr);
    }
    coolDownAnimation_.reset();
    hintBtn_.reset();
}

double HintController::idleDelayMs() const {
    const bool arrowTaught = tutorial().isTutorialPlayed(HINT_ARROW_TUTORIAL);
    // The rule is in seconds and the timer takes milliseconds: 15 becomes 15000.
    return ruleNumber(arrowTaught ? "game" : "tutorial", "hint_idle_time_interval") * 1000;
}

void HintController::initializeIdleTimer() {
    disposeIdleTimer();
    _lockIdleTimer = false;
    // Fires once per start; onIdleTimer() resets and restarts it for the next round.
    _idleHintTimer = std::make_unique<platform::Timer>(idleDelayMs(), 1);
    idleTimerListener_ =
        _idleHintTimer->addEventListener("timerComplete", [this](platform::Event&) { onIdleTimer(); });
    _idleHintTimer->start();
}

bool HintController::idleTimerRunning() const {
    return _idleHintTimer && _idleHintTimer->running();
}

// Either stage may be pending, so both are stopped; the timer object and its delay remain for a
// restart.
void HintController::resetIdleTimer() {
    if (_startTimeOut != 0) {
        platform::MainLoop::instance().cancel(_startTimeOut);
        _startTimeOut = 0;
    }
    if (_idleHintTimer) {
        _idleHintTimer->reset();
    }
}

void HintController::restartIdleTimer(double delay) {
    if (!_idleHintTimer || _lockIdleTimer) {
        return;
    }
    // Exactly -1 keeps the timer's present delay, and any other value replaces it for later
    // restarts too. With a delay of 15000 the arrow comes 20 seconds after the touch, the fixed
    // 5000 included.
    if (delay != -1) {
        _idleHintTimer->setDelay(delay);
    }
    if (_startTimeOut != 0) {
        platform::MainLoop::instance().cancel(_startTimeOut);
    }
    _startTimeOut = platform::MainLoop::instance().callAfter(IDLE_START_DELAY_MS, [this] {
        _startTimeOut = 0;
        if (_idleHintTimer && !_lockIdleTimer) {
            _idleHintTimer->start();
        }
    });
}

void HintController::onIdleTimer() {
    // A popup only skips this showing; the timer restarts either way and tries again after the
    // next full wait.
    if (!r51core::popups::PopupManager::instance().isPopupStagedOrQueued()) {
        showIdleArrow();
    }
    resetIdleTimer();
    restartIdleTimer();
}

void HintController::showIdleArrow() {
    if (_lockIdleTimer) {
        resetIdleTimer();
        return;
    }
    if (_firstTimeShowHint) {
        tutorial().bus().dispatchEvent(vess::events::TutorialEvent(std::string("hint_shown")));
    }
    for (const auto& hint : _hintInstances) {
        if (dynamic_cast<MagnifyGlassHint*>(hint.get())) {
            hint->showIdleTimerArrow();
        }
    }
}

void HintController::removeIdleArrow() {
    for (const auto& hint : _hintInstances) {
        if (dynamic_cast<MagnifyGlassHint*>(hint.get())) {
            hint->removeIdleTimerArrow();
        }
    }
}

void HintController::lockIdleTimer() {
    // Set before the reset, and from here restartIdleTimer() does nothing until
    // releaseIdleTimer(), so a touch or hint in between cannot start the timer.
    _lockIdleTimer = true;
    resetIdleTimer();
}

void HintController::releaseIdleTimer() {
    _lockIdleTimer = false;
    restartIdleTimer();
}

void HintController::disposeIdleTimer() {
    if (_startTimeOut != 0) {
        platform::MainLoop::instance().cancel(_startTimeOut);
        _startTimeOut = 0;
    }
    if (_idleHintTimer) {
        _idleHintTimer->stop();
        idleTimerListener_.remove();
        _idleHintTimer.reset();
    }
}

} // namespace vess::HOG::controllers
