#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// What the client reports of one played module. It has no registered alias: it travels as a plain
// object whose `_explicitType` names its type.
class SceneProgressVO : public platform::amf::AmfRecordBase<SceneProgressVO> {
public:
    static constexpr std::string_view NAME = "SceneProgressVO";
    static constexpr std::string_view ALIAS = "";
    static constexpr std::string_view EXPLICIT_TYPE = "com.tovrin.backend.VO.SceneProgressVO";

    Text sceneName;
    std::int32_t numHintsUsed = 0;
    bool hiddenGribbet = false;
    std::vector<std::int32_t> foundTimestampList;
    std::vector<std::shared_ptr<SceneRewardVO>> sceneRewardVOList;
    Text _explicitType{std::string(EXPLICIT_TYPE)};
    std::int32_t sceneStartTime = 0;
    std::int32_t recordNumCombo = 0;

    // The server must never see an "ink_black" reward row nor a found mascot; an empty reward list is
    // sent as an empty list.
    [[nodiscard]] platform::amf::Value toValue() const override;

    [[nodiscard]] static const platform::amf::RecordFields<SceneProgressVO>& fields();
};

} // namespace backend::VO
