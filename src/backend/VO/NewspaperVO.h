/*
 * Declares a banner record made of five text fields, with no behaviour beyond its AMF field table.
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

// One banner of the newspaper (static data).
class NewspaperVO : public platform::amf::AmfRecordBase<NewspaperVO> {
public:
    static constexpr std::string_view NAME = "NewspaperVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.NewspaperVO";

    Text category;
    Text text_title;
    Text action_type;
    // Kept as unparsed text beside action_type; this record does not check that the two fit
    // together.
    Text action_data;
    Text image_url;

    [[nodiscard]] static const platform::amf::RecordFields<NewspaperVO>& fields();
};

} // namespace backend::VO
