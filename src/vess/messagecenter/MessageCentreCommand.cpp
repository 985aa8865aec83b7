/*
 * Puts the message centre's totals for this run and the invitation allowance on the console as one
 * answer line. Nothing is kept here: each report reads the manager's counters and asks for the
 * allowance again.
 */
#include "vess/messagecenter/MessageCentreCommand.h"

#include <vector>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/ui/views/friends/FriendInviteAllowance.h"
#include "vess/viz/VIZManager.h"

namespace vess::messagecenter {

std::string MessageCentreCommand::report() {
    const auto& manager = MessageCenterManager::instance();
    const auto allowance = ui::views::friends::FriendInviteAllowance::checkSendAmounts();
    // Within a running window the invitations counted are what the limit no longer leaves.
    const auto invites = allowance.friendInvLimit - allowance.invitesLeft;
    // The two invitation figures add up to the limit: with a limit of 50 and 47 left, the line
    // ends in "invites 3, left 47".
    return "message centre: accepted " + std::to_string(manager.acceptedCount()) + ", gifts " +
           std::to_string(manager.giftsSentCount()) + ", invites " + std::to_string(invites) + ", left " +
           std::to_string(allowance.invitesLeft);
}

void MessageCentreCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- What the message centre did in this run and the invitations left", 1,
        [](const std::vector<std::string>&) { return report(); },
        [](const std::string& line) {
            // The line is logged under this class's own reporter.
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<MessageCentreCommand>(), line);
        });
}

} // namespace vess::messagecenter
