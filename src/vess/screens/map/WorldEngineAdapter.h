#pragma once

#include <memory>

#include "backend/seams/IWorldEngine.h"
#include "vess/screens/map/MapEntities.h"

namespace vess::screens::map {

// The world engine behind its seam: the world map and the island maps as the island manager
// switches them, the building entities as the structure manager makes them, the cloud clip of the
// transitions. The game root installs it, with the maps' entity source it was made on.
class WorldEngineAdapter final : public backend::seams::IWorldEngine {
public:
    explicit WorldEngineAdapter(std::shared_ptr<IMapEntitySource> source);

    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    createStructureEntity(std::shared_ptr<backend::VO::StructureVO> record) override;
    [[nodiscard]] std::shared_ptr<backend::seams::IMapScreen> resetWorldMap() override;
    [[nodiscard]] std::shared_ptr<backend::seams::IMapScreen>
    createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> island) override;
    [[nodiscard]] std::shared_ptr<backend::seams::ICloudRenderer> createCloudRenderer() override;

    // The game's entity source: the island registry, the structure manager and the entities.
    [[nodiscard]] static std::shared_ptr<IMapEntitySource> gameEntitySource();

private:
    std::shared_ptr<IMapEntitySource> source_;
};

} // namespace vess::screens::map
