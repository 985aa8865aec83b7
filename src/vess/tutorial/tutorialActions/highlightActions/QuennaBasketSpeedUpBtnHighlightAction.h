#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketBtnHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_basket_speedup_btn": finish now and collect a running craft, collect a finished one,
// nothing for an idle slot.
class QuennaBasketSpeedUpBtnHighlightAction : public QuennaBasketBtnHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaBasketBtnHighlightAction::QuennaBasketBtnHighlightAction;

    [[nodiscard]] std::shared_ptr<platform::DisplayObject> button() const override;
    void onUIClicked() override;
    void track() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
