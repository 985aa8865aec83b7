#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace vess::ui::components::hud {
class CraftButton;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "craft_button": the HUD's craft button glows under a round cut; the tap opens the workshop on
// the first kingdom's page in its tutorial variant, and the step ends when the workshop makes that
// page active ("CRAFT_SUBVIEW_ACTIVATED").
class CraftButtonHighlightAction : public base::CircleCutHighlightAction {
public:
    static constexpr const char* KINGDOM = "qel";

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    void createCircleCutSprite() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    std::shared_ptr<vess::ui::components::hud::CraftButton> _craftButton;
    platform::ScopedListener pageActivated_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
