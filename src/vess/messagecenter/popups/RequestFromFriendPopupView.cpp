/*
 * Builds a friend picker for one item and sends the request that fits the item's key. The
 * constructor settles texts and image, then the arriving art is taken apart and rebuilt as
 * background, item panel and close button in the base's content holder. With no tiles to show, an
 * invite or login view takes their place, and a ready event from a social network refreshes the
 * list. Sending and the close button both end in closing the parent popup. Layout reads sizes from
 * the art, so it does nothing until the panel exists.
 */
#include "vess/messagecenter/popups/RequestFromFriendPopupView.h"

#include <algorithm>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/ui/views/friends/FriendPickerSubviews.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::messagecenter::popups {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;

std::string text(const std::string& key, const std::string& group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Uses the object's current width, so any resizing has to come first: 200 wide around 500 gives x
// = 400.
void centreOn(platform::DisplayObject& object, double centreX) {
    object.setX(centreX - object.width() / 2);
}
} // namespace

RequestFromFriendPopupView::RequestFromFriendPopupView(ConstructionKey key, double width, double height,
                                                       std::string materialKey, std::int32_t requestType)
    : FriendsBaseTabContent(key), width_(width), height_(height), materialKey_(std::move(materialKey)),
      requestType_(requestType) {
    _showDefaultFriend = false;
    title_ = text("request_from_friend_title", "social");
    description_ = text("request_from_friend_desc", "social");
    // A known material brings its own title and picture. Otherwise the picture path is built from
    // the key, so "social_speedup" would end in "social_speedup.jxr" under the materials prefix.
    if (const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey_)) {
        itemTitle_ = material->text_title();
        itemImage_ = material->imagePath();
    } else {
        itemTitle_ = text("ITEM_TITILE_SPEED_UP_CRAFTING", "crafting");
        itemImage_ = std::string(MATERIALS_IMAGE_PREFIX) + materialKey_ + ".jxr";
    }
    setViewBounds(platform::Rectangle(0, 0, width_, height_));
    // The whole rectangle takes every tap, so nothing under the popup can be reached.
    graphics()->beginFill(0x000000, 0);
    graphics()->drawRect(0, 0, width_, height_);
    graphics()->endFill();
}

void RequestFromFriendPopupView::setParentPopup(const std::shared_ptr<ui::popups::VessPopup>& popup) {
    // The popup holds this view by shared_ptr; a strong pointer back would form a cycle that keeps
    // both alive.
    parentPopup_ = popup;
}

void RequestFromFriendPopupView::closeParentPopup() {
    // Does nothing when no parent was set or the popup is already gone.
    if (auto popup = parentPopup_.lock()) {
        popup->closeThisPopup();
    }
}

// These two descriptors are the ones onAssetsArrived fetches; the lists must stay in step.
void RequestFromFriendPopupView::addAssetsRequired() {
    FriendsBaseTabContent::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::genericPopup1());
    addAssetToDownload(VessAssetDescriptorEnum::requestFromFriendView());
}

std::string RequestFromFriendPopupView::getSendButtonText() const {
    return text("SEND", "generic");
}

std::vector<friends::FriendTileData> RequestFromFriendPopupView::getFriendsTileData() {
    const auto& manager = MessageCenterManager::instance();
    auto people = r51core::social::SocialInterfacesManager::instance().getFriends(0);
    // Drops null entries, friends without the game installed and those the manager excludes for
    // this request type. The result may be empty, which leads to the invite or login view.
    std::erase_if(people, [&](const r51core::social::SocialUserVOPtr& p) {
        return !p || !p->installed || manager.isUserInRequestExcludeIds(requestType_, p->socialId);
    });
    return getTileCreationDataForFriends(people);
}

void RequestFromFriendPopupView::onAssetsArrived() {
    FriendsBaseTabContent::onAssetsArrived();
    popupClip_ = getSpriteAsset(VessAssetDescriptorEnum::genericPopup1(), nullptr, false);
    panel_ = getSpriteAsset(VessAssetDescriptorEnum::requestFromFriendView(), nullptr, false);
    // Both clips are needed; without either, nothing below is assembled and the failure popup is
    // shown.
    if (!popupClip_ || !panel_) {
        showAssetFailurePopup();
        return;
    }
    background_ = popupClip_->getChildByName("background");
    if (!background_) {
        // Art without its own background child: the clip is the background, its texts unused.
        for (const char* part : {"title_text", "body_text", "imageHolder_mc", "buttonContainer_mc"}) {
            if (auto child = popupClip_->getChildByName(part)) {
                child->setVisible(false);
            }
        }
    }
    closeButton_ = std::dynamic_pointer_cast<platform::Sprite>(popupClip_->getChildByName(CLOSE_BUTTON));
    if (closeButton_) {
        // The button leaves the clip because the clip itself is not added to the holder when it
        // has a separate background child.
        removeChildFromParent(closeButton_);
        (void)vess::ui::VessButton::convertToButton(closeButton_, "", std::nullopt, true,
                                                    [this](platform::Event&) { closeParentPopup(); });
    }
    // Whichever object serves as background is stretched to the view's size; updateLayout later
    // measures from it.
    auto& bg = background_ ? *background_ : static_cast<platform::DisplayObject&>(*popupClip_);
    bg.setWidth(width_);
    bg.setHeight(height_);

    // Child order is drawing order: background at 0, panel at 1, close button at 2. The bottom bar
    // is added after them so that the background does not cover it.
    auto& holder = *_subcontentHolder;
    holder.addChildAt(
        background_ ? background_ : std::static_pointer_cast<platform::DisplayObject>(popupClip_), 0);
    holder.addChildAt(panel_, 1);
    if (closeButton_) {
        holder.addChildAt(closeButton_, 2);
    }
    if (_bottomBar) {
        holder.addChild(_bottomBar);
    }

    // Collects absent parts for one log line: without name_text and iconHolder it reads
    // "name_text, iconHolder". A single missing part is enough to switch the grid to the
    // background's measure.
    std::string missing;
    for (const char* part : {"title_text", "name_text", "desc_text", "iconHolder"}) {
        if (!panel_->getChildByName(part)) {
            missing += missing.empty() ? part : std::string(", ") + part;
        }
    }
    panelComplete_ = missing.empty();
    if (!panelComplete_) {
        // Art without the panel's parts still gets a usable picker: the grid then spans the
        // background instead of the panel (see updateLayout).
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "RequestFromFriendPopupView",
                                   "the item panel lacks " + missing);
    }
    if (auto tf = vess::ui::GameText::createFromChild(panel_.get(), "title_text", title_)) {
        tf->setText(title_);
    }
    if (auto tf = vess::ui::GameText::createFromChild(panel_.get(), "desc_text", description_)) {
        tf->setMultiline(true);
        tf->setWordWrap(true);
        tf->setText(description_);
        // The text gets the rest of the panel below its top plus 10: a panel height of 200 and a y
        // of 150 give 60. The floor of 0 prevents a negative height when the text starts far below
        // the panel.
        tf->setHeight(std::max(0.0, panel_->height() - tf->y() + 10));
    }
    if (auto tf = vess::ui::GameText::createFromChild(panel_.get(), "name_text", itemTitle_)) {
        tf->setText(itemTitle_);
    }
    if (auto icon = std::dynamic_pointer_cast<platform::Sprite>(panel_->getChildByName("iconHolder"))) {
        // The load may finish after the view is gone. The weak pointer keeps the callback from
        // prolonging the holder's life, and a lost holder or a null bitmap leaves the icon empty.
        std::weak_ptr<platform::Sprite> weakIcon = icon;
        managers::util::LoadImageUtil::loadImageFromURL(
            std::make_shared<platform::Bitmap>(), itemImage_, nullptr, icon->width(), icon->height(), 0, 0,
            [weakIcon](const std::shared_ptr<platform::Bitmap>& loaded) {
                if (auto h = weakIcon.lock(); h && loaded) {
                    (void)vess::ui::DisplayUtils::centerImage(*h, loaded, 4, 0, 0, false);
                }
            });
    }
    showEmptyState();
    invalidate();
}

// Leaves things alone when at least one tile is rendered. Otherwise a logged-in Facebook gets the
// invite view, and anything else gets the login view plus a listener for the ready event. Each
// view is created once and then reused.
void RequestFromFriendPopupView::showEmptyState() {
    if (_tileSheet && !_tileSheet->renderedTiles().empty()) {
        return;
    }
    if (r51core::social::SocialInterfacesManager::instance().isSocialInterfaceAuthenticated(FACEBOOK)) {
        if (!_facebookInviteView) {
            _facebookInviteView = friends::FriendPickerSubviews::makeInviteView();
        }
        if (_facebookInviteView) {
            addChild(_facebookInviteView);
        }
        return;
    }
    if (!_facebookLoginView) {
        _facebookLoginView = friends::FriendPickerSubviews::makeLoginView();
    }
    if (_facebookLoginView) {
        addChild(_facebookLoginView);
    }
    // Kept in a member because the callback uses this view; onAnyNetworkReady and dispose replace
    // it with an empty listener.
    readyListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::social::SocialEvent::IS_READY, [this](platform::Event&) { onAnyNetworkReady(); });
}

// Swaps the login view for a fresh friend list. The tile check must follow refreshFriendList,
// since it decides on the new tiles whether the invite view is still needed. That view is added
// here whichever network reported ready.
void RequestFromFriendPopupView::onAnyNetworkReady() {
    removeChildFromParent(_facebookLoginView);
    readyListener_ = platform::ScopedListener();
    refreshFriendList(nullptr);
    // Puts the send bar back into the holder if it has another parent or none after the refresh.
    if (_bottomBar && _subcontentHolder && _bottomBar->parent() != _subcontentHolder.get()) {
        _subcontentHolder->addChild(_bottomBar);
    }
    if (!_tileSheet || _tileSheet->renderedTiles().empty()) {
        if (!_facebookInviteView) {
            _facebookInviteView = friends::FriendPickerSubviews::makeInviteView();
        }
        if (_facebookInviteView) {
            addChild(_facebookInviteView);
        }
    }
    invalidate();
}

void RequestFromFriendPopupView::sendButtonClickedCallBack(platform::Event*) {
    // The selection is read before deselectAllTiles clears it.
    const auto people = selectedPeople();
    const auto& sending = MessageCenterManager::instance().sending();
    if (sending) {
        // The two fixed keys are tested before the material lookup, so they keep their own request
        // even if a material has the same key. A key that matches nothing sends no request, and
        // the popup closes all the same.
        if (materialKey_ == SPEED_UP_KEY) {
            sending->sendSpeedupRequest(people);
        } else if (materialKey_ == INK_KEY) {
            sending->sendInkhelpRequest(people);
        } else if (managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey_)) {
            sending->sendMaterialRequest(materialKey_, people);
        }
    }
    deselectAllTiles();
    refreshUI();
    // Closing comes last because the popup is what holds this view.
    closeParentPopup();
}

void RequestFromFriendPopupView::updateLayout() {
    // The base's own layout does not fit a popup: everything is placed on the view's rectangle.
    if (!panel_) {
        return;
    }
    auto* bg = background_ ? background_.get() : popupClip_.get();
    // Centred on the screen, not on the view: the popup places the view at the screen's top, and
    // the view is less high than the screen.
    platform::Point centre(width_ / 2, r51core::Game::appHeight() / 2);
    // On stage, the stage's middle is converted to this view's coordinates, which accounts for the
    // view's own offset. Off stage the fallback applies: with a game height of 1000 and a view
    // height of 900, the centre is y = 500, not 450, and the background starts at 50.
    if (const auto* onStage = stage()) {
        centre = globalToLocal(platform::Point(onStage->stageWidth() / 2.0, onStage->stageHeight() / 2.0));
    }
    const double cx = centre.x;
    bg->setX(cx - bg->width() / 2);
    bg->setY(centre.y - bg->height() / 2);
    const double bgTop = bg->y();
    const double bgBottom = bg->y() + bg->height();
    centreOn(*panel_, cx);
    // The margins are 5% of the background's height: with a top of 50 and a height of 900, the
    // panel sits at 95.
    panel_->setY(bgTop + 0.05 * bg->height());
    const double panelBottom = panel_->y() + panel_->height();
    // Without a bar the grid may reach the background's bottom edge. With a background bottom of
    // 950, a height of 900 and a bar 80 high, the limit is 950 - 45 - 80 = 825.
    double barTop = bgBottom;
    if (_bottomBar) {
        centreOn(*_bottomBar, cx);
        _bottomBar->setY(bgBottom - 0.05 * bg->height() - _bottomBar->height());
        barTop = _bottomBar->y();
    }
    if (closeButton_) {
        // Lets the button overlap the top right corner: 30% of its width sticks out to the right
        // and 30% of its height above.
        closeButton_->setX(bg->x() + bg->width() - closeButton_->width() * 0.7);
        closeButton_->setY(bgTop - closeButton_->height() * 0.3);
    }
    if (_tileSheet) {
        const double top = panelBottom + 0.05 * contentBounds().height;
        // A panel without its parts is no measure of the grid: the grid spans the background less
        // its margins then, so that the tiles stay reachable.
        const double left = panelComplete_ ? panel_->x() : bg->x() + 0.05 * bg->width();
        const double wide = panelComplete_ ? panel_->width() : 0.9 * bg->width();
        placeTileSheet(left, wide);
        _tileSheet->setY(top);
        // The grid gets the space between panel and bar, for example 825 - 440 = 385; the floor of
        // 0 covers a panel that reaches down past the bar.
        _tileSheet->setExplicitHeight(std::max(0.0, barTop - top));
    }
    // The pointers outlive removal from the display, so the parent tells whether a view is in use.
    if (_facebookLoginView && _facebookLoginView->parent()) {
        centreOn(*_facebookLoginView, panel_->x() + panel_->width() / 2);
        _facebookLoginView->setY(panelBottom);
    }
    if (_facebookInviteView && _facebookInviteView->parent()) {
        centreOn(*_facebookInviteView, panel_->x() + panel_->width() / 2);
        // Rests on the view's bottom edge unless that would cover the panel. With a view height of
        // 900 and a panel bottom of 395, an invite view 300 high goes to 600, one 600 high to 395.
        _facebookInviteView->setY(std::max(panelBottom, height_ - _facebookInviteView->height()));
    }
}

void RequestFromFriendPopupView::dispose() {
    // Dropped first, so that a ready event cannot start a refresh on a view being taken down.
    readyListener_ = platform::ScopedListener();
    removeChildFromParent(_facebookInviteView);
    removeChildFromParent(_facebookLoginView);
    FriendsBaseTabContent::dispose();
    // The references go after the base's dispose, which therefore still runs with the art in
    // place.
    popupClip_.reset();
    background_.reset();
    panel_.reset();
    closeButton_.reset();
    _facebookLoginView.reset();
    _facebookInviteView.reset();
}

} // namespace vess::messagecenter::popups
