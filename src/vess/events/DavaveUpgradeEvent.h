#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::events {

// "upgrade_event" on the global bus: a hub building's score was reported (changed or not). The
// listeners recount the hub's badge; the key and the score say which report it was.
class DavaveUpgradeEvent : public platform::EventBase<DavaveUpgradeEvent> {
public:
    static constexpr const char* UPGRADE_EVENT = "upgrade_event";

    DavaveUpgradeEvent(std::string structureKey_, std::int32_t score_)
        : EventBase(UPGRADE_EVENT), structureKey(std::move(structureKey_)), score(score_) {}
    std::string structureKey;
    std::int32_t score = 0;
};

} // namespace vess::events
