#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A contract row; no feature reads it.
class ContractsVO : public platform::amf::AmfRecordBase<ContractsVO> {
public:
    static constexpr std::string_view NAME = "ContractsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.ContractsVO";

    std::int32_t structure_id = 0;
    Text contract_key;
    double contract_start_timestamp = 0.0;
    bool in_progress = false;

    [[nodiscard]] static const platform::amf::RecordFields<ContractsVO>& fields();
};

} // namespace backend::VO
