#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BasePlaySceneHighlightTileAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "morning_scene_select": the context menu's first scene tile glows under the cut; the tap starts
// the cottage's morning scene at once, with the tutorial's extras (no close or play-again, the
// ink-drop moment, the tutorial's result and the arrow at Done). The end tracks the funnel's "23"
// and "23.5".
class PlaySceneTileHighlightAction : public BasePlaySceneHighlightTileAction {
protected:
    friend class TutorialBaseAction;
    using BasePlaySceneHighlightTileAction::BasePlaySceneHighlightTileAction;

    void setSceneVO() override;
    void tileLoaded() override;
    void postUISetupDone() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
    [[nodiscard]] std::optional<platform::amf::Value> sceneExtras() const override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
