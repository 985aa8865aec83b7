/*
 * Builds the two-entry field table of the meta row; `xml_list` is bound as a raw AMF Value, so its
 * content is not mapped to a record member type here.
 */
#include "backend/VO/xmlMetaVO.h"

namespace backend::VO {

const platform::amf::RecordFields<xmlMetaVO>& xmlMetaVO::fields() {
    static const platform::amf::RecordFields<xmlMetaVO> table = [] {
        platform::amf::RecordFields<xmlMetaVO> t;
        t.add("asset_class_name", &xmlMetaVO::asset_class_name);
        t.add("xml_list", &xmlMetaVO::xml_list);
        return t;
    }();
    return table;
}

} // namespace backend::VO
