/*
 * Lists the six text columns of a mapping row under their wire names. The table is built on the
 * first call of `fields()` and shared by later calls.
 */
#include "backend/VO/StaticDataABTestMappingVO.h"

namespace backend::VO {

const platform::amf::RecordFields<StaticDataABTestMappingVO>& StaticDataABTestMappingVO::fields() {
    static const platform::amf::RecordFields<StaticDataABTestMappingVO> table = [] {
        platform::amf::RecordFields<StaticDataABTestMappingVO> t;
        // A new member needs its own line here, since the table knows just the members added to
        // it.
        t.add("ab_tests_key", &StaticDataABTestMappingVO::ab_tests_key);
        t.add("table_name", &StaticDataABTestMappingVO::table_name);
        t.add("column_name", &StaticDataABTestMappingVO::column_name);
        t.add("row_filter_column_name", &StaticDataABTestMappingVO::row_filter_column_name);
        t.add("row_filter_column_value", &StaticDataABTestMappingVO::row_filter_column_value);
        t.add("operation", &StaticDataABTestMappingVO::operation);
        return t;
    }();
    return table;
}

} // namespace backend::VO
