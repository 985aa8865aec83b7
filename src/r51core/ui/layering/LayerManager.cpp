#include "r51core/ui/layering/LayerManager.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"

namespace r51core::ui {

namespace {
const char* const REPORTER = "[object LayerManager]";

void warn(const std::string& message) {
    R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, REPORTER, message);
}
} // namespace

LayerManager::LayerManager(std::shared_ptr<platform::DisplayObjectContainer> nativeParent)
    : nativeParent_(std::move(nativeParent)) {}

LayerManager::~LayerManager() {
    for (const auto& layer : layers_) {
        if (layer->layerManager() == this) {
            layer->informRemovedFromUI();
        }
    }
}

void LayerManager::sortLayers() {
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const auto& a, const auto& b) { return a->zindex() < b->zindex(); });
}

void LayerManager::addLayer(const std::shared_ptr<Layer>& layer) {
    layers_.push_back(layer);
    sortLayers();
    layer->informAddedToUI(this);
}

void LayerManager::addLayers(const std::vector<std::shared_ptr<Layer>>& layers) {
    layers_.insert(layers_.end(), layers.begin(), layers.end());
    sortLayers();
    for (auto list = layers_; const auto& layer : list) {
        layer->informAddedToUI(this);
    }
}

void LayerManager::removeLayer(const Layer& layer) {
    auto it = std::find_if(layers_.begin(), layers_.end(), [&](const auto& l) { return l.get() == &layer; });
    if (it == layers_.end()) {
        return;
    }
    auto held = *it;
    layers_.erase(it);
    held->informRemovedFromUI();
}

void LayerManager::removeAllLayers() {
    while (!layers_.empty()) {
        auto layer = layers_.back();
        layers_.pop_back();
        // Its displays leave at its base, the sum over the lower layers still listed.
        layer->removeAllComponents();
        layer->informRemovedFromUI();
    }
}

int LayerManager::getMinIndexForLayer(const Layer& layer) const {
    int sum = 0;
    for (const auto& l : layers_) {
        if (l.get() == &layer) {
            break;
        }
        sum += l->numChildren();
    }
    return sum;
}

void LayerManager::informComponentAddedToLayer(Layer& layer, UIComponent& comp, int relativeIndex) {
    const auto& display = comp.display();
    if (nativeParent_->contains(display.get())) {
        throw platform::Error("Trying to re-add same component, please correct usage");
    }
    layer.setNumChildren(layer.numChildren() + 1);
    // The counts give the index without a scan while every placed display is still in the
    // container. A display that left it by itself keeps its count until its component leaves the
    // layer, so the index is taken from the next placed display instead: the display goes right
    // before it, whatever the counts say.
    int index = nativeParent_->numChildren();
    bool after = false;
    for (const auto& l : layers_) {
        if (l.get() == &layer) {
            after = true;
        }
        if (!after) {
            continue;
        }
        const auto& comps = l->components();
        const std::size_t from = l.get() == &layer ? static_cast<std::size_t>(relativeIndex) + 1 : 0;
        bool found = false;
        for (std::size_t i = from; i < comps.size(); ++i) {
            const auto& d = comps[i]->display();
            if (d && d->parent() == nativeParent_.get()) {
                index = nativeParent_->getChildIndex(d.get());
                found = true;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    nativeParent_->addChildAt(display, index);
}

void LayerManager::informComponentRemovedFromLayer(Layer& layer, UIComponent& comp, int relativeIndex) {
    const auto& display = comp.display();
    const int index = getMinIndexForLayer(layer) + relativeIndex;
    if (index >= 0 && index < nativeParent_->numChildren() && nativeParent_->getChildAt(index) == display) {
        layer.setNumChildren(layer.numChildren() - 1);
        nativeParent_->removeChildAt(index);
        return;
    }
    // The counts no longer match the container: find the display itself, and never take out a
    // child of another component.
    layer.setNumChildren(std::max(0, layer.numChildren() - 1));
    if (display && display->parent() == nativeParent_.get()) {
        warn("Component display not at its computed index " + std::to_string(index) + " in layer \"" +
             layer.name() + "\"; removed by identity");
        nativeParent_->removeChild(display.get());
    } else {
        warn("Component display already left the container (layer \"" + layer.name() + "\")");
    }
}

} // namespace r51core::ui
