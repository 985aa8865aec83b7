#pragma once

#include <memory>
#include <optional>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Point.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/RectangleCutHighlightAction.h"

namespace backend::VO {
class SceneVO;
}
namespace vess::ui {
class UITile;
}
namespace vess::ui::components::hud {
class ContextMenu;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The play-scene highlights of a building's context menu: the screen takes no input from the start
// until the cut is up; once the menu's tiles are ready the first scene tile is the target. The tap
// opens the scene's intro, whose play closes every popup, hides the menu and starts the scene.
class BasePlaySceneHighlightTileAction : public base::RectangleCutHighlightAction {
public:
    static constexpr const char* SCENE_NAME = "qel_cottage_entrance";
    static constexpr const char* ABSTRACT_ERROR = "Error-> Abstract Function override this is child classes";

    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& scene() const { return sceneVO; }
    [[nodiscard]] const std::shared_ptr<vess::ui::UITile>& pointedTile() const { return _tileToBePointed; }
    // Whether this step holds the screen's input blocker now.
    [[nodiscard]] bool holdsBlocker() const { return blocking_; }

protected:
    friend class TutorialBaseAction;
    using base::RectangleCutHighlightAction::RectangleCutHighlightAction;

    virtual void setSceneVO();
    void startStep() override;
    virtual void contextMenuTilesReady();
    virtual void tileLoaded();
    void createRectangleCutSprite() override;
    virtual void calcHighlightRectDim();
    void onUIClicked() override;
    virtual void onSceneIntroPopupClicked();
    void onReset(platform::Event* event) override;

    // What the scene starts with; none by default.
    [[nodiscard]] virtual std::optional<platform::amf::Value> sceneExtras() const { return std::nullopt; }
    // Starts `sceneVO` as the intro's play does.
    void startTheScene();
    // Logs why nothing is pointed at, releases the blocker and ends the step.
    void endWithoutTarget(const std::string& why);
    void holdBlocker(bool on);

    std::shared_ptr<backend::VO::SceneVO> sceneVO;
    platform::Point rectOrigin;
    double rectWidth = 0;
    double rectHeight = 0;
    std::shared_ptr<vess::ui::components::hud::ContextMenu> _tileRow;
    std::shared_ptr<vess::ui::UITile> _tileToBePointed;

private:
    platform::ScopedListener menuReady_;
    platform::MainLoop::TaskId settle_ = 0;
    bool blocking_ = false;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
