/*
 * Builds the field table of the neighbour record: nine wire names, each paired with the member
 * that holds its value. The table is a function-local static, so it is filled on the first call
 * and the same object is returned from then on.
 */
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"

namespace backend::VO {

const platform::amf::RecordFields<VessUserServerInfoForNeighborsVO>&
VessUserServerInfoForNeighborsVO::fields() {
    static const platform::amf::RecordFields<VessUserServerInfoForNeighborsVO> table = [] {
        platform::amf::RecordFields<VessUserServerInfoForNeighborsVO> t;
        // The string is the name on the wire and the pointer is the C++ member, so a member may be
        // renamed freely while the string has to stay as the server spells it.
        t.add("snfType", &VessUserServerInfoForNeighborsVO::snfType);
        t.add("snfId", &VessUserServerInfoForNeighborsVO::snfId);
        t.add("userId", &VessUserServerInfoForNeighborsVO::userId);
        t.add("serverId", &VessUserServerInfoForNeighborsVO::serverId);
        t.add("createDate", &VessUserServerInfoForNeighborsVO::createDate);
        t.add("level", &VessUserServerInfoForNeighborsVO::level);
        t.add("xp", &VessUserServerInfoForNeighborsVO::xp);
        t.add("energy", &VessUserServerInfoForNeighborsVO::energy);
        t.add("lastUpdateDate", &VessUserServerInfoForNeighborsVO::lastUpdateDate);
        return t;
    }();
    return table;
}

} // namespace backend::VO
