#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One row of a scene leaderboard; rows arrive as plain objects.
class SceneLeaderBoardScoreVO : public platform::amf::AmfRecordBase<SceneLeaderBoardScoreVO> {
public:
    static constexpr std::string_view NAME = "SceneLeaderBoardScoreVO";
    static constexpr std::string_view ALIAS = "";

    std::int32_t serverId = 0;
    std::int32_t score = 0;

    [[nodiscard]] static const platform::amf::RecordFields<SceneLeaderBoardScoreVO>& fields();
};

} // namespace backend::VO
