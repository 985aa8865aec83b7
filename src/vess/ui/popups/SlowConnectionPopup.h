#pragma once

#include <cstdint>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// Shown while a blocking server call is taking long: the loading symbol over the dim overlay. After
// 30000 ms on screen it gives way to the blocking refresh alert (code 3); closed earlier (by the next
// reply, the splash, or the suppression of its category) it leaves nothing behind.
class SlowConnectionPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SlowConnectionPopup";
    static constexpr double TIME_OUT_MS = 30000;

    explicit SlowConnectionPopup(ConstructionKey key);
    void onShow() override;
    void dispose() override;

protected:
    void render() override;

private:
    void stopTimer();
    void onTimeOut();

    std::uint64_t timer_ = 0;
};

} // namespace vess::ui::popups
