/*
 * Builds the field table of the game's viral template from the base record's fields alone; the
 * derived class adds none of its own.
 */
#include "backend/VO/VessViralTemplateVO.h"

namespace backend::VO {

const platform::amf::RecordFields<VessViralTemplateVO>& VessViralTemplateVO::fields() {
    static const platform::amf::RecordFields<VessViralTemplateVO> table = [] {
        platform::amf::RecordFields<VessViralTemplateVO> t;
        ViralTemplateVO::appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
