#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// Per-city resources; no feature reads the amounts.
class CityAdditionalInfoVO : public platform::amf::AmfRecordBase<CityAdditionalInfoVO> {
public:
    static constexpr std::string_view NAME = "CityAdditionalInfoVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CityAdditionalInfoVO";

    double cityId = 0.0;
    double food = 0.0;
    double cloth = 0.0;
    double iron = 0.0;
    double lumber = 0.0;
    std::map<std::string, double> luxury;
    Text city_layout_type_key;

    [[nodiscard]] static const platform::amf::RecordFields<CityAdditionalInfoVO>& fields();
};

} // namespace backend::VO
