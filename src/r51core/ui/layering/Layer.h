#pragma once

#include <memory>
#include <string>
#include <vector>

namespace r51core::ui {

class LayerManager;
class Screen;
class UIComponent;

// A z-ordered list of components that its manager places as one contiguous stretch of the
// manager's container. The layer holds its components; a component points back without owning it.
class Layer {
public:
    // `ownerScreen` is stored only; the screen must outlive the layer if anyone reads it.
    explicit Layer(int zindex, Screen* ownerScreen = nullptr, std::string name = "");
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // A component without display is scheduled and joins once its display is set.
    void addComponent(const std::shared_ptr<UIComponent>& comp);
    void addComponents(const std::vector<std::shared_ptr<UIComponent>>& comps);
    // Throws "Component not found in exact search" for a component with display that is not listed.
    void removeComponent(UIComponent& comp);
    void removeAllComponents();
    void sortComponents();

    void setVisible(bool v);
    void setTouchable(bool v);

    [[nodiscard]] int zindex() const { return zindex_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Screen* ownerScreen() const { return ownerScreen_; }
    [[nodiscard]] LayerManager* layerManager() const { return layerManager_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIComponent>>& components() const { return components_; }
    // How many children this layer has placed in its manager's container.
    [[nodiscard]] int numChildren() const { return numChildren_; }

    // A strict weak order by zindex alone; used with a stable sort, equal zindex keeps insertion order.
    [[nodiscard]] static bool depthSort(const UIComponent& a, const UIComponent& b);
    [[nodiscard]] static int exactSearch(const std::vector<std::shared_ptr<UIComponent>>& components,
                                         const UIComponent& target);
    [[nodiscard]] static int
    findPositionForInsert(const std::vector<std::shared_ptr<UIComponent>>& components,
                          const UIComponent& target);

    // Called by LayerManager only.
    void informAddedToUI(LayerManager* manager);
    void informRemovedFromUI();
    void setNumChildren(int n) { numChildren_ = n; }

private:
    int zindex_;
    Screen* ownerScreen_;
    std::string name_;
    LayerManager* layerManager_ = nullptr; // not owned
    std::vector<std::shared_ptr<UIComponent>> components_;
    int numChildren_ = 0;
};

} // namespace r51core::ui
