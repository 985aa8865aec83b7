#pragma once

#include "vess/messagecenter/ui/views/messages/MessagesHolder.h"

namespace vess::messagecenter {

// The game's own notices: their tiles, and no accept-all.
class GameNotificationsHolder : public MessagesHolder {
public:
    GameNotificationsHolder(ConstructionKey key, std::string categoryStr, RequestList messages);

protected:
    [[nodiscard]] std::shared_ptr<MessageTile> initMessageTile() override;
    [[nodiscard]] bool showsAcceptAll() const override { return false; }
};

} // namespace vess::messagecenter
