#pragma once

#include "assets/loader/ObjectAssetLoader.h"

namespace vess::worldengine::loaders {

// The folder loader of map objects. The two memory flags are kept for the callers that pass them;
// neither the base loader nor the texture providers act on them, so they change nothing loaded.
class WorldObjectAssetLoader : public assets::loader::ObjectAssetLoader {
public:
    explicit WorldObjectAssetLoader(bool clearTextureSourceMemory = true, bool loadFromATF = true,
                                    bool clearMetaData = false);

    [[nodiscard]] bool clearTextureSourceMemory() const { return clearTextureSourceMemory_; }

private:
    bool clearTextureSourceMemory_;
};

} // namespace vess::worldengine::loaders
