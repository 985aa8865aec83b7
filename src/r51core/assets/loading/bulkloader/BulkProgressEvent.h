/*
 * Carries a snapshot of a queue's byte, item and weight progress to listeners. The counts are
 * plain public fields, while the three fractions go through setters that replace NaN and infinity
 * with 0; setInfo fills them all in one call.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Event.h"

namespace r51core::assets {

// The loading queue's progress and completion notification; fractions from 0 to 1.
class BulkProgressEvent : public platform::EventBase<BulkProgressEvent> {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";

    explicit BulkProgressEvent(const std::string& name, bool bubbles = true, bool cancelable = false)
        : EventBase(name, bubbles, cancelable), name(name) {}

    void setInfo(int bytesLoaded, int bytesTotal, int bytesTotalCurrent, int itemsLoaded, int itemsTotal,
                 double weightPercent);

    [[nodiscard]] double ratioLoaded() const { return ratioLoaded_; }
    [[nodiscard]] double percentLoaded() const { return percentLoaded_; }
    [[nodiscard]] double weightPercent() const { return weightPercent_; }
    // The setters filter out non-finite values but do not clamp, so 1.5 stays 1.5.
    void setRatioLoaded(double v) { ratioLoaded_ = finiteOrZero(v); }
    void setPercentLoaded(double v) { percentLoaded_ = finiteOrZero(v); }
    void setWeightPercent(double v) { weightPercent_ = finiteOrZero(v); }
    [[nodiscard]] std::string loadingStatus() const;

    std::string name;
    int bytesLoaded = 0;
    int bytesTotal = 0;
    int bytesTotalCurrent = 0;
    int itemsLoaded = 0;
    int itemsTotal = 0;

private:
    static double finiteOrZero(double v) { return std::isfinite(v) ? v : 0; }
    // The fractions start as NaN and bypass the filter, so a getter called before setInfo or its
    // setter returns NaN, not 0.
    double ratioLoaded_ = std::numeric_limits<double>::quiet_NaN();
    double percentLoaded_ = std::numeric_limits<double>::quiet_NaN();
    double weightPercent_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace r51core::assets
