#include "backend/VO/CityLayoutTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CityLayoutTypeVO>& CityLayoutTypeVO::fields() {
    static const platform::amf::RecordFields<CityLayoutTypeVO> table = [] {
        platform::amf::RecordFields<CityLayoutTypeVO> t;
        t.add("key", &CityLayoutTypeVO::key);
        t.add("layout_url", &CityLayoutTypeVO::layout_url);
        return t;
    }();
    return table;
}

} // namespace backend::VO
