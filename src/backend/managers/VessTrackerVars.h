#pragma once

namespace backend::managers {

// The game's own tracking labels.
struct VessTrackerVars {
    static constexpr const char* QUEST_COMPLETED = "QUEST_COMPLETE";
    static constexpr const char* QUEST_UNLOCKED = "QUEST_UNLOCKED";
    // The action of the magnifying-glass hint's game action.
    static constexpr const char* SCENE_HINT = "scene_hint";
};

} // namespace backend::managers
