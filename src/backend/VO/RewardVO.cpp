/*
 * Builds an empty field table, since this record has no members to map.
 */
#include "backend/VO/RewardVO.h"

namespace backend::VO {

const platform::amf::RecordFields<RewardVO>& RewardVO::fields() {
    static const platform::amf::RecordFields<RewardVO> table = [] {
        platform::amf::RecordFields<RewardVO> t;
        return t;
    }();
    return table;
}

} // namespace backend::VO
