#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace vess::ui {
class UITile;
}
namespace vess::ui::components::hud {
class ContextMenu;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "upgrade_btn_highlight_action": the context menu's upgrade tile glows under the cut once the menu
// and the tile's art are ready. The tap ends the step, hides the menu and opens the cottage's
// upgrade popup.
class UpgradeBtnHighlightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* BUILDING = "qel_cottage";
    static constexpr const char* NO_TILE_LOG =
        "UpgradeBtnHighlightAction- Could not find upgrade tile to highlight.";

    [[nodiscard]] const std::shared_ptr<vess::ui::UITile>& upgradeTile() const { return tile_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    void startStep() override;
    void onUIClicked() override;
    void onReset(platform::Event* event) override;

private:
    void menuReady();
    void tileReady();

    std::shared_ptr<vess::ui::components::hud::ContextMenu> menu_;
    std::shared_ptr<vess::ui::UITile> tile_;
    platform::ScopedListener wait_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
