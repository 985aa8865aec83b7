/*
 * Shows a friend's island on the base map, with buildings created from the friend's records
 * instead of taken from the source's own list. refreshIslandPositions creates and attaches them,
 * then attaches the island, whose ready event leads to onIslandReady. That sets the zoom floor
 * from the measured container and waits for renderers still loading. The buildings are made for
 * this map alone, so preSwitchFrom destroys them and empties the list.
 */
#include "vess/screens/map/FriendIslandMap.h"

#include <algorithm>
#include <cmath>

#include "backend/VO/IslandTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Quad.h"
#include "vess/common/GpuAppSize.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/viz/VIZManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::screens::map {

FriendIslandMap::FriendIslandMap(platform::amf::Value friendInfo,
                                 std::shared_ptr<const backend::VO::IslandTypeVO> type,
                                 std::vector<std::shared_ptr<backend::VO::StructureVO>> structreEntities,
                                 std::shared_ptr<IMapEntitySource> source)
    : IslandMap(std::move(type), std::move(source)), friend_(std::move(friendInfo)),
      friendStructureEntities_(std::move(structreEntities)) {
    // Bookmarks are keyed by the island type alone, so a friend's map would share its entry with
    // the player's own map of the same island. With this off, setup centres the island and
    // preSwitchFrom saves nothing.
    bookmarkEnabled_ = false;
}

void FriendIslandMap::refreshIslandPositions() {
    orderedStructures_.clear();
    files_.clear();
    if (source_) {
        for (const auto& record : friendStructureEntities_) {
            if (!record) {
                continue;
            }
            auto building = source_->createFriendStructure(record);
            if (!building || !building->entity()) {
                continue;
            }
            orderedStructures_.push_back(building);
            building->entity()->setScreen(this, true);
        }
    }
    // Attached last, so the building list is complete should the ready event arrive during the
    // attach.
    attachIsland();
}

void FriendIslandMap::onIslandReady() {
    auto held = std::move(islandReady_);
    const auto& c = getContainer();
    // The night overlay, made at the showing, lies in the content layer and is 20 screens wide:
    // measured with it, the island would fit at a twentieth of its size. The container is measured
    // without it.
    const auto& overlay = nightOverlay();
    auto* layer = overlay ? overlay->parent() : nullptr;
    const int at = layer != nullptr ? layer->getChildIndex(overlay.get()) : -1;
    if (layer != nullptr) {
        layer->removeChild(overlay.get());
    }
    const double w = c->width();
    const double h = c->height();
    if (layer != nullptr) {
        // The remembered index puts the overlay back at its old depth; overlay_ keeps the quad
        // alive in between.
        layer->addChildAt(overlay, at);
    }
    // A 2000 x 1200 container on a 1000 x 800 screen gives min(0.5, 0.67) = 0.5. An empty
    // container makes the quotient infinite or NaN, which the test below turns away.
    const double m = std::min(common::GpuAppSize::width() / w, common::GpuAppSize::height() / h);
    if (w > 0 && h > 0 && std::isfinite(m) && m > 0) {
        setMinScale(m);
    } else {
        platform::trace("FriendIslandMap: the island has no usable size; the minimum scale stays " +
                        std::to_string(minScale()));
    }
    for (const auto& building : orderedStructures_) {
        const auto e = building->entity();
        const auto& r = e ? e->renderer() : nullptr;
        if (!r || r->isLoaded()) {
            continue;
        }
        const void* key = r.get();
        watch(key, r->addEventListener(worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED,
                                       [this, key](platform::Event&) { loadDone(key); }));
    }
    makeBackgrounds();
    islandReported_ = true;
    checkLoaded();
}

void FriendIslandMap::preSwitchFrom(SwitchCallback callback) {
    // The base detaches the buildings by walking orderedStructures_, so the list must stay filled
    // until this returns.
    IslandMap::preSwitchFrom(std::move(callback));
    for (const auto& building : orderedStructures_) {
        if (auto e = building->entity()) {
            e->setScreen(nullptr, true);
        }
        building->destroy();
    }
    orderedStructures_.clear();
}

std::shared_ptr<IMapStructure> FriendIslandMap::getStructureEntity(const std::string& name) const {
    for (std::size_t i = 0; i < orderedStructures_.size(); ++i) {
        const auto& building = orderedStructures_[i];
        if (building && building->baseKey() == name) {
            return building;
        }
    }
    viz::VIZManager::instance().Trace({MISSING_STRUCTURE});
    return nullptr;
}

} // namespace vess::screens::map
