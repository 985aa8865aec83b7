#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// The player's state of one task.
class UserQuestVO : public ValueObject<UserQuestVO> {
public:
    static constexpr std::string_view NAME = "UserQuestVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserQuestVO";

    Text quest_type_key;
    Text macro_quest_type_key;
    std::uint32_t count = 0;
    std::uint32_t status = 0;

    [[nodiscard]] static const FieldTable<UserQuestVO>& fields();
};

} // namespace backend::VO
