#pragma once

#include <memory>

#include "vess/ui/popups/components/BasePreview.h"

namespace backend::VO {
class StructureTypeVO;
}
namespace backend::seams {
class IStructureEntity;
}

namespace vess::ui::popups {

// A building's unlock picture (the "location unlock" folder by its base key). It keeps the
// building's level record, not the building: the map entity may go while a popup waits.
class BuildingPreview : public BasePreview {
public:
    BuildingPreview(ConstructionKey key, const backend::seams::IStructureEntity& structure,
                    Loaded onImageLoaded = nullptr,
                    r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);
    BuildingPreview(ConstructionKey key, std::shared_ptr<backend::VO::StructureTypeVO> structureType,
                    Loaded onImageLoaded = nullptr,
                    r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);

protected:
    [[nodiscard]] std::string getImagePath() const override;

private:
    std::shared_ptr<backend::VO::StructureTypeVO> structureType_;
};

} // namespace vess::ui::popups
