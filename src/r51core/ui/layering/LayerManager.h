#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace r51core::ui {

class Layer;
class UIComponent;

// Places the components of all its layers into one container, layer after layer in ascending
// zindex. The container's children are exactly the displays of the attached layers' components,
// grouped by layer and in each layer's list order; a layer's base index is the sum of the counts
// of the layers before it.
class LayerManager {
public:
    explicit LayerManager(std::shared_ptr<platform::DisplayObjectContainer> nativeParent);
    ~LayerManager();
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    void addLayer(const std::shared_ptr<Layer>& layer);
    // For a manager without layers: a layer already attached would place its components twice.
    void addLayers(const std::vector<std::shared_ptr<Layer>>& layers);
    void removeLayer(const Layer& layer);
    void removeAllLayers();
    // Stable by zindex: layers of equal zindex keep the order they were added in.
    void sortLayers();
    [[nodiscard]] int getMinIndexForLayer(const Layer& layer) const;

    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& nativeParent() const {
        return nativeParent_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Layer>>& layers() const { return layers_; }

    // Called by Layer only.
    void informComponentAddedToLayer(Layer& layer, UIComponent& comp, int relativeIndex);
    void informComponentRemovedFromLayer(Layer& layer, UIComponent& comp, int relativeIndex);

private:
    std::shared_ptr<platform::DisplayObjectContainer> nativeParent_;
    std::vector<std::shared_ptr<Layer>> layers_;
};

} // namespace r51core::ui
