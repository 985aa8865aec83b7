#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/managers/islands/IMapScreen.h"
#include "vess/ui/transitions/ICloudRendererFactory.h"
#include "vess/ui/transitions/IGameTransition.h"

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::ui::transitions {

// Runs every switch between the world, an island and a friend's island through one transition at a
// time: input blocked (one count of the UI shell's blocker), the quest column closed first, the
// idle callback when the screen is covered, the outro only when the destination says it has
// loaded, and the blocker released 1500 ms after `clear`. A transition started while that release
// is pending takes the held count over and the pending release is cancelled.
class TransitionManager : public platform::Singleton<TransitionManager> {
    friend Singleton;

public:
    using Callback = std::function<void()>;
    using MapScreen = std::shared_ptr<managers::islands::IMapScreen>;

    static constexpr const char* TRANSITION_STARTED = "transitionStarted";
    static constexpr const char* TRANSITION_COMPLETE = "TRANSITION_COMPLETE";
    static constexpr const char* ISLAND_TRANSITION_COMPLETE = "island_transition_complete";
    static constexpr double BLOCKER_RELEASE_MS = 1500;

    // Refused (traced) while a transition runs: then none of the new callbacks ever runs.
    void startTransition(std::shared_ptr<IGameTransition> newTransition, Callback onTransOutCompleteCallback,
                         std::string fromLocation, std::string toLocation, Callback onIdleCallBack = nullptr,
                         bool transIn = true, MapScreen currentScreen = nullptr);
    void transitionComplete();
    void clear();
    [[nodiscard]] bool isTransitionActive() const { return current_ != nullptr; }
    [[nodiscard]] const std::string& getFromLocation() const { return fromLocation_; }
    [[nodiscard]] const std::string& toLocation() const { return toLocation_; }
    [[nodiscard]] bool transIn() const { return transIn_; }
    [[nodiscard]] bool holdsBlocker() const { return blockerHeld_; }
    void reset();
    // The world HUD whose quest column closes first and whose mode the clouds switch; with none, the
    // transition starts at once and no mode changes. The game root hands in its own at start-up and
    // takes it back before it goes, so the HUD outlives every transition; a reset keeps it.
    void setWorldHud(managers::WorldHudAccess* hud) { hud_ = hud; }
    [[nodiscard]] managers::WorldHudAccess* worldHud() const { return hud_; }
    // What makes the clouds of each transition; with none, transitions run without clouds. Handed
    // in and taken back by the game root like the HUD; a reset keeps it.
    void setCloudRendererFactory(ICloudRendererFactory* factory) { clouds_ = factory; }
    [[nodiscard]] ICloudRendererFactory* cloudRendererFactory() const { return clouds_; }

    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;

private:
public:
    explicit TransitionManager(Token) {}

private:
    void finishTransitionComplete();
    void releaseBlocker();
    void cancelRelease();

    std::shared_ptr<IGameTransition> current_;
    std::string fromLocation_;
    std::string toLocation_;
    bool transIn_ = true;
    bool blockerHeld_ = false;
    MapScreen screenLeft_;
    Callback onComplete_;
    Callback onIdle_;
    platform::MainLoop::TaskId releaseTask_ = 0;
    platform::ListenerHandle preloadWait_;
    // Bumped by each start and reset: a quest column that calls back late starts nothing.
    std::uint64_t generation_ = 0;
    managers::WorldHudAccess* hud_ = nullptr;
    ICloudRendererFactory* clouds_ = nullptr;
};

} // namespace vess::ui::transitions
