#include "backend/VO/xmlMetaVO.h"

namespace backend::VO {

const FieldTable<xmlMetaVO>& xmlMetaVO::fields() {
    static const FieldTable<xmlMetaVO> table = [] {
        FieldTable<xmlMetaVO> t;
        t.add("asset_class_name", &xmlMetaVO::asset_class_name);
        t.add("xml_list", &xmlMetaVO::xml_list);
        return t;
    }();
    return table;
}

} // namespace backend::VO
