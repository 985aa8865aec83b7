#include "backend/VO/IslandSectionVO.h"

namespace backend::VO {

const FieldTable<IslandSectionVO>& IslandSectionVO::fields() {
    static const FieldTable<IslandSectionVO> table = [] {
        FieldTable<IslandSectionVO> t;
        t.add("city_id", &IslandSectionVO::city_id);
        t.add("section_type_key", &IslandSectionVO::section_type_key);
        t.add("clearing_completion_timestamp", &IslandSectionVO::clearing_completion_timestamp);
        return t;
    }();
    return table;
}

} // namespace backend::VO
