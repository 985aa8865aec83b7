/*
 * Shows a scene's result as one finished page and wires its buttons, score breakdown, friends'
 * board and reward box. render() builds the page from the cached view art, adds the board at once
 * and leaves the reward box to a timer. The Done and Play again buttons both end in leave(), which
 * runs the chosen callback at most once and then closes the page. dispose() cancels the timer and
 * takes down the parts before it lets go of the view. SceneCompleteStandInPopups opens this page
 * for the scene result and forwards the other popup requests to the object it wraps.
 */
#include "vess/HOG/ui/sceneComplete/SceneCompleteStandInPopup.h"

#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/HOG/ui/sceneComplete/ScoreBreakupDialog.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
// Runs during static initialisation for its side effect, registering the class by name. The bool
// exists only to give the lambda something to initialise.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneCompleteStandInPopup>(
        SceneCompleteStandInPopup::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

// Gives null for a null parent, an unknown name or a child that is not a container, so one check
// by the caller covers the three cases.
std::shared_ptr<platform::DisplayObjectContainer> child(const platform::DisplayObjectContainer* parent,
                                                        const char* name) {
    return parent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name))
                  : nullptr;
}

std::string sceneText(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "scenes");
}
} // namespace

SceneCompleteStandInPopup::SceneCompleteStandInPopup(ConstructionKey key,
                                                     backend::seams::IScenePopups::SceneComplete data,
                                                     SceneCompleteLeaderBoard::Sources board)
    // A scene's popup: normal popups wait while a scene is shown.
    : VessPopup(key, CategoryList{&datatypes::VessPopupCategoryEnum::SCENE_TYPE_CATEGORY}),
      data_(std::move(data)), boardSources_(std::move(board)) {}

// Defined here, where ScoreBreakupDialog is a complete type, because breakdown_ is a unique_ptr to
// a class that the header only forward-declares.
SceneCompleteStandInPopup::~SceneCompleteStandInPopup() = default;

// Requests the same descriptor that render() later looks up, so the two have to change together.
void SceneCompleteStandInPopup::addAssetsRequired() {
    VessPopup::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::sceneCompleteView());
}

// Looks the panel up afresh on each call, so it gives null before render() has a view and after
// dispose() has dropped it.
std::shared_ptr<platform::DisplayObjectContainer> SceneCompleteStandInPopup::breakdownPanel() const {
    return child(view_.get(), "score_detail_mc");
}

void SceneCompleteStandInPopup::render() {
    view_ = r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(
        VessAssetDescriptorEnum::sceneCompleteView(), this, false);
    // Without the art there is nothing to wire: the method ends here, before a timer is started or
    // a window displayed.
    if (!view_) {
        onArtIncomplete();
        return;
    }
    auto panel = breakdownPanel();
    if (panel) {
        panel->setVisible(false);
        breakdown_ =
            std::make_unique<ScoreBreakupDialog>(data_.resultVOList, panel, data_.sceneProgressVOList);
        if (auto close =
                std::dynamic_pointer_cast<platform::Sprite>(panel->getChildByName("score_info_close"))) {
            (void)vess::ui::VessButton::convertToButton(close, "", std::nullopt, true,
                                                        [this](platform::Event& e) {
                                                            // The close button lies inside the panel, and with
                                                            // several pages a click on the panel turns the page.
                                                            // Without this stop, the closing tap would travel up
                                                            // and turn the page too.
                                                            e.stopPropagation();
                                                            showBreakdown(false);
                                                        });
        }
    }
    if (auto info = std::dynamic_pointer_cast<platform::Sprite>(view_->getChildByName("score_info"))) {
        (void)vess::ui::VessButton::convertToButton(info, "", std::nullopt, true,
                                                    [this](platform::Event&) { showBreakdown(true); });
    }
    if (auto doneBtn = std::dynamic_pointer_cast<platform::Sprite>(view_->getChildByName("done_btn"))) {
        (void)vess::ui::VessButton::convertToButton(doneBtn, "label_tf", sceneText("SCENE_COMPLETE_DONE"),
                                                    true, [this](platform::Event&) { done(); });
    }
    if (auto again = std::dynamic_pointer_cast<platform::Sprite>(view_->getChildByName("play_again"))) {
        // Without a callback the button is hidden, and playAgain() tests the callback again
        // because it can also be called directly.
        again->setVisible(static_cast<bool>(data_.playAgainCB));
        (void)vess::ui::VessButton::convertToButton(again, "label_tf", sceneText("SCENE_COMPLETE_PLAY_AGAIN"),
                                                    true, [this](platform::Event&) { playAgain(); });
    }
    // The final page begins: the board at once, the reward box 750 ms later.
    if (auto holder = child(view_.get(), "highScoreHolder")) {
        board_ =
            r51core::assets::WaitingForAssetsSprite::create<SceneCompleteLeaderBoard>(holder, boardSources_);
        holder->addChild(board_);
    }
    // The timer must not keep the page alive, so it gets a weak pointer. The captured this is used
    // only after lock() succeeds, and self then holds the page until the task ends.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    boxTimer_ = platform::MainLoop::instance().callAfter(REWARD_BOX_DELAY_MS, [this, weak] {
        auto self = weak.lock();
        // The order matters: isDisposed() and view_ are reached through this, which may be gone if
        // the lock failed.
        if (!self || isDisposed() || !view_) {
            return;
        }
        // The task has fired, so its id is cleared; dispose() then has nothing to cancel.
        boxTimer_ = 0;
        auto holder = child(view_.get(), "rewardHolder");
        if (!holder) {
            return;
        }
        // An empty result list passes null as the first result, since front() on an empty vector
        // is undefined.
        auto first = data_.resultVOList.empty() ? nullptr : data_.resultVOList.front();
        rewardBox_ = r51core::assets::WaitingForAssetsSprite::create<SceneCompleRewardBox>(
            holder, data_.rewards, first, data_.sceneVOList);
        if (auto area = holder->getChildByName("area_mc")) {
            rewardBox_->setSize(area->width(), area->height());
        }
        holder->addChild(rewardBox_);
    });
    // The breakdown stands over the rest.
    if (panel) {
        view_->addChild(panel);
    }
    auto window = std::make_shared<platform::Sprite>();
    window->addChild(view_);
    display(window);
    VessPopup::render();
}

void SceneCompleteStandInPopup::showBreakdown(bool visible) {
    if (auto panel = breakdownPanel()) {
        panel->setVisible(visible);
    }
}

// An empty callback still closes the page, whereas playAgain() without one does nothing.
void SceneCompleteStandInPopup::done() {
    leave(data_.onContinueCB, "continue");
}

void SceneCompleteStandInPopup::playAgain() {
    if (data_.playAgainCB) {
        leave(data_.playAgainCB, "play again");
    }
}

// The first press wins: left_ is set before the callback runs, so a second tap, or a call back
// into this method from the callback, returns at once.
void SceneCompleteStandInPopup::leave(const std::function<void()>& callback, const char* slot) {
    if (left_) {
        return;
    }
    left_ = true;
    // The callback may end the run and with it every popup, this one too: it stays alive until it
    // has closed itself.
    const auto self = shared_from_this();
    // The callback first, as the tally does: it may start the next scene under the closing page.
    auto call = callback;
    // Calls through a local copy, because the parameter refers to a member of data_ and the
    // callback may bring about changes to this page while it is still running.
    if (call) {
        runGuarded(slot, call);
    }
    closeThisPopup();
}

// The timer goes first so that no reward box is built during the teardown, and view_ goes last,
// after the base class has finished. Handles are cleared as they are released, so a repeated call
// finds nothing left to release in these members.
void SceneCompleteStandInPopup::dispose() {
    if (boxTimer_ != 0) {
        platform::MainLoop::instance().cancel(boxTimer_);
        boxTimer_ = 0;
    }
    breakdown_.reset();
    if (rewardBox_) {
        rewardBox_->dispose();
        rewardBox_.reset();
    }
    if (board_) {
        board_->dispose();
        board_.reset();
    }
    VessPopup::dispose();
    view_.reset();
}

// others_ is used without a check by the two forwarding methods, so it must not be null.
SceneCompleteStandInPopups::SceneCompleteStandInPopups(std::shared_ptr<backend::seams::IScenePopups> others)
    : others_(std::move(others)) {}

void SceneCompleteStandInPopups::showOutOfEnergyPopup(const std::string& triggerOrigin) {
    others_->showOutOfEnergyPopup(triggerOrigin);
}

void SceneCompleteStandInPopups::showReadyToStartPopup() {
    others_->showReadyToStartPopup();
}

void SceneCompleteStandInPopups::showSceneCompletePopup(SceneComplete popup) {
    auto page = r51core::ui::UIComponent::create<SceneCompleteStandInPopup>(std::move(popup));
    r51core::popups::PopupManager::instance().displayPopup(page);
}

} // namespace vess::HOG::ui::sceneComplete
