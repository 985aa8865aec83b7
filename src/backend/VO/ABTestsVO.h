#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One A/B test (static data).
class ABTestsVO : public platform::amf::AmfRecordBase<ABTestsVO> {
public:
    static constexpr std::string_view NAME = "ABTestsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.ABTestsVO";

    Text key;
    Text abtest_name;
    Text abtest_key;
    Text values;
    Text default_value;
    Text multiplier_type;

    // `abtest_key`, or "var" when it is the empty text; a null key stays null.
    [[nodiscard]] Text abTestkey() const {
        if (abtest_key && abtest_key->empty()) {
            return std::string("var");
        }
        return abtest_key;
    }

    [[nodiscard]] static const platform::amf::RecordFields<ABTestsVO>& fields();
};

} // namespace backend::VO
