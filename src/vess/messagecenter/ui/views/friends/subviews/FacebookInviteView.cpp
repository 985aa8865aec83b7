/*
 * Builds the invite offer from one downloaded clip and sends its button's click onward. The clip
 * is requested in addAssetsRequired and fetched again by the same descriptor once it has arrived,
 * so the parts exist only from onAssetsArrived on. A click goes to the callback given at
 * construction or, without one, to the message centre's sender.
 */
#include "vess/messagecenter/ui/views/friends/subviews/FacebookInviteView.h"

#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSender.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::messagecenter::friends::subviews {

namespace {
std::string socialText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social");
}
} // namespace

FacebookInviteView::FacebookInviteView(ConstructionKey key, std::function<void()> onInvite)
    : UIComponentSprite(key), _onInvite(std::move(onInvite)) {}

void FacebookInviteView::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::socialFaceBookTop());
}

void FacebookInviteView::onAssetsArrived() {
    _socialFaceBookTop =
        getClipAsset(datatypes::VessAssetDescriptorEnum::socialFaceBookTop(), nullptr, false);
    if (_socialFaceBookTop) {
        addChild(_socialFaceBookTop);
        if (auto description = vess::ui::GameText::createFromChild(_socialFaceBookTop.get(), "inviteTf1")) {
            description->setMultiline(true);
            description->setWordWrap(true);
            description->setText(socialText("invite_facebook_tab_description"));
            (void)vess::ui::GameText::autoSizeHeight(*description, 1, 4);
        }
        // No reward is promised for invitations.
        for (const char* name : {"inviteTf2", "rewardTf", "gemIcon"}) {
            // A part the art does not have is passed over.
            if (auto part = _socialFaceBookTop->getChildByName(name)) {
                part->setVisible(false);
            }
        }
        // The click handler holds the view weakly. The lock comes before isDisposed(), because
        // that call goes through the raw this and needs the view to be alive still.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        _inviteBtn = vess::ui::VessButton::createFromChild(
            _socialFaceBookTop.get(), "invite_btn", "label_tf", socialText("invite"), true,
            [this, weak](platform::Event&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onInviteClicked();
                }
            },
            "", "", true);
    }
    // Outside the clip's check, so the base finishes its own arrival work even when there is no
    // clip to show.
    UIComponentSprite::onAssetsArrived();
}

void FacebookInviteView::onInviteClicked() {
    if (_onInvite) {
        _onInvite();
        return;
    }
    // The cast gives null when the current sender is of another type or there is none; the click
    // then does nothing.
    if (auto* sender = dynamic_cast<MessageCenterSender*>(MessageCenterManager::instance().sending().get())) {
        sender->requests().sendRequestWithFriendSelector(FACEBOOK, INVITE_REQUEST, INVITE_ACTION);
    }
}

} // namespace vess::messagecenter::friends::subviews
