#include "r51core/StartupProgress.h"

#include <algorithm>

namespace r51core {

std::int32_t StartupProgress::realValue() const {
    if (!source_.isloadStartedForAssets()) {
        return 0;
    }
    std::int32_t p = source_.getPercentAssetsDownloaded();
    if (amfRequestSended_) {
        p = source_.checkResourcePartPercent(p);
    }
    return p;
}

std::int32_t StartupProgress::startupProgressPercentComplete() {
    const std::int32_t p = realValue();
    if (p > lastGiven_) {
        increment_ = 0;
        frameCount_ = waitFrame;
    } else if (p > lastOrg_) {
        // The real value caught up part of the creep: the creep gives that part back, so what is
        // shown stays where it was instead of jumping by the real step.
        frameCount_ = waitFrame;
        increment_ = std::max(0, increment_ - (p - lastOrg_));
    }
    lastOrg_ = p;
    if (--frameCount_ <= 0) {
        frameCount_ = waitFrame;
        ++increment_;
    }
    std::int32_t candidate = p + increment_;
    if (candidate >= 100 && p < 100) {
        // 100 ends the start: only the real value may reach it.
        frameCount_ = waitFrame;
        increment_ = 0;
        candidate = p;
    }
    candidate = std::min<std::int32_t>(std::max(candidate, lastGiven_), 100);
    lastGiven_ = candidate;
    return candidate;
}

void StartupProgress::resetProgress() {
    lastGiven_ = 0;
    lastOrg_ = 0;
    increment_ = 0;
    frameCount_ = waitFrame;
    amfRequestSended_ = false;
}

} // namespace r51core
