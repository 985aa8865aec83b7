#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace vess::ui {
class PlaySceneFlippableTileShared;
class VTileSheet;
} // namespace vess::ui
namespace vess::ui::popups::sceneSelector {
class SceneSelectorPopup;
class SceneSelectorView;
} // namespace vess::ui::popups::sceneSelector

namespace vess::tutorial::tutorialActions::highlightActions {

// "scene_selector_highlight": in the scene selector an earlier step opened, the first tile flagged
// for the wanted material, cut out once every tile's art is ready and the popup stands in its place
// (cached art can make the tiles ready while the popup still waits in the queue). The screen takes
// no input until then. The tap ends the step and passes the tap on to the tile.
class SceneSelectorTileHighlightAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* TRACKING_CONTEXT = "tuotiral-play-3";
    static constexpr const char* TRACKING_ACTION = "tutorial-play";

    [[nodiscard]] const std::shared_ptr<vess::ui::PlaySceneFlippableTileShared>& target() const {
        return target_;
    }
    [[nodiscard]] int readyTiles() const { return readyCount_; }
    [[nodiscard]] bool holdsBlocker() const { return blocking_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    // All of the work is driven by the selector's events; the kind's build hook draws nothing.
    void startStep() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    void onSelectorReady();
    void tileReady(std::size_t index);
    void checkAllReady();
    // Staged, on its layer and aligned: only then do its tiles stand where the player sees them.
    [[nodiscard]] bool popupInPlace() const;
    void cutTarget();
    void holdBlocker(bool on);

    std::shared_ptr<vess::ui::popups::sceneSelector::SceneSelectorPopup> popup_;
    std::shared_ptr<vess::ui::popups::sceneSelector::SceneSelectorView> view_;
    std::shared_ptr<vess::ui::VTileSheet> sheet_;
    std::shared_ptr<vess::ui::PlaySceneFlippableTileShared> target_;
    int tileCount_ = 0;
    int readyCount_ = 0;
    bool tapped_ = false;
    bool blocking_ = false;
    platform::ScopedListener selectorReady_;
    platform::ScopedListener popupShown_;
    // Per item: its tile's readiness and, for a scene tile, the failure of its art.
    struct TileWait {
        platform::ScopedListener ready;
        platform::ScopedListener failed;
    };
    std::vector<TileWait> tileWaits_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
