/*
 * Holds one mapping row as plain text, with no logic to apply it; `fields()` gives the table that
 * ties the members to their wire names.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One rewrite of a static-data column by an A/B test (static data).
class StaticDataABTestMappingVO : public platform::amf::AmfRecordBase<StaticDataABTestMappingVO> {
public:
    static constexpr std::string_view NAME = "StaticDataABTestMappingVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.StaticDataABTestMappingVO";

    Text ab_tests_key;
    Text table_name;
    Text column_name;
    Text row_filter_column_name;
    // Text like the other members; nothing in this record parses it or checks it against the named
    // column.
    Text row_filter_column_value;
    Text operation;

    [[nodiscard]] static const platform::amf::RecordFields<StaticDataABTestMappingVO>& fields();
};

} // namespace backend::VO
