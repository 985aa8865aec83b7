#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vess::HOG::managers {

// The debug consoles' `scene NAME` (runs a scene's flow: a special-object scene with its chain),
// and the cheats `scene_find_all` and `scene_end` (each selects every listed object, one a second,
// through the scene's real find, to the module's end and on through its chain) and `scene_exit`
// (the exit confirmation), and `scene_objects` (taps every listed object through the stage's input).
class SceneCommands {
public:
    static constexpr const char* SCENE = "scene";
    static constexpr const char* SCENE_END = "scene_end";
    static constexpr const char* SCENE_EXIT = "scene_exit";
    static constexpr const char* SCENE_FIND_ALL = "scene_find_all";
    static constexpr const char* SCENE_OBJECTS = "scene_objects";
    // The last line every run prints: "scene NAME finished: total N".
    static constexpr const char* FINISHED = "finished: total";

    // Registers the four on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    // The answer line of each; the action runs as a side effect.
    [[nodiscard]] static std::string scene(const std::vector<std::string>& args);
    [[nodiscard]] static std::string sceneEnd();
    [[nodiscard]] static std::string sceneExit();
    [[nodiscard]] static std::string sceneFindAll();
    // One tap at the centre of each object the running module lists (and of each a find lists in
    // its place), as the player's pointer taps: what the scene's input makes of it is the scene's
    // (a script plays a scene by taps with it). Answers how many it tapped.
    [[nodiscard]] static std::string sceneObjects();
    // Prints "scene NAME finished: total N" on the console's print channel.
    static void printFinished(const std::string& sceneName, std::int32_t total);
};

} // namespace vess::HOG::managers
