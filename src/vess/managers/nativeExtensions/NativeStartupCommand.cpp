/*
 * Registers a console command that reports on the native start-up. The registered handler builds
 * one status line on request and a second callback prints it to the log, so the numbers are those
 * of the moment the command runs.
 */
#include "vess/managers/nativeExtensions/NativeStartupCommand.h"

#include <vector>

#include "analytics/ComScoreLib.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::nativeExtensions {

std::string NativeStartupCommand::status() {
    // The counts come from this instance because the game starts through it; the base class's own
    // singleton counts separately.
    const auto& manager = VessNativeExtensionManager::instance();
    return "native start-up: " + std::to_string(manager.runs()) + " runs, analytics started " +
           std::to_string(manager.analyticsStarts()) + ", measurement bridges live " +
           std::to_string(analytics::ComScoreLib::liveCount());
}

void NativeStartupCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- The native start-up: its runs, the analytics start and the live measurement bridges.", 0,
        [](const std::vector<std::string>&) { return status(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<NativeStartupCommand>(), line);
        });
}

} // namespace vess::managers::nativeExtensions
