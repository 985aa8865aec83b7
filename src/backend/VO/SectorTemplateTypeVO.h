#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A sector template row (static data, no registered alias); no feature reads it.
class SectorTemplateTypeVO : public platform::amf::AmfRecordBase<SectorTemplateTypeVO> {
public:
    static constexpr std::string_view NAME = "SectorTemplateTypeVO";
    static constexpr std::string_view ALIAS = "";

    Text template_key;
    Text circle_key;
    double x_pos = 0.0;
    double y_pos = 0.0;
    Text circle_template_key;
    Text circle_type;
    Text asset_key;
    std::uint32_t fill_priority = 0;

    [[nodiscard]] static const platform::amf::RecordFields<SectorTemplateTypeVO>& fields();
};

} // namespace backend::VO
