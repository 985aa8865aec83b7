/*
 * Turns console input into quest manager calls and answers each command with one line of text.
 * redeem and skip look up the quest or task before they act, so a mistyped key gives a message and
 * no call. registerCommands ties the handlers to their command names and sends their answers to
 * the logger.
 */
#include "vess/quests/managers/QuestCommands.h"

#include <functional>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::managers {

using backend::VO::textOf;

std::string QuestCommands::quests() {
    const auto& manager = QuestManager::instance();
    if (!manager.isReady()) {
        return "quests: not ready";
    }
    std::string line;
    // The separator goes before each entry but the first, when the line is still empty: keys a and
    // b with statuses 1 and 2 give "quests: a=1, b=2".
    for (const auto& [key, macro] : manager.userMacroQuestsByKey()) {
        line += (line.empty() ? "" : ", ") + key + "=" + std::to_string(macro->status);
    }
    return "quests: " + (line.empty() ? std::string("none") : line);
}

std::string QuestCommands::redeem(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) {
        return "usage: quest_redeem KEY";
    }
    auto& manager = QuestManager::instance();
    const auto macro = manager.getUserMacroQuestVOByMacroQuestTypeKey(args[0]);
    if (!manager.isReady() || !macro) {
        return "quest_redeem: no quest '" + args[0] + "'";
    }
    // The manager gets a list it can change: a key still in it after the call is reported as sent,
    // an emptied list as parked.
    QuestManager::KeyList keys = {args[0]};
    manager.redeemMacroQuests(keys);
    return keys.empty() ? "quest_redeem: " + args[0] + " parked" : "quest_redeem: " + args[0] + " sent";
}

std::string QuestCommands::skip(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return "usage: quest_skip TASK MACRO";
    }
    auto& manager = QuestManager::instance();
    // The task is looked up under its macro quest, so a right task with the wrong macro key is
    // refused.
    if (!manager.getUserQuestVOByQuestAndMacroQuestTypeKey(args[0], args[1])) {
        return "quest_skip: no task '" + args[0] + "' of '" + args[1] + "'";
    }
    manager.finishQuestWithGold(args[0], args[1], nullptr);
    return "quest_skip: " + args[0] + " sent";
}

std::string QuestCommands::report(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return "usage: quest_report CATEGORY DATA";
    }
    // The answer only echoes the arguments; it does not tell whether a quest took up the report.
    QuestManager::instance().checkAnyQuestToUpdate(args[0], args[1]);
    return "quest_report: " + args[0] + " " + args[1];
}

void QuestCommands::registerCommands() {
    struct Command {
        const char* name;
        const char* docs;
        std::size_t maxArgs;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    // The table carries only a maximum argument count, so the handlers themselves turn away too
    // few.
    const std::vector<Command> list = {
        {QUESTS, "- The player's quests and their status.", 0,
         [](const std::vector<std::string>&) { return quests(); }},
        {QUEST_REDEEM, "KEY - Redeem a completed quest (or park it until its kingdom).", 1,
         [](const std::vector<std::string>& a) { return redeem(a); }},
        {QUEST_SKIP, "TASK MACRO - Skip a task for gold.", 2,
         [](const std::vector<std::string>& a) { return skip(a); }},
        {QUEST_REPORT, "CATEGORY DATA - Report a client-side quest action.", 2,
         [](const std::vector<std::string>& a) { return report(a); }},
    };
    for (const auto& command : list) {
        viz::VIZManager::instance().registerGameCommand(
            command.name, command.docs, command.maxArgs, command.run, [](const std::string& line) {
                r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<QuestCommands>(), line);
            });
    }
}

} // namespace vess::quests::managers
