/*
 * Supplies the picture address for a building's preview; the base class does the loading and asks
 * for it through getImagePath. The constructor that takes an entity reads its type record at once
 * and passes only that on, so the entity is not needed afterwards.
 */
#include "vess/ui/popups/components/BuildingPreview.h"

#include <utility>

#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IStructureEntity.h"

namespace vess::ui::popups {

BuildingPreview::BuildingPreview(ConstructionKey key, const backend::seams::IStructureEntity& structure,
                                 Loaded onImageLoaded, r51core::assets::AssetDescriptorPtr assetDescriptor)
    : BuildingPreview(key, structure.structureTypeVO(), std::move(onImageLoaded),
                      std::move(assetDescriptor)) {}

BuildingPreview::BuildingPreview(ConstructionKey key,
                                 std::shared_ptr<backend::VO::StructureTypeVO> structureType,
                                 Loaded onImageLoaded, r51core::assets::AssetDescriptorPtr assetDescriptor)
    : BasePreview(key, std::move(onImageLoaded), std::move(assetDescriptor)),
      structureType_(std::move(structureType)) {}

// Without a record the address is empty, not the exception the base raises.
std::string BuildingPreview::getImagePath() const {
    return structureType_ ? structureType_->baseImagePath() : std::string();
}

} // namespace vess::ui::popups
