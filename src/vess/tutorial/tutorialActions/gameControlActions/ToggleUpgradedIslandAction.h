#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "toggle_upgraded_island": the first kingdom's island (its fake one in fake-island mode) shows its
// fully-upgraded look ("toggle" 1) or loses it (any value but 0 and 1, none included); 0 changes
// nothing. Input is off for the time of the switch.
class ToggleUpgradedIslandAction : public TutorialBaseAction {
public:
    static constexpr const char* FIRST_KINGDOM = "qel";

protected:
    friend class TutorialBaseAction;
    explicit ToggleUpgradedIslandAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
