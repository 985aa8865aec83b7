#pragma once

#include <string>

namespace vess::ui::popups::sceneSelector {

// The debug consoles' `scene_selector`: what the player reads on the scene selector on screen,
// "scene selector: "TITLE" / "DESC" / "BUTTON"; kingdoms A, B (locked), ..." with each kingdom
// column entry's label as drawn, or "scene selector: none" while no selector is on screen.
class SceneSelectorCommand {
public:
    static constexpr const char* NAME = "scene_selector";

    static void registerCommand();
    [[nodiscard]] static std::string describe();
};

} // namespace vess::ui::popups::sceneSelector
