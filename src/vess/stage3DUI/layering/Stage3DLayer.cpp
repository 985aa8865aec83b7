#include "vess/stage3DUI/layering/Stage3DLayer.h"

#include "platform/core/Error.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace vess::stage3DUI::layering {

Stage3DLayer::Stage3DLayer(int zindex, platform::gpu::Sprite* ownerScreen, std::string name)
    : zindex_(zindex), ownerScreen_(ownerScreen), name_(std::move(name)) {}

Stage3DLayer::~Stage3DLayer() {
    for (const auto& comp : components_) {
        comp->forgetLayer(this);
    }
}

int Stage3DLayer::findPositionForInsert(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components,
                                        int zindex) {
    int low = 0;
    int high = static_cast<int>(components.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        const int z = components[static_cast<std::size_t>(middle)]->zindex();
        if (z > zindex) {
            high = middle;
        } else if (z < zindex) {
            low = middle + 1;
        } else {
            int i = middle + 1;
            while (i < static_cast<int>(components.size()) &&
                   components[static_cast<std::size_t>(i)]->zindex() <= zindex) {
                ++i;
            }
            return i;
        }
    }
    return low;
}

int Stage3DLayer::exactSearch(const std::vector<std::shared_ptr<Stage3DUIComponent>>& components,
                              const Stage3DUIComponent& target) {
    const int zindex = target.zindex();
    int low = 0;
    int high = static_cast<int>(components.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        const int z = components[static_cast<std::size_t>(middle)]->zindex();
        if (z > zindex) {
            high = middle;
        } else if (z < zindex) {
            low = middle + 1;
        } else {
            const auto at = [&](int i) { return components[static_cast<std::size_t>(i)].get(); };
            for (int i = middle; i >= 0 && at(i)->zindex() == zindex; --i) {
                if (at(i) == &target) {
                    return i;
                }
            }
            for (int i = middle + 1; i < static_cast<int>(components.size()) && at(i)->zindex() == zindex;
                 ++i) {
                if (at(i) == &target) {
                    return i;
                }
            }
            break;
        }
    }
    throw platform::Error("Component not found in exact search");
}

void Stage3DLayer::addComponent(const std::shared_ptr<Stage3DUIComponent>& comp) {
    if (!comp->display()) {
        comp->scheduleAddComponent(this);
        return;
    }
    const int i = findPositionForInsert(components_, comp->zindex());
    components_.insert(components_.begin() + i, comp);
    if (layerManager_ != nullptr) {
        layerManager_->informComponentAddedToLayer(*this, *comp, i);
    }
    comp->informAddedToLayer(this);
}

void Stage3DLayer::removeComponent(Stage3DUIComponent& comp) {
    if (!comp.display()) {
        if (comp.scheduledLayer() == this) {
            comp.scheduleAddComponent(nullptr);
        }
        return;
    }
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
    auto list = std::move(components_);
    components_.clear();
    for (const auto& comp : list) {
        if (layerManager_ != nullptr) {
            layerManager_->informComponentRemovedFromLayer(*this, *comp, 0);
        }
        comp->informRemovedFromLayer(this);
    }
}

void Stage3DLayer::informAddedToUI(Stage3DLayerManager* manager) {
    layerManager_ = manager;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        manager->informComponentAddedToLayer(*this, *components_[i], static_cast<int>(i));
    }
}

} // namespace vess::stage3DUI::layering
