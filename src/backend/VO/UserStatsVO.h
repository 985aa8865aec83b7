#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The player's stats. In replies -1 marks a stat as unchanged; the record keeps it as decoded
// and the player state fills it in.
class UserStatsVO : public platform::amf::AmfRecordBase<UserStatsVO> {
public:
    static constexpr std::string_view NAME = "UserStatsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserStatsVO";

    double ingame_cash = 0.0;
    double real_cash = 0.0;
    double level = 0.0;
    double xp = 0.0;
    double energy = 0.0;
    double last_energy_regen_timestamp = 0.0;

    [[nodiscard]] static const platform::amf::RecordFields<UserStatsVO>& fields();
};

} // namespace backend::VO
