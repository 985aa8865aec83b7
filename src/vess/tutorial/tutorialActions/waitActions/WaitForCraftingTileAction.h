#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "crafting_tiles": ends when the workshop's single-kingdom page has loaded its recipe tiles. Tiles
// loaded under another page keep it waiting: unsubscribing then would leave the tutorial stuck.
class WaitForCraftingTileAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForCraftingTileAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
