#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "friends_davave_social_select": the social building of the friend's hub being visited, its
// meter overlay glowing while the step lasts; the tap taps the building for the player.
class FriendsDavaveSocialHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void startStep() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<worldengine::WorldObjectRenderer> glowing_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
