/*
 * Answers the `craft` console lines by driving the slot manager, the recipe tables and the
 * player's funds. The sub-command table picks a function by name, and that function checks its
 * words and returns one answer line straight away. Where a request goes out, that line says so,
 * and the outcome is printed separately by the callbacks that printed() makes. The functions keep
 * nothing between calls: slots are read afresh from CraftSlotManager each time.
 */
#include "vess/crafts/managers/CraftCommand.h"

#include <utility>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/ItemPurchaseTally.h"
#include "vess/managers/RuleManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::crafts::managers {

namespace {

constexpr std::uint32_t FRIEND_HELP_SECONDS = 60;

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
        // A state outside the three known ones is shown by its number, so 7 reads "state 7".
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
        // A place without a record is left out but still counts, so the numbers after it do not
        // shift.
        if (!record) {
            continue;
        }
        // The first entry brings the blank that follows "slots:", later ones a comma. An empty
        // line therefore still means that nothing was listed, which the return turns into "none".
        line += line.empty() ? " " : ", ";
        line += std::to_string(index) + " id " + std::to_string(record->slot_id) + " " +
                stateName(record->crafting_state);
        // Recipe, time and price are added for a completed craft too, not only for a running one.
        if (!record->isInactive()) {
            const auto gameSlot = static_cast<std::uint32_t>(index);
            line += " " + backend::VO::textOf(record->crafting_recipe_type_key) + " " +
                    std::to_string(slots.getTimeRemainingByGameSlotID(gameSlot)) + " s price " +
                    std::to_string(slots.getSpeedupCostByGameSlot(gameSlot));
        }
    }
    return "slots:" + (line.empty() ? std::string(" none") : line);
}

// How the answers that come with a reply are printed: as the command's own answer lines.
void printLater(const std::string& line) {
    r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<CraftCommand>(), line);
}

// A word that is no whole number reads as -1, which names no slot and no price.
int number(const std::vector<std::string>& args, std::size_t at) {
    // A missing word reads the same as a bad one, so callers test for one value only.
    if (at >= args.size()) {
        return -1;
    }
    try {
        std::size_t used = 0;
        const int value = std::stoi(args[at], &used);
        // stoi stops at the first character that does not fit: "12abc" gives 12 with 2 of 5
        // characters used, and is turned down here.
        return used == args[at].size() ? value : -1;
    } catch (const std::exception&) {
        // stoi throws when no number leads the word and when the number is too large for an int.
        return -1;
    }
}

// Makes both the success and the refusal callback: an empty `done` marks the refusal. The texts
// are captured by value because the callback may run after the command has returned.
CraftSlotManager::ReplyCallback printed(const std::string& what, const std::string& done) {
    return [what, done](const CraftSlotManager::Reply& reply) {
        if (!done.empty()) {
            printLater(what + ": " + done);
            return;
        }
        // The reply can be empty, and then the code counts as 0. A code of 0 is left out of the
        // line, while 12 would print "refused (code 12)".
        const int code = reply ? reply->errorCode() : 0;
        printLater(what + ": refused" + (code != 0 ? " (code " + std::to_string(code) + ")" : std::string()));
    };
}

std::string start(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) {
        return "usage: craft start KEY [gold]";
    }
    const auto& key = args[0];
    // Only the key is typed, so its type is looked up in the recipe tables. An unknown key ends
    // here, before any request.
    const auto type = CraftManager::instance().getCraftTypeByCraftRecipeKey(key);
    if (type.empty()) {
        return "craft start: no recipe '" + key + "'";
    }
    auto& slots = CraftSlotManager::instance();
    const auto what = "craft start " + key;
    bool sent = false;
    if (args.size() > 1) {
        const int gold = number(args, 1);
        // Zero is accepted as an amount; negative numbers and words that are no number get the
        // usage line.
        if (gold < 0) {
            return "usage: craft start KEY [gold]";
        }
        sent = slots.startCraftingWithGold(key, type, gold, printed(what, "started"), printed(what, {}), {},
                                           [what] { printLater(what + ": busy"); });
    } else {
        sent = slots.startCrafting(key, type, printed(what, "started"), printed(what, {}));
    }
    return what + (sent ? ": sent" : ": not sent");
}

// `speedup I [gold]`: finishes the slot now at its price, or at the gold given.
std::string speedup(const std::vector<std::string>& args) {
    auto& slots = CraftSlotManager::instance();
    const int index = number(args, 0);
    const auto record = slots.getCraftingSlotVOByInGameSlotId(index);
    // A bad or missing index became -1 and ends here as well, so the casts to unsigned below see
    // only an index that has a record.
    if (!record || !record->isInProgress()) {
        return "usage: craft speedup I (I a crafting slot)";
    }
    const bool free = slots.isFreeSpeedUp();
    int cost = free ? 0 : slots.getSpeedupCostByGameSlot(static_cast<std::uint32_t>(index));
    // A given amount replaces the computed price, even when the speed-up is free. The funds check
    // in the other branch applies to the computed price only.
    if (args.size() > 1) {
        cost = number(args, 1);
        if (cost < 0) {
            return "usage: craft speedup I [gold]";
        }
    } else if (!free && !UserState::instance().checkFunds(cost, true)) {
        return "craft speedup " + std::to_string(index) + ": not enough gems for " + std::to_string(cost);
    }
    const auto what = "craft speedup " + std::to_string(index);
    slots.speedUpAndCollectCrafting(index, cost, printed(what, "collected"), printed(what, {}));
    return what + ": sent, " + std::to_string(cost) + " gems";
}

std::string collect(const std::vector<std::string>& args) {
    auto& slots = CraftSlotManager::instance();
    const int index = number(args, 0);
    // Only the slot's existence is checked. Unlike in speedup(), an idle or still running slot is
    // passed on to the slot manager.
    if (!slots.getCraftingSlotVOByInGameSlotId(index)) {
        return "usage: craft collect I (I a slot)";
    }
    slots.updateSlotStatus(slots.getCraftingSlotVOByInGameSlotId(index));
    const auto what = "craft collect " + std::to_string(index);
    slots.collectCraftingReward(index, printed(what, "collected"), printed(what, {}));
    return what + ": sent";
}

std::string buySlot() {
    auto& slots = CraftSlotManager::instance();
    const auto owned = slots.slotOrder().size();
    // Checked before the price is read, so slotPriceAt() is asked only for places below
    // SLOT_COUNT. The number of slots owned serves as the index of the next one: with 2 owned, the
    // price is slotPriceAt(2).
    if (owned >= CraftSlotManager::SLOT_COUNT) {
        return "craft buyslot: all " + std::to_string(CraftSlotManager::SLOT_COUNT) + " slots owned";
    }
    const auto price = CraftSlotManager::slotPriceAt(owned);
    if (!UserState::instance().checkFunds(static_cast<double>(price), true)) {
        return "craft buyslot: not enough gems for " + std::to_string(price);
    }
    slots.purchaseSlot(printed("craft buyslot", "bought"), printed("craft buyslot", {}));
    return "craft buyslot: sent, " + std::to_string(price) + " gems";
}

// A friend's help as the hub sync and the friends' features hand it in: each running craft's start
// moved a minute earlier.
std::string friendHelp() {
    auto& slots = CraftSlotManager::instance();
    platform::amf::Value list = platform::amf::Value::array();
    int helped = 0;
    for (const auto& record : slots.getAvailableCraftSlotList()) {
        // The start is moved on a copy, so this loop changes no slot itself; the new time travels
        // in the event's list.
        auto copy = std::make_shared<backend::VO::CraftingSlotVO>(*record);
        if (copy->isInProgress()) {
            // Compared before subtracting, so that the start cannot pass below zero: 1000 becomes
            // 940, and 45 becomes 0.
            copy->crafting_start_time = copy->crafting_start_time > FRIEND_HELP_SECONDS
                                            ? copy->crafting_start_time - FRIEND_HELP_SECONDS
                                            : 0;
            ++helped;
        }
        // Slots without a running craft go into the list unchanged. The event is sent even when no
        // craft was helped.
        list.push(copy->toValue());
    }
    events::CraftTimerUpdateEvent help(events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0, list);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(help);
    return "craft friend: " + std::to_string(helped) + " crafts helped";
}

} // namespace

common::SubcommandTable& CraftCommand::table() {
    // Built on the first call, so a sub-command can be added from anywhere without caring which
    // file is initialised first.
    static common::SubcommandTable subcommands(NAME);
    return subcommands;
}

void CraftCommand::addSubcommand(const std::string& name, Subcommand run, const std::string& usage) {
    table().add(name, std::move(run), usage);
}

void CraftCommand::removeSubcommand(const std::string& name) {
    table().remove(name);
}

bool CraftCommand::hasSubcommand(const std::string& name) {
    return table().has(name);
}

std::string CraftCommand::run(const std::vector<std::string>& words) {
    return table().run(words);
}

std::string CraftCommand::report() {
    const auto& counts = CraftSlotManager::instance().craftReport();
    // The ingredients bought for gems on the details pages count with the crafting's own gold.
    const auto gems = counts.gemsSpent + vess::managers::ItemPurchaseTally::total();
    // With 12 gems spent on crafting and 5 on ingredients, the line ends in "gems spent 17".
    return "crafting: collected " + std::to_string(counts.collected) + ", gems spent " + std::to_string(gems);
}

void CraftCommand::registerSlotSubcommands() {
    // slotsLine, buySlot, friendHelp and report take no words, so the lambdas around them drop
    // whatever was typed after the name.
    addSubcommand("slots", [](const std::vector<std::string>&) { return slotsLine(); });
    addSubcommand("start", start, "KEY [gold]");
    addSubcommand("speedup", speedup, "I [gold]");
    addSubcommand("collect", collect, "I");
    addSubcommand("buyslot", [](const std::vector<std::string>&) { return buySlot(); });
    addSubcommand("friend", [](const std::vector<std::string>&) { return friendHelp(); });
    addSubcommand("report", [](const std::vector<std::string>&) { return report(); });
}

void CraftCommand::registerCommand() {
    // Fills the table before the console can call it. The lambda below goes through run(), which
    // looks a name up at each call, so sub-commands added later are found without registering
    // `craft` again.
    registerSlotSubcommands();
    viz::VIZManager::instance().registerGameCommand(
        NAME, "SUB [ARGS] - The crafting slots: slots, start KEY [gold], speedup I, collect I, buyslot, ...",
        MAX_WORDS, [](const std::vector<std::string>& words) { return run(words); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<CraftCommand>(), line);
        });
}

} // namespace vess::crafts::managers
