#include "backend/VO/CityAdditionalInfoVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CityAdditionalInfoVO>& CityAdditionalInfoVO::fields() {
    static const platform::amf::RecordFields<CityAdditionalInfoVO> table = [] {
        platform::amf::RecordFields<CityAdditionalInfoVO> t;
        t.add("cityId", &CityAdditionalInfoVO::cityId);
        t.add("food", &CityAdditionalInfoVO::food);
        t.add("cloth", &CityAdditionalInfoVO::cloth);
        t.add("iron", &CityAdditionalInfoVO::iron);
        t.add("lumber", &CityAdditionalInfoVO::lumber);
        t.add("luxury", &CityAdditionalInfoVO::luxury);
        t.add("city_layout_type_key", &CityAdditionalInfoVO::city_layout_type_key);
        return t;
    }();
    return table;
}

} // namespace backend::VO
