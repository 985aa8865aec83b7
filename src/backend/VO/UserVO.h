/*
 * Gathers the player's identity, server, login and tutorial data around shared stats, profile and
 * city records. It holds no logic beyond the field table, so rules that span several members
 * belong to the code that uses the record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/CityAdditionalInfoVO.h"
#include "backend/VO/CityVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VO/UserStatsVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The player: identity, stats, profile and cities.
class UserVO : public platform::amf::AmfRecordBase<UserVO> {
public:
    static constexpr std::string_view NAME = "UserVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserVO";

    // A double holds whole numbers exactly up to 9007199254740992 (2 to the power 53); larger ids
    // could lose their last digits.
    double user_id = 0.0;
    double activeServerId = 0.0;
    std::uint32_t activeServerType = 0;
    std::uint32_t startingServerType = 0;
    Text user_sn_id;
    Text user_sn;
    Text bistr;
    // This pointer and the profile's are null in a new record, so test them before use.
    std::shared_ptr<UserStatsVO> userStatsVO;
    std::shared_ptr<UserProfileVO> userProfileVO;
    double create_timestamp = 0.0;
    // Copying the player copies pointers, so a change to a city shows through both copies.
    std::vector<std::shared_ptr<CityVO>> cityVOList;
    std::vector<std::shared_ptr<CityAdditionalInfoVO>> cityAdditionalInfoVOList;
    std::int32_t last_login_date = 0;
    bool banned = false;
    double dailyBonusTimestamp = 0.0;
    std::int32_t comeback_count = 0;
    Text play_state;
    Text country;
    double timeZoneOffSet = 0.0;
    Text playId;
    std::uint32_t tutorialMaskNewUser = 0;
    Text tutorialMaskInteractive;

    [[nodiscard]] static const platform::amf::RecordFields<UserVO>& fields();
};

} // namespace backend::VO
