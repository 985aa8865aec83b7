/*
 * Puts the achievement manager's run counters into one line of text and registers the console
 * command that prints it. The line is built anew at each call, so it shows the state of that
 * moment.
 */
#include "vess/achievements/AchievementCommand.h"

#include <vector>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::achievements {

std::string AchievementCommand::status() {
    const auto& manager = AchievementManager::instance();
    std::string completed;
    for (const auto& key : manager.completedThisRun()) {
        // The separator goes in front of each key but the first: keys a and b give "a, b".
        completed += (completed.empty() ? "" : ", ") + key;
    }
    return "achievements: " + std::to_string(manager.triggersSent()) +
           " triggers sent; completed: " + (completed.empty() ? std::string("none") : completed);
}

void AchievementCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        ACHIEVEMENTS, "- Category triggers sent and achievement groups completed this run.", 0,
        [](const std::vector<std::string>&) { return status(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<AchievementCommand>(), line);
        });
}

} // namespace vess::achievements
