/*
 * Lists the eight wire fields of a scene record in a table built on the first call. Unlike the
 * quest records, this one uses camel case names, and the text given here is what goes into the
 * table.
 */
#include "backend/VO/UserSceneVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserSceneVO>& UserSceneVO::fields() {
    static const platform::amf::RecordFields<UserSceneVO> table = [] {
        platform::amf::RecordFields<UserSceneVO> t;
        t.add("serverId", &UserSceneVO::serverId);
        t.add("sceneId", &UserSceneVO::sceneId);
        t.add("sceneName", &UserSceneVO::sceneName);
        t.add("count", &UserSceneVO::count);
        t.add("startedAt", &UserSceneVO::startedAt);
        t.add("highestScore", &UserSceneVO::highestScore);
        t.add("totalScore", &UserSceneVO::totalScore);
        t.add("progressState", &UserSceneVO::progressState);
        return t;
    }();
    return table;
}

} // namespace backend::VO
