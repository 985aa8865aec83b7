#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace vess::ui::stage3DEffects {

// The show after a kingdom's story: the kingdom-complete banner, confetti and popup, then the
// kingdom's character buildings one after another, highest order first, 1500 ms apart with the
// selection effect, and the camera onto the last one. At its end it releases the input blocker,
// lets the quest flow go on and shows the world HUD again; on the first kingdom the character
// tutorial runs first when it starts, and the tutorial's own end lets the quest flow go on and
// brings the HUD back (the banner hid it, and a tutorial with no step of its own would leave it
// hidden for good). The camera's end is awaited at most 5 s. It keeps itself alive until it completes;
// nothing holds it.
class UnhideChacaterBuildingSequence : public std::enable_shared_from_this<UnhideChacaterBuildingSequence> {
public:
    using Callback = std::function<void()>;
    // A character building as the island map hands it over, made invisible.
    struct Building {
        int order = 0;
        Callback show;
        Callback select;
        Callback unselect;
        // The animated zoom onto it, which ends with "STRUCTURE_TRANSITION_COMPLETED".
        Callback moveCamera;
    };
    // What the sequence asks of the map and the screen; each may be empty.
    struct Parts {
        Callback zoomOutToMinScale;
        // The story banner: calls `onPopupClosed` once the kingdom-complete popup has closed.
        std::function<void(Callback onPopupClosed)> banner;
        // Rebuilds the map's tap routing, which shows every character of a completed island.
        Callback rebuildTapRouting;
        // The island on screen, for the first-kingdom test; by default the island manager's.
        std::function<std::optional<std::string>()> activeIsland;
    };

    static constexpr double REVEAL_INTERVAL_MS = 1500;
    static constexpr double CAMERA_TIMEOUT_MS = 5000;
    static constexpr const char* FIRST_KINGDOM = "qel";
    static constexpr const char* CHARACTER_TUTORIAL = "character_tutorial";
    static constexpr const char* STEP_COMPLETED = "step_completed";

    // Starts at once. Without a banner the story banner and popup of the game are used.
    static std::shared_ptr<UnhideChacaterBuildingSequence> start(std::vector<Building> buildings,
                                                                 std::string islandKey, Parts parts);

    [[nodiscard]] bool completed() const { return completed_; }
    [[nodiscard]] std::size_t buildingsLeft() const { return buildings_.size(); }

    UnhideChacaterBuildingSequence(std::vector<Building> buildings, Parts parts);
    ~UnhideChacaterBuildingSequence();
    UnhideChacaterBuildingSequence(const UnhideChacaterBuildingSequence&) = delete;
    UnhideChacaterBuildingSequence& operator=(const UnhideChacaterBuildingSequence&) = delete;

private:
    void run();
    void onBannerEnd();
    void showNext();
    void complete();
    void releaseBlocker();
    void showHud();
    void goOn();
    [[nodiscard]] Callback guarded(Callback fn);

    std::vector<Building> buildings_;
    Parts parts_;
    std::shared_ptr<UnhideChacaterBuildingSequence> self_;
    Callback unselectLast_;
    platform::ScopedListener cameraDone_;
    platform::ScopedListener stepCompleted_;
    platform::ScopedListener tutorialEnded_;
    platform::ScopedListener saveFailed_;
    std::uint64_t timer_ = 0;
    std::uint64_t cameraTimeout_ = 0;
    bool blocking_ = false;
    bool completed_ = false;
    bool wentOn_ = false;
};

} // namespace vess::ui::stage3DEffects
