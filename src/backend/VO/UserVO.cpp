/*
 * Lists the wire fields of the player record in one table, mixing plain numbers and texts with
 * nested records and lists of records. The table is filled on the first call, and later calls
 * return the same object.
 */
#include "backend/VO/UserVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserVO>& UserVO::fields() {
    static const platform::amf::RecordFields<UserVO> table = [] {
        platform::amf::RecordFields<UserVO> t;
        t.add("user_id", &UserVO::user_id);
        t.add("activeServerId", &UserVO::activeServerId);
        t.add("activeServerType", &UserVO::activeServerType);
        t.add("startingServerType", &UserVO::startingServerType);
        t.add("user_sn_id", &UserVO::user_sn_id);
        t.add("user_sn", &UserVO::user_sn);
        t.add("bistr", &UserVO::bistr);
        // The stats and the profile are records with tables of their own, so a new stat or setting
        // is added there and not here.
        t.add("userStatsVO", &UserVO::userStatsVO);
        t.add("userProfileVO", &UserVO::userProfileVO);
        t.add("create_timestamp", &UserVO::create_timestamp);
        // The two city lists are separate entries, and this table sets up no link between their
        // elements.
        t.add("cityVOList", &UserVO::cityVOList);
        t.add("cityAdditionalInfoVOList", &UserVO::cityAdditionalInfoVOList);
        t.add("last_login_date", &UserVO::last_login_date);
        t.add("banned", &UserVO::banned);
        t.add("dailyBonusTimestamp", &UserVO::dailyBonusTimestamp);
        t.add("comeback_count", &UserVO::comeback_count);
        t.add("play_state", &UserVO::play_state);
        t.add("country", &UserVO::country);
        // The capital S belongs to the wire name; changing the text would list the field under a
        // different name.
        t.add("timeZoneOffSet", &UserVO::timeZoneOffSet);
        t.add("playId", &UserVO::playId);
        t.add("tutorialMaskNewUser", &UserVO::tutorialMaskNewUser);
        t.add("tutorialMaskInteractive", &UserVO::tutorialMaskInteractive);
        return t;
    }();
    return table;
}

} // namespace backend::VO
