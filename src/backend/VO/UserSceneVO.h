/*
 * Keeps a player's identifiers, scores and progress for a scene as plain data, with the scene name
 * as the one field that can be null.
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

// The player's record of one scene.
class UserSceneVO : public platform::amf::AmfRecordBase<UserSceneVO> {
public:
    static constexpr std::string_view NAME = "UserSceneVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserSceneVO";

    std::int32_t serverId = 0;
    std::int32_t sceneId = 0;
    Text sceneName;
    std::int32_t count = 0;
    // A signed 32-bit number, at most 2147483647, so a present-day time in milliseconds would not
    // fit.
    std::int32_t startedAt = 0;
    std::int32_t highestScore = 0;
    std::int32_t totalScore = 0;
    std::int32_t progressState = 0;

    [[nodiscard]] static const platform::amf::RecordFields<UserSceneVO>& fields();
};

} // namespace backend::VO
