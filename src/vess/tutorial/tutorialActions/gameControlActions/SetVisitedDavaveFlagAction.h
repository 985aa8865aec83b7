#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "set_visited_davave_flag": the hub counts as not visited again, so its popup may show.
class SetVisitedDavaveFlagAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit SetVisitedDavaveFlagAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
