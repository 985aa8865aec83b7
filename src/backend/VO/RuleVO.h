/*
 * Declares a tuning value record, identified by id, group and key, whose payload is plain text.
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

// One named tuning value (static data).
class RuleVO : public platform::amf::AmfRecordBase<RuleVO> {
public:
    static constexpr std::string_view NAME = "RuleVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.RuleVO";

    std::int32_t id = 0;
    Text group;
    Text key;
    Text title;
    // Stays text whatever it holds; this record does no conversion, so readers must parse it
    // themselves.
    Text value;
    Text boost_transform;

    [[nodiscard]] static const platform::amf::RecordFields<RuleVO>& fields();
};

} // namespace backend::VO
