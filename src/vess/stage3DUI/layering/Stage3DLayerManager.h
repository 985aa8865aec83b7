#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::gpu {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform::gpu

namespace vess::stage3DUI {
class Stage3DUIComponent;
}

namespace vess::stage3DUI::layering {

class Stage3DLayer;

// Keeps the displays of every component of its layers as the GPU root's children: layer after
// layer in ascending z, within a layer in its list order. A layer's first child index is the sum
// of the counts of the layers before it, so nothing else may put children on the root.
class Stage3DLayerManager {
public:
    explicit Stage3DLayerManager(std::shared_ptr<platform::gpu::DisplayObjectContainer> nativeParent);
    ~Stage3DLayerManager();
    Stage3DLayerManager(const Stage3DLayerManager&) = delete;
    Stage3DLayerManager& operator=(const Stage3DLayerManager&) = delete;

    // Every listed layer is told again, so this is for a manager without layers.
    void addLayers(const std::vector<std::shared_ptr<Stage3DLayer>>& layers);
    void addLayer(const std::shared_ptr<Stage3DLayer>& layer);
    // From the topmost layer down; the root is left without children.
    void removeAllLayers();
    void sortLayers();
    // Of all listed layers when `layer` is not listed.
    [[nodiscard]] unsigned getMinIndexForLayer(const Stage3DLayer& layer) const;

    [[nodiscard]] const std::shared_ptr<platform::gpu::DisplayObjectContainer>& nativeParent() const {
        return nativeParent_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Stage3DLayer>>& layers() const { return layers_; }

    // Called by Stage3DLayer only. Throws "Trying to re-add same component, please correct usage"
    // for a display already inside the root.
    void informComponentAddedToLayer(Stage3DLayer& layer, Stage3DUIComponent& comp, int relativeIndex);
    void informComponentRemovedFromLayer(Stage3DLayer& layer, Stage3DUIComponent& comp, int relativeIndex);

private:
    std::shared_ptr<platform::gpu::DisplayObjectContainer> nativeParent_;
    std::vector<std::shared_ptr<Stage3DLayer>> layers_;
    // The display placed for each component: the component may have been given another one since,
    // and the placed one may have left the root by itself.
    std::unordered_map<const Stage3DUIComponent*, std::weak_ptr<platform::gpu::DisplayObject>> placed_;
};

} // namespace vess::stage3DUI::layering
