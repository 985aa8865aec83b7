/*
 * Ties each member of a sector template row to its wire name in one table, which the first call of
 * `fields()` builds and later calls return by reference.
 */
#include "backend/VO/SectorTemplateTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SectorTemplateTypeVO>& SectorTemplateTypeVO::fields() {
    // The lambda fills the table inside the static's initialiser, which runs once even when
    // several threads call first.
    static const platform::amf::RecordFields<SectorTemplateTypeVO> table = [] {
        platform::amf::RecordFields<SectorTemplateTypeVO> t;
        t.add("template_key", &SectorTemplateTypeVO::template_key);
        t.add("circle_key", &SectorTemplateTypeVO::circle_key);
        t.add("x_pos", &SectorTemplateTypeVO::x_pos);
        t.add("y_pos", &SectorTemplateTypeVO::y_pos);
        t.add("circle_template_key", &SectorTemplateTypeVO::circle_template_key);
        t.add("circle_type", &SectorTemplateTypeVO::circle_type);
        t.add("asset_key", &SectorTemplateTypeVO::asset_key);
        t.add("fill_priority", &SectorTemplateTypeVO::fill_priority);
        return t;
    }();
    return table;
}

} // namespace backend::VO
