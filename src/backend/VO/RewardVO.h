#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The element of the reward icon row; it has no fields.
class RewardVO : public platform::amf::AmfRecordBase<RewardVO> {
public:
    static constexpr std::string_view NAME = "RewardVO";
    static constexpr std::string_view ALIAS = "";

    [[nodiscard]] static const platform::amf::RecordFields<RewardVO>& fields();
};

} // namespace backend::VO
