#pragma once

namespace vess::datatypes::hog {

// Where a special object's tile stands; the object list moves its records through these.
struct LSDSceneStateEnum {
    static constexpr const char* TILE_HIDDEN = "tile_hidden";
    static constexpr const char* TILE_VISIBLE = "tile_visible";
    static constexpr const char* SCENE_PAUSED = "scene_paused";
    static constexpr const char* SCENE_RESUMED = "scene_resumed";
    static constexpr const char* SCENE_FINISHED = "scene_finished";
};

} // namespace vess::datatypes::hog
