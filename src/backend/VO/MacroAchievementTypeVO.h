/*
 * Describes a group of achievements twice over: as key texts from static data and as a list of
 * shared records filled in later. Until that filling is done the list is empty even if the key
 * text is not.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A group of achievements (static data).
class MacroAchievementTypeVO : public platform::amf::AmfRecordBase<MacroAchievementTypeVO> {
public:
    static constexpr std::string_view NAME = "MacroAchievementTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.MacroAchievementTypeVO";
    static constexpr std::string_view GROUP = "macro_achievement_type";

    std::int32_t id = 0;
    Text key;
    Text image_url;
    Text achievement_type_keys;
    Text achievement_prereq_keys;
    // Unsigned, unlike the signed sort of IslandTypeVO, so subtracting two of these to compare
    // them would wrap.
    std::uint32_t sort = 0;
    // Filled by the achievement static data and sorted by `order`.
    std::vector<std::shared_ptr<AchievementTypeVO>> achievements;

    [[nodiscard]] std::string title() const;

    [[nodiscard]] static const platform::amf::RecordFields<MacroAchievementTypeVO>& fields();
};

} // namespace backend::VO
