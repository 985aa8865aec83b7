#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::gpu {
class Sprite;
}

namespace vess::stage3DUI {
class Stage3DUIComponent;
}

namespace vess::stage3DUI::layering {

class Stage3DLayerManager;

// A z-ordered list of GPU components that its manager places as one contiguous stretch of the GPU
// root's children. The layer holds its components; a component points back without owning it.
// Made by shared pointer: a component waiting for its display holds its layer weakly, since a soft
// restart may replace the layers before that display comes.
class Stage3DLayer : public std::enable_shared_from_this<Stage3DLayer> {
public:
    // `ownerScreen` is recorded only; nothing reads through it.
    Stage3DLayer(int zindex, platform::gpu::Sprite* ownerScreen, std::string name = "");
    ~Stage3DLayer();
    Stage3DLayer(const Stage3DLayer&) = delete;
    Stage3DLayer& operator=(const Stage3DLayer&) = delete;

    // A component without display is scheduled and joins once its display is set.
    void addComponent(const std::shared_ptr<Stage3DUIComponent>& comp);
    // Throws "Component not found in exact search" for a component with display that is not listed.
    void removeComponent(Stage3DUIComponent& comp);
    void removeAllComponents();

    [[nodiscard]] int zindex() const { return zindex_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] platform::gpu::Sprite* ownerScreen() const { return ownerScreen_; }
    [[nodiscard]] Stage3DLayerManager* layerManager() const { return layerManager_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Stage3DUIComponent>>& components() const {
        return components_;
    }
    // How many displays of this layer are children of the GPU root; kept by the manager.
    [[nodiscard]] unsigned numChildren() const { return numChildren_; }
    void setNumChildren(unsigned n) { numChildren_ = n; }

    // After the last component whose z is not greater: equal z keeps insertion order.
    [[nodiscard]] static int
    findPositionForInsert(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components, int zindex);
    // The very object among its run of equal z; throws when it is not listed.
    [[nodiscard]] static int exactSearch(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components,
                                         const Stage3DUIComponent& target);

    // Called by Stage3DLayerManager only.
    void informAddedToUI(Stage3DLayerManager* manager);
    void informRemovedFromUI() { layerManager_ = nullptr; }

private:
    int zindex_;
    platform::gpu::Sprite* ownerScreen_; // not owned
    std::string name_;
    Stage3DLayerManager* layerManager_ = nullptr; // not owned
    std::vector<std::shared_ptr<Stage3DUIComponent>> components_;
    unsigned numChildren_ = 0;
};

} // namespace vess::stage3DUI::layering
