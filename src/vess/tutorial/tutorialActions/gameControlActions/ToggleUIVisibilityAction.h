#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "toggle_ui_visibility": shows or hides the HUD part "name" ("visible" that reads 0, an empty text
// included, hides; any other value, or none, shows). The step ends at once; hiding the world HUD
// before its display is ready waits for "world_hud_all_ready;" and then hides it.
class ToggleUIVisibilityAction : public TutorialBaseAction {
public:
    // The HUD parts by "name".
    static constexpr const char* WORLD_HUD = "world_hud";
    static constexpr const char* CRAFT_BTN = "craft_btn";
    static constexpr const char* SOCIAL_BTN = "social_btn";
    static constexpr const char* DISABLE_HUD_UI = "disable_hud_ui";
    static constexpr const char* SCENE_TILE = "scene_tile";
    static constexpr const char* WORLD_NAV_BUTTONS = "world_nav_buttons";
    static constexpr const char* KINGDOM_BTN = "kingdom_btn";
    static constexpr const char* RIGHT_ICONS = "right_icons";

protected:
    friend class TutorialBaseAction;
    explicit ToggleUIVisibilityAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;

private:
    static void hideWorldHud();
    static void showWorldHud();

    // Held until the HUD's display is ready: the step is over by then.
    platform::ScopedListener hudReady_;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
