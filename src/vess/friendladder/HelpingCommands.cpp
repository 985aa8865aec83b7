/*
 * Answers two console commands with one line of text each: one opens the friends panel and reports
 * its friend count, the other passes on the help outcome's status text. Registration walks a local
 * table, so a further command needs only a name, a help text and a handler there.
 */
#include "vess/friendladder/HelpingCommands.h"

#include <functional>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/viz/VIZManager.h"

namespace vess::friendladder {

std::string HelpingCommands::ladder() {
    const auto& panel = FriendsPanel::instance();
    // The view is tested for null before its flag is read, so a panel with no view yet counts as
    // not shown and goes on to be opened.
    if (panel->panelView() && panel->panelView()->activeFlag()) {
        return "ladder: already shown";
    }
    panel->showMe();
    return "ladder: " + std::to_string(panel->noOfFriends()) + " friends";
}

std::string HelpingCommands::helping() {
    return messagecenter::friends::help::HelpOutcome::status();
}

void HelpingCommands::registerCommands() {
    struct Command {
        const char* name;
        const char* docs;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    const std::vector<Command> list = {
        {LADDER, "- Open the friends ladder.", [](const std::vector<std::string>&) { return ladder(); }},
        {HELPING, "- The helps given to friends, the help notices sent and the last friend visited.",
         [](const std::vector<std::string>&) { return helping(); }},
    };
    // Each handler returns its text; the last argument prints a line under this class's reporter.
    for (const auto& command : list) {
        viz::VIZManager::instance().registerGameCommand(
            command.name, command.docs, 0, command.run, [](const std::string& line) {
                r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<HelpingCommands>(), line);
            });
    }
}

} // namespace vess::friendladder
