/*
 * Puts a scriptable entity source behind the map screens, so a test decides what exists, what is
 * shown and when it has loaded. MapFixture registers one Source with WorldMap before each test and
 * removes it afterwards. The maps then ask that Source for islands and structures, and each of
 * those wraps a HeldEntity that builds HeldRenderers on demand. Islands, buildings and the Source
 * share the fixture's log through a raw pointer, so calls on different objects can be checked in
 * the order they came.
 */
#pragma once
// The map screens over a source of entities the test controls: islands and buildings whose
// renderers load when the test says so, the island registry's answers set by the test, and the
// generated world's backdrops and layout on the local CDN.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "platform/gpu/Quad.h"
#include "vess/VessSharedGame.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace mapfixture {

using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

constexpr int W = 960;
constexpr int H = 640;

// A renderer whose load ends when the test says so (or at once); it is complete when it loads.
class HeldRenderer final : public WorldObjectRenderer {
public:
    // The quad goes in whatever the status, so even a renderer still loading has a size. The
    // status is set directly here: a renderer born loaded sends no ASSET_FULLY_LOADED from this
    // constructor, unlike one ended by finish().
    HeldRenderer(ConstructionKey key, vess::entities::WorldObjectEntity* e, bool loaded, double w, double h)
        : WorldObjectRenderer(key, e) {
        addChild(std::make_shared<platform::gpu::Quad>(w, h));
        setLoadStatus(loaded ? LoadStatusEnum::LOADED : LoadStatusEnum::LOADING);
    }
    // Loads nothing, so a url request cannot end the loading state; finish() does that.
    void loadFromUrl(const std::string&) override {}
    // Acts only while loading, so a second call, or one on a renderer born loaded, sends no second
    // event. The status changes first, so that onAssetLoaded() and the event's listeners already
    // see LOADED.
    void finish() {
        if (loadStatus() == LoadStatusEnum::LOADING) {
            setLoadStatus(LoadStatusEnum::LOADED);
            onAssetLoaded();
            dispatchEventWith(ASSET_FULLY_LOADED);
        }
    }
};

// A map entity of held renderers, each made loaded or loading.
class HeldEntity final : public vess::entities::WorldObjectEntity {
public:
    // Read when a renderer is made, as are the sizes below: a later change affects only the next
    // renderer.
    bool loadAtOnce = false;
    double w = 40, h = 30;
    // Counts zoomed and non-zoomed renderers together, so a switch that builds a new one shows as
    // an increase.
    int made = 0;
    // The unchecked cast relies on both create methods going through make(), which builds nothing
    // but HeldRenderer. Null while the entity has no renderer.
    [[nodiscard]] HeldRenderer* held() const { return static_cast<HeldRenderer*>(_renderer.get()); }
    void finish() {
        if (auto* r = held()) {
            r->finish();
        }
    }

protected:
    RendererPtr createZoomedRenderer() override { return make(); }
    RendererPtr createNonZoomedRenderer() override { return make(); }

private:
    RendererPtr make() {
        ++made;
        return WorldObjectRenderer::create<HeldRenderer>(this, loadAtOnce, w, h);
    }
};

struct Island final : vess::screens::map::IMapIsland {
    std::shared_ptr<const backend::VO::IslandTypeVO> type;
    std::shared_ptr<HeldEntity> held = std::make_shared<HeldEntity>();
    std::vector<std::string>* log = nullptr;
    bool destroyed = false;
    [[nodiscard]] std::shared_ptr<vess::entities::WorldObjectEntity> entity() const override { return held; }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandType() const override {
        return type;
    }
    // Needs both log and type set, as createIslandEntity() does; an Island made by hand must set
    // them first.
    void addZeppelinToWorldView() override { log->push_back("zeppelin " + *type->key); }
    void destroy() override {
        destroyed = true;
        held->destroy();
    }
};

struct Building final : vess::screens::map::IMapStructure {
    std::string key, type = "normal";
    bool exempt = false;
    std::shared_ptr<HeldEntity> held = std::make_shared<HeldEntity>();
    std::vector<std::string>* log = nullptr;
    [[nodiscard]] std::shared_ptr<vess::entities::WorldObjectEntity> entity() const override { return held; }
    [[nodiscard]] std::string baseKey() const override { return key; }
    [[nodiscard]] std::string baseType() const override { return type; }
    [[nodiscard]] bool exemptFromRendering() const override { return exempt; }
    // For a building with key "mill", switching on writes "mill characters on" to the log.
    void toggleCharStructure(bool on) override {
        log->push_back(key + (on ? " characters on" : " characters off"));
    }
    void destroy() override { held->destroy(); }
};

struct Source final : vess::screens::map::IMapEntitySource {
    std::vector<std::string>* log = nullptr;
    std::map<std::string, std::shared_ptr<Island>> islands;
    std::map<std::string, std::vector<std::shared_ptr<Building>>> buildings;
    std::set<std::string> hidden, completed, night;
    int resets = 0;
    bool islandsLoadAtOnce = false;

    // The island is also kept under its key, so the test can reach it to finish its load or read
    // its flags. A second call for the same key replaces the entry with the newer island.
    [[nodiscard]] std::shared_ptr<vess::screens::map::IMapIsland>
    createIslandEntity(const std::shared_ptr<const backend::VO::IslandTypeVO>& type) override {
        auto i = std::make_shared<Island>();
        i->type = type;
        i->log = log;
        i->held->loadAtOnce = islandsLoadAtOnce;
        islands[*type->key] = i;
        return i;
    }
    [[nodiscard]] std::shared_ptr<vess::entities::WorldObjectEntity>
    createInteractiveEntity(const std::string&) override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<vess::screens::map::IMapStructure>
    createFriendStructure(const std::shared_ptr<backend::VO::StructureVO>&) override {
        auto b = std::make_shared<Building>();
        // Numbered by the count before the push: the first is friend_0, the second friend_1.
        b->key = "friend_" + std::to_string(friends.size());
        b->log = log;
        b->held->loadAtOnce = true;
        friends.push_back(b);
        return b;
    }
    // Hands out a new vector of base pointers to the same buildings, so one added later shows only
    // in a later call. Looking up with find() leaves no empty entry for an unknown island.
    [[nodiscard]] std::vector<std::shared_ptr<vess::screens::map::IMapStructure>>
    structuresOfIsland(const std::string& key) override {
        const auto it = buildings.find(key);
        return it == buildings.end() ? std::vector<std::shared_ptr<vess::screens::map::IMapStructure>>{}
                                     : std::vector<std::shared_ptr<vess::screens::map::IMapStructure>>(
                                           it->second.begin(), it->second.end());
    }
    // An island counts only once createIslandEntity() has made it; putting its key in hidden then
    // takes it off again.
    [[nodiscard]] bool canShowIsland(const std::string& key) const override {
        return islands.count(key) != 0 && hidden.count(key) == 0;
    }
    [[nodiscard]] bool isIslandCompleted(const std::string& key) const override {
        return completed.count(key) != 0;
    }
    [[nodiscard]] bool canSetNightMode(const std::string& key) const override {
        return night.count(key) != 0;
    }
    // Belongs to no entity and is loaded from the start, so no test has to finish it.
    [[nodiscard]] std::shared_ptr<WorldObjectRenderer> createComingSoonBanner() override {
        return WorldObjectRenderer::create<HeldRenderer>(nullptr, true, 20.0, 10.0);
    }
    [[nodiscard]] double layoutScale() const override { return 1; }
    void onWorldMapReset() override { ++resets; }

    // Call this before the map asks for the island's structures. With loaded false, the building's
    // renderers wait for held->finish().
    std::shared_ptr<Building> addBuilding(const std::string& island, const std::string& key, bool loaded) {
        auto b = std::make_shared<Building>();
        b->key = key;
        b->log = log;
        b->held->loadAtOnce = loaded;
        buildings[island].push_back(b);
        return b;
    }
    std::vector<std::shared_ptr<Building>> friends;
};

inline std::shared_ptr<const backend::VO::IslandTypeVO> islandType(const std::string& key, double w = 256,
                                                                   double h = 192) {
    auto t = std::make_shared<backend::VO::IslandTypeVO>();
    t->key = key;
    t->asset_key = key;
    t->tier = 1;
    t->island_width = w;
    t->island_height = h;
    return t;
}

// The generated world's CDN (backdrop textures, layout) with the GPU stage at the game's size.
class MapFixture : public worldart::WorldArtCdnFixture {
protected:
    // A skip in the base set-up does not leave this method by itself, hence the check. The log is
    // attached before the source is registered, because islands copy the pointer as they are made.
    void SetUp() override {
        WorldArtCdnFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        vess::VessSharedGame::setGpuAppSize(W, H);
        source = std::make_shared<Source>();
        source->log = &log;
        vess::screens::map::WorldMap::setEntitySource(source);
        vess::screens::map::IslandMap::forgetBookMarks();
    }
    // GoogleTest runs this after a skipped set-up too, when source is still null. The world map is
    // reset while the source is still registered, and the static state is cleared so that nothing
    // carries over into the next test.
    void TearDown() override {
        vess::screens::map::WorldMap::reset();
        vess::screens::map::WorldMap::setEntitySource(nullptr);
        vess::screens::map::IslandMap::forgetBookMarks();
        vess::VessSharedGame::setGpuAppSize(0, 0);
        WorldArtCdnFixture::TearDown();
    }
    std::shared_ptr<Source> source;
    std::vector<std::string> log;
};

} // namespace mapfixture
