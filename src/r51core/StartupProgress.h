#pragma once

#include <cstdint>

#include "r51core/IStartupProgressSource.h"

namespace r51core {

// The start-up progress that the loading bar shows and the start-up poll waits on. The real value is
// the staged download's share (up to 80) and, once the main managers have sent their requests, the
// data part (up to 20). What is shown never goes back, and while the real value stalls it creeps
// one point every `waitFrame` reads, so the bar keeps moving on a slow start; the creep never makes
// it read 100 before the real value does, since 100 ends the start.
//
// The smoothing moves with the number of reads, not with time: read it once a frame.
class StartupProgress {
public:
    static constexpr std::int32_t waitFrame = 20;
    static constexpr std::int32_t assetspercent = 80;

    // `source` must outlive the progress.
    explicit StartupProgress(const IStartupProgressSource& source) : source_(source) {}
    StartupProgress(const IStartupProgressSource&&) = delete;

    // One read: computes the real value and advances the smoothing by one step.
    [[nodiscard]] std::int32_t startupProgressPercentComplete();
    // Every start begins from nothing shown and without the data part.
    void resetProgress();

    // The main managers have sent their requests: from now on the data part counts.
    void setAmfRequestSended() { amfRequestSended_ = true; }
    [[nodiscard]] bool amfRequestSended() const { return amfRequestSended_; }

    [[nodiscard]] std::int32_t lastGiven() const { return lastGiven_; }
    [[nodiscard]] std::int32_t increment() const { return increment_; }

private:
    [[nodiscard]] std::int32_t realValue() const;

    const IStartupProgressSource& source_;
    bool amfRequestSended_ = false;
    std::int32_t lastGiven_ = 0;
    std::int32_t lastOrg_ = 0;
    std::int32_t increment_ = 0;
    std::int32_t frameCount_ = waitFrame;
};

} // namespace r51core
