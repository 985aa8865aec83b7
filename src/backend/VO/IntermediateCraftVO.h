/*
 * Carries a slot number and a price, together with a text field that names the record's own type.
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

// A slot whose crafting the server must finish for a gold purchase.
class IntermediateCraftVO : public platform::amf::AmfRecordBase<IntermediateCraftVO> {
public:
    static constexpr std::string_view NAME = "IntermediateCraftVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.IntermediateCraftVO";
    static constexpr std::string_view EXPLICIT_TYPE = "com.tovrin.backend.VO.IntermediateCraftVO";

    std::int32_t slotId = 0;
    std::int32_t realCash = 0;
    // Filled at construction and not left empty, so a new record already names its type;
    // EXPLICIT_TYPE holds the same text as ALIAS, and the two should change together.
    Text _explicitType{std::string(EXPLICIT_TYPE)};

    [[nodiscard]] static const platform::amf::RecordFields<IntermediateCraftVO>& fields();
};

} // namespace backend::VO
