/*
 * Carries one row of five texts under its own AMF alias; fields() gives the table that ties those
 * members to their wire names, and the class itself interprets none of them.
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

// One newsfeed template (static data).
class VazViralVO : public platform::amf::AmfRecordBase<VazViralVO> {
public:
    static constexpr std::string_view NAME = "VazViralVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VazViralVO";

    Text viral_type;
    Text key;
    Text title_text;
    Text viral_image;
    Text description_text;

    [[nodiscard]] static const platform::amf::RecordFields<VazViralVO>& fields();
};

} // namespace backend::VO
