#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BasePlaySceneHighlightTileAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "morning_scene_select_new": a cut of fixed size where the menu's first scene tile stands on a
// menu that also shows the upgrade tile; the tap opens the scene's intro and ends the step, and the
// intro's play starts the scene as any player's.
class PlaySceneWithUpgradeBtnHiglightAction : public BasePlaySceneHighlightTileAction {
public:
    static constexpr double TILE_WIDTH = 305;
    static constexpr double TILE_HEIGHT = 370;

    // The cut for a visible area of `width` x `height` design units at UI scale `uiScale`. The
    // offsets mix scaled and unscaled terms as the lesson's layout had them.
    [[nodiscard]] static platform::Rectangle fixedRect(double width, double height, double uiScale);

protected:
    friend class TutorialBaseAction;
    using BasePlaySceneHighlightTileAction::BasePlaySceneHighlightTileAction;

    void setSceneVO() override;
    void calcHighlightRectDim() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
