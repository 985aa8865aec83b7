#pragma once

#include <string>

#include "assets/loader/ObjectAssetLoader.h"

namespace vess::HOG::helper {

// Loads a hidden-object scene's art: the bundle of the scene's folder below the scenes root, in the
// resolution subfolder. Scene textures are JPEG XR pictures, never the compressed container.
class HOGAssetLoader : public assets::loader::ObjectAssetLoader {
public:
    static constexpr const char* SCENE_ASSET_PATH = "$CATALOG$/assets/scenes/";
    static constexpr const char* HOG_SCENE_SUBFOLDER = "jxr/$SCALE$/";

    HOGAssetLoader() : ObjectAssetLoader(false) {}

    // `url` is the scene's folder relative to the scenes root, ending in "/".
    void initialize(const std::string& url, SuccessCallback callback, FailureCallback failedCallback = {}) {
        ObjectAssetLoader::initialize(SCENE_ASSET_PATH + url + HOG_SCENE_SUBFOLDER, std::move(callback),
                                      std::move(failedCallback));
    }
};

} // namespace vess::HOG::helper
