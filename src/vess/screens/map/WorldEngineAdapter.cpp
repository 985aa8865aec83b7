/*
 * Joins the map screens and the island manager to the game's entities, managers and GPU stage. The
 * adapter hands its entity source to each map it makes and returns the map wrapped in a handle,
 * through which the island manager then drives it. The game's own source wraps island and building
 * entities in thin objects that forward to them, and asks the manager singletons for the rest.
 * Clouds for the transitions are separate: a clip that plays by label and reports its progress to
 * one listener by event name.
 */
#include "vess/screens/map/WorldEngineAdapter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/data/AssetClip.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/core/Screen.h"
#include "vess/common/GpuAppSize.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/islands/ComingSoonRenderer.h"
#include "vess/entities/entityTypes/islands/InteractiveEntity.h"
#include "vess/entities/entityTypes/islands/IslandEntity.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/screens/map/FriendIslandMap.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::screens::map {

namespace {

using backend::VO::textOf;
using worldengine::WorldObjectRenderer;

// The island entity as the maps see it.
class GameIsland final : public IMapIsland {
public:
    explicit GameIsland(std::shared_ptr<const backend::VO::IslandTypeVO> type)
        : type_(std::move(type)), entity_(entities::entityTypes::islands::IslandEntity::make(type_)) {}
    [[nodiscard]] std::shared_ptr<entities::WorldObjectEntity> entity() const override { return entity_; }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandType() const override {
        return type_;
    }
    // Does nothing unless the entity's controller is an island controller, so an entity without
    // one is simply passed over.
    void addZeppelinToWorldView() override {
        if (auto c = std::dynamic_pointer_cast<fsm::gameplaycontrollers::IslandGameplayController>(
                entity_->gameplayController())) {
            c->addZeppelinToWorldView();
        }
    }
    void destroy() override { entity_->destroy(); }

private:
    // Must stay declared before `entity_`: members are initialised in this order, and the entity
    // is made from `type_` after the constructor's argument has been moved into it.
    std::shared_ptr<const backend::VO::IslandTypeVO> type_;
    std::shared_ptr<entities::entityTypes::islands::IslandEntity> entity_;
};

// A building entity as the maps see it: one of the structure manager's, or a friend's.
class GameStructure final : public IMapStructure {
public:
    // The entity must not be null, as the methods below use it without a test. Destroying the
    // wrapper object leaves the entity alone; only `destroy()` ends it, for every other holder
    // too.
    explicit GameStructure(std::shared_ptr<entities::entityTypes::structures::StructureEntity> entity)
        : entity_(std::move(entity)) {}
    [[nodiscard]] std::shared_ptr<entities::WorldObjectEntity> entity() const override { return entity_; }
    // An entity without a base type record gives an empty key, and likewise an empty type below,
    // so callers comparing strings need no null test.
    [[nodiscard]] std::string baseKey() const override {
        const auto base = entity_->structureBaseTypeVO();
        return base ? textOf(base->key) : std::string();
    }
    [[nodiscard]] std::string baseType() const override {
        const auto base = entity_->structureBaseTypeVO();
        return base ? textOf(base->type) : std::string();
    }
    [[nodiscard]] bool exemptFromRendering() const override {
        return managers::structures::PlayerStructureManager::instance().exemptFromStructureRendering(entity_);
    }
    void toggleCharStructure(bool on) override { entity_->toggleCharStructure(on); }
    void destroy() override { entity_->destroy(); }

private:
    std::shared_ptr<entities::entityTypes::structures::StructureEntity> entity_;
};

// Keeps no state of its own: each answer is made on the spot or read from a manager, so any number
// of these sources would answer alike.
class GameEntitySource final : public IMapEntitySource {
public:
    // A null type gives a null island, so callers must test the result before asking for its
    // entity.
    [[nodiscard]] std::shared_ptr<IMapIsland>
    createIslandEntity(const std::shared_ptr<const backend::VO::IslandTypeVO>& type) override {
        return type ? std::make_shared<GameIsland>(type) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<entities::WorldObjectEntity>
    createInteractiveEntity(const std::string& islandKey) override {
        return std::make_shared<entities::entityTypes::islands::InteractiveEntity>(islandKey);
    }
    [[nodiscard]] std::shared_ptr<IMapStructure>
    createFriendStructure(const std::shared_ptr<backend::VO::StructureVO>& record) override {
        if (!record) {
            return nullptr;
        }
        // Made per visit and destroyed when the friend's map is left: the structure manager never
        // holds them.
        return std::make_shared<GameStructure>(
            std::make_shared<entities::entityTypes::structures::FriendStructureEntity>(record));
    }
    // Gives an empty list for an empty key or an island the manager has no buildings for. The
    // wrappers are new at each call while the entities inside are shared, so two calls give
    // different pointers for the same building; compare `entity()` and not the wrappers.
    [[nodiscard]] std::vector<std::shared_ptr<IMapStructure>>
    structuresOfIsland(const std::string& key) override {
        std::vector<std::shared_ptr<IMapStructure>> out;
        const auto& buildings = managers::structures::PlayerStructureManager::instance();
        if (key.empty()) {
            return out;
        }
        if (const auto* island = buildings.getStructureEntitiesOnIsland(key)) {
            for (const auto& [base, entity] : *island) {
                if (auto real = std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(
                        entity)) {
                    out.push_back(std::make_shared<GameStructure>(real));
                } else if (auto s = std::dynamic_pointer_cast<IMapStructure>(entity)) {
                    out.push_back(s);
                }
            }
        }
        return out;
    }
    [[nodiscard]] bool canShowIsland(const std::string& key) const override {
        return managers::islands::UserIslandManager::instance().canShowIsland(key);
    }
    [[nodiscard]] bool isIslandCompleted(const std::string& key) const override {
        return managers::islands::UserIslandManager::instance().isIslandCompleted(key);
    }
    [[nodiscard]] bool canSetNightMode(const std::string& key) const override {
        // Night lasts until the light craft is behind the revisit, not for the whole revisit.
        return vess::kingdomrevisits::KingdomRevisitsManager::instance().canSetNightMode(key);
    }
    [[nodiscard]] std::shared_ptr<WorldObjectRenderer> createComingSoonBanner() override {
        return WorldObjectRenderer::create<entities::entityTypes::islands::ComingSoonRenderer>();
    }
    void onWorldMapReset() override {
        // A soft restart makes a new hub button, which never got the picture: ask for it again.
        fsm::gameplaycontrollers::IslandGameplayController::setZeppelinOnDavaveAdded(false);
    }
    // A content scale factor of 4 gives a layout scale of 2, and a factor of 1 gives 0.5.
    [[nodiscard]] double layoutScale() const override {
        return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor() / 2;
    }
};

// --- the map screens and clouds -----------------------------------------------------------

// A kingdom's island entity as a link takes the player to it; held weakly, so a link kept past the
// world map's reset does nothing.
class KingdomLink final : public managers::islands::IKingdomEntity {
public:
    // The island must not be null here. Its key is copied, so `islandKey` still answers after the
    // island has gone, when the other calls do nothing.
    explicit KingdomLink(const std::shared_ptr<entities::entityTypes::islands::IslandEntity>& island)
        : island_(island), key_(island->key()) {}
    [[nodiscard]] std::string islandKey() const override { return key_; }
    void showMe(bool zoomed) override {
        if (auto island = island_.lock()) {
            (void)island->showMe(zoomed);
        }
    }
    void showSelectionEffectOnEntity() override {
        if (auto island = island_.lock()) {
            island->showSelectionEffectOnEntity();
        }
    }
    void removeSelectionEffect() override {
        if (auto island = island_.lock()) {
            island->removeSelectionEffect();
        }
    }
    void serverDataChanged() override {
        if (auto island = island_.lock()) {
            island->serverDataChanged();
        }
    }

private:
    std::weak_ptr<entities::entityTypes::islands::IslandEntity> island_;
    std::string key_;
};

// A map screen as the island manager drives it.
template <class Map> class MapHandle final : public managers::islands::IMapScreen {
public:
    explicit MapHandle(std::shared_ptr<Map> map) : map_(std::move(map)) {}
    [[nodiscard]] std::shared_ptr<r51core::ui::Screen> screen() const override { return map_; }
    void loadLayout() override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            map_->loadWorldLayout();
        }
    }
    void
    createIslands(const std::vector<std::shared_ptr<const backend::VO::IslandTypeVO>>& islands) override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            map_->createIslands(islands);
        }
    }
    void placeIslands() override { map_->refreshIslandPositions(); }
    // There is one slot: a new listener replaces the one before, and an empty function just
    // removes it. If the map is already loaded the listener is also called at once, before this
    // returns, so the caller must be prepared for that.
    void setReadyListener(std::function<void()> onReady) override {
        ready_ = {};
        if (!onReady) {
            return;
        }
        ready_ = map_->addEventListener(WorldScreen::READY, [onReady](platform::Event&) { onReady(); });
        if (map_->isLoaded()) {
            onReady();
        }
    }
    // Unlike `setReadyListener`, this adds to the listeners already there and does not call back
    // at once on a loaded map; a caller who may come late has to ask `isLoaded` as well. The
    // handle goes to the caller and is not kept here. An empty function gives an empty handle.
    [[nodiscard]] platform::ListenerHandle addReadyListener(std::function<void()> onReady) override {
        if (!onReady) {
            return {};
        }
        return map_->addEventListener(WorldScreen::READY, [onReady](platform::Event&) { onReady(); });
    }
    void addShownCallback(std::function<void()> onShown) override {
        if (!onShown) {
            return;
        }
        (void)map_->appendOnShownCBF(
            [onShown] {
                onShown();
                return true;
            },
            0);
    }
    void setTouchable(bool touchable) override { map_->setTouchable(touchable); }
    void deactivateDragging() override { map_->deactivateDragging(); }
    void tryShowingKingdomCompleteSeq() override {
        if constexpr (std::is_same_v<Map, IslandMap>) {
            map_->tryShowingKingdomCompleteSeq();
        }
    }
    void forgetBookMarks() override {
        if constexpr (std::is_same_v<Map, IslandMap>) {
            IslandMap::forgetBookMarks();
        }
    }
    // The step is added to the scale and does not multiply it: at scale 1 a step of 0.25 asks for
    // 1.25, and a negative step zooms out.
    void zoomBy(double step) override {
        if constexpr (std::is_same_v<Map, IslandMap>) {
            map_->setZoomTo(map_->scale() + step, std::nan(""), std::nan(""), true);
        }
        static_cast<void>(step);
    }
    // Each link from the kingdom's name to its controller may be absent: no such island, no
    // entity, or a controller of another kind. In any of these cases no popup is shown and nothing
    // is reported.
    void showIslandUnlockPopup(const std::string& kingdom) override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            auto island = map_->getIslandEntity(kingdom);
            auto entity = island ? island->entity() : nullptr;
            if (auto controller =
                    entity ? std::dynamic_pointer_cast<fsm::gameplaycontrollers::IslandGameplayController>(
                                 entity->gameplayController())
                           : nullptr) {
                controller->showIslandUnlockPopup();
            }
        }
    }
    // Makes a new link at each call, so two links to one kingdom are different objects. The result
    // is null for a map other than the world map, for an unknown kingdom, and for an island whose
    // entity is not the game's own class, as with a test's fixture; callers must test it.
    [[nodiscard]] std::shared_ptr<managers::islands::IKingdomEntity>
    getKingdomEntity(const std::string& kingdom) const override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            const auto island = map_->getIslandEntity(kingdom);
            if (auto entity = std::dynamic_pointer_cast<entities::entityTypes::islands::IslandEntity>(
                    island ? island->entity() : nullptr)) {
                return std::make_shared<KingdomLink>(entity);
            }
        }
        static_cast<void>(kingdom);
        return nullptr;
    }
    [[nodiscard]] bool isLoaded() const override { return map_->isLoaded(); }
    void unHideIsland(const std::string& kingdom) override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            map_->unHideIsland(kingdom);
        }
        static_cast<void>(kingdom);
    }
    // Only the renderer's visibility changes; the island stays on the map and can be looked up as
    // before. While the entity has no renderer the request is dropped and not remembered.
    void setIslandVisible(const std::string& kingdom, bool visible) override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            const auto island = map_->getIslandEntity(kingdom);
            const auto entity = island ? island->entity() : nullptr;
            if (const auto& renderer = entity ? entity->renderer() : nullptr) {
                renderer->setVisible(visible);
            }
        }
        static_cast<void>(kingdom);
        static_cast<void>(visible);
    }
    // Asks only for the base controller class, so it works for more kinds of controller than the
    // unlock popup above, which needs the island's own.
    void removeIslandOverlays(const std::string& kingdom) override {
        if constexpr (std::is_same_v<Map, WorldMap>) {
            const auto island = map_->getIslandEntity(kingdom);
            const auto entity = island ? island->entity() : nullptr;
            if (auto controller =
                    entity ? std::dynamic_pointer_cast<fsm::gameplaycontrollers::BaseGameplayController>(
                                 entity->gameplayController())
                           : nullptr) {
                controller->deregisterOverlaysForT4Island(controller->overlayArray());
            }
        }
        static_cast<void>(kingdom);
    }

private:
    // Declared before `ready_`, so on destruction the listener is dropped first, while the map it
    // listens to is still held.
    std::shared_ptr<Map> map_;
    platform::ScopedListener ready_;
};

// The cloud clip of the transitions on the GPU stage's transition layer, stretched over the stage:
// its four labels play in turn, each two frames long, and their ends are reported by timer.
class CloudClip final : public ui::transitions::ICloudRenderer {
public:
    static constexpr const char* FOLDER = "$CATALOG$/assets/world/transitions/cloud_transition/$OS$/$SCALE$/";
    // Two frames at 1000 / 12 ms each, about 167 ms; the end events depend on this figure, so it
    // must follow the clip if a label's length changes.
    static constexpr double LABEL_MS = 2 * 1000.0 / 12;

    // The renderer starts without a folder so that the load listener is in place before
    // `initialize` begins the load; otherwise a load ending at once would go unreported. The
    // listener captures `this`, which is why `dispose` drops it.
    CloudClip() {
        renderer_ = WorldObjectRenderer::create(nullptr);
        renderer_->setTouchable(false);
        loaded_ = renderer_->addEventListener(WorldObjectRenderer::ASSET_LOADED, [this](platform::Event&) {
            ready_ = renderer_->loadStatus() == worldengine::LoadStatusEnum::LOADED;
            report(ready_ ? "clouds_ready" : "clouds_failed");
        });
        renderer_->initialize("clouds", FOLDER);
    }
    ~CloudClip() override { dispose(); }
    // A listener set after the load has ended would have missed the event, so the outcome is told
    // to it at once from `ready_`. One set earlier hears it from the load listener.
    void setListener(std::function<void(const std::string&)> listener) override {
        listener_ = std::move(listener);
        if (renderer_ && renderer_->isLoaded()) {
            report(ready_ ? "clouds_ready" : "clouds_failed");
        }
    }
    // The start calls leave the clouds in view at their end, to cover the stage until the matching
    // complete call plays them away and hides them.
    void playZoomInStart() override { play("zoomin_in", "idle_started"); }
    void playZoomOutStart() override { play("zoomout_in", "idle_started"); }
    void playZoomInComplete() override { play("zoomin_out", "outro_complete", true); }
    void playZoomOutComplete() override { play("zoomout_out", "outro_complete", true); }
    // Also run by the destructor, and a second call finds nothing left to undo. The timer and the
    // load listener go first because both call back into this object; the component leaves the
    // layer before the renderer it shows is disposed. After this `play` does nothing, so no
    // further end event comes.
    void dispose() override {
        if (task_ != 0) {
            platform::MainLoop::instance().cancel(task_);
            task_ = 0;
        }
        loaded_ = {};
        if (component_) {
            if (const auto& layer = ui::LayerEnum::stage3DTransitionLayer()) {
                layer->removeComponent(*component_);
            }
            component_ = nullptr;
        }
        if (renderer_) {
            renderer_->removeFromParent();
            renderer_->dispose();
            renderer_ = nullptr;
        }
        listener_ = nullptr;
    }

private:
    void report(const std::string& type) {
        // Calls a copy, since the listener may replace itself or call `dispose`, which clears
        // `listener_` while it is still running. Nothing of this object is used after the call.
        if (auto copy = listener_) {
            copy(type);
        }
    }
    // The end event is timed whether or not there is a clip to play, so a transition still goes on
    // when the clouds failed to load. Playing a new label cancels the timer of the one before,
    // whose end event is then never sent.
    void play(const std::string& label, const std::string& endEvent, bool hideAtEnd = false) {
        if (!renderer_) {
            return;
        }
        show();
        if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(renderer_->rootObj())) {
            clip->gotoFrameAndPlay(label, false, true);
        }
        if (task_ != 0) {
            platform::MainLoop::instance().cancel(task_);
        }
        task_ = platform::MainLoop::instance().callAfter(LABEL_MS, [this, endEvent, hideAtEnd] {
            // Cleared before the report, because the listener may start the next label from within
            // it; clearing afterwards would lose that label's timer.
            task_ = 0;
            if (hideAtEnd && renderer_) {
                renderer_->setVisible(false);
            }
            report(endEvent);
        });
    }
    void show() {
        const double w = common::GpuAppSize::width();
        const double h = common::GpuAppSize::height();
        // Back to scale 1 first, so that the width and height read below are the picture's own and
        // not those left by the previous showing.
        renderer_->setScaleX(1);
        renderer_->setScaleY(1);
        const double bw = renderer_->width();
        const double bh = renderer_->height();
        if (bw > 0 && bh > 0 && w > 0 && h > 0) {
            // The larger ratio covers the stage without distorting the picture: 500 x 400 on a
            // stage of 1000 x 600 gives max(2, 1.5) = 2, so 1000 x 800, and the surplus height
            // runs over the edge. With any size still at zero the scale stays 1.
            const double s = std::max(w / bw, h / bh);
            renderer_->setScaleX(s);
            renderer_->setScaleY(s);
        }
        renderer_->setVisible(true);
        // The component is made once and kept for later showings. If the transition layer does not
        // exist yet, nothing is attached and the next showing tries again.
        if (!component_) {
            if (const auto& layer = ui::LayerEnum::stage3DTransitionLayer()) {
                component_ = std::make_shared<stage3DUI::Stage3DUIComponent>(renderer_);
                layer->addComponent(component_);
            }
        }
    }

    std::shared_ptr<WorldObjectRenderer> renderer_;
    std::shared_ptr<stage3DUI::Stage3DUIComponent> component_;
    platform::ScopedListener loaded_;
    std::function<void(const std::string&)> listener_;
    platform::MainLoop::TaskId task_ = 0;
    bool ready_ = false;
};

} // namespace

WorldEngineAdapter::WorldEngineAdapter(std::shared_ptr<IMapEntitySource> source)
    : source_(std::move(source)) {}

// For callers that want the real game entities; a test passes its own source to the constructor
// instead.
std::shared_ptr<IMapEntitySource> WorldEngineAdapter::gameEntitySource() {
    return std::make_shared<GameEntitySource>();
}

std::shared_ptr<backend::seams::IStructureEntity>
WorldEngineAdapter::createStructureEntity(std::shared_ptr<backend::VO::StructureVO> record) {
    return std::make_shared<entities::entityTypes::structures::StructureEntity>(std::move(record));
}

// The order matters: the old world map goes first, then the source is set, and only then is
// `instance()` asked, so the handle holds the map that follows the reset and not the one before.
std::shared_ptr<managers::islands::IMapScreen> WorldEngineAdapter::resetWorldMap() {
    WorldMap::reset();
    WorldMap::setEntitySource(source_);
    return std::make_shared<MapHandle<WorldMap>>(WorldMap::instance());
}

// Without an island record the result is null, with a trace, so the caller must test it. Positions
// are refreshed before the handle is given out, so the island manager never receives a map that
// has not been through this step.
std::shared_ptr<managers::islands::IMapScreen>
WorldEngineAdapter::createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> island) {
    if (!island) {
        platform::trace("WorldEngineAdapter: no island record for the island map");
        return nullptr;
    }
    auto map = std::make_shared<IslandMap>(island, source_);
    map->refreshIslandPositions();
    return std::make_shared<MapHandle<IslandMap>>(map);
}

// Follows the same steps as the player's island map, but the buildings come from the records
// passed in, which are moved into the map along with the friend's details.
std::shared_ptr<managers::islands::IMapScreen>
WorldEngineAdapter::createFriendIslandMap(platform::amf::Value friendInfo,
                                          std::shared_ptr<const backend::VO::IslandTypeVO> hub,
                                          std::vector<std::shared_ptr<backend::VO::StructureVO>> structures) {
    if (!hub) {
        platform::trace("WorldEngineAdapter: no hub record for the friend's island map");
        return nullptr;
    }
    auto map = std::make_shared<FriendIslandMap>(std::move(friendInfo), std::move(hub), std::move(structures),
                                                 source_);
    map->refreshIslandPositions();
    return std::make_shared<MapHandle<FriendIslandMap>>(map);
}

// Each call makes a new clip that begins loading at once, so the caller should set its listener
// and wait for the ready or failed event.
std::shared_ptr<ui::transitions::ICloudRenderer> WorldEngineAdapter::createCloudRenderer() {
    return std::make_shared<CloudClip>();
}

} // namespace vess::screens::map
