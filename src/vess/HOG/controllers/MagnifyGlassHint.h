#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/HOG/controllers/BaseHint.h"

namespace vess::HOG::effects {
class MagnifyingGlassAnimator;
}

namespace vess::HOG::controllers {

// The magnifying glass: a ring of sparkles around one of the listed objects, picked at random, for
// the hint's duration. It is started from the top HUD's hint button and points its idle arrow at it.
class MagnifyGlassHint : public BaseHint {
public:
    static constexpr const char* KEY = "hint_magnifying_glass";
    // The ring stops emitting this long before the hint ends, so it fades out within the hint.
    static constexpr std::int32_t RING_LEAD_MSEC = 500;

    // The button and the arrow are the top HUD's, shared with it.
    MagnifyGlassHint(HintController& controller, std::shared_ptr<platform::Sprite> holder,
                     std::string hintKey, std::shared_ptr<platform::Sprite> hintBtn,
                     std::shared_ptr<platform::DisplayObject> hintIdleArrow,
                     std::int32_t hintDurationMSec = 3000);
    ~MagnifyGlassHint() override;

    void cleanUp() override;
    void showIdleTimerArrow() override;
    void removeIdleTimerArrow() override;
    void disposeMagGlassHint();

    [[nodiscard]] const std::shared_ptr<effects::MagnifyingGlassAnimator>& sparkle() const {
        return sparkle_;
    }

protected:
    void startHintMode() override;
    void endHintMode() override;

private:
    std::shared_ptr<platform::Sprite> hintBtn_;
    std::shared_ptr<platform::DisplayObject> idleArrow_;
    std::shared_ptr<effects::MagnifyingGlassAnimator> sparkle_;
    platform::ScopedListener buttonTap_;
};

} // namespace vess::HOG::controllers
