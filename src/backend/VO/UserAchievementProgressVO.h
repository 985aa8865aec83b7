/*
 * Pairs whole achievement records with a separate list of bare group keys; nothing in the record
 * links or checks one list against the other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/UserAchievementVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A change of achievement progress carried by a reply.
class UserAchievementProgressVO : public platform::amf::AmfRecordBase<UserAchievementProgressVO> {
public:
    static constexpr std::string_view NAME = "UserAchievementProgressVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserAchievementProgressVO";

    // Copying this record copies the pointers, so both copies then refer to the same achievement
    // objects.
    std::vector<std::shared_ptr<UserAchievementVO>> updatedUserAchievementVOList;
    std::vector<std::string> completedMacroAchievementTypeKeyList;

    [[nodiscard]] static const platform::amf::RecordFields<UserAchievementProgressVO>& fields();
};

} // namespace backend::VO
