/*
 * Loads the friends that all players share from a JSON file and keeps, in memory, what passes
 * between a player and those friends. Two maps of timestamps say when a player last helped a
 * friend's meter or craft, and helpOpen reads them to decide whether help is allowed again. In the
 * other direction a round number picks which friends helped the player and gates the ink they
 * bring, so actRound moves both on at once. Hub records and craft slots are not stored but built
 * on request from the friend's fields and the caller's time. The class takes no lock of its own.
 */
#include "FriendRoster.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ContentIndex.h"
#include "HubRecord.h"
#include "PlayerStore.h"

namespace gameserver {

namespace {

// A help is open when the player never helped this friend, when the last help lies before the
// current period's start, or when a whole period has passed since. With the period start at 0 and
// a help at 1000, it is closed at 87399 and open again at 87400.
bool helpOpen(const std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>& helps, std::int64_t player,
              std::int64_t friendId, std::int64_t now, std::int64_t periodStart) {
    const auto byPlayer = helps.find(player);
    if (byPlayer == helps.end()) {
        return true;
    }
    const auto at = byPlayer->second.find(friendId);
    return at == byPlayer->second.end() || at->second < periodStart ||
           now - at->second >= FriendRoster::HELP_PERIOD_SECONDS;
}

} // namespace

// The default friend is filled in before the file is touched, so each early return still leaves a
// roster that can answer for it.
FriendRoster::FriendRoster(const std::filesystem::path& friendsJson) {
    defaultFriend_.userId = DEFAULT_FRIEND;
    defaultFriend_.snfType = "fb";
    defaultFriend_.snfId = std::to_string(DEFAULT_FRIEND);
    std::ifstream in(friendsJson, std::ios::binary);
    // With exceptions switched off, a missing or broken file parses to a discarded value, which
    // fails the is_object test below instead of throwing out of the constructor.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("friends") || !j["friends"].is_array()) {
        return;
    }
    for (const auto& row : j["friends"]) {
        if (!row.is_object() || !row.contains("userId") || !row["userId"].is_number_integer()) {
            continue;
        }
        RosterFriend f;
        f.userId = row["userId"].get<std::int64_t>();
        // A row may not take the default friend's id, because find answers that id before it looks
        // at the list and the row could never be reached.
        if (f.userId == DEFAULT_FRIEND || f.userId < 1) {
            continue;
        }
        f.name = row.value("name", "");
        f.snfType = row.value("snfType", "");
        f.snfId = row.value("snfId", "");
        f.playId = row.value("playId", "");
        f.level = row.value("level", 1);
        f.socialInk = row.value("socialInk", 0.0);
        if (row.contains("hubLevels") && row["hubLevels"].is_object()) {
            for (const auto& [base, level] : row["hubLevels"].items()) {
                // Levels below 1 are dropped rather than stored. A base without an entry counts as
                // level 1 in hubOf, so leaving it out has a defined meaning.
                if (level.is_number_integer() && level.get<int>() >= 1) {
                    f.hubLevels[base] = level.get<int>();
                }
            }
        }
        if (row.contains("craft") && row["craft"].is_object()) {
            const auto& craft = row["craft"];
            f.craftRecipe = craft.value("recipe", "");
            f.craftType = craft.value("type", "");
            f.craftStartedSecondsAgo = craft.value("startedSecondsAgo", std::int64_t{0});
        }
        friends_.push_back(std::move(f));
    }
}

// The pointer refers into the roster itself. The list grows only in the constructor, so pointers
// handed out later, such as those in HelpOutcome, stay valid as long as the roster stays in place.
const RosterFriend* FriendRoster::find(std::int64_t userId) const {
    if (userId == DEFAULT_FRIEND) {
        return &defaultFriend_;
    }
    for (const auto& f : friends_) {
        if (f.userId == userId) {
            return &f;
        }
    }
    return nullptr;
}

std::vector<Structure> FriendRoster::hubOf(const RosterFriend& f, const ContentIndex& content) const {
    std::vector<Structure> out;
    for (const auto& first : content.firstLevelsOfIsland("davave")) {
        const auto* row = content.structureType(first);
        const auto level = row ? f.hubLevels.find(row->base) : f.hubLevels.end();
        std::string key = first;
        // A stored level of 3 means two steps up from the first level's key. The walk stops early
        // when the chain ends or names a type the content lacks, and the key then stays at the
        // last type that exists.
        for (int up = level == f.hubLevels.end() ? 0 : level->second - 1; up > 0; --up) {
            const auto* type = content.structureType(key);
            if (!type || type->upgrade_to.empty() || !content.structureType(type->upgrade_to)) {
                break;
            }
            key = type->upgrade_to;
        }
        Structure s;
        s.structure_id = static_cast<std::int64_t>(out.size()) + 1;
        s.city_id = 1;
        s.structure_type_key = key;
        out.push_back(std::move(s));
    }
    return out;
}

bool FriendRoster::canHelpMeter(std::int64_t player, std::int64_t friendId, std::int64_t now) const {
    return helpOpen(meterHelps_, player, friendId, now, periodStart_);
}

bool FriendRoster::canHelpCraft(std::int64_t player, std::int64_t friendId, std::int64_t now) const {
    return helpOpen(craftHelps_, player, friendId, now, periodStart_);
}

void FriendRoster::noteMeterHelp(std::int64_t player, std::int64_t friendId, std::int64_t now) {
    meterHelps_[player][friendId] = now;
}

void FriendRoster::noteCraftHelp(std::int64_t player, std::int64_t friendId, std::int64_t now) {
    craftHelps_[player][friendId] = now;
}

// Treats the friend list as a ring and takes a window of five neighbours from it, the first three
// for the meter and the next two for the craft. The result depends only on the round, the player
// id and the list, so repeating it within a round gives the same friends.
FriendRoster::Helpers FriendRoster::roundHelpers(std::int64_t player) const {
    Helpers h;
    if (friends_.empty()) {
        return h;
    }
    // Each round the next friends take their turn, so that a forced round changes who helped.
    const auto n = static_cast<std::int64_t>(friends_.size());
    // With seven friends, player 10 in round 1 starts at (1 * 5 + 10) % 7 = 1, so friends 1 to 3
    // fill the meter and 4 and 5 the craft. Round 2 starts at 6 and wraps to 0.
    const std::int64_t start = (round_ * (METER_HELPERS_PER_ROUND + CRAFT_HELPERS_PER_ROUND) + player) % n;
    // The bound k < n keeps a short list from naming one friend twice. With three friends or fewer
    // the craft list stays empty.
    for (int k = 0; k < METER_HELPERS_PER_ROUND + CRAFT_HELPERS_PER_ROUND && k < n; ++k) {
        const auto id = std::to_string(friends_[static_cast<std::size_t>((start + k) % n)].userId);
        (k < METER_HELPERS_PER_ROUND ? h.meter : h.craft).push_back(id);
    }
    return h;
}

const FriendRoster::Helpers& FriendRoster::helpersOf(std::int64_t player) {
    auto it = helpers_.find(player);
    if (it == helpers_.end()) {
        it = helpers_.emplace(player, roundHelpers(player)).first;
    }
    return it->second;
}

void FriendRoster::clearHelpers(std::int64_t player, bool meter) {
    (void)helpersOf(player);
    // The helpersOf call above must come first. Indexing the map for an unseen player would create
    // an entry with both lists empty, and the list that was not meant to be cleared would be lost
    // as well.
    auto& helpers = helpers_[player];
    (meter ? helpers.meter : helpers.craft).clear();
}

// The round is marked as given before the amount is worked out, so a second call in the same round
// returns 0, even if the first found the meter list already cleared. For a meterFull of 100 each
// helper brings ceil(33.3) = 34, and three helpers bring 102.
double FriendRoster::takeMeterInk(std::int64_t player, double meterFull) {
    const auto& helpers = helpersOf(player);
    const auto given = inkRound_.find(player);
    if (given != inkRound_.end() && given->second == round_) {
        return 0;
    }
    inkRound_[player] = round_;
    const double share = std::ceil(std::max(0.0, meterFull) / METER_HELPERS_PER_ROUND);
    return static_cast<double>(helpers.meter.size()) * share;
}

void FriendRoster::actRound(std::int64_t now) {
    ++round_;
    // The extra second makes a help stamped exactly `now` fall before the new period, so it no
    // longer blocks the friend.
    periodStart_ = now + 1;
    for (auto& [player, helpers] : helpers_) {
        helpers = roundHelpers(player);
    }
}

toolamf::Value FriendRoster::hubRecordOf(const RosterFriend& f, std::int64_t now) const {
    HubRecordState state;
    if (f.socialInk > 0) {
        toolamf::Value ink = toolamf::Value::object("com.tovrin.backend.VO.InventoryVO");
        ink.set("item_type", toolamf::S("material"));
        ink.set("item_type_key", toolamf::S("ink_social"));
        ink.set("amount", toolamf::N(f.socialInk));
        state.meterInventory.push(ink);
    }
    if (!f.craftRecipe.empty()) {
        toolamf::Value slot = toolamf::Value::object("com.tovrin.backend.VO.CraftingSlotVO");
        slot.set("slot_id", toolamf::N(1));
        slot.set("crafting_recipe_type_key", toolamf::S(f.craftRecipe));
        slot.set("crafting_type_enum_key", toolamf::S(f.craftType));
        slot.set("crafting_state", toolamf::N(1));
        // The start is counted back from the caller's time, so the craft has the same age whenever
        // it is asked for: started 300 seconds ago at 1000 gives 700.
        slot.set("crafting_start_time", toolamf::N(static_cast<double>(now - f.craftStartedSecondsAgo)));
        slot.set("city_id", toolamf::N(1));
        slot.set("user_id", toolamf::S(std::to_string(f.userId)));
        state.craftingSlots.push(slot);
    }
    return buildHubRecord(state);
}

FriendRoster::FriendHub FriendRoster::friendDetails(std::int64_t player,
                                                    const std::vector<toolamf::Value>& args,
                                                    const ContentIndex& content, std::int64_t now) const {
    const std::string cmd = "davaveIsland.getFriendDetails";
    if (args.size() != 1 || !args[0].isNumber() || !std::isfinite(args[0].asNumber()) ||
        args[0].asNumber() < 1 || args[0].asNumber() != std::trunc(args[0].asNumber()))
        throw FriendCallError{400, "bad arguments for " + cmd + ": one friend user id"};
    const auto id = static_cast<std::int64_t>(args[0].asNumber());
    const RosterFriend* f = find(id);
    if (!f)
        throw FriendCallError{400, std::to_string(id) + " is not a friend of the player"};
    FriendHub hub;
    hub.structures = hubOf(*f, content);
    hub.longestCraft = longestCraftOf(*f, now);
    hub.canAssistMeter = canHelpMeter(player, id, now);
    hub.canAssistCraft = !hub.longestCraft.isNull() && canHelpCraft(player, id, now);
    return hub;
}

// The default friend passes without a running craft, while any other friend needs a recipe. The
// period rule then applies to both.
bool FriendRoster::canAssistCraft(std::int64_t player, const RosterFriend& f, std::int64_t now) const {
    return (f.userId == DEFAULT_FRIEND || !f.craftRecipe.empty()) && canHelpCraft(player, f.userId, now);
}

toolamf::Value FriendRoster::longestCraftOf(const RosterFriend& f, std::int64_t now) const {
    const toolamf::Value record = hubRecordOf(f, now);
    const toolamf::Value* slots = record.get("craftingSlotVOList");
    toolamf::Value longest;
    double started = 0;
    if (slots && slots->isArray()) {
        for (const auto& slot : slots->items()) {
            const toolamf::Value* state = slot.get("crafting_state");
            const toolamf::Value* at = slot.get("crafting_start_time");
            // The earliest start wins, and the strict comparison keeps the first slot on a tie.
            // The isNull test lets the first running slot in, whatever its time.
            if (state && state->isNumber() && state->asNumber() == 1 && at && at->isNumber() &&
                (longest.isNull() || at->asNumber() < started)) {
                longest = slot;
                started = at->asNumber();
            }
        }
    }
    return longest;
}

FriendRoster::HelpOutcome FriendRoster::help(std::int64_t player, const std::string& cmd,
                                             const std::vector<toolamf::Value>& args, std::int64_t now) {
    if (args.size() != 1 || !args[0].isArray() || args[0].items().empty())
        throw FriendCallError{400, "bad arguments for " + cmd + ": a list of friend user ids"};
    // All ids are read before anyone is helped, so one bad id refuses the whole list with nothing
    // noted. Numbers below 1e15 are exact in a double, and texts of up to 15 digits fit the 64-bit
    // integer stoll returns.
    std::vector<std::int64_t> ids;
    for (const toolamf::Value& value : args[0].items()) {
        if (value.isNumber() && std::isfinite(value.asNumber()) &&
            value.asNumber() == std::trunc(value.asNumber()) && std::fabs(value.asNumber()) < 1e15) {
            ids.push_back(static_cast<std::int64_t>(value.asNumber()));
        } else if (value.isString() && !value.asString().empty() &&
                   value.asString().find_first_not_of("0123456789") == std::string::npos &&
                   value.asString().size() < 16) {
            ids.push_back(std::stoll(value.asString()));
        } else {
            throw FriendCallError{400, "bad friend user id for " + cmd};
        }
    }
    const bool meter = cmd == "socialHelp.helpMeter";
    HelpOutcome outcome;
    // Each help is noted before the next id is tested. An id listed twice is therefore helped once
    // and then reported in notHelped, as is an id that names no friend.
    for (const auto id : ids) {
        const RosterFriend* f = find(id);
        const bool open = f && (meter ? canHelpMeter(player, id, now) : canAssistCraft(player, *f, now));
        if (!open) {
            outcome.notHelped.push_back(id);
            continue;
        }
        (meter ? meterHelps_ : craftHelps_)[player][id] = now;
        outcome.helped.push_back(f);
    }
    return outcome;
}

} // namespace gameserver
