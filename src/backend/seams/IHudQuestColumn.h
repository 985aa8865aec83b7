#pragma once

#include <string>

namespace backend::seams {

// The world HUD's quest column.
class IHudQuestColumn {
public:
    virtual ~IHudQuestColumn() = default;
    // Plays the quest-book banner of a quest whose icon is not on display.
    virtual void showQuestBookBanner(const std::string& macroQuestKey) = 0;
};

} // namespace backend::seams
