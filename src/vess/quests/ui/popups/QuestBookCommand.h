#pragma once

#include <string>

namespace vess::quests::ui::popups {

// The debug consoles' `quest_book`: the kingdom column of the quest book on screen as the player
// reads it, "quest book: A, B (COUNTDOWN), ..." with each entry's label and, for a tier-2 kingdom
// whose countdown shows, its text; "quest book: none" while no book is on screen.
class QuestBookCommand {
public:
    static constexpr const char* NAME = "quest_book";

    static void registerCommand();
    [[nodiscard]] static std::string describe();
};

} // namespace vess::quests::ui::popups
