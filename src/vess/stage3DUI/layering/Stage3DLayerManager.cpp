/*
 * Turns a component's position inside its layer into a child index of the shared GPU root and puts
 * the display in or takes it out there. Layers are kept sorted by z, and each is told when it
 * joins or leaves. The layers report component changes back, and every change updates the layer's
 * child count, because the next index is computed from these counts. A map of weak references
 * remembers which display was placed for a component, so a removal can check what it is about to
 * take out.
 */
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

#include <algorithm>
#include <string>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Error.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"

namespace vess::stage3DUI::layering {

namespace {
const char* const REPORTER = "Stage3DLayerManager";
}

Stage3DLayerManager::Stage3DLayerManager(std::shared_ptr<platform::gpu::DisplayObjectContainer> nativeParent)
    : nativeParent_(std::move(nativeParent)) {}

Stage3DLayerManager::~Stage3DLayerManager() {
    for (const auto& layer : layers_) {
        // Layers are shared and can outlive the manager. One that already names another manager is
        // left alone, so this destructor does not detach it from its new owner.
        if (layer->layerManager() == this) {
            layer->informRemovedFromUI();
        }
    }
}

void Stage3DLayerManager::sortLayers() {
    // The stable sort keeps layers of equal z in the order they were listed: z 5, 0, 5 becomes 0,
    // first 5, second 5. Only the list moves; displays already on the root keep their places.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const auto& a, const auto& b) { return a->zindex() < b->zindex(); });
}

void Stage3DLayerManager::addLayers(const std::vector<std::shared_ptr<Stage3DLayer>>& layers) {
    layers_.insert(layers_.end(), layers.begin(), layers.end());
    sortLayers();
    // The loop runs over a copy, so a layer that changes the list while being told cannot
    // invalidate the iteration. Sorting comes first because child indices depend on the final
    // order.
    for (auto list = layers_; const auto& layer : list) {
        layer->informAddedToUI(this);
    }
}

void Stage3DLayerManager::addLayer(const std::shared_ptr<Stage3DLayer>& layer) {
    layers_.push_back(layer);
    sortLayers();
    layer->informAddedToUI(this);
}

void Stage3DLayerManager::removeAllLayers() {
    while (!layers_.empty()) {
        // The local pointer keeps the layer alive after the pop, when the list may have held its
        // last reference.
        auto layer = layers_.back();
        layers_.pop_back();
        // Every layer above is gone, so its first child index is the sum over those still listed.
        layer->removeAllComponents();
        layer->informRemovedFromUI();
    }
}

unsigned Stage3DLayerManager::getMinIndexForLayer(const Stage3DLayer& layer) const {
    unsigned sum = 0;
    // With counts 2, 3 and 1, the first layer starts at 0 and the third at 5. The layer's own
    // count is never part of its first index.
    for (const auto& l : layers_) {
        if (l.get() == &layer) {
            break;
        }
        sum += l->numChildren();
    }
    return sum;
}

void Stage3DLayerManager::informComponentAddedToLayer(Stage3DLayer& layer, Stage3DUIComponent& comp,
                                                      int relativeIndex) {
    const auto& display = comp.display();
    // Checked before anything is changed, so the throw leaves the root, the map and the layer's
    // count as they were.
    if (nativeParent_->contains(display.get())) {
        throw platform::Error("Trying to re-add same component, please correct usage");
    }
    // A layer starting at 5 puts its component with relative index 1 at root index 6.
    int index = static_cast<int>(getMinIndexForLayer(layer)) + relativeIndex;
    if (index > nativeParent_->numChildren()) {
        // Counts above a display that left the root by itself; the order below still holds.
        korvex::KorvexHub::log().warn(REPORTER,
                                      "child index %d beyond the root's %d children in layer \"%s\"", index,
                                      nativeParent_->numChildren(), layer.name());
        index = nativeParent_->numChildren();
    }
    nativeParent_->addChildAt(display, index);
    placed_[&comp] = display;
    // Raising the count moves the first index of every later layer up by one, matching the child
    // just inserted.
    layer.setNumChildren(layer.numChildren() + 1);
}

void Stage3DLayerManager::informComponentRemovedFromLayer(Stage3DLayer& layer, Stage3DUIComponent& comp,
                                                          int relativeIndex) {
    std::shared_ptr<platform::gpu::DisplayObject> placed;
    if (auto it = placed_.find(&comp); it != placed_.end()) {
        // The lock gives null when the display has been destroyed. The entry is erased either way,
        // so a later add of the same component starts afresh.
        placed = it->second.lock();
        placed_.erase(it);
    }
    const int index = static_cast<int>(getMinIndexForLayer(layer)) + relativeIndex;
    // The count drops even when the display has already left the root, since the layer gives up
    // the component in any case. It stops at zero.
    layer.setNumChildren(layer.numChildren() > 0 ? layer.numChildren() - 1 : 0);
    // Removal by index is used only when the child there is the very display that was placed for
    // this component.
    if (placed && index >= 0 && index < nativeParent_->numChildren() &&
        nativeParent_->getChildAt(index) == placed) {
        nativeParent_->removeChildAt(index);
        return;
    }
    // Taking the child at the index regardless would remove another layer's display.
    if (placed && placed->parent() == nativeParent_.get()) {
        korvex::KorvexHub::log().warn(REPORTER,
                                      "component display not at its computed index %d in layer \"%s\"; "
                                      "removed by identity",
                                      index, layer.name());
        nativeParent_->removeChild(placed.get());
    } else {
        korvex::KorvexHub::log().warn(REPORTER, "component display already left the root (layer \"%s\")",
                                      layer.name());
    }
}

} // namespace vess::stage3DUI::layering
