/*
 * Builds, once, the field table of a scene reward, with its amounts as integers and its
 * probability as text.
 */
#include "backend/VO/SceneRewardVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneRewardVO>& SceneRewardVO::fields() {
    static const platform::amf::RecordFields<SceneRewardVO> table = [] {
        platform::amf::RecordFields<SceneRewardVO> t;
        t.add("scene", &SceneRewardVO::scene);
        t.add("rewardTypeKey", &SceneRewardVO::rewardTypeKey);
        t.add("amount", &SceneRewardVO::amount);
        t.add("max_amount", &SceneRewardVO::max_amount);
        t.add("min_amount", &SceneRewardVO::min_amount);
        t.add("probability", &SceneRewardVO::probability);
        // The type name is mapped like an ordinary field; new records start with EXPLICIT_TYPE in
        // it.
        t.add("_explicitType", &SceneRewardVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
