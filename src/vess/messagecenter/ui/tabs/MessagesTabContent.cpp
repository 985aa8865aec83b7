/*
 * Shows the pending requests as one holder per category in a scrolling column, or an empty view
 * when there are none. onAssetsArrived builds the lasting parts and calls displayMessages, which
 * drops the rows and makes them again from MessageCenterManager; a MESSAGES_CHANGED event and a
 * refresh reply lead to the same rebuild. A null list_ means the assets are not here yet, and the
 * rebuild, the refresh and the layout then do nothing. The refresh button is a single sprite moved
 * between the tab itself and the last row, so its parent tells which placement applies.
 */
#include "vess/messagecenter/ui/tabs/MessagesTabContent.h"

#include <algorithm>

#include "backend/VessDataManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/messagecenter/ui/views/messages/GameNotificationsHolder.h"
#include "vess/messagecenter/ui/views/messages/MessagesHolder.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::messagecenter {

namespace {

using datatypes::VessAssetDescriptorEnum;

std::string social(const std::string& key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social", variables);
}

void logMissing(const char* what) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "MessagesTabContent",
                               std::string("the social art has no \"") + what + "\"");
}

} // namespace

MessagesTabContent::MessagesTabContent(ConstructionKey key) : MessageCenterBaseTabContent(key) {}

MessagesTabContent::~MessagesTabContent() = default;

// GIFT and REVGIFT share one title. A type without a case of its own, GAME_NOTIFICATION among
// them, gets the notifications title, so the result is never null.
const char* MessagesTabContent::titleKeyOf(std::int32_t requestType) {
    switch (requestType) {
    case AppRequestTypeEnum::INVITE:
        return "msg_category_invite";
    case AppRequestTypeEnum::GIFT:
    case AppRequestTypeEnum::REVGIFT:
        return "msg_category_gift";
    case AppRequestTypeEnum::MATERIAL:
        return "msg_category_material";
    case AppRequestTypeEnum::SPEEDUP:
        return "msg_category_speedup";
    case AppRequestTypeEnum::INKHELP:
        return "msg_category_inkhelp";
    case AppRequestTypeEnum::HELPNOTIF:
        return "msg_category_helpnotif";
    default:
        return "msg_category_notifications";
    }
}

// The system-message level is tested first and wins. If that level were 10 and the notification
// level 5, a player at 12 would get every category, one at 7 all but GAME_NOTIFICATION, and one at
// 3 only GIFT. Erasing keeps the order of CATEGORIES, which is also the order of the rows.
std::vector<std::int32_t> MessagesTabContent::categoriesToShow() {
    const auto level = UserState::instance().level();
    const auto& rules = managers::RuleManager::instance();
    std::vector<std::int32_t> out(AppRequestTypeEnum::CATEGORIES.begin(),
                                  AppRequestTypeEnum::CATEGORIES.end());
    if (level >= rules.getMinLevelToShowSystemMessages()) {
        return out;
    }
    if (level >= rules.getMinLevelToShowMessageNotification()) {
        std::erase(out, AppRequestTypeEnum::GAME_NOTIFICATION);
        return out;
    }
    return {AppRequestTypeEnum::GIFT};
}

void MessagesTabContent::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::noMessagesView());
    addAssetToDownload(VessAssetDescriptorEnum::messageCenterMessagesHolder());
    addAssetToDownload(VessAssetDescriptorEnum::mobileMessageCenterRefreshButton());
    MessageCenterBaseTabContent::addAssetsRequired();
}

void MessagesTabContent::onAssetsArrived() {
    MessageCenterBaseTabContent::onAssetsArrived();
    // The button callbacks hold the tab weakly and lock it for the length of the call. A strong
    // pointer would let the tab's own buttons keep it alive, and a bare one could be used after
    // the tab is gone.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    const auto guarded = [this, weak](void (MessagesTabContent::*action)()) {
        return [this, weak, action](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*action)();
            }
        };
    };
    refreshButton_ =
        getSpriteAsset(VessAssetDescriptorEnum::mobileMessageCenterRefreshButton(), nullptr, false);
    if (refreshButton_) {
        refreshButton_->setName(REFRESH_BUTTON);
        (void)ui::VessButton::convertToButton(refreshButton_, "label_tf", social("refresh_message_center"),
                                              true, guarded(&MessagesTabContent::onRefreshClicked), "", "",
                                              true);
    } else {
        logMissing("MobileMessageCenterRefreshButton");
    }
    // The holder art is not added as a child; it is here to be measured. Its background, or the
    // whole clip without one, gives the width of the refresh row and of the tab.
    template_ = getClipAsset(VessAssetDescriptorEnum::messageCenterMessagesHolder(), nullptr, false);
    if (template_) {
        auto bg = template_->getChildByName("bg_mc");
        templateWidth_ = bg ? bg->width() : template_->width();
    } else {
        logMissing("MessagesHolder");
    }
    list_ = create<ui::ColumnScrollContainer>(ui::ScrollContainer::Y_AXIS);
    list_->enableSwipeAction(false);

    emptyView_ = getClipAsset(VessAssetDescriptorEnum::noMessagesView(), nullptr, false);
    if (emptyView_) {
        emptyView_->gotoAndStop(1);
        emptyView_->setName(EMPTY_VIEW);
        // The text takes its line break as a variable, and is set as HTML below so that the tag
        // breaks the line instead of being shown.
        platform::amf::Value br = platform::amf::Value::object();
        br.set("br", platform::amf::Value("<br/>"));
        if (auto message = ui::GameText::createFromChild(emptyView_.get(), "message_tf")) {
            message->setHtmlText(social("no_messages", br));
        }
        (void)ui::VessButton::createFromChild(
            emptyView_.get(), "send_btn", "label_tf",
            r51core::managers::I18nManager::instance().getGenericText("SEND"), true,
            guarded(&MessagesTabContent::onOpenGiftView), "", "", true);
    } else {
        logMissing("NoMessagesView");
    }
    // The first fill comes last because it needs the list, the empty view, the refresh button and
    // the template width set above.
    addChild(list_);
    displayMessages();
}

bool MessagesTabContent::emptyViewShown() const {
    return emptyView_ && emptyView_->parent() == this;
}

void MessagesTabContent::clearList() {
    if (!list_) {
        return;
    }
    // The button outlives its row: it is taken out first, so the row can be dropped and the next
    // rebuild can place the same button again.
    if (refreshRow_ && refreshButton_ && refreshButton_->parent() == refreshRow_.get()) {
        refreshRow_->removeChild(refreshButton_);
    }
    while (list_->numChildren() > 0) {
        (void)list_->removeChildAt(list_->numChildren() - 1);
    }
    // Holders taken off are not used again.
    for (auto& holder : holders_) {
        holder->dispose();
    }
    holders_.clear();
    refreshRow_.reset();
}

// Makes all rows anew instead of patching them, so repeated calls end in the same state. A
// category whose requests are null or empty gets no holder, and it is holders_ being empty at the
// end that brings up the empty view.
void MessagesTabContent::displayMessages() {
    if (!list_) {
        return;
    }
    clearList();
    auto& centre = MessageCenterManager::instance();
    for (const auto type : categoriesToShow()) {
        const auto requests = centre.getRequestsOfType(type);
        if (!requests || requests->empty()) {
            continue;
        }
        const std::string title = social(titleKeyOf(type));
        std::shared_ptr<MessagesHolder> holder =
            type == AppRequestTypeEnum::GAME_NOTIFICATION
                ? std::static_pointer_cast<MessagesHolder>(create<GameNotificationsHolder>(title, *requests))
                : create<MessagesHolder>(type, title, *requests);
        holders_.push_back(holder);
        list_->addChild(holder);
    }
    if (holders_.empty()) {
        if (emptyView_ && !emptyViewShown()) {
            addChild(emptyView_);
        }
        // With no rows the button sits on the tab itself, where updateLayout puts it under the
        // empty view.
        if (refreshButton_) {
            addChild(refreshButton_);
        }
    } else {
        if (emptyViewShown()) {
            removeChild(emptyView_);
        }
        if (refreshButton_) {
            // The button scrolls with the list as its last row.
            refreshRow_ = std::make_shared<platform::Sprite>();
            const double rowHeight = refreshButton_->height();
            // The invisible fill gives the row the full template width, so the button can be
            // centred in it: with a template 600 wide and a button 200 wide, the button stands at
            // x 200.
            refreshRow_->graphics()->beginFill(0xFFFFFF, 0);
            refreshRow_->graphics()->drawRect(0, 0, templateWidth_, rowHeight);
            refreshRow_->graphics()->endFill();
            refreshButton_->setX((templateWidth_ - refreshButton_->width()) / 2);
            refreshButton_->setY(0);
            refreshRow_->addChild(refreshButton_);
            list_->addChild(refreshRow_);
        }
    }
    invalidate();
}

void MessagesTabContent::onRefreshClicked() {
    if (!list_) {
        return;
    }
    // The old rows go before the request is sent, so nobody can answer them while the loader
    // turns. Removing an earlier loader first keeps a second tap from leaving two on the list.
    clearList();
    removeSpinner();
    spinner_ = ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*list_);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    backend::VessDataManager::instance().send(
        MessageCenterManager::GET_ALL_PENDING_REQUESTS,
        [this, weak](const r51core::backend::VO::TransportVOPtr& reply) {
            // A reply that comes after the tab is gone still goes to the manager, since the
            // requests belong to the message centre and not to this page.
            if (auto self = weak.lock(); self && !isDisposed()) {
                refreshMsgCenterResponse(reply);
            } else {
                MessageCenterManager::instance().onNewRequests(reply);
            }
        },
        nullptr);
}

void MessagesTabContent::refreshMsgCenterResponse(const r51core::backend::VO::TransportVOPtr& transport) {
    // The manager has to take the reply in before displayMessages reads from it. The rebuild is
    // called here directly, so the rows come back even when no change event is raised.
    MessageCenterManager::instance().onNewRequests(transport);
    removeSpinner();
    displayMessages();
}

void MessagesTabContent::removeSpinner() {
    // The move empties spinner_ before the loader is taken off, so a repeated call finds nothing
    // to remove.
    if (auto spinner = std::move(spinner_)) {
        ui::overlays::WorldLoadingScreen::removeLoader(spinner);
    }
}

// Nothing of the tab is read after the kill, because the shell that goes is the one the tab sits
// in.
void MessagesTabContent::onOpenGiftView() {
    // This page's shell goes; a new one opens on the gifts.
    (void)r51core::popups::PopupManager::instance().killActiveOfType<ui::popups::FullScreenPopupPageHolder>();
    MessageCenterManager::instance().showPopup(MessageCenterTabView::GIFTS_TAB);
}

void MessagesTabContent::onStage() {
    MessageCenterBaseTabContent::onStage();
    // The check keeps a tab that is already listening from subscribing twice. The callback holds a
    // bare pointer to the tab, which is why both onStageLost and dispose end the subscription.
    if (!changed_.active()) {
        changed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            MessageEvent::MESSAGES_CHANGED, [this](platform::Event&) {
                if (!isDisposed()) {
                    removeSpinner();
                    displayMessages();
                }
            });
    }
}

void MessagesTabContent::onStageLost() {
    changed_ = platform::ScopedListener();
    MessageCenterBaseTabContent::onStageLost();
}

// Reports the measured template width, so the tab's width does not change with what the list
// happens to hold.
double MessagesTabContent::width() const {
    return template_ ? templateWidth_ : MessageCenterBaseTabContent::width();
}

void MessagesTabContent::updateLayout() {
    MessageCenterBaseTabContent::updateLayout();
    if (!list_) {
        return;
    }
    // Without a measured template the width of the view is used. The height below is at least 1,
    // so an area with no height yet does not give the list a zero or negative one.
    const double tabWidth = templateWidth_ > 0 ? templateWidth_ : viewBounds_.width;
    list_->setExplicitWidth(tabWidth);
    list_->setExplicitHeight(std::max(contentBounds_.height, 1.0));
    list_->setX(contentBounds_.x);
    list_->setY(contentBounds_.y);
    // Centred on the tab's width, which starts at the tab's own left: the content padding is inside
    // that width already, and adding it put both right of the page's centre.
    if (emptyViewShown()) {
        // In a tab 600 wide, with content starting at y 50 and 500 high, an empty view of 400 by
        // 300 lands at x 100, y 150. At scale 1 the button then goes to y 490, which is 150 + 300
        // + the gap of 40.
        emptyView_->setX((tabWidth - emptyView_->width()) / 2);
        emptyView_->setY(contentBounds_.y + (contentBounds_.height - emptyView_->height()) / 2);
        if (refreshButton_ && refreshButton_->parent() == this) {
            refreshButton_->setX((tabWidth - refreshButton_->width()) / 2);
            refreshButton_->setY(emptyView_->y() + emptyView_->height() + REFRESH_GAP * scaleFactor);
        }
    } else if (refreshButton_ && refreshButton_->parent() == this) {
        refreshButton_->setX((tabWidth - refreshButton_->width()) / 2);
    }
}

void MessagesTabContent::dispose() {
    if (isDisposed()) {
        return;
    }
    // The subscription ends first, so no change event can rebuild the list during the teardown.
    // clearList then frees the refresh button from its row before the list is disposed, and the
    // art is released after the base class is done.
    changed_ = platform::ScopedListener();
    removeSpinner();
    clearList();
    if (list_) {
        list_->dispose();
    }
    MessageCenterBaseTabContent::dispose();
    // The loop runs over the addresses of the members, so reset clears the members and not copies
    // of them.
    for (auto* asset : {&template_, &emptyView_}) {
        if (*asset) {
            releaseAsset(*asset);
            asset->reset();
        }
    }
    if (refreshButton_) {
        releaseAsset(refreshButton_);
        refreshButton_.reset();
    }
    list_.reset();
}

} // namespace vess::messagecenter
