/*
 * Fits the common message list to the game's notices: the constructor fixes the request type to
 * GAME_NOTIFICATION, and the overridden factory gives the base a GameNotificationsTile for each
 * message it lists.
 */
#include "vess/messagecenter/ui/views/messages/GameNotificationsHolder.h"

#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/ui/tiles/GameNotificationsTile.h"

namespace vess::messagecenter {

GameNotificationsHolder::GameNotificationsHolder(ConstructionKey key, std::string categoryStr,
                                                 RequestList messages)
    : MessagesHolder(key, AppRequestTypeEnum::GAME_NOTIFICATION, std::move(categoryStr),
                     std::move(messages)) {}

std::shared_ptr<MessageTile> GameNotificationsHolder::initMessageTile() {
    return create<GameNotificationsTile>();
}

} // namespace vess::messagecenter
