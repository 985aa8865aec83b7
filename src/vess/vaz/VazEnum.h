#pragma once

namespace vess::vaz {

// The story posts' event keys; the viral facade's matching operation applies each.
struct VazEnum {
    static constexpr const char* PLAY_SCENE = "play_scene";
    static constexpr const char* UNLOCK_KINGDOM = "unlock_kingdom";
    static constexpr const char* CHARACTER_COMPLETE = "character_complete";
    static constexpr const char* UNLOCK_STRUCTURE = "location_unlock";
    static constexpr const char* UPGRADE_STRUCTURE = "location_upgrade";
    static constexpr const char* CRAFT_COMPLETE = "crafting_complete";
    static constexpr const char* UNLOCK_SCENE = "scene_unlock";
    static constexpr const char* LEVEL_REACH = "level_reach";
    static constexpr const char* KINGDOM_COMPLETE = "kingdom_complete";
};

} // namespace vess::vaz
