#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One achievement (static data).
class AchievementTypeVO : public platform::amf::AmfRecordBase<AchievementTypeVO> {
public:
    static constexpr std::string_view NAME = "AchievementTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.AchievementTypeVO";
    static constexpr std::string_view GROUP = "achievement_type";

    std::int32_t id = 0;
    Text key;
    Text google_key;
    std::uint32_t threshold = 0;
    Text achievement_category;
    Text category_specific_data;
    Text image_url;
    std::uint32_t show_link = 0;
    std::int32_t order = 0;

    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string hint() const;

    [[nodiscard]] static const platform::amf::RecordFields<AchievementTypeVO>& fields();
};

} // namespace backend::VO
