#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::worldengine::loaders {

// The provider choice by revision is the base loader's; only the flag it would hand the provider
// differs, and no provider reads it.
WorldObjectAssetLoader::WorldObjectAssetLoader(bool clearTextureSourceMemory, bool loadFromATF,
                                               bool clearMetaData)
    : ObjectAssetLoader(loadFromATF, clearMetaData, true),
      clearTextureSourceMemory_(clearTextureSourceMemory) {}

} // namespace vess::worldengine::loaders
