#pragma once

#include <string_view>

namespace vess::datatypes::structures {

// State names of the building and island state machines; a building counts as locked while its
// machine is in `LOCKED`.
struct EntityStateEnum {
    static constexpr std::string_view LOCKED = "locked";
    static constexpr std::string_view UPGRADE = "upgrade";
    static constexpr std::string_view WORK = "work";
    static constexpr std::string_view WORK_COMPLETE = "work_complete";
    static constexpr std::string_view IDLE_FOREVER = "idle_forever";
    static constexpr std::string_view WAITING_FOR_BE = "waiting_for_be";
    static constexpr std::string_view OWNED_BY_USER = "owned_by_user";
    static constexpr std::string_view UNOWNED = "unowned";
};

} // namespace vess::datatypes::structures
