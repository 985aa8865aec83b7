#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class DisplayObject;
}
namespace vess::crafts::ui::tiles::detailsview {
class CraftRequirementTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "crafting_play_button_arrow": the play button of the details page's first playable ingredient
// under a rectangular cut. The tap opens the scene selector on that ingredient's kingdom, filtered
// to its material, and keeps it on the tutorial manager for the next step. Every end tracks
// "click_play", also one without a tile to point at.
class CraftingPlayButtonArrowHighlightAction : public base::RectangleCutHighlightAction {
public:
    using RequirementTile = std::shared_ptr<crafts::ui::tiles::detailsview::CraftRequirementTile>;

    // The first ingredient tile of the details page showing that a scene gives, that is not being
    // crafted and that the player lacks; null without a details page or such a tile.
    [[nodiscard]] static RequirementTile firstPlayableTile();
    // That tile's play button.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> playButtonOf(const RequirementTile& tile);

    [[nodiscard]] const RequirementTile& tile() const { return tile_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void createRectangleCutSprite() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;

private:
    RequirementTile tile_;
    std::shared_ptr<platform::DisplayObject> button_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
