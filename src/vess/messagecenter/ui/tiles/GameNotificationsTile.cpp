/*
 * Turns the message tile into one for the game's own notices by overriding the steps that the base
 * class's createUI runs and the two button actions. The request's request_key is the kind of
 * notice: it serves as the key of the title text and as the key by which the manager removes the
 * notice.
 */
#include "vess/messagecenter/ui/tiles/GameNotificationsTile.h"

#include "backend/VO/RequestVO.h"
#include "platform/display/Bitmap.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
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
        // The width is read before the text changes, so the title is shrunk to the room the art
        // gives it.
        const double width = top->width();
        top->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
            backend::VO::textOf(request()->request_key), "social"));
        (void)ui::GameText::shrinkTextSizeToWidth(*top, width);
    }
    if (const auto& bottom = bottomText()) {
        bottom->setText("");
    }
}

void GameNotificationsTile::addFriendImage() {
    // createUI has already written a sender name into this label by the time it calls this step,
    // so the label is hidden here.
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
    const std::string kind = backend::VO::textOf(request()->request_key);
    // Closing the popups disposes this tile: nothing of it is read afterwards.
    r51core::popups::PopupManager::instance().killActivePopups();
    // The notices' own actions come with the in-game notification types; until then it is logged.
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "GameNotificationsTile",
                               "no action for the notice " + kind);
}

void GameNotificationsTile::onDeny() {
    // The local pointer keeps the request alive for the event, even if removing the notice leads
    // to this tile's disposal.
    auto request = this->request();
    if (!request) {
        return;
    }
    MessageCenterManager::instance().removeNotification(backend::VO::textOf(request->request_key));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        MessageEvent(MessageEvent::MESSAGE_IGNORED, request));
}

} // namespace vess::messagecenter
