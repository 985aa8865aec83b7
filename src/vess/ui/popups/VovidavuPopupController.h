#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace platform {
class Event;
}

namespace vess::ui::popups {

// The idle hint's show-me flow: closes the popups, locks the idle-popup timer, leaves a running
// scene, goes to the world map when the player is on a kingdom, and highlights the HUD's hub
// button once the map is shown and the button has slid in; a tap on the highlighted button takes
// the player to the hub. The timer lock is released whenever a flow ends: the tap, the player
// already on the hub, a highlight that showed nothing, or the flow ended from outside (a soft
// restart). One controller for the process.
class VovidavuPopupController : public platform::Singleton<VovidavuPopupController> {
    friend Singleton;

public:
    static constexpr const char* HUB = "davave";
    static constexpr const char* WORLD = "world";
    static constexpr const char* HOG_VIEW = "hog_view";
    static constexpr const char* DAVAVE_BUTTON_READY = "davave_button_ready";

    void onShowMeClicked(platform::Event* event = nullptr);
    // The tap inside the highlight.
    void onClicked();
    // Leaves the running scene when the HUD shows one (the not-now and close buttons' first step).
    void leaveSceneIfPlaying();

    // How a running scene is left; the game root hands it in (the scene flow sits above the UI).
    void setSceneExit(std::function<void()> exit) { sceneExit_ = std::move(exit); }
    // Starts the tutorial's highlight of the hub button, whose tap calls `onClicked`; it answers how
    // to take the highlight down, or nothing when it showed nothing. The game root hands it in (the
    // tutorial's highlights sit above the UI); without one nothing is shown and the flow ends.
    using HubHighlightStarter = std::function<std::function<void()>()>;
    void setHubHighlightStarter(HubHighlightStarter starter) { hubHighlightStarter_ = std::move(starter); }
    // Whether the handed-in highlight stands.
    [[nodiscard]] bool tutorialHighlightUp() const { return static_cast<bool>(stopHubHighlight_); }

    [[nodiscard]] bool hogMode() const { return hogMode_; }
    [[nodiscard]] bool waitingForButton() const { return buttonReady_.active(); }
    [[nodiscard]] bool waitingForWorld() const { return worldShownPending_ && *worldShownPending_; }
    // Ends a flow in any state, releasing the lock (a soft restart, a test).
    void endFlow();
    // A soft restart ends the flow; the scene exit stays, the game root handed it in.
    void reset() { endFlow(); }

private:
    VovidavuPopupController() = default;
    void highlightHubButton();
    void onWorldShown();
    [[nodiscard]] static bool onWorldMap();
    [[nodiscard]] static bool inScene();
    void releaseLock();
    void stopHubHighlight();

    bool hogMode_ = false;
    std::function<void()> sceneExit_;
    HubHighlightStarter hubHighlightStarter_;
    std::function<void()> stopHubHighlight_;
    platform::ScopedListener buttonReady_;
    // The world map's shown callbacks cannot be removed: a step that ran, or was given up, holds false.
    std::shared_ptr<bool> worldShownPending_;
};

} // namespace vess::ui::popups
