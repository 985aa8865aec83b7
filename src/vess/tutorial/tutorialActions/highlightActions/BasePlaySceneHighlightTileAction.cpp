/*
 * Points at the first scene tile of the HUD's context menu and, on a tap, opens the scene's intro,
 * whose play callback starts the scene. startStep finds the scene, raises the UI blocker and waits
 * for the menu if need be; contextMenuTilesReady then picks the tile, and tileLoaded lowers the
 * blocker and draws the cut. The blocker is shared with other holders, so it is raised and lowered
 * through holdBlocker alone. Subclasses provide the scene through setSceneVO.
 */
#include "vess/tutorial/tutorialActions/highlightActions/BasePlaySceneHighlightTileAction.h"

#include <string>
#include <vector>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/SceneIntroPopup.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace {
std::shared_ptr<vess::ui::components::hud::ContextMenu> shownContextMenu() {
    using vess::ui::huds::WorldHUD;
    // The two arms differ in type, so the result is a temporary shared pointer; binding it to a
    // const reference keeps it alive until the function returns.
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    return sprite ? sprite->getContextMenuComp() : nullptr;
}

// Every popup closes, the menu goes and the scene starts through the game's scene flow.
void playScene(const std::shared_ptr<backend::VO::SceneVO>& scene,
               const std::optional<platform::amf::Value>& extras) {
    r51core::popups::PopupManager::instance().killActivePopups();
    if (vess::ui::huds::WorldHUD::isInstantiated()) {
        vess::ui::huds::WorldHUD::instance()->hideContextOptions();
    }
    // Popups and menu are closed by now, whether or not there is a flow to start the scene.
    if (auto* flow = vess::ui::huds::WorldHUD::sceneFlow()) {
        flow->startScene({scene}, true, true, extras);
    } else {
        platform::trace("BasePlaySceneHighlightTileAction: no scene flow; the scene does not start");
    }
}
} // namespace

// Subclasses must override this; leaving sceneVO null is allowed and makes startStep end the step.
void BasePlaySceneHighlightTileAction::setSceneVO() {
    throw platform::Error(ABSTRACT_ERROR);
}

void BasePlaySceneHighlightTileAction::holdBlocker(bool on) {
    // Repeated calls with the same value stop here. In a normal run startStep adds one hold,
    // tileLoaded takes it away, and the call in onReset finds blocking_ false and does not lower
    // the count a second time.
    if (blocking_ == on) {
        return;
    }
    // The blocker counts its holders: every raise here is matched by exactly one lower.
    blocking_ = on;
    vess::ui::VessUIManager::instance().enableUIBlocker(on);
}

void BasePlaySceneHighlightTileAction::startStep() {
    setSceneVO();
    // Comes before the blocker is raised, so the release in endWithoutTarget does nothing on this
    // path.
    if (!sceneVO) {
        endWithoutTarget(std::string("the game has no scene \"") + SCENE_NAME + "\"");
        return;
    }
    // Raised before the menu is looked up, so taps are held off for the whole wait; each way out
    // of the wait has to lower it again.
    holdBlocker(true);
    _tileRow = shownContextMenu();
    if (!_tileRow) {
        endWithoutTarget("the world HUD shows no context menu");
        return;
    }
    if (_tileRow->isReady()) {
        contextMenuTilesReady();
        return;
    }
    auto weak = weakOf<BasePlaySceneHighlightTileAction>(*this);
    menuReady_ = _tileRow->addEventListener(
        vess::ui::components::hud::ContextMenu::CONTEXT_MENU_READY, [weak](platform::Event&) {
            auto self = weak.lock();
            // A nonzero settle_ means that a look is already due, so a repeated ready event does
            // not schedule another.
            if (!self || self->settle_ != 0) {
                return;
            }
            // The HUD's row centres the menu for its final size in the layout pass after this event;
            // the cut is taken once that pass has run.
            self->settle_ = platform::MainLoop::instance().callAfter(0, [weak] {
                if (auto again = weak.lock()) {
                    // Cleared before going on, since the task has run and onReset must not cancel
                    // its old id.
                    again->settle_ = 0;
                    again->contextMenuTilesReady();
                }
            });
        });
}

void BasePlaySceneHighlightTileAction::contextMenuTilesReady() {
    // The row is set on both ways into this method, as startStep leaves early without one; the
    // listener is no longer needed.
    menuReady_ = platform::ScopedListener();
    const auto& sheet = _tileRow->sceneTileSheet();
    if (sheet && !sheet->renderedTiles().empty()) {
        // The front tile is the target whatever scene it shows; a tile of another type gives null.
        _tileToBePointed = std::dynamic_pointer_cast<vess::ui::UITile>(sheet->renderedTiles().front());
    }
    tileLoaded();
}

void BasePlaySceneHighlightTileAction::tileLoaded() {
    // The player has to be able to tap the target, so the blocker goes down before the cut is
    // shown.
    holdBlocker(false);
    createRectangleCutSprite();
}

void BasePlaySceneHighlightTileAction::createRectangleCutSprite() {
    calcHighlightRectDim();
    showRectangle({rectOrigin.x, rectOrigin.y, rectWidth, rectHeight});
}

void BasePlaySceneHighlightTileAction::calcHighlightRectDim() {
    if (!_tileToBePointed) {
        return;
    }
    const auto r = designRect(*_tileToBePointed);
    rectOrigin = {r.x, r.y};
    rectWidth = r.width;
    rectHeight = r.height;
}

void BasePlaySceneHighlightTileAction::onUIClicked() {
    // Holds the action until this method returns, because ending the step may release its last
    // other owner.
    auto self = shared_from_this();
    // The tutorial's own intro is not part of this game yet: the scene's ordinary intro stands in.
    platform::trace(
        "BasePlaySceneHighlightTileAction: the scene's ordinary intro stands in for the tutorial's");
    // The popup outlives the step: its play holds what it starts, not the action.
    auto play = [scene = sceneVO, extras = sceneExtras()] { playScene(scene, extras); };
    // The play callback carries the scene and the extras as they are at this tap, not as they may
    // be when the player presses play.
    auto intro = r51core::ui::UIComponent::create<vess::ui::popups::SceneIntroPopup>(sceneVO, play);
    (void)r51core::popups::PopupManager::instance().displayPopup(intro);
    endStep();
}

void BasePlaySceneHighlightTileAction::onSceneIntroPopupClicked() {
    startTheScene();
}

// Reads the scene and the extras at the time of the call, unlike the intro's callback, which
// carries its own copies.
void BasePlaySceneHighlightTileAction::startTheScene() {
    playScene(sceneVO, sceneExtras());
}

void BasePlaySceneHighlightTileAction::endWithoutTarget(const std::string& why) {
    platform::trace("BasePlaySceneHighlightTileAction: \"" + _actionType + "\": " + why + "; the step ends");
    // Also reached with the blocker up, when the context menu is missing; ending without this
    // would leave the UI blocked.
    holdBlocker(false);
    endStep();
}

void BasePlaySceneHighlightTileAction::onReset(platform::Event* event) {
    menuReady_ = platform::ScopedListener();
    // The task's weak reference covers just an action that is gone; one that is reset but still
    // alive would go on to draw its cut unless the task is cancelled.
    if (settle_ != 0) {
        platform::MainLoop::instance().cancel(settle_);
        settle_ = 0;
    }
    // A reset during the wait for the menu finds the blocker still up, and this gives the hold
    // back.
    holdBlocker(false);
    base::RectangleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
