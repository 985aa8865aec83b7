#include "vess/messagecenter/ui/tiles/GameNotificationsTile.h"

#include "backend/VO/RequestVO.h"
#include "platform/display/Bitmap.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/managers/notifications/GameNotificationTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::messagecenter {

GameNotificationsTile::GameNotificationsTile(ConstructionKey key) : MessageTile(key) {}

std::string GameNotificationsTile::getButtonText() const {
    return GO_THERE;
}

void GameNotificationsTile::setLines() {
    if (const auto& top = topText()) {
        const double width = top->width();
        top->setText(
            managers::notifications::GameNotificationTypeEnum::getTitleTextByNotificationType(*request())
                .value_or(""));
        (void)ui::GameText::shrinkTextSizeToWidth(*top, width);
    }
    if (const auto& bottom = bottomText()) {
        bottom->setText("");
    }
}

void GameNotificationsTile::addFriendImage() {
    if (const auto& label = nameLabel()) {
        label->setVisible(false);
    }
    portraitUrl_ = GAME_ICON;
    portrait_ = loadInto(portraitUrl_, portraitPart("selected_mc"));
}

void GameNotificationsTile::onAccept() {
    if (!request()) {
        return;
    }
    // Closing the popups disposes this tile: the request is held here, not read from the tile.
    const auto request = this->request();
    r51core::popups::PopupManager::instance().killActivePopups();
    managers::notifications::GameNotificationTypeEnum::onGameNotificationClicked(*request);
}

void GameNotificationsTile::onDeny() {
    auto request = this->request();
    if (!request) {
        return;
    }
    MessageCenterManager::instance().removeNotification(backend::VO::textOf(request->request_key));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        MessageEvent(MessageEvent::MESSAGE_IGNORED, request));
}

} // namespace vess::messagecenter
