/*
 * Reports the daily bonus in one line, reading the ladder from NewspaperManager and the redeemed
 * flag from UserState at the moment the command runs.
 */
#include "vess/managers/NewspaperCommand.h"

#include <algorithm>
#include <vector>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/UserState.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers {

std::string NewspaperCommand::status() {
    const auto& days = NewspaperManager::instance().rewardData();
    int today = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The ladder counts days from today, so the tile at 0 is today's: index 2 of 5 prints
        // "today 3 of 5". With an empty ladder the place stays 0.
        if (days[i] && days[i]->reward_days == 0) {
            today = static_cast<int>(i) + 1;
        }
    }
    return "newspaper: today " + std::to_string(today) + " of " + std::to_string(days.size()) +
           ", collected " + (UserState::instance().isDailyBonusRedeemed() ? "yes" : "no") +
           ", redeem calls " + std::to_string(redeemCalls_);
}

void NewspaperCommand::registerCommand() {
    // The first lambda builds the answer and the second prints a line to the log.
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- The daily bonus: today's place, whether it is collected and the redeem calls sent.", 0,
        [](const std::vector<std::string>&) { return status(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<NewspaperCommand>(), line);
        });
}

} // namespace vess::managers
