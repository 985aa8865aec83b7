#pragma once

#include <memory>
#include <vector>

#include "platform/amf/Value.h"
#include "vess/screens/map/IslandMap.h"

namespace backend::VO {
class StructureVO;
}

namespace vess::screens::map {

// The hub island of a friend, with the friend's buildings: no bookmark, no file list, no progress
// bar; its zoom range fits the container as it stands when the island is ready.
class FriendIslandMap final : public IslandMap {
public:
    static constexpr const char* SCREEN_TYPE = "friend_island_screen";
    static constexpr const char* MISSING_STRUCTURE = "Structure doesn't exist !!";

    FriendIslandMap(platform::amf::Value friendInfo, std::shared_ptr<const backend::VO::IslandTypeVO> type,
                    std::vector<std::shared_ptr<backend::VO::StructureVO>> structreEntities,
                    std::shared_ptr<IMapEntitySource> source);

    void refreshIslandPositions() override;
    void preSwitchFrom(SwitchCallback callback) override;
    // The first friend building of that base type key; none, with a debug-overlay line, otherwise.
    [[nodiscard]] std::shared_ptr<IMapStructure> getStructureEntity(const std::string& name) const;
    [[nodiscard]] const platform::amf::Value& friendInfo() const { return friend_; }

protected:
    void onIslandReady() override;

private:
    platform::amf::Value friend_;
    std::vector<std::shared_ptr<backend::VO::StructureVO>> friendStructureEntities_;
};

} // namespace vess::screens::map
