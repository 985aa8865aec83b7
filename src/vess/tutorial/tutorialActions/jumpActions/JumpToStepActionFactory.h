#pragma once

#include <memory>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::tutorialActions::jumpActions {

class JumpToTutorialStepAction;

// Picks a "check_state_and_jump_steps" step's action by its "item".
class JumpToStepActionFactory {
public:
    static constexpr const char* QUENNA_BASKET = "quenna_basket";

    // Makes (and so starts) the step's action; null, and nothing made, for an item it does not know.
    static std::shared_ptr<JumpToTutorialStepAction> generateJumpAction(const datatypes::StepsVO& stepVO);

    JumpToStepActionFactory() = delete;
};

} // namespace vess::tutorial::tutorialActions::jumpActions
