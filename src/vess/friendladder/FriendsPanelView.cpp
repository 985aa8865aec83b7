/*
 * Slides the ladder's art up and down and fills its strip with the tile records handed to
 * addFriends. Until the art arrives, the records wait in pendingList_ and a wish to open waits in
 * expansionMode_; onAssetsArrived then builds the controls and replays both. Slides go through
 * slideTo, one at a time, and isActive_ normally changes only when a slide ends. The friends' help
 * status decides whether the fill all and speed all buttons are enabled, and each status update is
 * passed on to the rendered tiles.
 */
#include "vess/friendladder/FriendsPanelView.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/core/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/device/InteractiveFullScreenManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/FriendsEvent.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::friendladder {

namespace {

using datatypes::VessAssetDescriptorEnum;
using messagecenter::friends::help::HelpOutcome;
using messagecenter::friends::help::SocialDooberComponent;

// The pointer is borrowed from the manager and may be null, so it is fetched again for each use
// and tested by the callers.
managers::FriendStatusHelper* statusHelper() {
    return managers::UserSocialNetworksManager::instance().friendStatusHelper().get();
}

void refreshStatus() {
    if (auto* helper = statusHelper()) {
        helper->refreshFrndHelpStatus();
    }
}

// Asks whether the HUD exists before touching its instance, then tests each step down to the menu,
// so a HUD that is only partly built is left alone.
void setSocialButtonVisibility(bool visible) {
    if (!ui::huds::WorldHUD::isInstantiated()) {
        return;
    }
    const auto& hud = ui::huds::WorldHUD::instance();
    if (const auto& sprite = hud ? hud->worldHudSprite() : nullptr) {
        if (const auto& menu = sprite->menuComponent()) {
            menu->setSocialButtonVisibility(visible);
        }
    }
}

std::string generic(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

} // namespace

// Starts hidden, and shrink treats a hidden view as already closed.
FriendsPanelView::FriendsPanelView(ConstructionKey key) : UIComponentSprite(key) {
    setVisible(false);
}

FriendsPanelView::~FriendsPanelView() {
    // The tween was also handed to the juggler, so it is stopped explicitly and not just dropped
    // with slide_.
    stopSlide();
}

void FriendsPanelView::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::friendladderPanel());
    UIComponentSprite::addAssetsRequired();
}

// The application's visible rectangle, in the coordinates of the UI root the layers scale.
double FriendsPanelView::visibleBottom() const {
    return r51core::Game::appHeight();
}

double FriendsPanelView::visibleWidth() const {
    return r51core::Game::appWidth();
}

void FriendsPanelView::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    panel_ = getSpriteAsset(VessAssetDescriptorEnum::friendladderPanel(), nullptr, false);
    // Without the art no button, strip or listener is made. The other methods test their members
    // for null for this reason.
    if (!panel_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "FriendsPanelView",
                                   "no \"FriendPanelBg\" in the ladder's art");
        showAssetFailurePopup();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Turns a member function into an event handler that runs only while the view is alive. The
    // flag is captured by value and tested before this is touched.
    const auto guarded = [this, alive](void (FriendsPanelView::*action)()) {
        return [this, alive, action](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                (this->*action)();
            }
        };
    };
    // The holder marks where the strip goes and how large it is. It may be absent, in which case
    // makeStrip leaves the position alone and addFriends computes a size.
    holder_ = panel_->getChildByName("holder");
    if (auto title = ui::GameText::createFromChild(panel_.get(), "title", std::string())) {
        // The width is read before the text is replaced, so a long translation is shrunk to the
        // room the field had.
        const double width = title->width();
        title->setText(generic("friends_panel_friends_button"));
        (void)ui::GameText::shrinkTextSizeToWidth(*title, width);
    }
    actionButton_ = ui::VessButton::createFromChild(panel_.get(), "action_btn", "label_tf",
                                                    generic("friends_panel_action_button"), true,
                                                    guarded(&FriendsPanelView::showFriendsTab), "", "", true);
    checkButton_ = ui::VessButton::createFromChild(panel_.get(), "checkBtn", "", std::nullopt, true,
                                                   guarded(&FriendsPanelView::shrink));
    (void)ui::VessButton::createFromChild(panel_.get(), "sendGiftsTile");
    fillAllButton_ = ui::VessButton::createFromChild(panel_.get(), "FillAllButton", "", std::nullopt, true,
                                                     guarded(&FriendsPanelView::onFillAll));
    speedAllButton_ = ui::VessButton::createFromChild(panel_.get(), "SpeedAllButton", "", std::nullopt, true,
                                                      guarded(&FriendsPanelView::onSpeedAll));
    // Both buttons get the same label treatment, and a button the art lacks is skipped.
    for (const auto& [button, field, key] :
         {std::tuple{fillAllButton_, "fillAllText", "friends_panel_fill_all"},
          std::tuple{speedAllButton_, "speedAllText", "friends_panel_speed_all"}}) {
        if (!button) {
            continue;
        }
        if (auto label = ui::GameText::createFromChild(button.get(), field, std::string())) {
            const double width = label->width();
            label->setText(generic(key));
            (void)ui::GameText::shrinkTextSizeToWidth(*label, width);
        }
    }
    (void)ui::VessButton::createFromChild(panel_.get(), "left_full_slide", "", std::nullopt, true,
                                          guarded(&FriendsPanelView::shiftToPrevPage));
    (void)ui::VessButton::createFromChild(panel_.get(), "right_full_slide", "", std::nullopt, true,
                                          guarded(&FriendsPanelView::shiftToNextPage));
    (void)ui::VessButton::createFromChild(panel_.get(), "left_single_slide", "", std::nullopt, true,
                                          guarded(&FriendsPanelView::shiftOneTileLeft));
    (void)ui::VessButton::createFromChild(panel_.get(), "right_single_slide", "", std::nullopt, true,
                                          guarded(&FriendsPanelView::shiftOneTileRight));

    // With its top at the bottom edge the panel is just out of sight; this is the resting place
    // that shrink returns to.
    originalYValue_ = visibleBottom();
    // Measured before the strip is added, so tiles cannot change it. With a bottom of 600, a panel
    // height of 200 and a scaleFactor of 1, it is 198 and shownY is 402, which leaves 2 units of
    // the art below the edge.
    originalHeight_ = panel_->height() - 2 * scaleFactor;
    // Rounding keeps the art on whole units: a visible width of 800 and a panel of 601 give 99.5,
    // placed at 100.
    panel_->setX(std::round((visibleWidth() - panel_->width()) / 2));
    panel_->setY(originalYValue_);
    makeStrip();
    // The background itself takes no mouse input, while the buttons and tiles on it still do.
    panel_->setMouseEnabled(false);
    panel_->setMouseChildren(true);
    addChild(panel_);
    // Both buttons stay disabled until a help status shows something to do.
    setAllButton(fillAllButton_, fillAllEnabled_, false);
    setAllButton(speedAllButton_, speedAllEnabled_, false);

    auto& bus = r51core::managers::GlobalEventManager::instance();
    busListeners_.push_back(bus.addEventListener(events::FriendsEvent::FRIEND_STATUS_RECEIVED,
                                                 guarded(&FriendsPanelView::updateFillAndSpeedAllButtons)));
    // This handler uses no member of the view, but the flag still keeps it quiet after dispose.
    busListeners_.push_back(
        bus.addEventListener(events::FriendsEvent::FRIEND_STATUS_CHANGED, [alive](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                refreshStatus();
            }
        }));
    if (auto* stage = r51core::device::StageReference::stage()) {
        resizeListener_ =
            stage->addEventListener(platform::Event::RESIZE, [this, alive, stage](platform::Event& e) {
                // Resize events aimed at any other object are ignored.
                if (auto a = alive.lock(); a && *a && e.target() == stage) {
                    onStageResize();
                }
            });
    }
    // A moved-from optional still counts as holding a value, so it has to be reset by hand.
    if (auto pending = std::move(pendingList_)) {
        pendingList_.reset();
        addFriends(*pending);
    }
    // An expand made before the art arrived could only record the wish; calling it again now
    // starts the slide. The list goes in first so that the strip is filled before the panel moves.
    if (expansionMode_) {
        expand();
    }
}

// Makes an empty strip and replaces friendsList_ without disposing the old one, so a caller that
// already has a strip must dispose it first, as shrink does.
void FriendsPanelView::makeStrip() {
    // The cast drops the fraction: a scaleFactor of 1.5 gives 22.5, used as 22.
    const int spacing = static_cast<int>(TILE_PADDING * scaleFactor);
    friendsList_ = create<ui::HTileSheet>(TILES_IN_A_PAGE, spacing, 1, spacing);
    friendsList_->enableSwipeAction(false);
    friendsList_->setShowPageIndicators(false);
    if (holder_) {
        friendsList_->setX(holder_->x());
        friendsList_->setY(holder_->y());
        friendsList_->setExplicitWidth(holder_->width());
    }
    if (panel_) {
        panel_->addChild(friendsList_);
    }
}

// Only the last list counts: a second call before the strip exists replaces the first, and a
// direct render clears whatever was waiting.
void FriendsPanelView::addFriends(const std::vector<ui::TileCreationData>& list) {
    if (!friendsList_) {
        // The ladder may be opened before its art is in: the strip shows the list once made.
        pendingList_ = list;
        return;
    }
    pendingList_.reset();
    const double width =
        holder_ ? holder_->width() : TILES_IN_A_PAGE * (FriendTile::TILE_WIDTH + TILE_PADDING);
    const double height = holder_ ? holder_->height() : FriendTile::TILE_HEIGHT * scaleFactor;
    friendsList_->render(list, platform::Rectangle(0, 0, width, height));
    // Tiles just rendered have not seen the current help status yet.
    updateFillAndSpeedAllButtons();
}

// Friends whose tiles the strip has not rendered are missing from the result. The returned
// pointers are shared, so the tiles stay alive while a caller loops over them.
std::vector<std::shared_ptr<FriendTile>> FriendsPanelView::friendTiles() const {
    std::vector<std::shared_ptr<FriendTile>> tiles;
    if (!friendsList_) {
        return tiles;
    }
    for (const auto& tile : friendsList_->renderedTiles()) {
        if (auto friendTile = std::dynamic_pointer_cast<FriendTile>(tile)) {
            tiles.push_back(std::move(friendTile));
        }
    }
    return tiles;
}

// The flag is set even when the art has no such button, so fillAllEnabled and speedAllEnabled
// still report the state asked for.
void FriendsPanelView::setAllButton(const std::shared_ptr<platform::Sprite>& button, bool& flag, bool on) {
    flag = on;
    if (!button) {
        return;
    }
    if (on) {
        ui::VessButton::enableButton(button);
    } else {
        ui::VessButton::disableButton(button, ui::VessButtonState::DISABLE_DESATURATE);
    }
}

// One friend who can be helped is enough to enable a button. If one status allows only a meter and
// another only a craft, both buttons go on. Without a helper or any status, both go off.
void FriendsPanelView::updateFillAndSpeedAllButtons() {
    bool anyMeter = false;
    bool anyCraft = false;
    if (auto* helper = statusHelper(); helper && helper->friendHelpStatus()) {
        for (const auto& [userId, status] : *helper->friendHelpStatus()) {
            (void)userId;
            anyCraft = anyCraft || (status && status->canAssistCraft);
            anyMeter = anyMeter || (status && status->canAssistMeter);
            // Once both are true, no further status can change the answer.
            if (anyCraft && anyMeter) {
                break;
            }
        }
    }
    setAllButton(fillAllButton_, fillAllEnabled_, anyMeter);
    setAllButton(speedAllButton_, speedAllEnabled_, anyCraft);
    for (const auto& tile : friendTiles()) {
        tile->update();
    }
}

// The helper is asked to refresh first, so that the buttons are set from what it holds afterwards.
void FriendsPanelView::onFriendDetailsUpdated() {
    refreshStatus();
    updateFillAndSpeedAllButtons();
}

void FriendsPanelView::stopSlide() {
    if (slide_) {
        slide_->stop();
        slide_.reset();
    }
}

// Stops the running slide first, because two tweens writing the same y would fight over the panel.
// onDone runs only if this slide completes while the view is alive. The caller must have checked
// that panel_ exists.
void FriendsPanelView::slideTo(double y, double seconds, std::function<void()> onDone) {
    stopSlide();
    auto tween = std::make_shared<platform::gpu::Tween>(panel_.get(), seconds);
    // The getter and setter hold the art weakly, so a running tween does not keep it alive through
    // them.
    std::weak_ptr<platform::Sprite> art = panel_;
    tween->animate(
        "y",
        [art] {
            auto a = art.lock();
            return a ? a->y() : 0.0;
        },
        [art](double v) {
            if (auto a = art.lock()) {
                a->setY(v);
            }
        },
        y);
    std::weak_ptr<bool> alive = alive_;
    tween->setOnComplete([this, alive, done = std::move(onDone)] {
        if (auto a = alive.lock(); a && *a) {
            // Cleared before done runs, so a slide started from done would not be thrown away
            // here.
            slide_.reset();
            done();
        }
    });
    slide_ = tween;
    ui::ToolkitJuggler::instance().add(tween);
}

// Everything up to the panel test also works without art: the view becomes visible and
// expansionMode_ remembers the wish for onAssetsArrived.
void FriendsPanelView::expand() {
    refreshStatus();
    updateFillAndSpeedAllButtons();
    setSocialButtonVisibility(false);
    setVisible(true);
    expansionMode_ = true;
    if (panel_) {
        // The plain this is enough here because slideTo tests the alive flag before calling back.
        // The ladder counts as active, and is announced as shown, only once it is fully up.
        slideTo(shownY(), SLIDE_UP_SECONDS, [this] {
            isActive_ = true;
            r51core::managers::GlobalEventManager::instance().dispatchEvent(
                platform::Event(FRIEND_LADDER_SHOWN));
        });
    }
    invalidate();
}

void FriendsPanelView::shrink() {
    if (!visible()) {
        return;
    }
    // Cleared before the panel test, so closing the ladder while its art is still loading also
    // cancels the expand waiting in onAssetsArrived.
    expansionMode_ = false;
    setSocialButtonVisibility(true);
    if (!panel_) {
        return;
    }
    // The view stays visible until the slide down ends, and only then is the strip replaced, so
    // the tiles do not vanish while the panel is moving.
    slideTo(originalYValue_, SLIDE_DOWN_SECONDS, [this] {
        setVisible(false);
        // A new, empty strip for the next slide up.
        if (friendsList_) {
            friendsList_->disposeTiles();
            // The strip is taken off its parent before it is disposed; otherwise the panel would
            // keep the dead strip beside the new one.
            if (friendsList_->parent() != nullptr) {
                friendsList_->parent()->removeChild(friendsList_);
            }
            friendsList_->dispose();
        }
        makeStrip();
        // Until this point activeFlag is still true, so the panel's showMe returns early during
        // the slide down.
        isActive_ = false;
    });
}

// Disables the button and the tiles' fill buttons before the request goes out, so the ladder shows
// the help as given while the reply is pending. Only a failure puts them back.
void FriendsPanelView::onFillAll() {
    auto* helper = statusHelper();
    if (!helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION_ALL, fillAllButton_);
    setAllButton(fillAllButton_, fillAllEnabled_, false);
    for (const auto& tile : friendTiles()) {
        tile->setFillHelpButtonsState(false);
    }
    std::weak_ptr<bool> alive = alive_;
    helper->onFillAll(
        [](const r51core::backend::VO::TransportVOPtr& reply) { HelpOutcome::onFillAllSuccess(reply); },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            // The error is shown even if the view has been disposed meanwhile; the test below
            // protects only the view's own buttons.
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); !a || !*a) {
                return;
            }
            setAllButton(fillAllButton_, fillAllEnabled_, true);
            for (const auto& tile : friendTiles()) {
                // Only tiles whose own status still allows filling are enabled again.
                if (tile->getFillHelpStatus()) {
                    tile->setFillHelpButtonsState(true);
                }
            }
        });
}

// Follows the same course as onFillAll for crafts: disable first, send, and on failure restore the
// button and those tiles whose speed status allows it.
void FriendsPanelView::onSpeedAll() {
    auto* helper = statusHelper();
    if (!helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::CRAFT_ANIMATION_ALL, speedAllButton_);
    setAllButton(speedAllButton_, speedAllEnabled_, false);
    for (const auto& tile : friendTiles()) {
        tile->setSpeedHelpButtonsState(false);
    }
    std::weak_ptr<bool> alive = alive_;
    helper->onSpeedAll(
        [](const r51core::backend::VO::TransportVOPtr& reply) { HelpOutcome::onSpeedAllSuccess(reply); },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); !a || !*a) {
                return;
            }
            setAllButton(speedAllButton_, speedAllEnabled_, true);
            for (const auto& tile : friendTiles()) {
                if (tile->getSpeedHelpStatus()) {
                    tile->setSpeedHelpButtonsState(true);
                }
            }
        });
}

// The arrow handlers read friendsList_ at the time of the click, because shrink puts a new strip
// in its place after each closing.
void FriendsPanelView::shiftToPrevPage() {
    if (friendsList_) {
        (void)friendsList_->shiftToPrevPage();
    }
}

void FriendsPanelView::shiftToNextPage() {
    if (friendsList_) {
        (void)friendsList_->shiftToNextPage();
    }
}

void FriendsPanelView::shiftOneTileLeft() {
    if (friendsList_) {
        friendsList_->shiftOneTileLeft();
    }
}

void FriendsPanelView::shiftOneTileRight() {
    if (friendsList_) {
        friendsList_->shiftOneTileRight();
    }
}

// With a panel attached, hiding goes through its hideMe, which ends in shrink here; a view without
// an owner shrinks by itself.
void FriendsPanelView::showFriendsTab() {
    if (onHideRequested) {
        onHideRequested();
    } else {
        shrink();
    }
    showSendGiftsTab();
}

void FriendsPanelView::showSendGiftsTab() {
    r51core::backend::ExternalInterfaceController::instance().call(SEND_GIFTS_TAB_CALL);
    (void)r51core::device::InteractiveFullScreenManager::exitFullScreen();
}

// The new edge is stored even while the ladder is hidden, so the next slide starts from and
// returns to the right place.
void FriendsPanelView::onStageResize() {
    const double bottom = visibleBottom();
    if (bottom == originalYValue_) {
        return;
    }
    originalYValue_ = bottom;
    if (panel_ && visible()) {
        // A slide still running would carry the panel on to the y worked out from the old edge.
        stopSlide();
        // shownY follows the edge stored above: with an originalHeight_ of 198, a bottom going
        // from 600 to 700 moves the panel from 402 to 502 at once, without a slide.
        panel_->setY(shownY());
        // Stands in for the completion step of a slide up that was stopped just above.
        if (expansionMode_) {
            isActive_ = true;
        }
    }
    invalidate();
}

void FriendsPanelView::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!panel_ || !visible()) {
        return;
    }
    // Only x is set here; y belongs to the slides and to onStageResize. The event goes out
    // afterwards, so listeners read the new position.
    panel_->setX(std::round((visibleWidth() - panel_->width()) / 2));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(FRIEND_PANEL_UPDATED));
}

// The alive flag falls first, then the slide and the listeners go, so no callback reaches a
// half-dismantled view. The strip is disposed before the base, and the references to the art are
// dropped last.
void FriendsPanelView::dispose() {
    if (isDisposed()) {
        return;
    }
    *alive_ = false;
    stopSlide();
    busListeners_.clear();
    resizeListener_ = platform::ScopedListener();
    // Drops the panel's callback, so a late action click could no longer reach the panel through
    // it.
    onHideRequested = nullptr;
    pendingList_.reset();
    if (friendsList_) {
        friendsList_->disposeTiles();
        friendsList_->dispose();
        friendsList_.reset();
    }
    UIComponentSprite::dispose();
    panel_.reset();
    holder_.reset();
    checkButton_.reset();
    actionButton_.reset();
    fillAllButton_.reset();
    speedAllButton_.reset();
}

} // namespace vess::friendladder
