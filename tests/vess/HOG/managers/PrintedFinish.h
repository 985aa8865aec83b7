#pragma once

#include <optional>
#include <string>

#include "r51core/debug/Logger.h"
#include "vess/HOG/managers/SceneCommands.h"

namespace sceneflowtest {

// The last "scene NAME finished: total N" the console's print channel holds; none before a finish.
inline std::optional<std::string> printedFinish(const std::string& sceneName) {
    const std::string head = "scene " + sceneName + " " + vess::HOG::managers::SceneCommands::FINISHED + " ";
    const auto& entries = r51core::debug::Logger::pendingEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->message.rfind(head, 0) == 0) {
            return it->message;
        }
    }
    return std::nullopt;
}

} // namespace sceneflowtest
