#include "vess/HOG/helper/AssetPaths.h"

#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetLocationEnum.h"
#include "r51core/assets/AssetsCatalog.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::HOG::helper {

namespace {

// A folder is no catalogued file, so no catalogue holds a revision for it; and this runs before
// the downloaded catalogue is in. Asked with the revision lookup, each root gave the same address
// and a "Revision number not found" warning on every start, so they are asked without it.
std::string folderURL(const r51core::assets::IAssetDescriptor& folder) {
    using r51core::assets::AssetDescriptor;
    using r51core::assets::AssetLocationEnum;
    auto options = folder.locationOptions();
    auto unversioned = AssetDescriptor::makeAssetDescriptor(
        folder.assetID(), folder.exportName(), folder.ignoreTransform(), folder.accessType(),
        AssetLocationEnum{options.value | AssetLocationEnum::IGNORE_VERSION.value}, folder.usageType(),
        folder.useWeakReference());
    return r51core::assets::AssetsCatalog::instance().getAssetURL(*unversioned);
}

} // namespace

void AssetPaths::initializePaths() {
    using vess::datatypes::VessAssetDescriptorEnum;
    HOG_SCENE_FOLDER = folderURL(*VessAssetDescriptorEnum::sceneAssets());
    EFFECTS_FOLDER = folderURL(*VessAssetDescriptorEnum::effectAssets());
    PARTICLES_FOLDER = folderURL(*VessAssetDescriptorEnum::particlesAssets());
}

} // namespace vess::HOG::helper
