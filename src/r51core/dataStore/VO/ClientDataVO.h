#pragma once

#include <cstdint>

namespace r51core::dataStore::VO {

// One row of the device's counter store: a slot, the end of its counting period (in store
// seconds, 0 for none yet) and what was counted in that period.
struct ClientDataVO {
    std::int32_t dataId = 0;
    double resetTimestamp = 0;
    std::int32_t currentCount = 0;
};

} // namespace r51core::dataStore::VO
