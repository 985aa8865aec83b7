#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/audio/IAudioManager.h"
#include "vess/managers/hog/triggers/SpecialObjectTrigger.h"

namespace vess::managers::hog::triggers {

// Timed scenes: complete once every special object is found before its own limit runs out; the
// first time-out fails the trigger for good.
class TimedSpecialObjectTrigger : public SpecialObjectTrigger {
public:
    static constexpr const char* FAIL_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_fail.mp3";
    static constexpr const char* SUCCESS_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_success.mp3";

    // `limits` in whole seconds, already scaled; the i-th name of the list gets the i-th limit (a
    // name past the last limit gets none). `hud` (may be null) and `audio` must outlive the trigger.
    TimedSpecialObjectTrigger(ISpecialObjectHud* hud, const std::vector<std::int32_t>& limits,
                              std::shared_ptr<SpecialObjectList> specialObjectsList,
                              audio::IAudioManager& audio);
    TimedSpecialObjectTrigger(ISpecialObjectHud* hud, const std::vector<std::int32_t>& limits,
                              std::shared_ptr<SpecialObjectList> specialObjectsList);

    void triggerComplete() override;
    void dispose() override;

    [[nodiscard]] bool failed() const { return failed_; }

private:
    void onTimeExpired();

    audio::IAudioManager& audio_;
    platform::ScopedListener expiry_;
    bool failed_ = false;
};

} // namespace vess::managers::hog::triggers
