/*
 * Lets a test run the island, building and transition managers without an engine. The managers
 * call these doubles through their interfaces, the doubles note the calls in public fields, and
 * the test reads the fields or fires the stored callbacks by hand. FakeWorld is the way in: what
 * it creates goes to the caller and also into one of its lists, so the test can reach the same
 * object later. Maps and clouds report nothing by themselves, while building entities report ready
 * through the main loop, which therefore has to run.
 */
#pragma once
// The world engine's parts as the game root hands them below it, as recording doubles: the maps to
// the island manager, the building entities to the structure manager, the clouds to the
// transitions. Nothing here draws.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "r51core/ui/core/InstantScreen.h"
#include "vess/managers/islands/IWorldMaps.h"
#include "vess/managers/structures/IStructureEntityFactory.h"
#include "vess/ui/transitions/ICloudRendererFactory.h"

namespace islandtest {

using Keys = std::vector<std::string>;

// Notes what the structure manager asks of one building. Calls are counted, or listed where their
// arguments matter, and none of them starts another event.
class FakeEntity : public backend::seams::IStructureEntity {
public:
    explicit FakeEntity(std::shared_ptr<backend::VO::StructureVO> r) : record(std::move(r)) {}
    std::shared_ptr<backend::VO::StructureVO> record;
    // One slot: setting a listener replaces the one before, and an empty function removes it.
    std::function<void()> listener;
    std::string state;
    int locks = 0, hints = 0, changes = 0;
    // Only a mark. The object stays usable after destroy, so a test can still read what was noted.
    bool destroyed = false;
    // Empty until the first call, which tells "never asked" apart from "switched off".
    std::optional<bool> animations;
    // Returned as it is by screenCentre; empty means the building has no place on the screen.
    std::optional<std::pair<double, double>> centre;

    // Calls a copy, because the listener may set or clear `listener` while it runs, which would
    // destroy the function being executed. Without a listener nothing happens.
    void ready() {
        auto l = listener;
        if (l) {
            l();
        }
    }
    void setEntityReadyListener(std::function<void()> l) override { listener = std::move(l); }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureVO> structureVO() const override { return record; }
    [[nodiscard]] std::string currentState() const override { return state; }
    void showLock() override { ++locks; }
    void showUnlockHint() override { ++hints; }
    void serverDataChanged() override { ++changes; }
    void setAnimationsActive(bool a) override { animations = a; }
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override { return centre; }
    void destroy() override { destroyed = true; }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return nullptr;
    }
    // None unless a test gives it one.
    std::shared_ptr<backend::VO::StructureBaseTypeVO> baseType;
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO() const override {
        return baseType;
    }
    // An entity without a record answers 0.
    [[nodiscard]] std::uint32_t structureId() const override { return record ? record->structure_id : 0; }
    // "click,effect" of each showMe.
    std::vector<std::string> shown;
    void showMe(bool click, bool effect) override {
        shown.push_back(std::string(click ? "click" : "no click") + "," + (effect ? "effect" : "no effect"));
    }
    void showMeForUpgrade() override {}
    // Goes into the same list as the showMe calls, so a test can check the order of showing and
    // removing.
    void removeSelectionEffect() override { shown.emplace_back("effect removed"); }
    void changeRenderVO() override {}
    void showInkDisperseAnimation() override {}
};

class FakeScreen : public r51core::ui::InstantScreen {};

// A map that moves on only when the test says so: ready() and showLoaded() fire the callbacks, and
// `loaded` is set directly. The three are independent, so ready() does not make isLoaded() true.
class FakeMap : public vess::managers::islands::IMapScreen {
public:
    std::string island; // "" for the world
    std::shared_ptr<FakeScreen> view = std::make_shared<FakeScreen>();
    std::function<void()> readyListener;
    // The callbacks stay in the list after showLoaded(), so a second call runs all of them again.
    std::vector<std::function<void()>> shown;
    bool touchable = true;
    int draggingStops = 0;
    // The size of the latest createIslands call, not a sum over several calls.
    int islandsCreated = 0;
    bool placed = false;

    // The map's "READY": the island manager's listener, then those added beside it.
    void ready() {
        // Copied for the same reason as in the entity: the listener may replace itself during the
        // call. It runs before the event is dispatched, so the added listeners find the island
        // manager's work done.
        auto l = readyListener;
        if (l) {
            l();
        }
        platform::Event event("READY");
        readyEvents.dispatchEvent(event);
    }
    platform::EventDispatcher readyEvents;
    [[nodiscard]] platform::ListenerHandle addReadyListener(std::function<void()> l) override {
        // The callers' listeners take no event, so a small wrapper drops it. The handle is the
        // dispatcher's own and belongs to this one listener.
        return readyEvents.addEventListener("READY", [l](platform::Event&) { l(); });
    }
    void showLoaded() {
        for (auto& s : shown) {
            s();
        }
    }
    [[nodiscard]] std::shared_ptr<r51core::ui::Screen> screen() const override { return view; }
    void loadLayout() override {}
    void createIslands(const std::vector<std::shared_ptr<const backend::VO::IslandTypeVO>>& i) override {
        islandsCreated = static_cast<int>(i.size());
    }
    void placeIslands() override { placed = true; }
    void setReadyListener(std::function<void()> l) override { readyListener = std::move(l); }
    void addShownCallback(std::function<void()> s) override { shown.push_back(std::move(s)); }
    void setTouchable(bool t) override { touchable = t; }
    void deactivateDragging() override { ++draggingStops; }
    void showIslandUnlockPopup(const std::string& kingdom) override { unlockPopups.push_back(kingdom); }
    std::vector<std::string> unlockPopups;
    void tryShowingKingdomCompleteSeq() override { ++kingdomCompleteSequences; }
    int kingdomCompleteSequences = 0;
    void forgetBookMarks() override { ++bookmarksForgotten; }
    int bookmarksForgotten = 0;
    // The reveal of a hidden kingdom: the islands placed from the set-aside layout, each island's
    // picture shown (true) or hidden, the islands whose overlays were taken off.
    bool loaded = false;
    // Keeps order and repeats, so a kingdom unhidden twice is listed twice.
    Keys unhidden;
    // Holds the last value for each kingdom; a kingdom that is not in the map was never shown or
    // hidden.
    std::map<std::string, bool> islandVisible;
    Keys overlaysRemoved;
    [[nodiscard]] bool isLoaded() const override { return loaded; }
    void unHideIsland(const std::string& kingdom) override { unhidden.push_back(kingdom); }
    void setIslandVisible(const std::string& kingdom, bool visible) override {
        islandVisible[kingdom] = visible;
    }
    void removeIslandOverlays(const std::string& kingdom) override { overlaysRemoved.push_back(kingdom); }
    // The world map's kingdom entities a test gives it.
    std::map<std::string, std::shared_ptr<vess::managers::islands::IKingdomEntity>> kingdoms;
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IKingdomEntity>
    getKingdomEntity(const std::string& kingdom) const override {
        // Looks up without inserting, so asking for an unknown kingdom gives null and leaves the
        // map as the test filled it.
        const auto it = kingdoms.find(kingdom);
        return it == kingdoms.end() ? nullptr : it->second;
    }
};

// Plays nothing and finishes nothing. A test that expects a transition to go on must call emit()
// with the event type the renderer would report.
class FakeClouds : public vess::ui::transitions::ICloudRenderer {
public:
    std::function<void(const std::string&)> listener;
    // The first part of a name is the zoom direction and the second the phase: "_in" for the start
    // calls, "_out" for the complete calls. A full zoom in thus reads zoomin_in, zoomin_out.
    Keys played;
    bool disposed = false;
    // Uses a copy as well, since a listener may detach itself when it hears the event.
    void emit(const std::string& type) {
        auto l = listener;
        if (l) {
            l(type);
        }
    }
    void setListener(std::function<void(const std::string&)> l) override { listener = std::move(l); }
    void playZoomInStart() override { played.push_back("zoomin_in"); }
    void playZoomOutStart() override { played.push_back("zoomout_in"); }
    void playZoomInComplete() override { played.push_back("zoomin_out"); }
    void playZoomOutComplete() override { played.push_back("zoomout_out"); }
    void dispose() override { disposed = true; }
};

// The world engine's parts as the game root hands them in: the maps to the islands, the building
// entities to the structure manager, the clouds to the transitions.
class FakeWorld : public vess::managers::islands::IWorldMaps,
                  public vess::managers::structures::IStructureEntityFactory,
                  public vess::ui::transitions::ICloudRendererFactory {
public:
    // Read when an entity is created, so a change affects later entities only. With false, the
    // test calls ready() on each entity itself.
    bool entitiesReadyAtOnce = true;
    std::vector<std::shared_ptr<FakeEntity>> entities;
    std::vector<std::shared_ptr<FakeMap>> worldMaps;
    std::vector<std::shared_ptr<FakeMap>> islandMaps;
    std::vector<std::shared_ptr<FakeClouds>> clouds;

    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    createStructureEntity(std::shared_ptr<backend::VO::StructureVO> record) override {
        auto e = std::make_shared<FakeEntity>(std::move(record));
        entities.push_back(e);
        if (entitiesReadyAtOnce) {
            // Reports once its listener is in: the manager installs it right after creation.
            platform::MainLoop::instance().post([w = std::weak_ptr<FakeEntity>(e)] {
                // The queued task holds the entity weakly, so it does not keep it alive. If the
                // fake world and the manager are gone before the loop runs, the lock fails and
                // nothing is called.
                if (auto s = w.lock()) {
                    s->ready();
                }
            });
        }
        return e;
    }
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IMapScreen> resetWorldMap() override {
        // Each reset makes a new map and the older ones stay in the list, so its size tells how
        // often the world map was reset.
        worldMaps.push_back(std::make_shared<FakeMap>());
        return worldMaps.back();
    }
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IMapScreen>
    createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> island) override {
        auto map = std::make_shared<FakeMap>();
        // A null island is accepted and leaves the name empty, the same as for the world map.
        map->island = island ? backend::VO::textOf(island->key) : "";
        islandMaps.push_back(map);
        return map;
    }
    // The friend's hub maps with the records each was made for.
    std::vector<std::shared_ptr<FakeMap>> friendMaps;
    // Entry i belongs to friendMaps[i]; the two lists are filled together.
    std::vector<std::vector<std::shared_ptr<backend::VO::StructureVO>>> friendStructures;
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IMapScreen>
    createFriendIslandMap(platform::amf::Value, std::shared_ptr<const backend::VO::IslandTypeVO> hub,
                          std::vector<std::shared_ptr<backend::VO::StructureVO>> structures) override {
        // Without a hub there is no map, and nothing is noted in either list, so they stay in
        // step.
        if (!hub) {
            return nullptr;
        }
        auto map = std::make_shared<FakeMap>();
        map->island = backend::VO::textOf(hub->key);
        friendMaps.push_back(map);
        friendStructures.push_back(std::move(structures));
        return map;
    }
    [[nodiscard]] std::shared_ptr<vess::ui::transitions::ICloudRenderer> createCloudRenderer() override {
        clouds.push_back(std::make_shared<FakeClouds>());
        return clouds.back();
    }
    // Entities of a base key, newest last.
    [[nodiscard]] std::vector<std::shared_ptr<FakeEntity>> at(const std::string& typeKey) const {
        std::vector<std::shared_ptr<FakeEntity>> out;
        for (const auto& e : entities) {
            // The whole key must match. Destroyed entities are found too, as nothing takes them
            // off the list, and each entity must have a record because it is read without a check.
            if (backend::VO::textOf(e->record->structure_type_key) == typeKey) {
                out.push_back(e);
            }
        }
        return out;
    }
};

} // namespace islandtest
