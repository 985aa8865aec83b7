#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One task of a quest line (static data).
class QuestTypeVO : public platform::amf::AmfRecordBase<QuestTypeVO> {
public:
    static constexpr std::string_view NAME = "QuestTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.QuestTypeVO";
    static constexpr std::string_view GROUP = "quest_type";

    Text key;
    std::uint32_t threshold = 0;
    Text quest_category;
    Text category_specific_data;
    Text image_url;
    std::uint32_t show_link = 0;
    std::int32_t min_level = 0;
    std::uint32_t is_passive = 0;
    Text real_cash_cost;
    bool quest_skipped = false;

    [[nodiscard]] std::string title() const;
    // "_blank_" in the texts means the task has no hint.
    [[nodiscard]] std::string hint() const;
    // Finishing the task for gold is offered only when this is above 0.
    [[nodiscard]] std::int32_t real_cash_cost_int() const { return ceilOfText(real_cash_cost); }

    [[nodiscard]] static const platform::amf::RecordFields<QuestTypeVO>& fields();
};

} // namespace backend::VO
