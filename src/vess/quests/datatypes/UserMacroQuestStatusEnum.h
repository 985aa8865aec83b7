#pragma once

#include <cstdint>

namespace vess::quests::datatypes {

// The status codes of the player's quests and tasks, shared by the server's task records and the
// macro quest records the client builds from them.
struct UserMacroQuestStatusEnum {
    static constexpr std::uint32_t ACTIVE = 1;
    static constexpr std::uint32_t COMPLETED = 2;
    static constexpr std::uint32_t REDEEMED = 3;
    static constexpr std::uint32_t INACTIVE = 4;
    // The server's own; no client rule tests for it, so such a record is neither of the others.
    static constexpr std::uint32_t PENDING = 5;
};

} // namespace vess::quests::datatypes
