#pragma once

#include <string>

#include "vess/messagecenter/ui/tiles/MessageTile.h"

namespace vess::messagecenter {

// One of the game's own notices: the game's icon instead of a portrait, GO THERE and dismiss, and
// no server call for either; the notice's title is the text of its kind.
class GameNotificationsTile : public MessageTile {
public:
    static constexpr const char* GO_THERE = "GO_THERE";
    static constexpr const char* GAME_ICON = "$BUNDLED$/icons/icon114x114.png";

    explicit GameNotificationsTile(ConstructionKey key);

    void onAccept() override;
    void onDeny() override;

protected:
    [[nodiscard]] std::string getButtonText() const override;
    void addFriendImage() override;
    void setLines() override;
};

} // namespace vess::messagecenter
