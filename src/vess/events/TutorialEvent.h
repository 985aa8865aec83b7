#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// An event of the tutorial's bus: the tutorial it concerns (none for the game's own moves) and a
// text of data (an item key for the doobers' events).
class TutorialEvent : public platform::EventBase<TutorialEvent> {
public:
    TutorialEvent(std::string type, std::optional<std::string> tutorialKey = std::nullopt,
                  std::string data = {})
        : EventBase(std::move(type)), tutorialKey(std::move(tutorialKey)), data(std::move(data)) {}

    std::optional<std::string> tutorialKey;
    std::string data;
};

} // namespace vess::events
