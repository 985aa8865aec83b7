/*
 * Gives the viral template row a name and a game alias of its own. Data members and text lookups
 * come from ViralTemplateVO, whose ALIAS is empty, so this derived class is the one registered for
 * the wire.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "backend/VO/ViralTemplateVO.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The game's viral template rows (static data).
class VessViralTemplateVO : public platform::amf::AmfRecordBase<VessViralTemplateVO, ViralTemplateVO> {
public:
    static constexpr std::string_view NAME = "VessViralTemplateVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VessViralTemplateVO";

    [[nodiscard]] static const platform::amf::RecordFields<VessViralTemplateVO>& fields();
};

} // namespace backend::VO
