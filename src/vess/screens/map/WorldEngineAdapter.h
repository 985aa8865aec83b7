#pragma once

#include <memory>

#include "vess/managers/islands/IWorldMaps.h"
#include "vess/managers/structures/IStructureEntityFactory.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/ui/transitions/ICloudRendererFactory.h"

namespace vess::screens::map {

// The world engine as the layers below it are handed it: the world map and the island maps as the
// island manager switches them, the building entities as the structure manager makes them, the
// cloud clip of the transitions. The game root owns one, made on the maps' entity source, and its
// install table hands it to each of them and takes it back before the root goes.
class WorldEngineAdapter final : public managers::islands::IWorldMaps,
                                 public managers::structures::IStructureEntityFactory,
                                 public ui::transitions::ICloudRendererFactory {
public:
    explicit WorldEngineAdapter(std::shared_ptr<IMapEntitySource> source);

    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    createStructureEntity(std::shared_ptr<backend::VO::StructureVO> record) override;
    [[nodiscard]] std::shared_ptr<managers::islands::IMapScreen> resetWorldMap() override;
    [[nodiscard]] std::shared_ptr<managers::islands::IMapScreen>
    createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> island) override;
    [[nodiscard]] std::shared_ptr<managers::islands::IMapScreen>
    createFriendIslandMap(platform::amf::Value friendInfo,
                          std::shared_ptr<const backend::VO::IslandTypeVO> hub,
                          std::vector<std::shared_ptr<backend::VO::StructureVO>> structures) override;
    [[nodiscard]] std::shared_ptr<ui::transitions::ICloudRenderer> createCloudRenderer() override;

    // The entity source it makes its maps on; the world map takes the same one.
    [[nodiscard]] const std::shared_ptr<IMapEntitySource>& entitySource() const { return source_; }
    // The game's entity source: the island registry, the structure manager and the entities.
    [[nodiscard]] static std::shared_ptr<IMapEntitySource> gameEntitySource();

private:
    std::shared_ptr<IMapEntitySource> source_;
};

} // namespace vess::screens::map
