/*
 * Builds, once, the two-row field table of a leaderboard entry, which pairs an integer serverId
 * with an integer score.
 */
#include "backend/VO/SceneLeaderBoardScoreVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneLeaderBoardScoreVO>& SceneLeaderBoardScoreVO::fields() {
    static const platform::amf::RecordFields<SceneLeaderBoardScoreVO> table = [] {
        platform::amf::RecordFields<SceneLeaderBoardScoreVO> t;
        t.add("serverId", &SceneLeaderBoardScoreVO::serverId);
        t.add("score", &SceneLeaderBoardScoreVO::score);
        return t;
    }();
    return table;
}

} // namespace backend::VO
