/*
 * Declares the result record of a module: a scene name and seven integers that start at 0.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The result of one module of a finished scene.
class SceneResultVO : public platform::amf::AmfRecordBase<SceneResultVO> {
public:
    static constexpr std::string_view NAME = "SceneResultVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.SceneResultVO";

    Text sceneName;
    // Stored as its own field beside the base score and the bonuses; this record neither adds them
    // up nor checks that they agree.
    std::int32_t score = 0;
    std::int32_t baseScore = 0;
    std::int32_t chainBonus = 0;
    std::int32_t timeBonus = 0;
    std::int32_t hintBonus = 0;
    std::int32_t hiddenGribbetBonus = 0;
    std::int32_t maxChain = 0;

    [[nodiscard]] static const platform::amf::RecordFields<SceneResultVO>& fields();
};

} // namespace backend::VO
