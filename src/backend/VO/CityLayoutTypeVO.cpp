#include "backend/VO/CityLayoutTypeVO.h"

namespace backend::VO {

const FieldTable<CityLayoutTypeVO>& CityLayoutTypeVO::fields() {
    static const FieldTable<CityLayoutTypeVO> table = [] {
        FieldTable<CityLayoutTypeVO> t;
        t.add("key", &CityLayoutTypeVO::key);
        t.add("layout_url", &CityLayoutTypeVO::layout_url);
        return t;
    }();
    return table;
}

} // namespace backend::VO
