#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketBtnHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_basket_craft_btn": craft (with gems when ingredients are missing and cost some).
class QuennaBasketCraftBtnHighlightAction : public QuennaBasketBtnHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaBasketBtnHighlightAction::QuennaBasketBtnHighlightAction;

    [[nodiscard]] std::shared_ptr<platform::DisplayObject> button() const override;
    void onUIClicked() override;
    void track() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
