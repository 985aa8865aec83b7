#pragma once

#include <string>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "transition" to the island "Entity_name", with touch input off until it is shown. It ends when
// the cloud transition completes, or when the island view becomes current on that island (a switch
// that goes without the clouds), at once when that island is already shown, and at once, logged,
// when the switch is refused (a running transition or a friend's visit).
class TutorialIslandTransition : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialIslandTransition(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    [[nodiscard]] bool islandShown() const;
    void finish();

    std::string key_;
    platform::ScopedListener transitionListener_;
    platform::ScopedListener viewListener_;
    bool stageOff_ = false;
    bool finished_ = false;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
