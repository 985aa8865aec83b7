#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace platform {
class DisplayObject;
}
namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace vess::crafts::ui {
class CraftBaseView;
}
namespace vess::ui {
class VessWaitingForAssetsSprite;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The workshop highlights that cut a rectangle out over one widget of the page showing: they find
// the recipe and the page, keep the page deaf to taps until the widget's tile is ready, then glow
// the widget and cut it out. The tap opens the recipe's details page in tutorial mode and ends the
// step; members that point at a button do that button's work instead.
//
// Whatever the step's "highlight_type", this family draws a rectangle.
class BaseCraftHighlightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* ABSTRACT_ERROR = "Error - > Abstract function. Override in child class";
    static constexpr const char* BASKET_RECIPE = "qel_1_quenna_basket_recipe";
    static constexpr const char* BOOK_RECIPE = "qel_2_quenna_book_recipe";

    [[nodiscard]] const std::string& getRecipeKey() const { return recipeKey; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& target() const { return uiToHighlight; }
    // Whether the page takes taps now (false from the start until its tile is ready).
    [[nodiscard]] bool pageHearsTaps() const;

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void createRectangleCutSprite() override;
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;
    virtual void craftViewLoaded();
    void onUIClicked() override;
    virtual void setCraftRecipeKey();
    virtual void setCraftTile();
    virtual void setCraftView();
    virtual void setUIToHighlight();
    void showCraftSubView();
    virtual void loadCraftPreviewTile();
    // Waits for `craftPreviewTile` (none: the step ends, nothing to point at).
    void waitForTile();
    void craftTileLoaded();
    void calcHighlightRectDim();
    void init();

    // The page hears taps again (also when the step ends before its tile was ready).
    void restorePage();
    // Logs why there is nothing to point at, gives the page its taps back and ends the step.
    void endWithoutTarget(const std::string& why);

    std::string recipeKey;
    std::shared_ptr<crafts::ui::CraftBaseView> craftView;
    std::shared_ptr<vess::ui::VessWaitingForAssetsSprite> craftPreviewTile;
    std::string craftType;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> craftReciperBaseVO;
    std::shared_ptr<platform::DisplayObject> uiToHighlight;
    platform::Point rectOrigin;
    double rectWidth = 0;
    double rectHeight = 0;

    // The wait of the moment (page, sheet or tile); dropped by the end and the reset.
    platform::ScopedListener wait_;
    bool pageMuted_ = false;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
