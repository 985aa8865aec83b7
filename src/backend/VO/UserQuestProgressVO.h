/*
 * Gathers what changed in the quests as four independent lists: updated quest records, and the
 * keys of quest lines completed, unlocked or redeemed. A new record starts with the lists empty.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/UserQuestVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A change of quest progress carried by a reply.
class UserQuestProgressVO : public platform::amf::AmfRecordBase<UserQuestProgressVO> {
public:
    static constexpr std::string_view NAME = "UserQuestProgressVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserQuestProgressVO";

    // The records are shared, not owned by this object alone: a copy of the update points to the
    // same quests.
    std::vector<std::shared_ptr<UserQuestVO>> updatedUserQuestVOList;
    std::vector<std::string> completedMacroQuestTypeKeyList;
    std::vector<std::string> unlockedMacroQuestTypeKeyList;
    std::vector<std::string> redeemedMacroQuestTypeKeyList;

    [[nodiscard]] static const platform::amf::RecordFields<UserQuestProgressVO>& fields();
};

} // namespace backend::VO
