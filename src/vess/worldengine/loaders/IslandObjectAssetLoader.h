#pragma once

#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::worldengine::loaders {

// The islands' loader: it requests the description exactly as the world objects' loader does.
class IslandObjectAssetLoader : public WorldObjectAssetLoader {
public:
    explicit IslandObjectAssetLoader(bool clearTexSourceMemory = true, bool loadFromATF = true,
                                     bool clearMetaData = false)
        : WorldObjectAssetLoader(clearTexSourceMemory, loadFromATF, clearMetaData) {}
};

} // namespace vess::worldengine::loaders
