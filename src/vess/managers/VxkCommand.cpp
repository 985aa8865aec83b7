/*
 * Reports the social SDK's state as one line of text and offers it as a console command. The
 * command's handler returns status(), and its second callback prints a line through the Logger
 * under this class's reporter.
 */
#include "vess/managers/VxkCommand.h"

#include <vector>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/viz/VIZManager.h"
#include "vxk/VXKController.h"
#include "vxk/VXKManager.h"

namespace vess::managers {

std::string VxkCommand::status() {
    const auto& controller = vxk::VXKController::instance();
    // The check on the left comes first, so instance() is not called just to answer a status
    // question; without a manager the answer is "signed out".
    bool signedIn = vxk::VXKManager::isInstantiated() && vxk::VXKManager::instance()->authenicated();
    return "vxk: " + controller->implementationName() + ", " + (signedIn ? "signed in" : "signed out") +
           ", " + std::to_string(controller->nativeCalls()) + " native calls";
}

void VxkCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- The social SDK: its implementation, the Google Plus sign-in and the native calls sent.", 0,
        [](const std::vector<std::string>&) { return status(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<VxkCommand>(), line);
        });
}

} // namespace vess::managers
