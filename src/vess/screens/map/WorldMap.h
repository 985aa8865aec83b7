#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/screens/WorldScreen.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldLayoutReader.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace r51core::assets {
class IAssetDescriptor;
}
namespace vess::worldengine::collision {
class HitTestHandler;
}
namespace vess::worldengine::display {
class WorldBackgroundTiles;
}

namespace vess::screens::map {

// The screen of the world view: every island the player may see at its place from the layout
// file, clouds under and over them, the coming-soon banner. One map serves every visit of the
// world view; it owns the island entities (destroyed by `reset`), the clouds, the backdrop, the
// banner and the tap handler. The buildings belong to the structure manager: the map only
// attaches and detaches them.
//
// Pending loads (the backdrop, each island placed, each building still loading when attached) are
// counted by the listener that waits for each; leaving the map drops those listeners with their
// counts, so that a visit cut short never leaves a count that no event can bring back to 0. A
// building is counted at most once per build, however often it is placed.
// A soft restart resets the map through the island manager; a fresh process starts without one.
class WorldMap
    : public platform::Singleton<WorldMap, platform::ProcessReset::Scope::Process, platform::RemadeShared>,
      public WorldScreen {

public:
    static constexpr const char* SCREEN_TYPE = "world_map_screen";
    static constexpr const char* LAYOUT_URL = "$CATALOG$/assets/world/world_layout_v2.fla.xml";
    static constexpr double BUILD_RETRY_MS = 500;
    static constexpr double MIN_SCALE = 1;
    static constexpr double MAX_SCALE = 1.5;
    static constexpr int SHOWN_PRIORITY = 1;
    static constexpr double COMING_SOON_HIDDEN_Y = -10000;

    using IslandPtr = std::shared_ptr<IMapIsland>;
    using IslandTypes = std::vector<std::shared_ptr<const backend::VO::IslandTypeVO>>;

    // The source of the entities for the maps made from now on (the world engine's adapter).
    static void setEntitySource(std::shared_ptr<IMapEntitySource> source);
    [[nodiscard]] static const std::shared_ptr<IMapEntitySource>& entitySource();
    // The single map (`instance()`), made on first use on the entity source.
    [[nodiscard]] static std::shared_ptr<WorldMap> makeInstance(Token token);
    [[nodiscard]] static bool exists();
    // Destroys the island entities, the tap handler and the hidden-island table, then forgets the
    // map; the next `instance` makes a new one.
    static void reset();
    [[nodiscard]] static std::string getWorldObjectAssetURL(const std::string& key);
    [[nodiscard]] static std::string getWorldObjectJXRAssetURL(const std::string& key);

    WorldMap(Token, std::shared_ptr<IMapEntitySource> source);
    ~WorldMap() override;

    // Requests the layout file; its arrival is `setLayout`, a failure the blocking refresh popup.
    void loadWorldLayout();
    void setLayout(std::vector<WorldLayoutElement> elements);
    void createIslands(const IslandTypes& islandTypes);
    // The island entity of the key; while fake-island mode is on, the thumbnail placed for it
    // instead (none before the map has placed it).
    [[nodiscard]] IslandPtr getIslandEntity(const std::string& key) const;
    // The tutorial's fake-island mode: islands placed from now on are flat thumbnails, and island
    // look-ups answer with them. The islands already shown stay until the map is built again.
    bool loadFakeIslands = false;
    [[nodiscard]] const std::map<std::string, IslandPtr>& fakeIslands() const { return fakeIslands_; }
    [[nodiscard]] const IslandTypes& getIslandTypes() const { return islandTypes_; }
    [[nodiscard]] const std::map<std::string, IslandPtr>& islandObjs() const { return islandObjs_; }
    [[nodiscard]] const std::vector<IslandPtr>& orderedIslands() const { return orderedIslands_; }

    // Builds clouds, banner place, map size and islands from the layout; retried every 500 ms until
    // both the layout and the island records are there.
    void refreshIslandPositions();
    void unHideIsland(const std::string& key);
    [[nodiscard]] const WorldLayoutElement* getHiddenIslandElementInfoByKey(const std::string& key) const;
    [[nodiscard]] bool waitingToBeLoaded() const { return !pending_.empty(); }
    [[nodiscard]] std::size_t pendingLoads() const { return pending_.size(); }
    // The map is ready: also where the first kingdom's tutorial starts, once the tutorial is ready.
    void markLoaded();
    void calculateScale();
    void flattenContent(bool on);
    bool defaultSetupOnLoad();

    [[nodiscard]] bool displayStillLoaded() const { return displayStillLoaded_; }
    [[nodiscard]] int mapWidth() const { return mapWidth_; }
    [[nodiscard]] int mapHeight() const { return mapHeight_; }
    [[nodiscard]] int islandMinLayerIndex() const { return islandMinLayerIndex_; }
    [[nodiscard]] const RendererList& worldBackgroundRenderers() const { return bgClouds_; }
    [[nodiscard]] const RendererList& worldForegroundRenderers() const { return fgClouds_; }
    [[nodiscard]] const RendererPtr& comingSoon() const { return comingSoon_; }
    [[nodiscard]] const platform::Point& comingSoonPosition() const { return comingSoonPosition_; }
    [[nodiscard]] const std::shared_ptr<worldengine::display::WorldBackgroundTiles>&
    backgroundContainer() const {
        return background_;
    }
    [[nodiscard]] worldengine::collision::HitTestHandler* hitTestHandler() const { return hitTest_.get(); }
    [[nodiscard]] double layoutScale() const { return scaleFactor_; }
    // Bakes or releases a layer's holder (the benchmark's view of a shown map).
    void flattenLayer(int type, bool on);

    void postSwitchTo() override;
    void preSwitchFrom(SwitchCallback callback) override;
    void handleScreenResize(platform::Event* event = nullptr) override;
    void dispose() override;
    // The map stays centred horizontally and within its height vertically; the zoom is not applied.
    [[nodiscard]] platform::Point getCorrectedPosition(double x, double y) override;

protected:
    void touched(const platform::gpu::Touch& touch) override;
    void rollOver(const platform::gpu::Touch& touch) override;
    void onZoomGesture(platform::TransformGestureEvent&) override {}
    void onPan() override;

private:
    void placeIsland(const std::string& key, const WorldLayoutElement& element);
    void placeFakeIsland(const std::string& key, const WorldLayoutElement& element);
    void disposeFakeIslands();
    void onIslandReady(const IslandPtr& island);
    void placeBuildings(const IslandPtr& island);
    void watchBuilding(const RendererPtr& renderer);
    void onLayoutFailed();
    void realignBackground();
    // One pending load done: its listener goes, and at 0 the map completes.
    void loadDone(const void* key);
    void dropPendingLoads();
    // Marks the tutorial quests played for a story past them, else points the player at the kingdom.
    void startFirstKingdomTutorial();

    std::shared_ptr<IMapEntitySource> source_;
    double scaleFactor_ = 1;
    std::optional<std::vector<WorldLayoutElement>> layoutXML_;
    std::shared_ptr<const r51core::assets::IAssetDescriptor> layoutDescriptor_;
    IslandTypes islandTypes_;
    std::map<std::string, IslandPtr> islandObjs_;
    // The thumbnails of this visit in fake-island mode, by island key: emptied when the map is left.
    std::map<std::string, IslandPtr> fakeIslands_;
    std::vector<IslandPtr> orderedIslands_;
    std::map<std::string, WorldLayoutElement> hiddenIslandData_;
    RendererList bgClouds_, fgClouds_;
    std::vector<platform::ScopedListener> cloudListeners_;
    std::shared_ptr<worldengine::display::WorldBackgroundTiles> background_;
    RendererPtr comingSoon_;
    platform::Point comingSoonPosition_{0, COMING_SOON_HIDDEN_Y};
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    int islandMinLayerIndex_ = INT_MAX;
    // The pending loads by what they wait for (backdrop, island entity, building renderer).
    std::map<const void*, platform::ScopedListener> pending_;
    // Waits for the tutorial's definitions when the map is ready before them.
    platform::ScopedListener tutorialReady_;
    bool displayStillLoaded_ = false;
    bool callbackOnDisplayLoads_ = false;
    bool shownCallbackAdded_ = false;
    platform::MainLoop::TaskId retry_ = 0;
    std::unique_ptr<worldengine::collision::HitTestHandler> hitTest_;
    // Expires with the map: the layout's arrival finds it gone and does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::screens::map
