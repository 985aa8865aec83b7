/*
 * Stores a quest's progress as plain data, with the quest line's key beside its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The player's state of one task.
class UserQuestVO : public platform::amf::AmfRecordBase<UserQuestVO> {
public:
    static constexpr std::string_view NAME = "UserQuestVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserQuestVO";

    Text quest_type_key;
    Text macro_quest_type_key;
    // Both numbers are unsigned, so a negative marker such as -1 cannot be held here as such.
    std::uint32_t count = 0;
    std::uint32_t status = 0;

    [[nodiscard]] static const platform::amf::RecordFields<UserQuestVO>& fields();
};

} // namespace backend::VO
