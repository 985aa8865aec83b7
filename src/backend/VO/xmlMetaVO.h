#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The meta row of the static-data files; carried, not read.
class xmlMetaVO : public platform::amf::AmfRecordBase<xmlMetaVO> {
public:
    static constexpr std::string_view NAME = "xmlMetaVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.xmlMetaVO";

    Text asset_class_name;
    platform::amf::Value xml_list;

    [[nodiscard]] static const platform::amf::RecordFields<xmlMetaVO>& fields();
};

} // namespace backend::VO
