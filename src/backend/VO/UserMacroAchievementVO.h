#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

class MacroAchievementTypeVO;

// The player's state of one achievement group, built by the client.
class UserMacroAchievementVO : public platform::amf::AmfRecordBase<UserMacroAchievementVO> {
public:
    static constexpr std::string_view NAME = "UserMacroAchievementVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserMacroAchievementVO";

    UserMacroAchievementVO() = default;
    UserMacroAchievementVO(Text macroAchievementTypeKey, std::uint32_t groupStatus)
        : macro_achievement_type_key(std::move(macroAchievementTypeKey)), status(groupStatus) {}

    Text macro_achievement_type_key;
    std::uint32_t status = 0;

    // Its definition in the achievement manager's static data; null without one (or without the
    // definitions).
    [[nodiscard]] std::shared_ptr<MacroAchievementTypeVO> getStaticAchievementData() const;

    [[nodiscard]] static const platform::amf::RecordFields<UserMacroAchievementVO>& fields();
};

} // namespace backend::VO
