/*
 * Stores one achievement's keys, count and status, and derives from two of the keys a combined
 * text that identifies it within its group.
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

// The player's state of one achievement.
class UserAchievementVO : public platform::amf::AmfRecordBase<UserAchievementVO> {
public:
    static constexpr std::string_view NAME = "UserAchievementVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserAchievementVO";

    Text achievement_type_key;
    Text macro_achievement_type_key;
    Text google_key;
    std::uint32_t count = 0;
    std::uint32_t status = 0;

    // Keys "a" and "g" give "a_g". A null key counts as "", so two null keys give "_" and not an
    // empty text.
    [[nodiscard]] std::string uniqueKey() const {
        return textOf(achievement_type_key) + "_" + textOf(macro_achievement_type_key);
    }

    [[nodiscard]] static const platform::amf::RecordFields<UserAchievementVO>& fields();
};

} // namespace backend::VO
