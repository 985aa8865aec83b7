/*
 * Holds one friend's identifiers, progress and dates as plain data, with fields() as the link
 * between members and wire names.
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

// A friend as the game server knows it.
class VessUserServerInfoForNeighborsVO
    : public platform::amf::AmfRecordBase<VessUserServerInfoForNeighborsVO> {
public:
    static constexpr std::string_view NAME = "VessUserServerInfoForNeighborsVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VessUserServerInfoForNeighborsVO";

    Text snfType;
    Text snfId;
    // The integers start at 0, so a 0 by itself does not tell a field that was never filled from a
    // real zero.
    std::int32_t userId = 0;
    std::int32_t serverId = 0;
    std::int32_t createDate = 0;
    std::int32_t level = 0;
    std::int32_t xp = 0;
    std::int32_t energy = 0;
    std::int32_t lastUpdateDate = 0;

    [[nodiscard]] static const platform::amf::RecordFields<VessUserServerInfoForNeighborsVO>& fields();
};

} // namespace backend::VO
