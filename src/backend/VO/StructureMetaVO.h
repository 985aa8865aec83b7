/*
 * Carries craft records together with a type text that starts out equal to the alias, so a
 * default-constructed record already names its type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/IntermediateCraftVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The slots to finish along with "structure.upgradeWithRealCash".
class StructureMetaVO : public platform::amf::AmfRecordBase<StructureMetaVO> {
public:
    static constexpr std::string_view NAME = "StructureMetaVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.StructureMetaVO";
    static constexpr std::string_view EXPLICIT_TYPE = "com.tovrin.backend.VO.StructureMetaVO";

    // Copying the list shares the craft records it points to; it does not duplicate them.
    std::vector<std::shared_ptr<IntermediateCraftVO>> intermediateCraftVOList;
    // An ordinary member, so it can be overwritten per record.
    Text _explicitType{std::string(EXPLICIT_TYPE)};

    [[nodiscard]] static const platform::amf::RecordFields<StructureMetaVO>& fields();
};

} // namespace backend::VO
