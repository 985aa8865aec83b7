#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::ui::highlightUI {
class CutHighlightBaseUI;
}

namespace vess::tutorial::tutorialActions::highlightActions::base {

// A "highlight_action" step: points the player at one thing and waits for the tap there. The step
// reads its kind ("highlight_type"), its sub-type ("action_type", which picked the class) and the
// dim's opacity ("highlight_alpha"); `startStep` calls the build hook of the kind, and the class
// decides which hooks do something. An overlay the member built is owned here and taken off its
// layer, input given back, when the step ends or the tutorial is reset.
class HighlightBaseAction : public TutorialBaseAction {
public:
    [[nodiscard]] const std::shared_ptr<ui::highlightUI::CutHighlightBaseUI>& overlay() const {
        return highlightSprite;
    }
    [[nodiscard]] const std::optional<std::string>& highlightType() const { return _highlightType; }
    [[nodiscard]] const std::string& actionType() const { return _actionType; }
    [[nodiscard]] double alpha() const { return _alpha; }

    // A step text as the runtime reads it as a number: blank is 0, anything unreadable not a number.
    [[nodiscard]] static double toNumber(const std::optional<std::string>& text);

protected:
    friend class TutorialBaseAction;
    explicit HighlightBaseAction(datatypes::StepsVO step);

    void startStep() override;
    virtual void createUI();
    virtual void createCircleCutSprite() {}
    virtual void createRectangleCutSprite() {}
    virtual void createFilter() {}
    // No highlight draws a particle effect: such a step is logged and ends at once.
    virtual void createParticleEffect();
    // The overlay's callback after a tap inside its cut.
    virtual void onUIClicked() {}
    void onReset(platform::Event* event) override;

    // The overlay's callback, holding this action weakly: a tap after the action went does nothing.
    [[nodiscard]] std::function<void()> clickCallback();
    [[nodiscard]] std::optional<std::string> stepText(const std::string& tag) const;

    std::optional<std::string> _highlightType;
    std::string _actionType;
    double _alpha;
    std::shared_ptr<ui::highlightUI::CutHighlightBaseUI> highlightSprite;
};

} // namespace vess::tutorial::tutorialActions::highlightActions::base
