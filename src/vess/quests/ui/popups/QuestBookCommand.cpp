/*
 * Builds one line of text from the quest book on screen and registers the console command that
 * prints it. `describe` walks the display tree from the stage to the first book, from there to its
 * entries, and from each entry to its countdown, reading what the widgets currently show and
 * changing nothing.
 */
#include "vess/quests/ui/popups/QuestBookCommand.h"

#include <vector>

#include "platform/display/Stage.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/quests/ui/icons/IslandListIcon.h"
#include "vess/quests/ui/icons/T2QuestIconImage.h"
#include "vess/quests/ui/popups/QuestBookViewShared.h"
#include "vess/ui/OnScreenSearch.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::ui::popups {

std::string QuestBookCommand::describe() {
    using vess::ui::OnScreenSearch;
    std::vector<const QuestBookViewShared*> books;
    OnScreenSearch::collect(platform::Stage::current(), books);
    if (books.empty()) {
        return "quest book: none";
    }
    std::vector<const icons::IslandListIcon*> entries;
    OnScreenSearch::collect(books.front(), entries);
    std::string line = "quest book:";
    const char* separator = " ";
    for (const auto* entry : entries) {
        line += separator;
        // Before the label widget exists, the entry's stored text stands in for it.
        line += entry->label() ? entry->label()->text() : entry->labelText();
        // The countdown counts only when the player sees it over the entry's picture.
        std::vector<const icons::T2QuestIconImage*> countdowns;
        OnScreenSearch::collect(entry, countdowns);
        if (!countdowns.empty() && countdowns.front()->overlay() &&
            OnScreenSearch::onScreen(countdowns.front()->overlay().get())) {
            line += " (" + countdowns.front()->timeText() + ")";
        }
        // The first entry follows a space and later ones a comma: "Alpha" and "Beta" with the
        // countdown "5h" give "quest book: Alpha, Beta (5h)".
        separator = ", ";
    }
    // A book without entries reads the same as no book at all: "quest book: none".
    return entries.empty() ? line + " none" : line;
}

// The first callback ignores its arguments and returns the line; the second writes a line to the
// log under this class's name.
void QuestBookCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- What the quest book on screen lists: its kingdoms and the tier-2 countdown.", 0,
        [](const std::vector<std::string>&) { return describe(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<QuestBookCommand>(), line);
        });
}

} // namespace vess::quests::ui::popups
