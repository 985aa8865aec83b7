#include "backend/VO/RewardVO.h"

namespace backend::VO {

const FieldTable<RewardVO>& RewardVO::fields() {
    static const FieldTable<RewardVO> table = [] {
        FieldTable<RewardVO> t;
        return t;
    }();
    return table;
}

} // namespace backend::VO
