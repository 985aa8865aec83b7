#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A popup the game may show while the player is idle (static data).
class IdlePopupVO : public platform::amf::AmfRecordBase<IdlePopupVO> {
public:
    static constexpr std::string_view NAME = "IdlePopupVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.IdlePopupVO";

    Text key;
    std::int32_t no_of_times_per_session = 0;
    std::int32_t no_of_times_popup_shown = 0;

    [[nodiscard]] static const platform::amf::RecordFields<IdlePopupVO>& fields();
};

} // namespace backend::VO
