#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::crafts::ui::tiles::detailsview {
class CraftRequirementTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "crafting_play_button": the play button of the details page's first playable ingredient glows
// once its tile is ready, and the step ends; whatever the step's kind.
class CraftingPlayButtonHighlightAction : public base::ShowFilterHighlightAction {
protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void glowAndEnd();

    std::shared_ptr<crafts::ui::tiles::detailsview::CraftRequirementTile> tile_;
    platform::ScopedListener wait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
