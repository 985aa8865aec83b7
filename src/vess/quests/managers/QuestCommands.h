#pragma once

#include <string>
#include <vector>

namespace vess::quests::managers {

// The debug consoles' quest commands: the player's quests, and the quest manager's redeem, skip and
// report as a player's tap would make them.
class QuestCommands {
public:
    static constexpr const char* QUESTS = "quests";
    static constexpr const char* QUEST_REDEEM = "quest_redeem";
    static constexpr const char* QUEST_SKIP = "quest_skip";
    static constexpr const char* QUEST_REPORT = "quest_report";

    // Registers all four on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    // The answer line of each; the call goes out as a side effect.
    [[nodiscard]] static std::string quests();
    [[nodiscard]] static std::string redeem(const std::vector<std::string>& args);
    [[nodiscard]] static std::string skip(const std::vector<std::string>& args);
    [[nodiscard]] static std::string report(const std::vector<std::string>& args);
};

} // namespace vess::quests::managers
