/*
 * Keeps a list of components sorted by zindex and reports insertions and removals to the layer
 * manager, which places the displays in its container. The list also works with no manager:
 * attaching the layer replays the entries in order. Detaching takes the displays out but leaves
 * the components listed.
 */
#include "r51core/ui/layering/Layer.h"

#include <algorithm>

#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/layering/ZOrderSearch.h"

namespace r51core::ui {

Layer::Layer(int zindex, Screen* ownerScreen, std::string name)
    : zindex_(zindex), ownerScreen_(ownerScreen), name_(std::move(name)) {}

// Components are shared and may outlive the layer, so each is told to forget it.
Layer::~Layer() {
    for (const auto& comp : components_) {
        comp->forgetLayer(this);
    }
}

bool Layer::depthSort(const UIComponent& a, const UIComponent& b) {
    return a.zindex() < b.zindex();
}

int Layer::findPositionForInsert(const std::vector<std::shared_ptr<UIComponent>>& components,
                                 const UIComponent& target) {
    return insertPositionByZ(components, target.zindex());
}

int Layer::exactSearch(const std::vector<std::shared_ptr<UIComponent>>& components,
                       const UIComponent& target) {
    return exactSearchByZ(components, target);
}

void Layer::addComponent(const std::shared_ptr<UIComponent>& comp) {
    if (!comp->display()) {
        comp->scheduleAddComponent(this);
        return;
    }
    // Equal zindex goes last: with 1, 3, 3, 5 in the list, a new 3 lands at index 3.
    const int i = findPositionForInsert(components_, *comp);
    // Must be listed before the manager is told, because the manager searches this list from i + 1
    // for the next placed display.
    components_.insert(components_.begin() + i, comp);
    if (layerManager_ != nullptr) {
        layerManager_->informComponentAddedToLayer(*this, *comp, i);
    }
    comp->informAddedToLayer(this);
}

void Layer::addComponents(const std::vector<std::shared_ptr<UIComponent>>& comps) {
    for (const auto& comp : comps) {
        addComponent(comp);
    }
}

void Layer::removeComponent(UIComponent& comp) {
    if (!comp.display()) {
        if (comp.scheduledLayer() == this) {
            comp.scheduleAddComponent(nullptr);
        }
        return;
    }
    // A binary search by zindex, so the list must still be sorted when this runs.
    const int i = exactSearch(components_, comp);
    // Held until the component has heard of its removal.
    auto held = components_[static_cast<std::size_t>(i)];
    components_.erase(components_.begin() + i);
    if (layerManager_ != nullptr) {
        layerManager_->informComponentRemovedFromLayer(*this, comp, i);
    }
    comp.informRemovedFromLayer(this);
}

void Layer::removeAllComponents() {
    auto list = std::move(components_);
    components_.clear();
    for (const auto& comp : list) {
        if (layerManager_ != nullptr) {
            // Index 0 each time, since the layer's next display moves into the place of the one
            // just taken out.
            layerManager_->informComponentRemovedFromLayer(*this, *comp, 0);
        }
        comp->informRemovedFromLayer(this);
    }
}

// Restores the order the binary searches rely on after a zindex was changed in place.
void Layer::sortComponents() {
    std::stable_sort(components_.begin(), components_.end(),
                     [](const auto& a, const auto& b) { return depthSort(*a, *b); });
}

void Layer::setVisible(bool v) {
    for (const auto& comp : components_) {
        comp->setVisible(v);
    }
}

void Layer::setTouchable(bool v) {
    for (const auto& comp : components_) {
        if (comp->display()) {
            comp->setTouchable(v);
        }
    }
}

void Layer::informAddedToUI(LayerManager* manager) {
    layerManager_ = manager;
    // Going upwards, later entries are not placed yet, so each display lands after the earlier
    // ones of this layer.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        manager->informComponentAddedToLayer(*this, *components_[i], static_cast<int>(i));
    }
}

void Layer::informRemovedFromUI() {
    if (layerManager_ != nullptr) {
        const auto& container = layerManager_->nativeParent();
        for (const auto& comp : components_) {
            const auto& d = comp->display();
            // Displays that have left the container or moved to another parent are not touched.
            if (d && d->parent() == container.get()) {
                container->removeChild(d.get());
            }
        }
    }
    numChildren_ = 0;
    layerManager_ = nullptr;
}

} // namespace r51core::ui
