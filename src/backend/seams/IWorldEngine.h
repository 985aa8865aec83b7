#pragma once

#include <memory>

#include "backend/seams/ICloudRenderer.h"
#include "backend/seams/IMapScreen.h"
#include "backend/seams/IStructureEntity.h"

namespace backend::VO {
class IslandTypeVO;
class StructureVO;
} // namespace backend::VO

namespace backend::seams {

// The world engine's maps and building entities.
class IWorldEngine {
public:
    virtual ~IWorldEngine() = default;
    // A new building entity for the record (the record stays shared with the caller).
    [[nodiscard]] virtual std::shared_ptr<IStructureEntity>
    createStructureEntity(std::shared_ptr<VO::StructureVO> record) = 0;
    // Destroys the world map with its island entities and gives the new one.
    [[nodiscard]] virtual std::shared_ptr<IMapScreen> resetWorldMap() = 0;
    // A new island map: it starts loading the island and its buildings.
    [[nodiscard]] virtual std::shared_ptr<IMapScreen>
    createIslandMap(std::shared_ptr<const VO::IslandTypeVO> island) = 0;
    // A new cloud renderer; it starts loading the cloud bundle (kept in the cache for later ones).
    [[nodiscard]] virtual std::shared_ptr<ICloudRenderer> createCloudRenderer() = 0;
};

} // namespace backend::seams
