/*
 * Keeps components sorted by z and mirrors each change to the manager, when there is one, and to
 * the component. Without a manager the list still fills, and attaching one replays it in order.
 * Components lacking a display stay out of the list until they come back through `addComponent`.
 */
#include "vess/stage3DUI/layering/Stage3DLayer.h"

#include "r51core/ui/layering/ZOrderSearch.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace vess::stage3DUI::layering {

Stage3DLayer::Stage3DLayer(int zindex, platform::gpu::Sprite* ownerScreen, std::string name)
    : zindex_(zindex), ownerScreen_(ownerScreen), name_(std::move(name)) {}

// Components may outlive the layer through other holders, so their plain back pointers are cleared
// here.
Stage3DLayer::~Stage3DLayer() {
    for (const auto& comp : components_) {
        comp->forgetLayer(this);
    }
}

int Stage3DLayer::findPositionForInsert(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components,
                                        int zindex) {
    return r51core::ui::insertPositionByZ(components, zindex);
}

int Stage3DLayer::exactSearch(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components,
                              const Stage3DUIComponent& target) {
    return r51core::ui::exactSearchByZ(components, target);
}

void Stage3DLayer::addComponent(const std::shared_ptr<Stage3DUIComponent>& comp) {
    if (!comp->display()) {
        comp->scheduleAddComponent(this);
        return;
    }
    // With z values 1, 2, 2, 5 listed, a new 2 goes to index 3, after its equals.
    const int i = findPositionForInsert(components_, comp->zindex());
    components_.insert(components_.begin() + i, comp);
    if (layerManager_ != nullptr) {
        layerManager_->informComponentAddedToLayer(*this, *comp, i);
    }
    // Told last, so its hook finds the list and the manager already up to date.
    comp->informAddedToLayer(this);
}

void Stage3DLayer::removeComponent(Stage3DUIComponent& comp) {
    if (!comp.display()) {
        if (comp.scheduledLayer() == this) {
            comp.scheduleAddComponent(nullptr);
        }
        return;
    }
    // Throws before anything has changed. The index is kept because the manager is told the place
    // the component had before the erase.
    const int i = exactSearch(components_, comp);
    // Held until the component has heard of its removal.
    auto held = components_[static_cast<std::size_t>(i)];
    components_.erase(components_.begin() + i);
    if (layerManager_ != nullptr) {
        layerManager_->informComponentRemovedFromLayer(*this, comp, i);
    }
    comp.informRemovedFromLayer(this);
}

void Stage3DLayer::removeAllComponents() {
    // The list is emptied first, so a hook that looks at the layer finds no components left.
    auto list = std::move(components_);
    components_.clear();
    for (const auto& comp : list) {
        if (layerManager_ != nullptr) {
            // Each removal is reported at the front: once the first is gone the next takes its
            // place, so three components give 0, 0, 0.
            layerManager_->informComponentRemovedFromLayer(*this, *comp, 0);
        }
        comp->informRemovedFromLayer(this);
    }
}

void Stage3DLayer::informAddedToUI(Stage3DLayerManager* manager) {
    layerManager_ = manager;
    // Ascending order makes each index equal the number of components already reported.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        manager->informComponentAddedToLayer(*this, *components_[i], static_cast<int>(i));
    }
}

} // namespace vess::stage3DUI::layering
