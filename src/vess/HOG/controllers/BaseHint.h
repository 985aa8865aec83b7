#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace platform {
class DisplayObject;
class Sprite;
namespace gpu {
class DisplayObject;
}
} // namespace platform

namespace vess::HOG::controllers {

class HintController;

// A hint of the scene: the tap that starts it, its mode with the timer that ends it, and the
// disabling and enabling of every hint around it. While a hint mode runs the camera ignores the
// player and the hint button waits for its cool-down.
class BaseHint {
public:
    // After a zoom-out the list is read again once the camera has settled.
    static constexpr double ZOOM_OUT_DELAY_MS = 500;

    // `controller` owns the hint and outlives it; `holder` is the hint panel.
    BaseHint(HintController& controller, std::shared_ptr<platform::Sprite> holder, std::string hintKey,
             std::int32_t hintDurationMSec);
    virtual ~BaseHint();
    BaseHint(const BaseHint&) = delete;
    BaseHint& operator=(const BaseHint&) = delete;

    // The player's tap on the hint.
    virtual void onClicked();
    // Stops the hint's timer; a find runs it, on every hint.
    virtual void cleanUp();
    virtual void showIdleTimerArrow() {}
    virtual void removeIdleTimerArrow() {}

    [[nodiscard]] const std::string& key() const { return hintKey_; }
    [[nodiscard]] std::int32_t hintDurationMSec() const { return hintDurationMSec_; }
    void setHintDurationMSec(std::int32_t value) { hintDurationMSec_ = value; }
    [[nodiscard]] bool inHintMode() const { return hintTimer_ != 0; }
    [[nodiscard]] bool waitingForZoomOut() const { return pendingStart_ != 0; }
    [[nodiscard]] bool listeningForModuleEnd() const { return moduleEnded_.active(); }

protected:
    using Candidates = std::vector<std::shared_ptr<platform::gpu::DisplayObject>>;

    virtual void startHintMode();
    virtual void endHintMode();
    void stopHintTimer();
    // The scene flow's listed objects and its hint count of the module; a test stands in its own.
    [[nodiscard]] virtual Candidates listedObjects() const;
    virtual void countHintUsed();

    HintController& controller_;
    std::shared_ptr<platform::Sprite> parentSprite_;
    std::string hintKey_;
    std::int32_t hintDurationMSec_;
    Candidates currObjList_;

private:
    void onHintTimer();
    void onModuleEnded();
    void cancelPendingStart();

    platform::MainLoop::TaskId hintTimer_ = 0;
    platform::MainLoop::TaskId pendingStart_ = 0;
    platform::ListenerHandle moduleEnded_;
};

} // namespace vess::HOG::controllers
