#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "toggle_character_bld_visibility": shows the first kingdom's character buildings ("visible" 1) or
// hides them (any other value). Showing waits for the island view when another view is current;
// the step ends at once either way, and the wait outlives it.
class HideCharacterBuildingsAction : public TutorialBaseAction {
public:
    static constexpr const char* FIRST_KINGDOM = "qel";
    static constexpr const char* CHARACTER = "character";

protected:
    friend class TutorialBaseAction;
    explicit HideCharacterBuildingsAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;

private:
    static bool islandViewIsCurrent();
    static void apply(bool visible);

    platform::ScopedListener switchedView_;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
