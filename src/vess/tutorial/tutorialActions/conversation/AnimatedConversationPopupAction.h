#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace r51core::popups {
class Popup;
} // namespace r51core::popups

namespace vess::tutorial::tutorialActions::conversation {

// "show_animated_conversation": the guide's conversation of the step's "Dialogue", queued behind
// any popup that is up. The step ends when the conversation closes.
class AnimatedConversationPopupAction : public TutorialBaseAction {
public:
    [[nodiscard]] const std::shared_ptr<r51core::popups::Popup>& popup() const { return popup_; }

protected:
    friend class TutorialBaseAction;
    explicit AnimatedConversationPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;

    std::shared_ptr<r51core::popups::Popup> popup_;
};

// "inklings_animated_conversation": the same with the ink characters' entrance, and no start line.
class InklingAnimatedConversationPopupAction : public AnimatedConversationPopupAction {
protected:
    friend class TutorialBaseAction;
    explicit InklingAnimatedConversationPopupAction(datatypes::StepsVO step)
        : AnimatedConversationPopupAction(std::move(step)) {}
    void startStep() override;
};

// The hint conversation, run by the manager the first time a scene's hint shows, outside the step
// runner: its close completes no step and sends no line; it restarts the scene's idle-hint timer
// with the rule game/"hint_idle_time_interval" in seconds.
class HintTutorialPopupAction : public AnimatedConversationPopupAction {
protected:
    friend class TutorialBaseAction;
    explicit HintTutorialPopupAction(datatypes::StepsVO step) : AnimatedConversationPopupAction(std::move(step)) {}
    void endStep(platform::Event* event = nullptr) override;
};

// "show_independent_animated_conversation": shown at once over any popup; over the UI when the
// step's "showOverUI" is "1".
class IndependentAnimatedConversationPopupAction : public TutorialBaseAction {
public:
    [[nodiscard]] const std::shared_ptr<r51core::popups::Popup>& popup() const { return popup_; }

protected:
    friend class TutorialBaseAction;
    explicit IndependentAnimatedConversationPopupAction(datatypes::StepsVO step)
        : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;

    std::shared_ptr<r51core::popups::Popup> popup_;
};

} // namespace vess::tutorial::tutorialActions::conversation
