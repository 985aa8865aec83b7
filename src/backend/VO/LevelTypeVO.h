/*
 * Holds one level's number, its experience figure, its reward and its texts as plain data.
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

// One row of the level table (static data).
class LevelTypeVO : public platform::amf::AmfRecordBase<LevelTypeVO> {
public:
    static constexpr std::string_view NAME = "LevelTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.LevelTypeVO";

    std::int32_t level = 0;
    std::int32_t xp_to_lvl = 0;
    // Left as the raw text from the row; this record does not parse it, so users of the reward
    // must do so.
    Text reward;
    Text text_title;
    Text text_description;

    [[nodiscard]] static const platform::amf::RecordFields<LevelTypeVO>& fields();
};

} // namespace backend::VO
