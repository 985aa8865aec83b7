/*
 * Builds a one-line summary of friends, social score and posts from three other managers, and
 * registers the console command that returns it.
 */
#include "vess/managers/FriendsInfoCommand.h"

#include <vector>

#include "backend/virals/ViralInterfaceController.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/SocialFriendProfiles.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers {

std::string FriendsInfoCommand::status() {
    const auto friends = SocialFriendProfiles::allFriendUserIds();
    // A building without a score prints as 0, just like a real score of 0: "friends: 3, social
    // score 0, posts 0".
    const auto score = DavaveIslandManager::instance().score(FriendsData::SOCIAL_BUILDING);
    return "friends: " + std::to_string(friends.size()) + ", social score " +
           std::to_string(score.value_or(0)) + ", posts " +
           std::to_string(backend::virals::ViralInterfaceController::instance().storyPostsSent());
}

void FriendsInfoCommand::registerCommand() {
    // The first callback ignores its arguments and returns the summary; the second prints a line
    // to the log under this class's reporter.
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- The friends known, the social building's score and the story posts sent.", 0,
        [](const std::vector<std::string>&) { return status(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<FriendsInfoCommand>(), line);
        });
}

} // namespace vess::managers
