/*
 * Overwrites one process-wide record, so a pointer held elsewhere sees the new level and
 * experience.
 */
#include "tracker/baseactors/BasePlayerStats.h"

namespace tracker::baseactors {

BasePlayerStats& BasePlayerStats::getInstance(std::uint32_t level, std::int32_t experience) {
    static BasePlayerStats shared;
    shared.level = level;
    shared.experience = experience;
    return shared;
}

} // namespace tracker::baseactors
