#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::ui::conversation {
class TutorialAnimatedPopupProxy;
} // namespace vess::tutorial::ui::conversation

namespace vess::tutorial::tutorialActions::conversation {

// "show_conversation_popup", "inklings_conversation_popup", "crafting_recipe_popup", "lsd_scene":
// the conversation the step data chooses. A step with "HighlightSpecialObject" talks about the
// running scene's timed object and is ended by the scene; one with "HighlightCraftingItem" makes
// ingredient tiles glow and is shown at once; any other is the plain conversation, queued.
class TutorialConversationPopupAction : public TutorialBaseAction {
public:
    static constexpr const char* HIGHLIGHT_SPECIAL_OBJECT = "HighlightSpecialObject";
    static constexpr const char* HIGHLIGHT_CRAFTING_ITEM = "HighlightCraftingItem";

    [[nodiscard]] const std::shared_ptr<ui::conversation::TutorialAnimatedPopupProxy>& popup() const {
        return _popup;
    }

protected:
    friend class TutorialBaseAction;
    explicit TutorialConversationPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;
    virtual void showPopUp();
    void showIndependently();

    std::shared_ptr<ui::conversation::TutorialAnimatedPopupProxy> _popup;

private:
    // The special-object step is completed by the scene: this action lets go of itself then.
    platform::ScopedListener stepCompleted_;
};

// "show_independent_conversation_popup": shown at once over any popup.
class TutorialIndependentConversationPopupAction : public TutorialConversationPopupAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialIndependentConversationPopupAction(datatypes::StepsVO step)
        : TutorialConversationPopupAction(std::move(step)) {}
    void showPopUp() override;
    void endStep(platform::Event* event = nullptr) override;
};

// The base of the craft conversation: shown at once, with the conversation popups' lines only.
class TutorialIndependentConversationPopup : public TutorialConversationPopupAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialIndependentConversationPopup(datatypes::StepsVO step)
        : TutorialConversationPopupAction(std::move(step)) {}
    void showPopUp() override;
};

// "craft_conversation_popup": the step's "Dialogue1" when the player already holds every ingredient
// of the basket recipe, else its "Dialogue". A recipe no table knows keeps "Dialogue" (logged).
class CraftConversationPopup : public TutorialIndependentConversationPopup {
public:
    static constexpr const char* RECIPE_KEY = "qel_vornak_object_1_recipe";
    static constexpr const char* DIALOGUE1 = "Dialogue1";

protected:
    friend class TutorialBaseAction;
    explicit CraftConversationPopup(datatypes::StepsVO step) : TutorialIndependentConversationPopup(std::move(step)) {}
    void startStep() override;
};

// "social_meter_conversation": "social_meter_tutorial2" when the social meter lets the social
// scene be played, else "social_meter_tutorial1", chosen anew each run; over the UI, at once.
class SocialMeterConversationAction : public TutorialBaseAction {
public:
    static constexpr const char* FULL_DIALOGUE = "social_meter_tutorial2";
    static constexpr const char* DIALOGUE = "social_meter_tutorial1";

    [[nodiscard]] const std::shared_ptr<ui::conversation::TutorialAnimatedPopupProxy>& popup() const {
        return popup_;
    }

protected:
    friend class TutorialBaseAction;
    explicit SocialMeterConversationAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;

    std::shared_ptr<ui::conversation::TutorialAnimatedPopupProxy> popup_;
};

} // namespace vess::tutorial::tutorialActions::conversation
