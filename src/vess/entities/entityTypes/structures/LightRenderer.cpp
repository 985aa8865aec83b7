/*
 * Finishes the load in the base class, then announces the full load unless the renderer was
 * disposed meanwhile.
 */
#include "vess/entities/entityTypes/structures/LightRenderer.h"

namespace vess::entities::entityTypes::structures {

void LightRenderer::onAssetLoaded() {
    WorldObjectRenderer::onAssetLoaded();
    if (!isDisposed()) {
        dispatchEventWith(ASSET_FULLY_LOADED);
    }
}

} // namespace vess::entities::entityTypes::structures
