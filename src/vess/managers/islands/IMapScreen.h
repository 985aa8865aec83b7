#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/managers/islands/IKingdomEntity.h"

namespace r51core::ui {
class Screen;
}
namespace backend::VO {
class IslandTypeVO;
}

namespace vess::managers::islands {

// A map screen of the world engine: the world map, an island map or a friend's hub.
class IMapScreen {
public:
    virtual ~IMapScreen() = default;
    // What the view manager puts up and takes down.
    [[nodiscard]] virtual std::shared_ptr<r51core::ui::Screen> screen() const = 0;
    // The world map only: starts loading the layout, then one island entity per record.
    virtual void loadLayout() = 0;
    virtual void
    createIslands(const std::vector<std::shared_ptr<const backend::VO::IslandTypeVO>>& islands) = 0;
    // Places the islands it may show; "READY" follows once the map has loaded.
    virtual void placeIslands() = 0;
    // `onReady` runs at the map's "READY"; null stops listening.
    virtual void setReadyListener(std::function<void()> onReady) = 0;
    // Beside the island manager's ready listener: `onReady` at each "READY" of the map while the
    // handle is active. A map that never loads never calls it, which is why this has its body here.
    [[nodiscard]] virtual platform::ListenerHandle addReadyListener(std::function<void()> onReady) {
        static_cast<void>(onReady);
        return {};
    }
    // Runs each time the map is shown fully loaded.
    virtual void addShownCallback(std::function<void()> onShown) = 0;
    virtual void setTouchable(bool touchable) = 0;
    // Stops its drag and pinch input until it is switched to again.
    virtual void deactivateDragging() = 0;
    // The world map only: the kingdom's island controller opens its unlock popup; nothing for a
    // kingdom it does not show.
    virtual void showIslandUnlockPopup(const std::string& kingdom) = 0;
    // The world map only: the island entity of the kingdom, as links take the player to it; null
    // for a kingdom it does not show. An island map shows no kingdom entities, which is why this
    // has its body here.
    [[nodiscard]] virtual std::shared_ptr<IKingdomEntity> getKingdomEntity(const std::string& kingdom) const {
        static_cast<void>(kingdom);
        return nullptr;
    }
    // An island map only: the sequence of a kingdom just finished (its complete popup, then its
    // characters), which ends with the quest flow's `callNextFunction`. Other maps have none.
    virtual void tryShowingKingdomCompleteSeq() {}
    // An island map only: drops the zoom and position every island map remembers from its last
    // showing. Other maps remember none, which is why this has its body here.
    virtual void forgetBookMarks() {}
    // An island map only: zooms by `step` about the centre of the screen, animated, within the
    // map's limits. The world map keeps its zoom, which is why this has its body here.
    virtual void zoomBy(double step) { static_cast<void>(step); }
    // The map has loaded its display (its "READY" was sent); a map that never loads says no.
    [[nodiscard]] virtual bool isLoaded() const { return false; }
    // The world map only, for the reveal of a hidden tier-4 kingdom: places the island set aside
    // from the layout with its buildings, shows or hides its picture, and takes its registered
    // overlays off the screen. Other maps show no hidden kingdom, which is why these have bodies.
    virtual void unHideIsland(const std::string& kingdom) { static_cast<void>(kingdom); }
    virtual void setIslandVisible(const std::string& kingdom, bool visible) {
        static_cast<void>(kingdom);
        static_cast<void>(visible);
    }
    virtual void removeIslandOverlays(const std::string& kingdom) { static_cast<void>(kingdom); }
};

} // namespace vess::managers::islands
