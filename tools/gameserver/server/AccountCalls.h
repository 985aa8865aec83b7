#pragma once
// The local server's record of which game account holds which social-network id, and which
// accounts a device may load by the synced network its launch request names ("synctype",
// "syncid"). Kept for the server's run only, as the other social counters are.
//
// An id registered by one account belongs to it alone: another account registering it meets a
// conflict (error 106 with the holder's record). The ids the desktop's built-in Facebook login
// uses are the same on every desktop, so they are shared: every account may register them, until
// the control endpoint gives one of them to a single account.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace gameserver {

// The error code of a conflict reply: the id belongs to another account (the game's SNF_ERROR).
constexpr int ERR_SNF_CONFLICT = 106;

class AccountBook {
public:
    // A network id: the network's full name ("facebook") and the id on it.
    using NetworkId = std::pair<std::string, std::string>;

    void shareId(const NetworkId& id) { shared_.insert(id); }
    // Gives the id to one account alone, shared or not.
    void claim(const NetworkId& id, std::int64_t userId);
    // The account that holds the id alone, if any.
    [[nodiscard]] std::optional<std::int64_t> holder(const NetworkId& id) const;
    // Whether the account has registered an id of the network (its full name) and not removed it.
    [[nodiscard]] bool hasNetwork(std::int64_t userId, const std::string& network) const;

    // "user.addSocialNetwork" by `userId` on `device`: the conflicting holder when another account
    // holds the id alone; otherwise the id is registered for the account, and this device may
    // load it by that id from now on.
    [[nodiscard]] std::optional<std::int64_t> add(const std::string& device, std::int64_t userId,
                                                  const NetworkId& id);
    // "user.removeSocialNetwork": false when the account never registered the id.
    bool remove(const std::string& device, std::int64_t userId, const NetworkId& id);
    // A conflict reply showed this device the holder's account.
    void offer(const std::string& device, const NetworkId& id, std::int64_t holderId);
    // "user.chooseOtherSocialNetwork": false (and nothing recorded) for an id never offered.
    bool chooseOther(const std::string& device, const NetworkId& id);
    // "user.chooseSocialNetwork": the device keeps its own account under that id.
    void stay(const std::string& device, std::int64_t userId, const NetworkId& id);

    // The account the launch request of `device` loads for its synced id: the one the device
    // registered the id for, or the offered one it chose; none for an id it was never given.
    [[nodiscard]] std::optional<std::int64_t> accountFor(const std::string& device,
                                                         const NetworkId& id) const;

private:
    std::set<NetworkId> shared_;
    std::map<NetworkId, std::int64_t> holders_;
    std::map<std::int64_t, std::set<NetworkId>> registered_;
    // Per device: what it may load by a synced id, and the offers it has not chosen yet.
    std::map<std::string, std::map<NetworkId, std::int64_t>> loadable_;
    std::map<std::string, std::map<NetworkId, std::int64_t>> offers_;
};

// The server's checks of a new play id: letters, digits and "_" only, 3 to 16 of them, no word of
// the banned list inside (any case). A taken id is the caller's check.
[[nodiscard]] bool acceptablePlayId(const std::string& playId);

} // namespace gameserver
