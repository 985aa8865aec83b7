#pragma once
// The friends every player has: the generated friends of `server/friends.json` (server ids from
// 5000, their user ids the same) and the default friend "2", whose fixed hub the tutorial visits.
// Each friend's hub is stored with the friend: a level per hub building and a running craft. The
// helps go both ways: the player may help a friend's meter and craft once a period each, and the
// friends help the player in rounds (the first when the player is first seen; a forced one starts
// a new period too).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class ContentIndex;
struct Structure;

struct RosterFriend {
    // The friend's name for the logs and the friends' pictures; "" for the default friend.
    std::string name;
    std::int64_t userId = 0; // the server id
    std::string snfType;
    std::string snfId;
    std::string playId;
    int level = 1;
    std::map<std::string, int> hubLevels; // hub building base key -> level from 1
    double socialInk = 0;
    // The running craft: a recipe started `craftStartedSecondsAgo` before the server's now.
    std::string craftRecipe;
    std::string craftType;
    std::int64_t craftStartedSecondsAgo = 0;
};

// A friend call refused: the server answers an error record of `code`.
struct FriendCallError {
    int code = 400;
    std::string message;
};

class FriendRoster {
public:
    static constexpr std::int64_t DEFAULT_FRIEND = 2;
    static constexpr std::int64_t HELP_PERIOD_SECONDS = 86400;
    // Friends helping in each round, on the meter and on the craft.
    static constexpr int METER_HELPERS_PER_ROUND = 3;
    static constexpr int CRAFT_HELPERS_PER_ROUND = 2;

    // Reads the generated friends; a missing or malformed file leaves only the default friend.
    explicit FriendRoster(const std::filesystem::path& friendsJson);

    // The friend of that user id, the default friend included; null for anyone else.
    [[nodiscard]] const RosterFriend* find(std::int64_t userId) const;
    [[nodiscard]] const std::vector<RosterFriend>& generated() const { return friends_; }

    // The friend's hub buildings at their stored levels: every hub building of the content once,
    // walked up its chain as far as it goes (the default friend has every one at level 1).
    [[nodiscard]] std::vector<Structure> hubOf(const RosterFriend& f, const ContentIndex& content) const;

    // The player may help this friend's meter (craft) again: never helped in this period.
    [[nodiscard]] bool canHelpMeter(std::int64_t player, std::int64_t friendId, std::int64_t now) const;
    [[nodiscard]] bool canHelpCraft(std::int64_t player, std::int64_t friendId, std::int64_t now) const;
    void noteMeterHelp(std::int64_t player, std::int64_t friendId, std::int64_t now);
    void noteCraftHelp(std::int64_t player, std::int64_t friendId, std::int64_t now);

    // The user ids of the friends who helped the player's meter and craft in the last round; a
    // player not seen before is helped first.
    struct Helpers {
        std::vector<std::string> meter;
        std::vector<std::string> craft;
    };
    [[nodiscard]] const Helpers& helpersOf(std::int64_t player);
    // The player has taken the helps in (the helper resets): that list is empty until the next round.
    void clearHelpers(std::int64_t player, bool meter);
    // The "ink_social" the meter helpers of the player's current round brought and the player has
    // not been given yet (once a round; a player not seen before is helped first). A full round
    // fills a meter whose last level is `meterFull` (each helper brings a share, rounded up), so a
    // new player can play the social scene. The caller puts it into the player's inventory.
    [[nodiscard]] double takeMeterInk(std::int64_t player, double meterFull);
    // A forced round: every player seen so far is helped by the next friends, and a new period
    // begins, so every friend may be helped again.
    void actRound(std::int64_t now);
    [[nodiscard]] int rounds() const { return round_; }

    // "davaveIsland.getFriendDetails" (one friend user id): the friend's stored hub for the player,
    // the help flags by the once-a-period rule and the friend's longest running craft (null without
    // one), read from the friend's hub record. Throws FriendCallError for anyone but a friend.
    struct FriendHub {
        std::vector<Structure> structures;
        bool canAssistMeter = false;
        bool canAssistCraft = false;
        toolamf::Value longestCraft;
    };
    [[nodiscard]] FriendHub friendDetails(std::int64_t player, const std::vector<toolamf::Value>& args,
                                          const ContentIndex& content, std::int64_t now) const;
    // "socialHelp.helpMeter" and "socialHelp.helpCraft" (a list of friend user ids): helps every
    // friend who may be helped now (once a period; a craft only while one runs, the default
    // friend's always) and notes it; the other ids are not helped. Throws FriendCallError for a
    // list that is empty or holds anything but user ids.
    struct HelpOutcome {
        std::vector<const RosterFriend*> helped;
        std::vector<std::int64_t> notHelped;
    };
    HelpOutcome help(std::int64_t player, const std::string& cmd, const std::vector<toolamf::Value>& args,
                     std::int64_t now);
    // The player may speed this friend's craft now: the default friend's always once a period,
    // another friend's while a craft runs.
    [[nodiscard]] bool canAssistCraft(std::int64_t player, const RosterFriend& f, std::int64_t now) const;
    // The friend's running craft that started first, as a CraftingSlotVO; null without one.
    [[nodiscard]] toolamf::Value longestCraftOf(const RosterFriend& f, std::int64_t now) const;
    // The friend's hub record (the "davaveIsland" record the player's own hub has), built by the
    // same builder from the friend's stored state.
    [[nodiscard]] toolamf::Value hubRecordOf(const RosterFriend& f, std::int64_t now) const;

private:
    [[nodiscard]] Helpers roundHelpers(std::int64_t player) const;

    std::vector<RosterFriend> friends_;
    RosterFriend defaultFriend_;
    int round_ = 0;
    // The start of the current period: a help before it no longer counts.
    std::int64_t periodStart_ = 0;
    std::map<std::int64_t, Helpers> helpers_;
    // By player: the round whose meter ink the player was given last.
    std::map<std::int64_t, int> inkRound_;
    // By player, then friend: when the player last helped that friend's meter and craft.
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> meterHelps_;
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> craftHelps_;
};

} // namespace gameserver
