#pragma once

#include <memory>
#include <vector>

#include "platform/amf/Value.h"
#include "vess/managers/islands/IMapScreen.h"

namespace backend::VO {
class IslandTypeVO;
class StructureVO;
} // namespace backend::VO

namespace vess::managers::islands {

// The maps the island manager switches between: the world engine's, which sits above the
// managers, so the game root hands them in. Without them there is no map to show: the views
// switch over an empty screen.
class IWorldMaps {
public:
    virtual ~IWorldMaps() = default;
    // Destroys the world map with its island entities and gives the new one.
    [[nodiscard]] virtual std::shared_ptr<IMapScreen> resetWorldMap() = 0;
    // A new island map: it starts loading the island and its buildings; null without a record.
    [[nodiscard]] virtual std::shared_ptr<IMapScreen>
    createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> island) = 0;
    // A friend's hub map with the friend's buildings, placed without position bookmarks; "READY"
    // follows once it has loaded. Null without the hub's record.
    [[nodiscard]] virtual std::shared_ptr<IMapScreen>
    createFriendIslandMap(platform::amf::Value friendInfo,
                          std::shared_ptr<const backend::VO::IslandTypeVO> hub,
                          std::vector<std::shared_ptr<backend::VO::StructureVO>> structures) = 0;
};

} // namespace vess::managers::islands
