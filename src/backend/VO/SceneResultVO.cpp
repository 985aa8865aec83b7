/*
 * Builds, once, the table that links a module's scene name, total score, score parts and longest
 * chain to their wire names.
 */
#include "backend/VO/SceneResultVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneResultVO>& SceneResultVO::fields() {
    static const platform::amf::RecordFields<SceneResultVO> table = [] {
        platform::amf::RecordFields<SceneResultVO> t;
        t.add("sceneName", &SceneResultVO::sceneName);
        t.add("score", &SceneResultVO::score);
        t.add("baseScore", &SceneResultVO::baseScore);
        t.add("chainBonus", &SceneResultVO::chainBonus);
        t.add("timeBonus", &SceneResultVO::timeBonus);
        t.add("hintBonus", &SceneResultVO::hintBonus);
        // The string is the wire name, so renaming the member must leave it as it is.
        t.add("hiddenGribbetBonus", &SceneResultVO::hiddenGribbetBonus);
        t.add("maxChain", &SceneResultVO::maxChain);
        return t;
    }();
    return table;
}

} // namespace backend::VO
