#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftHighlightAction.h"

namespace vess::crafts::ui::tiles {
class CraftOutputTile;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The buttons of a details page's output tile: the tile is the page's output tile, the target one
// of its buttons. The tap does the button's work; the end takes the glow off and completes the
// current step without a step number (the page may have moved the tutorial on meanwhile).
class CraftOutputButtonHighlightAction : public BaseCraftHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseCraftHighlightAction::BaseCraftHighlightAction;

    void setCraftTile() override;
    void setUIToHighlight() override;
    void endStep(platform::Event* event = nullptr) override;

    [[nodiscard]] std::shared_ptr<crafts::ui::tiles::CraftOutputTile> outputTile() const;
    // The button of the output tile that glows.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> button() const = 0;
    // The funnel line of the end; none by default.
    virtual void track() {}
};

} // namespace vess::tutorial::tutorialActions::highlightActions
