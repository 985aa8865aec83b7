#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/datatypes/hog/LSDSceneState.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace platform {
class EventDispatcher;
}
namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::ui::hog {

// The row of object tiles in the scene's top HUD: a fixed number of slots, filled with the names of
// one title at a time, played out when found and refilled; names for a slot still playing its found
// animation wait in that slot's queue. It also keeps the special objects' tile records across the
// emptying of the row at every change of the scene's active region.
class BaseObjectListLayOut : public RowContainer {
public:
    static constexpr const char* NOT_STARTED = "NOT_STARTED";
    static constexpr const char* CAN_START = "CAN_START";
    static constexpr const char* STARTED = "STARTED";
    static constexpr const char* READY = "READY";
    static constexpr const char* LSD_SCENE_TUTORIAL = "lsd_scene_tutorial";
    // The slots of a row that no scene flow sizes (the flow gives 5 in "std" scenes, 4 in others).
    static constexpr std::int32_t ORDINARY_TILES = 4;

    // `layoutReadyCB` is called once all slots of a `populateLayout` have reported ready.
    BaseObjectListLayOut(ConstructionKey key, std::function<void()> layoutReadyCB);

    // What the slots ask about the running module, and where a tile tells that its special object's
    // time ran out; both are set by the top HUD that hosts the row and outlive it. Without a flow no
    // object has a title.
    void setRun(::vess::managers::hog::ISceneFlow* flow, platform::EventDispatcher* hud) {
        flow_ = flow;
        hud_ = hud;
    }
    [[nodiscard]] ::vess::managers::hog::ISceneFlow* flow() const { return flow_; }
    [[nodiscard]] platform::EventDispatcher* hud() const { return hud_; }
    // The localised title of a listed object; none for a name the flow does not know.
    [[nodiscard]] std::optional<std::string> titleOf(const std::string& name) const;

    void populateLayout();
    void tileReady();
    void addItem(const std::vector<std::string>& names);
    virtual void removeItem(const std::string& name);
    void removeAllItems();
    [[nodiscard]] BaseSceneObjectTile* findSlotWithItemName(const std::string& name) const;
    [[nodiscard]] std::int32_t numberOfVisibleTiles() const;
    void refreshLayout() { invalidate(); }
    void waitForUserReady();
    void animateInAllActiveTiles();
    // `interval` in seconds, -1 for an untimed object; no name only sets the timed flag.
    void makeSceneObjectSpecial(bool timed, double interval, const std::optional<std::string>& name);
    void markSpecialObjectAsFound(const std::string& name, const std::string& state);
    void applyGlow(const std::string& name, std::uint32_t colour);
    void removeGlowFromAllTiles();
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<BaseSceneObjectTile>>& tiles() const { return _tiles; }
    [[nodiscard]] std::int32_t maxTiles() const { return _maxTiles; }

    bool sceneFlag = false;
    std::string tutorialState = NOT_STARTED;
    std::map<std::string, datatypes::hog::LSDSceneState> specialObjDictionary;

protected:
    // A new tile whose parent container is `holder`; the base has none to give.
    virtual std::shared_ptr<BaseSceneObjectTile> getObjectListTile(BaseObjectListLayOut& holder);
    virtual BaseSceneObjectTile* findFirstEmptySlot();
    virtual void loadSceneObjInfoInTile(const std::string& name, BaseSceneObjectTile& tile);
    // Marks at most one shown tile whose record is still hidden; true when it did.
    virtual bool createSpecialTiles(bool timed);
    virtual void toggleTileState(bool timed);
    // The end of a tile's exit animation: its queue is shown, then the scene bus hears of it.
    virtual void onSlotVanish(BaseSceneObjectTile& tile);
    virtual BaseSceneObjectTile* tryFindingDuplicateObjectTile(const std::string& name);

    void resetQueue() { _tileQueues.clear(); }
    [[nodiscard]] bool tileHasQueue(const BaseSceneObjectTile& tile) const;
    [[nodiscard]] const std::vector<std::string>* getTileQueue(const BaseSceneObjectTile& tile) const;
    void addToQueue(const BaseSceneObjectTile& tile, std::vector<std::string> names);
    void removeFromQueue(const BaseSceneObjectTile& tile) { _tileQueues.erase(&tile); }

    std::vector<std::shared_ptr<BaseSceneObjectTile>> _tiles;
    // Keyed by tiles of `_tiles`, which own them; emptied with the slots.
    std::map<const BaseSceneObjectTile*, std::vector<std::string>> _tileQueues;
    std::function<void()> _layoutReadyCB;
    std::int32_t _maxTiles = 0;
    std::int32_t _tilesReady = 0;

private:
    ::vess::managers::hog::ISceneFlow* flow_ = nullptr;
    platform::EventDispatcher* hud_ = nullptr;
};

} // namespace vess::ui::hog
