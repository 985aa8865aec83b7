#include "vess/tutorial/tutorialActions/highlightActions/SceneSelectorTileHighlightAction.h"

#include <string>

#include "backend/VO/SceneVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MouseEvent.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorReadyEvent.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"
#include "vess/ui/tiles/PlaySceneFlippableTileShared.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SceneSelectorTileHighlightAction::holdBlocker(bool on) {
    if (blocking_ == on) {
        return;
    }
    // The blocker counts its holders: every raise here is matched by exactly one lower.
    blocking_ = on;
    vess::ui::VessUIManager::instance().enableUIBlocker(on);
}

void SceneSelectorTileHighlightAction::startStep() {
    using vess::ui::popups::sceneSelector::SceneSelectorPopup;
    popup_ = std::dynamic_pointer_cast<SceneSelectorPopup>(TutorialManager::instance().sceneSelectorPopup);
    view_ = popup_ ? popup_->sceneSelectorView() : nullptr;
    if (!view_) {
        platform::trace(
            "SceneSelectorTileHighlightAction: no scene selector was opened for the tutorial; the "
            "step ends");
        endStep();
        return;
    }
    holdBlocker(true);
    auto weak = weakOf<SceneSelectorTileHighlightAction>(*this);
    selectorReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::ui::popups::sceneSelector::SceneSelectorReadyEvent::SCENE_SELECTOR_READY,
        [weak](platform::Event&) {
            if (auto self = weak.lock()) {
                self->onSelectorReady();
            }
        });
}

void SceneSelectorTileHighlightAction::onSelectorReady() {
    selectorReady_ = platform::ScopedListener();
    sheet_ = view_->currentTileSheet();
    tileCount_ = sheet_ ? sheet_->numItems() : 0;
    readyCount_ = 0;
    tileWaits_.clear();
    tileWaits_.resize(static_cast<std::size_t>(tileCount_));
    auto weak = weakOf<SceneSelectorTileHighlightAction>(*this);
    for (int i = 0; i < tileCount_; ++i) {
        const auto tile = std::dynamic_pointer_cast<vess::ui::UITile>(sheet_->getTileAt(i));
        const auto scene = std::dynamic_pointer_cast<vess::ui::PlaySceneFlippableTileShared>(tile);
        if (!target_ && scene && scene->tileData().showGlow) {
            target_ = scene;
        }
        // An item the sheet has not made a tile for has nothing to wait for, and a tile whose art
        // failed will never be ready: both count as settled, or the screen would stay blocked.
        if (!tile || tile->isAllReady() || (scene && scene->artFailed())) {
            ++readyCount_;
            continue;
        }
        const auto index = static_cast<std::size_t>(i);
        auto settled = [weak, index](platform::Event&) {
            if (auto self = weak.lock()) {
                self->tileReady(index);
            }
        };
        tileWaits_[index].ready =
            tile->addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT, settled);
        if (scene) {
            tileWaits_[index].failed =
                scene->addEventListener(vess::ui::PlaySceneTileShared::TILE_ART_FAILED, settled);
        }
    }
    checkAllReady();
}

void SceneSelectorTileHighlightAction::tileReady(std::size_t index) {
    if (index >= tileWaits_.size() || !tileWaits_[index].ready.active()) {
        return;
    }
    tileWaits_[index] = TileWait();
    ++readyCount_;
    checkAllReady();
}

void SceneSelectorTileHighlightAction::checkAllReady() {
    if (readyCount_ < tileCount_) {
        return;
    }
    if (!target_) {
        platform::trace(
            "SceneSelectorTileHighlightAction: no tile of the selector is flagged for the material; "
            "the step ends");
        endStep();
        return;
    }
    if (popupInPlace()) {
        cutTarget();
        return;
    }
    // The tiles are laid out inside a popup that is not yet placed: their stage corner is measured
    // once the queue has shown it, or the cut would stand beside the tile for good.
    auto weak = weakOf<SceneSelectorTileHighlightAction>(*this);
    popupShown_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::popups::PopupEvent::POPUP_SHOWN, [weak](platform::Event& event) {
            auto self = weak.lock();
            const auto* shown = dynamic_cast<const r51core::popups::PopupEvent*>(&event);
            if (!self || !shown || shown->popup != self->popup_ || !self->popupInPlace()) {
                return;
            }
            self->popupShown_ = platform::ScopedListener();
            self->cutTarget();
        });
}

bool SceneSelectorTileHighlightAction::popupInPlace() const {
    // The queue announces a popup when it stages it, which may come before its first render and
    // alignment; readiness and a layer together mean it has been aligned where it stands.
    return popup_ && popup_->isAllReady() && popup_->parent() != nullptr &&
           r51core::popups::PopupManager::instance().isStaged(popup_);
}

void SceneSelectorTileHighlightAction::cutTarget() {
    const double s = r51core::device::StageReference::stageUIscaleX();
    const auto corner = target_->localToGlobal({0, 0});
    // Only the corner is taken to the overlay's units; the size stays as the tile reports it.
    showRectangle({corner.x / s, corner.y / s, target_->width(), target_->height()});
    holdBlocker(false);
}

void SceneSelectorTileHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    tapped_ = true;
    const auto target = target_;
    endStep();
    if (target) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        target->onTileClick(click);
    }
}

void SceneSelectorTileHighlightAction::endStep(platform::Event* event) {
    auto self = shared_from_this();
    if (tapped_ && target_ && target_->sceneVO()) {
        TutorialManager::instance().trackStep(backend::VO::textOf(target_->sceneVO()->name), TRACKING_CONTEXT,
                                              TRACKING_ACTION);
    }
    base::RectangleCutHighlightAction::endStep(event);
}

void SceneSelectorTileHighlightAction::onReset(platform::Event* event) {
    selectorReady_ = platform::ScopedListener();
    popupShown_ = platform::ScopedListener();
    tileWaits_.clear();
    holdBlocker(false);
    base::RectangleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
