#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::util::common {

// The item notation of costs, requirements and rewards: "key", "key*amount" or "key*min:max",
// entries joined by ",". Nothing is trimmed, so spaces stay part of keys.
class ItemNotationParser {
public:
    [[nodiscard]] static ItemAmount::List parse(std::string_view toBeParsed);
    [[nodiscard]] static ItemAmount::List parse(const std::optional<std::string>& toBeParsed) {
        return toBeParsed ? parse(std::string_view(*toBeParsed)) : ItemAmount::List{};
    }

    // One new row per notation entry of each row's `rewardTypeKey`, amounts cut to integers (a
    // text that is no number gives 0), `probability` and `scene` taken from the source row.
    [[nodiscard]] static std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>
    processSceneRewardVO(const std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>& rawList);

    // One entry: the pieces of steps "key", "key*amount", "key*min:max".
    [[nodiscard]] static ItemAmount parseEntry(std::string_view piece);
};

} // namespace vess::util::common
