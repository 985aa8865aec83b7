#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A reward a scene can give: static data, replies, and sent back with the progress.
class SceneRewardVO : public platform::amf::AmfRecordBase<SceneRewardVO> {
public:
    static constexpr std::string_view NAME = "SceneRewardVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.SceneRewardVO";
    static constexpr std::string_view EXPLICIT_TYPE = "com.tovrin.backend.VO.SceneRewardVO";

    Text scene;
    Text rewardTypeKey;
    std::int32_t amount = 0;
    std::int32_t max_amount = 0;
    std::int32_t min_amount = 0;
    Text probability;
    Text _explicitType{std::string(EXPLICIT_TYPE)};

    [[nodiscard]] static const platform::amf::RecordFields<SceneRewardVO>& fields();
};

} // namespace backend::VO
