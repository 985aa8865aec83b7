#include "backend/VO/SceneLeaderBoardScoreVO.h"

namespace backend::VO {

const FieldTable<SceneLeaderBoardScoreVO>& SceneLeaderBoardScoreVO::fields() {
    static const FieldTable<SceneLeaderBoardScoreVO> table = [] {
        FieldTable<SceneLeaderBoardScoreVO> t;
        t.add("serverId", &SceneLeaderBoardScoreVO::serverId);
        t.add("score", &SceneLeaderBoardScoreVO::score);
        return t;
    }();
    return table;
}

} // namespace backend::VO
