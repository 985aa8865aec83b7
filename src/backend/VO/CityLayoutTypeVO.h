#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A city layout row (static data); no feature reads it.
class CityLayoutTypeVO : public platform::amf::AmfRecordBase<CityLayoutTypeVO> {
public:
    static constexpr std::string_view NAME = "CityLayoutTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CityLayoutTypeVO";

    Text key;
    Text layout_url;

    [[nodiscard]] static const platform::amf::RecordFields<CityLayoutTypeVO>& fields();
};

} // namespace backend::VO
