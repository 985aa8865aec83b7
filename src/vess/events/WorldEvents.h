#pragma once

namespace vess::events {

// The map views' event types; all but INVOKED go on the GPU event bus.
struct WorldEvents {
    static constexpr const char* INVOKED = "INVOKED";
    static constexpr const char* READY = "READY";
    static constexpr const char* SWITCHED_VIEW = "SWITCHED_VIEW";
    static constexpr const char* WORLD_HUD_READY = "WORLD_HUD_READY";
    static constexpr const char* WORLD_HUD_CONTEXT_MENU_HIDDEN = "WORLD_HUD_CONTEXT_MENU_HIDDEN";
    static constexpr const char* STRUCTURE_TRANSITION_COMPLETED = "STRUCTURE_TRANSITION_COMPLETED";
    static constexpr const char* GO_BACK_TO_WORLD = "GO_BACK_TO_WORLD";
    static constexpr const char* TRANSITION_COMPLETE = "TRANSITION_COMPLETE";
};

// A building's level rose (its controller sends it with `structureEntity`).
struct StructureEvent {
    static constexpr const char* UPGRADE_COMPLETE = "STRUCTURE_UPGRADE_COMPLETE";
};

} // namespace vess::events
