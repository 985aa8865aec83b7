#include "backend/VO/CityVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CityVO>& CityVO::fields() {
    static const platform::amf::RecordFields<CityVO> table = [] {
        platform::amf::RecordFields<CityVO> t;
        t.add("city_id", &CityVO::city_id);
        t.add("city_name", &CityVO::city_name);
        t.add("locked", &CityVO::locked);
        t.add("city_type", &CityVO::city_type);
        t.add("islandSectionVOList", &CityVO::islandSectionVOList);
        t.add("city_layout_type_key", &CityVO::city_layout_type_key);
        return t;
    }();
    return table;
}

} // namespace backend::VO
