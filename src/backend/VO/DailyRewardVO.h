#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One day of the newspaper's daily bonus, built by the client from the daily-reward rule; never on
// the wire.
class DailyRewardVO : public platform::amf::AmfRecordBase<DailyRewardVO> {
public:
    static constexpr std::string_view NAME = "DailyRewardVO";
    static constexpr std::string_view ALIAS = "";

    DailyRewardVO() = default;
    explicit DailyRewardVO(Text rewardKey, std::int32_t quantity = 1)
        : reward_key(std::move(rewardKey)), reward_quantity(quantity) {}
    // A quantity given as text (a rule value) converts as an integer field does.
    DailyRewardVO(Text rewardKey, const platform::amf::Value& quantity);

    Text reward_key;
    std::int32_t reward_quantity = 1;
    Text reward_title;
    std::int32_t reward_days = 0;
    double tile_alpha = 1.0;
    bool showBorder = false;
    // The material of `reward_key`, set by whoever builds the row from the material static data.
    std::shared_ptr<MaterialTypeVO> materialTypeVO;

    [[nodiscard]] static const platform::amf::RecordFields<DailyRewardVO>& fields();
};

} // namespace backend::VO
