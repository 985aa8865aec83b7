#pragma once

#include <functional>
#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace vess::ui::components::hud {
class ToDavaveButton;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The hub button under a round cut, for the ink popup's show-me: made from a step record built in
// code, outside any tutorial step. The tap takes the glow off and lets the show-me flow take the
// player to the hub; its end completes no step, so a tutorial that happens to run is not advanced.
// A tutorial reset takes its overlay away while it is still up.
class DavaveButtonHighlightAction : public base::CircleCutHighlightAction {
public:
    // The show-me flow's step record: a circle, almost clear, the arrow at the left.
    [[nodiscard]] static datatypes::StepsVO showMeStep();
    // Builds and starts it on the show-me step record.
    static std::shared_ptr<DavaveButtonHighlightAction> start();
    // The show-me flow's starter: starts one and answers how to take it down, or nothing when the
    // hub button is not on the stage and nothing was shown.
    static std::function<void()> startForShowMe();

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void createCircleCutSprite() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<vess::ui::components::hud::ToDavaveButton> _davaveButton;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
