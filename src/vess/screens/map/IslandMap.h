#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/screens/WorldScreen.h"
#include "vess/screens/map/MapEntities.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform::gpu {
class Quad;
}
namespace vess::worldengine::collision {
class HitTestHandler;
}
namespace vess::worldengine::display {
class IslandBackgroundTiles;
}

namespace vess::screens::map {

// A zoom and the container's place, kept for the next map of the same island.
struct Bookmark {
    double zoom = 1;
    double x = 0;
    double y = 0;
};

// The screen of a kingdom view: one island drawn large with its buildings, over a screen-fixed day
// or night backdrop. A new map is made for every switch to the island; what carries over to the
// next one is the bookmark. The zoom range fits the island (the minimum is fixed once the island
// is ready) and the pan clamp loosens as the player zooms in.
//
// Made by shared pointer, then `refreshIslandPositions` attaches the buildings and the island (an
// entity holds its screen weakly, which a constructor cannot give). The buildings belong to the
// structure manager; the map attaches and detaches them.
class IslandMap : public WorldScreen {
public:
    static constexpr const char* SCREEN_TYPE_PREFIX = "game_island_screen_";
    static constexpr const char* MISSING_TYPE = "[IslandMap] Expected valid IslandTypeVO.";
    static constexpr double SETUP_RETRY_MS = 300;
    static constexpr double NIGHT_ALPHA = 0.5;
    static constexpr double NIGHT_ALPHA_ANIMATED = 0.65;
    static constexpr double NIGHT_TWEEN_S = 1;
    static constexpr double FIT = 0.9;
    static constexpr const char* BUNDLE_FILE = "scene_definition.ba";

    // Throws std::invalid_argument(MISSING_TYPE) without a record.
    IslandMap(std::shared_ptr<const backend::VO::IslandTypeVO> type,
              std::shared_ptr<IMapEntitySource> source);
    ~IslandMap() override;

    // In memory for the whole run: island key to the bookmark of its last map.
    [[nodiscard]] static std::map<std::string, Bookmark>& bookmarkPositions();
    static void forgetBookMarks();

    virtual void refreshIslandPositions();
    void registerHitTestHanderler();
    void tryShowingKingdomCompleteSeq();
    // What the kingdom-complete sequence shows before the characters; by default the story banner,
    // which ends with the kingdom-complete popup. A test hands in a double.
    void setKingdomCompleteBanner(std::function<void(std::function<void()> onPopupClosed)> banner) {
        sequenceBanner_ = std::move(banner);
    }
    void toggleNightMode(bool val, bool animate = false, std::function<void()> onCompleteCallback = nullptr);
    void markLoaded();
    [[nodiscard]] std::string getViewName() const { return type().type; }
    [[nodiscard]] const std::shared_ptr<const backend::VO::IslandTypeVO>& islandType() const { return type_; }
    [[nodiscard]] const std::vector<std::string>& listOfObjectsToBeDownloaded() const { return files_; }
    [[nodiscard]] const std::vector<std::shared_ptr<IMapStructure>>& orderedStructures() const {
        return orderedStructures_;
    }
    [[nodiscard]] const std::shared_ptr<IMapIsland>& islandEntity() const { return islandEntity_; }
    [[nodiscard]] std::size_t pendingLoads() const { return pending_.size(); }
    [[nodiscard]] bool structuresReady() const { return structuresReady_; }
    [[nodiscard]] bool bookmarkEnabled() const { return bookmarkEnabled_; }
    [[nodiscard]] bool isIslandCharacterStructuresOn() const { return charactersOn_; }
    [[nodiscard]] const std::shared_ptr<worldengine::display::IslandBackgroundTiles>& dayBackground() const {
        return day_;
    }
    [[nodiscard]] const std::shared_ptr<worldengine::display::IslandBackgroundTiles>&
    nightBackground() const {
        return night_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Quad>& nightOverlay() const { return overlay_; }
    [[nodiscard]] worldengine::collision::HitTestHandler* hitTestHandler() const { return hitTest_.get(); }
    [[nodiscard]] double islandWidth() const { return islandWidth_; }
    [[nodiscard]] double islandHeight() const { return islandHeight_; }

    void postSwitchTo() override;
    void preSwitchFrom(SwitchCallback callback) override;
    void onFullScreenToggle(platform::Event* event) override;
    // As the base; both backdrops then take the GPU stage's size.
    void handleScreenResize(platform::Event* event = nullptr) override;
    void dispose() override;

    [[nodiscard]] platform::Point getCorrectedPosition(double x, double y) override;

protected:
    void touched(const platform::gpu::Touch& touch) override;
    void rollOver(const platform::gpu::Touch& touch) override;
    bool setup();
    // The island reported ready: the zoom range, the buildings still loading, the backdrops.
    virtual void onIslandReady();
    // The minimum scale that fits the island, or none (logged) when the sizes cannot give one.
    void applyMinScale(double width, double height);
    void makeBackgrounds();
    void checkLoaded();
    void watch(const void* key, platform::ScopedListener listener);
    void loadDone(const void* key);
    void attachIsland();
    void detachAll();
    // Whether that building's entity is in the building list already.
    [[nodiscard]] bool listed(const std::shared_ptr<IMapStructure>& building) const;

    std::shared_ptr<const backend::VO::IslandTypeVO> type_;
    std::shared_ptr<IMapEntitySource> source_;
    std::shared_ptr<IMapIsland> islandEntity_;
    std::shared_ptr<entities::WorldObjectEntity> animationEntity_;
    std::vector<std::shared_ptr<IMapStructure>> orderedStructures_;
    std::vector<std::string> files_;
    std::unique_ptr<worldengine::collision::HitTestHandler> hitTest_;
    bool bookmarkEnabled_ = true;
    bool charactersOn_ = true;
    bool structuresReady_ = false;
    bool islandReported_ = false;
    double islandWidth_ = 0;
    double islandHeight_ = 0;
    double scaleFactor_ = 1;
    platform::ScopedListener islandReady_;

private:
    void onStageResize();

    std::shared_ptr<worldengine::display::IslandBackgroundTiles> day_;
    std::shared_ptr<worldengine::display::IslandBackgroundTiles> night_;
    std::shared_ptr<platform::gpu::Quad> overlay_;
    std::map<const void*, platform::ScopedListener> pending_;
    platform::MainLoop::TaskId setupRetry_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void(std::function<void()>)> sequenceBanner_;
};

} // namespace vess::screens::map
