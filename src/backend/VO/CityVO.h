#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/IslandSectionVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One city of the player.
class CityVO : public platform::amf::AmfRecordBase<CityVO> {
public:
    static constexpr std::string_view NAME = "CityVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CityVO";

    double city_id = 0.0;
    Text city_name;
    bool locked = false;
    double city_type = 0.0;
    std::vector<std::shared_ptr<IslandSectionVO>> islandSectionVOList;
    Text city_layout_type_key;

    [[nodiscard]] static const platform::amf::RecordFields<CityVO>& fields();
};

} // namespace backend::VO
