#include "backend/VO/CityVO.h"

namespace backend::VO {

const FieldTable<CityVO>& CityVO::fields() {
    static const FieldTable<CityVO> table = [] {
        FieldTable<CityVO> t;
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
