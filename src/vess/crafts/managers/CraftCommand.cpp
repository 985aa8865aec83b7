#include "vess/crafts/managers/CraftCommand.h"

#include <utility>

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::crafts::managers {

namespace {

// The most words after "craft": `open VIEW TYPE KEY` is the longest line.
constexpr std::size_t MAX_WORDS = 4;

std::string stateName(std::uint32_t state) {
    switch (state) {
    case backend::VO::CraftingSlotVO::STATE_INACTIVE:
        return "idle";
    case backend::VO::CraftingSlotVO::STATE_CRAFTING:
        return "crafting";
    case backend::VO::CraftingSlotVO::STATE_COMPLETE:
        return "complete";
    default:
        return "state " + std::to_string(state);
    }
}

// "slots: 0 id 1 idle, 1 id 2 crafting r_key 598 s price 2".
std::string slotsLine() {
    const auto& slots = CraftSlotManager::instance();
    if (!slots.isInited) {
        return "slots: not ready";
    }
    std::string line;
    const auto& order = slots.slotOrder();
    for (std::size_t index = 0; index < order.size(); ++index) {
        const auto record = slots.getCraftingSlotVOByInGameSlotId(static_cast<int>(index));
        if (!record) {
            continue;
        }
        line += line.empty() ? " " : ", ";
        line += std::to_string(index) + " id " + std::to_string(record->slot_id) + " " +
                stateName(record->crafting_state);
        if (!record->isInactive()) {
            const auto gameSlot = static_cast<std::uint32_t>(index);
            line += " " + backend::VO::textOf(record->crafting_recipe_type_key) + " " +
                    std::to_string(slots.getTimeRemainingByGameSlotID(gameSlot)) + " s price " +
                    std::to_string(slots.getSpeedupCostByGameSlot(gameSlot));
        }
    }
    return "slots:" + (line.empty() ? std::string(" none") : line);
}

} // namespace

std::map<std::string, CraftCommand::Entry>& CraftCommand::table() {
    static std::map<std::string, Entry> subcommands;
    return subcommands;
}

void CraftCommand::addSubcommand(const std::string& name, Subcommand run, const std::string& usage) {
    if (name.empty() || !run) {
        return;
    }
    table()[name] = Entry{std::move(run), usage};
}

void CraftCommand::removeSubcommand(const std::string& name) {
    table().erase(name);
}

bool CraftCommand::hasSubcommand(const std::string& name) {
    return table().count(name) != 0;
}

std::string CraftCommand::run(const std::vector<std::string>& words) {
    const auto& subcommands = table();
    const auto found = words.empty() ? subcommands.end() : subcommands.find(words.front());
    if (found == subcommands.end()) {
        std::string usage;
        for (const auto& [name, entry] : subcommands) {
            usage += (usage.empty() ? "" : " | ") + name + (entry.usage.empty() ? "" : " " + entry.usage);
        }
        return "usage: craft " + usage;
    }
    return found->second.run(std::vector<std::string>(words.begin() + 1, words.end()));
}

std::string CraftCommand::report() {
    const auto& counts = CraftSlotManager::instance().craftReport();
    return "crafting: collected " + std::to_string(counts.collected) + ", gems spent " +
           std::to_string(counts.gemsSpent);
}

void CraftCommand::registerSlotSubcommands() {
    addSubcommand("slots", [](const std::vector<std::string>&) { return slotsLine(); });
    addSubcommand("report", [](const std::vector<std::string>&) { return report(); });
}

void CraftCommand::registerCommand() {
    registerSlotSubcommands();
    viz::VIZManager::instance().registerGameCommand(
        NAME, "SUB [ARGS] - The crafting slots: slots, start KEY [gold], speedup I, collect I, buyslot, ...",
        MAX_WORDS, [](const std::vector<std::string>& words) { return run(words); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<CraftCommand>(), line);
        });
}

} // namespace vess::crafts::managers
