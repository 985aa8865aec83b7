#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/layering/LayerManager.h"

namespace r51core::ui {

// Holds the root container and the layer manager over it; the game's UI manager builds its layer
// stacks on it.
class UIManager {
public:
    virtual ~UIManager() = default;

    // A new layer manager on the root, made at every start-up of the UI.
    virtual void initialize(std::shared_ptr<platform::DisplayObjectContainer> root);
    void removeAllLayers();

    std::unique_ptr<LayerManager> layerManager;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> root_;
};

} // namespace r51core::ui
