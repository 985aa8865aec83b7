#pragma once

#include <optional>
#include <string>

namespace vess::HOG::helper {

// The folder roots of the scene assets, resolved through the catalogue once per process start (a
// soft restart keeps them). Empty until `initializePaths` runs.
class AssetPaths {
public:
    static inline std::optional<std::string> HOG_SCENE_FOLDER;
    static inline std::optional<std::string> EFFECTS_FOLDER;
    static inline std::optional<std::string> PARTICLES_FOLDER;

    static void initializePaths();
};

} // namespace vess::HOG::helper
