#pragma once

#include <string>
#include <vector>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"
#include "vess/managers/DavaveIslandManager.h"

namespace vess::fsm::gameplaycontrollers {

// The overlay above a hub building (its own, or the info badge): it takes the building's taps,
// shows the faces of the friends who helped, and on a friend's island (visit mode) offers the help.
// The hub island manager files it by its kind, to hide or show all of them at once.
class IDavaveBuildingOverlay : public virtual IWorldObjectOverlay, public managers::IHubBuildingOverlay {
public:
    // What a tap on the building did to the overlay.
    enum class TouchAnswer {
        // Its art has not arrived, or its touch reaction is off: nothing.
        Ignored,
        // The helpers' faces went away: the controller resets the list of helping friends.
        FacepileCleared,
        // The controller opens the building's page.
        Open,
    };

    // The class the hub island manager files it under ("Stage3DTheaterOverlay", ...).
    [[nodiscard]] virtual const std::string& kind() const = 0;
    [[nodiscard]] std::string overlayClassName() const override { return kind(); }
    // Shown or hidden with every hub overlay (a tutorial step).
    void setOverlaysVisibility(bool visible) override { setVisible(visible); }
    virtual TouchAnswer touch() = 0;
    // The pictures of the friends who helped; an empty list clears the faces.
    virtual void refreshFacepileData(const std::vector<std::string>& pictureUrls) = 0;
    [[nodiscard]] virtual bool visitMode() const = 0;
    virtual void setVisitMode(bool visit) = 0;
    // Stops reacting to touches and hides its art.
    virtual void removeOverlay() = 0;
    // Stops reacting to touches.
    virtual void disableEvent() = 0;
    // The redeem animation of a friend's meter; in visit mode it also stops the bobbing.
    virtual void showRedeemAnimation() = 0;
};

} // namespace vess::fsm::gameplaycontrollers
