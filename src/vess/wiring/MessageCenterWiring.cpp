#include "vess/wiring/MessageCenterWiring.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/NativeDialogsManager.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSender.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/SocialTabContainer.h"
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"
#include "vess/messagecenter/ui/tabs/InvitesTabContent.h"
#include "vess/messagecenter/ui/tabs/MessageTab.h"
#include "vess/messagecenter/ui/tabs/MessagesTabContent.h"
#include "vess/messagecenter/ui/views/friends/FacebookFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/FriendPickerSubviews.h"
#include "vess/messagecenter/ui/views/friends/GooglePlayFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/StrangerFriendsTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/messagecenter/ui/views/friends/subviews/FacebookInviteView.h"
#include "vess/messagecenter/ui/views/friends/subviews/FacebookLoginView.h"
#include "vess/ui/base/tabs/TabContainer.h"

namespace vess::wiring {

namespace {
using messagecenter::MessageCenterBaseTabContent;
using messagecenter::MessageCenterManager;
using messagecenter::MessageCenterTabView;
using messagecenter::tabs::InvitesTabContent;
namespace friends = messagecenter::friends;

// The maker of a tab's content, which waits for its assets before it draws.
template <class Content> std::function<std::shared_ptr<MessageCenterBaseTabContent>()> tabContent() {
    return [] {
        return std::static_pointer_cast<MessageCenterBaseTabContent>(
            r51core::assets::WaitingForAssetsSprite::create<Content>());
    };
}

template <class View> friends::FriendPickerSubviews::Maker pickerView() {
    return [] {
        return std::static_pointer_cast<platform::DisplayObject>(
            r51core::assets::WaitingForAssetsSprite::create<View>());
    };
}

template <class Content> Plug tab(std::string id) {
    return handIn(
        [id](MessageCenterTabView::ContentClass content) {
            MessageCenterTabView::registerContentClass(id, std::move(content));
        },
        [] { return tabContent<Content>(); });
}

template <class Content> Plug picker(std::string id) {
    return handIn(
        [id](InvitesTabContent::PickerClass content) {
            InvitesTabContent::registerPickerClass(id, std::move(content));
        },
        [] { return tabContent<Content>(); });
}

// The community tab's new play id comes from the native dialogs' text input.
void askPlayId(const std::string& title, std::function<void(const std::string&)> callback) {
    managers::NativeDialogsManager::instance().showInputTextDialog(title, std::move(callback));
}
} // namespace

Wires messageCenterWires() {
    return {
        // The HUD's social button and badge, the hub and the workshop's tiles sit below the message
        // centre and reach it through its status; the manager lives for the process, so it outlives
        // its installation.
        {"MessageCenterStatus: MessageCenterManager",
         {handIn(&managers::MessageCenterStatus::install, [] { return &MessageCenterManager::instance(); })}},
        // The message centre's sending side: requests to friends, the replies' queue, the
        // ask-friends popup and `msg send`. The manager outlives it: the row takes it back first.
        {"MessageCenterManager: MessageCenterSender",
         {handIn(onInstance<&MessageCenterManager::setSending>,
                 [] {
                     return std::make_shared<messagecenter::MessageCenterSender>(
                         MessageCenterManager::instance());
                 })}},
    };
}

Wires messageCenterTabWires() {
    return {
        // The gifts tab: the grid of gift materials, then the gift picker.
        {"MessageCenterTabView: GiftsTabContent",
         {tab<messagecenter::tabs::GiftsTabContent>(MessageCenterTabView::GIFTS_TAB)}},
        // The message centre page's invites tab and the pickers of its three sub-tabs.
        {"MessageCenterTabView: InvitesTabContent",
         {tab<InvitesTabContent>(MessageCenterTabView::INVITES_TAB),
          picker<friends::StrangerFriendsTabContent>(InvitesTabContent::STRANGER_TAB),
          picker<friends::FacebookFriendsTabContent>(InvitesTabContent::FACEBOOK_TAB),
          picker<friends::GooglePlayFriendsTabContent>(InvitesTabContent::GOOGLEPLAY_TAB),
          // The gift picker and the ask-friends popup show the Facebook views when nobody is listed.
          handIn(&friends::FriendPickerSubviews::registerLoginView,
                 [] { return pickerView<friends::subviews::FacebookLoginView>(); }),
          handIn(&friends::StrangerFriendsTabContent::setTextInputDialog, &askPlayId),
          handIn(&friends::FriendPickerSubviews::registerInviteView,
                 [] { return pickerView<friends::subviews::FacebookInviteView>(); })}},
        // The messages tab's content and its header with the count flag.
        {"MessageCenterTabView: MessagesTabContent, MessageTab",
         {tab<messagecenter::MessagesTabContent>(MessageCenterTabView::MESSAGE_TAB),
          handIn(&messagecenter::SocialTabContainer::setMessageTabClass,
                 [] { return ui::TabContainer::tabKind<messagecenter::MessageTab>(); })}},
        // The message centre's friends tab.
        {"MessageCenterTabView: FriendHelpTabContent",
         {tab<friends::help::FriendHelpTabContent>(MessageCenterTabView::FRIENDS_TAB)}},
    };
}

} // namespace vess::wiring
