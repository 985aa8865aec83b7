#pragma once

#include <string>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::entities::entityTypes::structures {

// A building's night lights: one folder beside the building's own, drawn over it during a kingdom
// revisit. Whether it loaded or not, it reports "AssetsFullyLoaded" right after "AssetsLoaded", so
// that the building counting its side renderers is never left waiting for it.
class LightRenderer final : public worldengine::WorldObjectRenderer {
public:
    // `entity` is not owned.
    LightRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, std::string path)
        : WorldObjectRenderer(key, entity, std::move(path)) {}

protected:
    void onAssetLoaded() override;
};

} // namespace vess::entities::entityTypes::structures
