/*
 * Replaces the root and the layer manager together on each initialize; before the first one,
 * removeAllLayers does nothing.
 */
#include "r51core/ui/UIManager.h"

namespace r51core::ui {

void UIManager::initialize(std::shared_ptr<platform::DisplayObjectContainer> root) {
    root_ = std::move(root);
    layerManager = std::make_unique<LayerManager>(root_);
}

void UIManager::removeAllLayers() {
    if (layerManager) {
        layerManager->removeAllLayers();
    }
}

} // namespace r51core::ui
