/*
 * Builds the field table of a progress report and filters the report as it is turned into an AMF
 * value.
 */
#include "backend/VO/SceneProgressVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneProgressVO>& SceneProgressVO::fields() {
    static const platform::amf::RecordFields<SceneProgressVO> table = [] {
        platform::amf::RecordFields<SceneProgressVO> t;
        t.add("sceneName", &SceneProgressVO::sceneName);
        t.add("numHintsUsed", &SceneProgressVO::numHintsUsed);
        t.add("hiddenGribbet", &SceneProgressVO::hiddenGribbet);
        t.add("foundTimestampList", &SceneProgressVO::foundTimestampList);
        t.add("sceneRewardVOList", &SceneProgressVO::sceneRewardVOList);
        t.add("_explicitType", &SceneProgressVO::_explicitType);
        t.add("sceneStartTime", &SceneProgressVO::sceneStartTime);
        t.add("recordNumCombo", &SceneProgressVO::recordNumCombo);
        return t;
    }();
    return table;
}

platform::amf::Value SceneProgressVO::toValue() const {
    // Works on a copy so the caller's report keeps its mascot flag and reward rows; the copied
    // list shares the row objects, which are removed from it but not changed.
    SceneProgressVO sent(*this);
    sent.hiddenGribbet = false;
    std::erase_if(sent.sceneRewardVOList, [](const std::shared_ptr<SceneRewardVO>& r) {
        return !r || r->rewardTypeKey == "ink_black";
    });
    // The qualified call runs the base conversion; a plain toValue() would come back into this
    // override without end.
    return sent.AmfRecordBase::toValue();
}

} // namespace backend::VO
