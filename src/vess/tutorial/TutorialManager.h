#pragma once

#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace vess::tutorial {

// The tutorial's bus: every step action and every feature that talks to a running tutorial
// dispatches and listens here. Dispatch is synchronous, so a step that ends inside its own start
// is completed before its maker regains control.
class TutorialManager : public platform::EventDispatcher, public platform::Singleton<TutorialManager> {
    friend Singleton;

public:
    static constexpr std::string_view ISLAND_TRANSITION_COMPLETE = "island_transition_complete";
    static constexpr std::string_view STRUCUTRE_TRANSITION_COMPLETE = "strucuture_transition_complete";
    static constexpr std::string_view FRIEND_VIEW_LOADED = "friend_view_loaded";
    static constexpr std::string_view SCENE_READY = "scene_ready";
    static constexpr std::string_view OBJECT_FOUND = "object_found";
    static constexpr std::string_view CRAFT_BUTTON_CLICKED = "craft_button_clicked";
    static constexpr std::string_view GLOW_OUTPUT_TILE = "glow_output_tile";

    // A soft restart: every live step action hears "reset_tutorials" first, while the manager's
    // state is intact, and takes its overlays and listeners down.
    void reset();

private:
    TutorialManager() = default;
};

} // namespace vess::tutorial
