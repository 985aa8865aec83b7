/*
 * Lists the wire fields of a hub building's record and finds its display name in the text tables
 * from its structure_base_key.
 */
#include "backend/VO/DavaveBuildingVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<DavaveBuildingVO>& DavaveBuildingVO::fields() {
    static const platform::amf::RecordFields<DavaveBuildingVO> table = [] {
        platform::amf::RecordFields<DavaveBuildingVO> t;
        t.add("structure_base_key", &DavaveBuildingVO::structure_base_key);
        t.add("upgrade_parameter", &DavaveBuildingVO::upgrade_parameter);
        t.add("threshold_range", &DavaveBuildingVO::threshold_range);
        return t;
    }();
    return table;
}

// A key of "hall" asks for the text "hall_name", so text entries must carry that suffix.
std::string DavaveBuildingVO::buildingName() const {
    return TextLookup::getTextByKeyAndGroup(textOf(structure_base_key) + "_name", std::string(GROUP));
}

} // namespace backend::VO
