#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/HOG/controllers/BaseHint.h"
#include "vess/HOG/controllers/IHintCamera.h"
#include "vess/HOG/controllers/MagnifyGlassHint.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
class Timer;
} // namespace platform

namespace vess::HOG::ui::hud {
class BaseHOGSceneTopHudShared;
}

namespace vess::HOG::controllers {

// The hint state of the scene screen: the hints of the current HUD, the hint button's enabled state,
// the cool-down shown on the button after a hint, and the idle timer that points an arrow at the
// button when the scene has gone untouched for a while. The scene play keeps one across scenes; the
// idle arrow's timer is locked while a popup covers the scene and released when the scene resumes.
class HintController : public platform::Trackable {
public:
    static constexpr const char* DISABLE_ALL_HINTS = "DISABLE_ALL_HINTS";
    static constexpr const char* ENABLE_ALL_HINTS = "ENABLE_ALL_HINTS";
    static constexpr std::int32_t _tickOverFrame = 100;
    // The idle timer starts this long after a touch, then runs its own delay.
    static constexpr double IDLE_START_DELAY_MS = 5000;

    HintController();
    ~HintController() override;
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // The camera the hints zoom out and freeze; null (none) until the owner hands one in, which
    // must outlive the controller.
    void setCamera(IHintCamera* camera) { camera_ = camera; }
    [[nodiscard]] IHintCamera* camera() const { return camera_; }
    // `sceneName` picks the rule key: the tutorial scene's, or "default_scene".
    void initializeHintPanel(platform::Sprite& parentSprite, const std::string& sceneName);
    void initializeHints(ui::hud::BaseHOGSceneTopHudShared& hud, const std::string& sceneName);
    virtual void initializeIdleTimer();
    virtual void resetIdleTimer();
    virtual void restartIdleTimer() { restartIdleTimer(-1); }
    // `delay` in ms after the fixed 5000; negative takes the rule's.
    void restartIdleTimer(double delay);
    void removeIdleArrow();
    virtual void lockIdleTimer();
    virtual void releaseIdleTimer();
    void startCoolDownAnimation();
    void stopCoolDownAnimation();
    void setHintTick();
    void hideHints();
    virtual void cleanAllHints();
    virtual void disposeIdleTimer();

    [[nodiscard]] const std::vector<std::shared_ptr<BaseHint>>& hintInstances() const {
        return _hintInstances;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& hintHolder() const { return hintHolder_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& coolDownAnimation() const {
        return coolDownAnimation_;
    }
    [[nodiscard]] bool coolDownPeriodOver() const { return coolDownPeriodOver_; }
    [[nodiscard]] bool hintModeOver() const { return hintModeOver_; }
    [[nodiscard]] std::int32_t totalHintTicks() const { return _totalHintTicks; }
    [[nodiscard]] std::int32_t hintDurationMSec() const { return _hintDurationMSec; }
    [[nodiscard]] bool idleTimerRunning() const;
    [[nodiscard]] bool idleTimerLocked() const { return _lockIdleTimer; }

private:
    IHintCamera* camera_ = nullptr;
    [[nodiscard]] std::string ruleKey(const std::string& sceneName) const;
    [[nodiscard]] double idleDelayMs() const;
    void onTick();
    void onIdleTimer();
    void showIdleArrow();
    void onDisableAllHints();
    void onEnableAllHints();
    void tryEnableHints();
    void setHintsTouchable(bool on);
    void stopCoolDownTicks();
    void stopListeningToBus();

    std::shared_ptr<platform::Sprite> hintHolder_;
    std::vector<std::shared_ptr<BaseHint>> _hintInstances;
    std::shared_ptr<platform::Sprite> hintBtn_;
    std::int32_t _hintDurationMSec = 0;
    std::shared_ptr<platform::MovieClip> coolDownAnimation_;
    bool coolDownPeriodOver_ = true;
    bool hintModeOver_ = false;
    double _hintTick = 1;
    double _tickInterval = 0;
    std::int32_t _totalHintTicks = 0;
    platform::MainLoop::TaskId tickTask_ = 0;
    std::unique_ptr<platform::Timer> _idleHintTimer;
    platform::ListenerHandle idleTimerListener_;
    bool _lockIdleTimer = false;
    platform::MainLoop::TaskId _startTimeOut = 0;
    bool _firstTimeShowHint;
    platform::ListenerHandle enableListener_;
    platform::ListenerHandle disableListener_;
};

} // namespace vess::HOG::controllers
