/*
 * Holds a map of loosely typed test values next to the record's own type name, which is listed as
 * an ordinary field.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The player's value of every A/B test, keyed by test key.
class UserABTestShardVO : public platform::amf::AmfRecordBase<UserABTestShardVO> {
public:
    static constexpr std::string_view NAME = "UserABTestShardVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserABTestShardVO";
    static constexpr std::string_view EXPLICIT_TYPE = "com.tovrin.backend.VO.UserABTestShardVO";

    std::map<std::string, platform::amf::Value> tests;
    // Starts as the full type name rather than null, so a fresh record can already name its type
    // without a caller setting it.
    Text _explicitType{std::string(EXPLICIT_TYPE)};

    [[nodiscard]] static const platform::amf::RecordFields<UserABTestShardVO>& fields();
};

} // namespace backend::VO
