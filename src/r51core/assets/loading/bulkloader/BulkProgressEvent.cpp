/*
 * Fills a progress event from raw counters and formats it as one line of text for logs.
 */
#include "r51core/assets/loading/bulkloader/BulkProgressEvent.h"

#include <cstdio>

namespace r51core::assets {

// Derives both ratios from the counts: 50 of 200 bytes gives 0.25, and 3 of 4 items gives 0.75.
// The casts keep the division from truncating to 0, and an unknown or zero total gives 0 instead
// of dividing by it.
void BulkProgressEvent::setInfo(int loaded, int total, int totalCurrent, int itemsLoadedCount,
                                int itemsTotalCount, double weight) {
    bytesLoaded = loaded;
    bytesTotal = total;
    bytesTotalCurrent = totalCurrent;
    itemsLoaded = itemsLoadedCount;
    itemsTotal = itemsTotalCount;
    setWeightPercent(weight);
    setPercentLoaded(total > 0 ? static_cast<double>(loaded) / total : 0);
    setRatioLoaded(itemsTotalCount == 0 ? 0 : static_cast<double>(itemsLoadedCount) / itemsTotalCount);
}

std::string BulkProgressEvent::loadingStatus() const {
    // Rounds to two decimals for display only, so 0.999 prints as 1.00 although loading is not
    // complete.
    auto two = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return std::string(buf);
    };
    return "BulkProgressEvent bytesLoaded: " + std::to_string(bytesLoaded) +
           ", bytesTotal: " + std::to_string(bytesTotal) + ", itemsLoaded: " + std::to_string(itemsLoaded) +
           ", itemsTotal: " + std::to_string(itemsTotal) +
           ", bytesTotalCurrent: " + std::to_string(bytesTotalCurrent) +
           ", percentLoaded: " + two(percentLoaded_) + ", weightPercent: " + two(weightPercent_) +
           ", ratioLoaded: " + two(ratioLoaded_) + ";";
}

} // namespace r51core::assets
