#include "vess/HOG/helper/AssetPaths.h"

#include "r51core/assets/AssetsCatalog.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::HOG::helper {

void AssetPaths::initializePaths() {
    using vess::datatypes::VessAssetDescriptorEnum;
    const auto& catalog = r51core::assets::AssetsCatalog::instance();
    HOG_SCENE_FOLDER = catalog.getAssetURL(*VessAssetDescriptorEnum::sceneAssets());
    EFFECTS_FOLDER = catalog.getAssetURL(*VessAssetDescriptorEnum::effectAssets());
    PARTICLES_FOLDER = catalog.getAssetURL(*VessAssetDescriptorEnum::particlesAssets());
}

} // namespace vess::HOG::helper
