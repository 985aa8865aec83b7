#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vess::HOG::managers {

// The debug consoles' `scene NAME` (runs a scene's flow: a special-object scene with its chain),
// and the cheats `scene_find_all` and `scene_end` (each selects every listed object, one a second,
// through the scene's real find, to the module's end and on through its chain) and `scene_exit`
// (the exit confirmation).
class SceneCommands {
public:
    static constexpr const char* SCENE = "scene";
    static constexpr const char* SCENE_END = "scene_end";
    static constexpr const char* SCENE_EXIT = "scene_exit";
    static constexpr const char* SCENE_FIND_ALL = "scene_find_all";
    // The last line every run prints: "scene NAME finished: total N".
    static constexpr const char* FINISHED = "finished: total";

    // Registers the four on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    // The answer line of each; the action runs as a side effect.
    [[nodiscard]] static std::string scene(const std::vector<std::string>& args);
    [[nodiscard]] static std::string sceneEnd();
    [[nodiscard]] static std::string sceneExit();
    [[nodiscard]] static std::string sceneFindAll();
    // Prints "scene NAME finished: total N" on the console's print channel.
    static void printFinished(const std::string& sceneName, std::int32_t total);
};

} // namespace vess::HOG::managers
