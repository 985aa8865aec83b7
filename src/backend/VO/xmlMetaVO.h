#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// The meta row of the static-data files; carried, not read.
class xmlMetaVO : public ValueObject<xmlMetaVO> {
public:
    static constexpr std::string_view NAME = "xmlMetaVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.xmlMetaVO";

    Text asset_class_name;
    platform::amf::Value xml_list;

    [[nodiscard]] static const FieldTable<xmlMetaVO>& fields();
};

} // namespace backend::VO
