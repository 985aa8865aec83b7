/*
 * Ties the wire names of a city section to its members, so the record can be carried whole
 * although nothing here interprets the values.
 */
#include "backend/VO/IslandSectionVO.h"

namespace backend::VO {

const platform::amf::RecordFields<IslandSectionVO>& IslandSectionVO::fields() {
    static const platform::amf::RecordFields<IslandSectionVO> table = [] {
        platform::amf::RecordFields<IslandSectionVO> t;
        t.add("city_id", &IslandSectionVO::city_id);
        t.add("section_type_key", &IslandSectionVO::section_type_key);
        t.add("clearing_completion_timestamp", &IslandSectionVO::clearing_completion_timestamp);
        return t;
    }();
    return table;
}

} // namespace backend::VO
