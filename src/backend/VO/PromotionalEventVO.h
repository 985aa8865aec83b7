#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A time window for a scene or island (static data). Known under two aliases: this one and
// "com.tovrin.backend.VO.PromotionEventVO".
class PromotionalEventVO : public platform::amf::AmfRecordBase<PromotionalEventVO> {
public:
    static constexpr std::string_view NAME = "PromotionalEventVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.PromotionalEventVO";
    static constexpr std::string_view SECOND_ALIAS = "com.tovrin.backend.VO.PromotionEventVO";

    Text key;
    Text type;
    std::int32_t start_date = 0;
    std::int32_t end_date = 0;

    [[nodiscard]] static const platform::amf::RecordFields<PromotionalEventVO>& fields();
};

} // namespace backend::VO
