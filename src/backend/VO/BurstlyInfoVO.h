#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One ad zone (static data), under the framework's alias.
class BurstlyInfoVO : public platform::amf::AmfRecordBase<BurstlyInfoVO> {
public:
    static constexpr std::string_view NAME = "BurstlyInfoVO";
    static constexpr std::string_view ALIAS = "r51core.nativeExtensions.Burstly.BurstlyInfoVO";

    Text name;
    Text ad_type;
    Text ad_id;
    double x = -1.0;
    double y = -1.0;
    std::int32_t ad_status = 0;

    [[nodiscard]] bool isActive() const { return ad_status == 1; }

    [[nodiscard]] static const platform::amf::RecordFields<BurstlyInfoVO>& fields();
};

} // namespace backend::VO
