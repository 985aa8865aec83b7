#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::crafts::ui::tiles::detailsview {
class CraftRequirementTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "material_craft_button_highlight_action": the craft button of the details page's first ingredient
// that can be crafted now glows once that tile is ready, and the step ends.
class MaterialCraftButtonHighlightAction : public base::ShowFilterHighlightAction {
protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void startStep() override;
    void createFilter() override;
    void onReset(platform::Event* event) override;

private:
    void glowAndEnd();

    std::vector<std::shared_ptr<crafts::ui::tiles::detailsview::CraftRequirementTile>> tiles_;
    std::shared_ptr<crafts::ui::tiles::detailsview::CraftRequirementTile> tile_;
    platform::ScopedListener wait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
