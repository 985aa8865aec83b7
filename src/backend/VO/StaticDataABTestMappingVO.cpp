#include "backend/VO/StaticDataABTestMappingVO.h"

namespace backend::VO {

const FieldTable<StaticDataABTestMappingVO>& StaticDataABTestMappingVO::fields() {
    static const FieldTable<StaticDataABTestMappingVO> table = [] {
        FieldTable<StaticDataABTestMappingVO> t;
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
