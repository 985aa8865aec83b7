#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/backend/VO/TransportVO.h"

namespace backend::VO {
class UserVO;
}

namespace vess::managers {

class FriendsData;
class FriendStatusHelper;

// The player's social networks on this device: the id on each connected network, saved in the
// store "socialnetworks" (not namespaced per user, rewritten whole on each save), connected at every
// start, registered with the server on a first login, conflicts with another game account resolved,
// and the synced network the launch request names so that the server loads the right account.
class UserSocialNetworksManager : public platform::Singleton<UserSocialNetworksManager>,
                                  public platform::EventDispatcher {
    friend Singleton;

public:
    static constexpr const char* STORE_KEY = "socialnetworks";
    static constexpr const char* SYNC_ACCOUNT_CHANGED = "syncAccountChanged";
    static constexpr const char* USERSTATE_PLAYID_UPDATE = "userstate_playid_update";
    static constexpr const char* IS_READY = "isready";
    static constexpr const char* SN_AUTHENTICATED = "snauthenticated";
    static constexpr const char* SN_AUTHENTICATION_FAILED = "snauthenticationfailed";
    static constexpr const char* SN_DISCONNECTED = "sndisconnected";
    static constexpr const char* SN_TIMEDOUT = "sntimedout";
    static constexpr double SETUP_RETRY_MS = 10000;

    // The player's own record on a network, as the account set-up reads it.
    struct Me {
        std::string socialId;
        std::uint32_t snType = 0;
    };
    // What the manager asks of the social interfaces manager, which holds one network object per
    // bit. The game's adapter sits over the real one; tests hand in a double.
    class Logins {
    public:
        using Handler =
            std::function<void(const std::string& type, std::uint32_t bit, platform::Event& event)>;
        virtual ~Logins() = default;
        // A new viral template store, the registry emptied.
        virtual void initialize() = 0;
        // Every network object disposed.
        virtual void reset() = 0;
        // Supplies the game's own network object for the bits that have one, unless authenticated.
        virtual void authenticate(std::uint32_t bit) = 0;
        [[nodiscard]] virtual bool isAuthenticated(std::uint32_t bit) const = 0;
        [[nodiscard]] virtual bool isSNReady(std::uint32_t bit) const = 0;
        [[nodiscard]] virtual std::optional<Me> getMe(std::uint32_t bit) const = 0;
        // Removed from the registry, logged out and disposed.
        virtual void removeAndDispose(std::uint32_t bit) = 0;
        // The five login events; null stops them.
        virtual void listen(Handler handler) = 0;
        // A social event of `type` with the network bit, for the global bus.
        [[nodiscard]] virtual std::unique_ptr<platform::Event> makeEvent(const std::string& type,
                                                                         std::uint32_t bit) const = 0;
        // Player detail records (`user_id`, `play_id`) merged into the friends of the bit's network;
        // nothing for a bit without one.
        virtual void updateFriendsData(std::uint32_t /*bit*/, const platform::amf::Value& /*details*/) {}
        // Where "snauthenticationfailed" is dispatched (the social interfaces manager).
        [[nodiscard]] virtual platform::EventDispatcher& dispatcher() = 0;
    };
    // The device as the first run reads it.
    struct Device {
        bool iOS = false;
        bool android = false;
        std::string uid;
    };
    // What the conflict shows: the other account and the two ways out.
    struct Conflict {
        std::shared_ptr<backend::VO::UserVO> otherAccount;
        std::function<void()> switchAccount;
        std::function<void()> stayWithCurrent;
    };

    // Handed in by the game root (production parts) or a test (doubles); the manager keeps them.
    void setLogins(std::shared_ptr<Logins> logins) { logins_ = std::move(logins); }
    void setDeviceReader(std::function<Device()> reader) { deviceReader_ = std::move(reader); }
    // Where the server calls go: the data manager unless a test hands in its own.
    using Sender = std::function<void(
        const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
        r51core::backend::VO::ReplyCallback onFailure, std::vector<platform::amf::Value> args)>;
    void setSender(Sender sender) { sender_ = std::move(sender); }
    // The popups sit above the managers: the game root hands in their openers.
    struct Popups {
        // The account conflict popup, independent, with the dim overlay.
        std::function<void(const Conflict&)> showConflict;
        // An alert with one button, independent: `onClose` (may be empty) runs when it closes.
        std::function<void(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> onClose)>
            showAlert;
        // Every active popup closed, then the connection-failure alert of the network's display name;
        // `onClose` runs when the alert closes.
        std::function<void(const std::string& networkName, std::function<void()> onClose)> showLoginTimedOut;
    };
    void setPopups(Popups popups) { popups_ = std::move(popups); }
    // Runs when the time-out alert closes (the welcome popup asks to be shown again); one-shot.
    void setAfterTimeOutAlert(std::function<void()> reopen) { afterTimeOut_ = std::move(reopen); }

    void initialize();
    void reset();
    void connect();
    void connectToSocialNetwork(std::uint32_t bit);
    // How the server answered a removal this manager sent.
    // A success that names no network changes nothing: `SucceededWithoutPayload`.
    enum class RemovalReply { Restarting, Failed, SucceededWithoutPayload };
    // False when nothing was sent (no own record on the network, or not known in this run);
    // `answered`, when given, hears the server's answer.
    bool disconnectSocialNetwork(std::uint32_t bit, std::function<void(RemovalReply)> answered = nullptr);
    [[nodiscard]] bool isSocialNetworkDataSaved(std::uint32_t bit) const;
    // The network the player's game is synced with; the web pages' addresses carry it as "synctype"
    // and "syncid" (`MobileBackendConfigManager::getPageFullURL`).
    [[nodiscard]] std::optional<std::string> syncedSNName() const;
    [[nodiscard]] const std::string& syncedSNID() const { return syncedId_; }
    [[nodiscard]] std::uint32_t getSyncedSNType() const { return syncedBit_; }
    [[nodiscard]] std::optional<std::string> getsocialNetworkId(std::uint32_t bit) const;
    // The launch parameters "fbAppId", "fbUserPermissions", ...: kept for every network's login.
    void initializeFacebookDetails(const platform::amf::Value& launchParameters);
    [[nodiscard]] const platform::amf::Value& getSNParams(std::uint32_t) const { return fbParams_; }
    void addSocialNetwork(const std::string& fullName, const std::string& id);
    void deleteSocialNetwork(const std::string& fullName, const std::string& id,
                             std::function<void(RemovalReply)> answered = nullptr);
    void removeSocialNetworkOnFE(std::uint32_t bit);
    void removeSocialNetworksOnFE();
    void changePlayId(const std::string& playId);
    [[nodiscard]] bool isSocialInterfaceAuthenticated(std::uint32_t bit) const;
    [[nodiscard]] platform::EventDispatcher& interfaces();
    // The user ids of the friends list (the default friend's among them); none before the first
    // start.
    [[nodiscard]] std::vector<std::string> allFriendUserIds() const;
    // The friends' game details and help statuses: made anew by every `initialize`, dropped by
    // `reset`; null outside a run.
    [[nodiscard]] const std::shared_ptr<FriendsData>& friendsData() const { return friendsData_; }
    [[nodiscard]] const std::shared_ptr<FriendStatusHelper>& friendStatusHelper() const {
        return friendStatusHelper_;
    }
    // New friends from an accepted request: their player details go to their networks, their game
    // details to the friends data.
    void updateFriendsData(const platform::amf::Value& neighbours, const platform::amf::Value& playerDetails);

    // The saved map, by bit (what the store holds after the last save).
    [[nodiscard]] const std::map<std::uint32_t, std::string>& savedNetworks() const { return saved_; }
    [[nodiscard]] const std::map<std::uint32_t, std::string>& knownNetworks() const { return known_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::UserVO>& otherAccount() const { return otherAccount_; }
    // "accounts: synced facebook, user N" (the console's `accounts`).
    [[nodiscard]] std::string status() const;
    static void registerCommands();

    // The full name of a bit ("facebook"), none for bits without one.
    [[nodiscard]] static std::optional<std::string> fullNameOf(std::uint32_t bit);
    // The bit of a name the replies may use ("fb" or "facebook"); 0 for anything else.
    [[nodiscard]] static std::uint32_t bitOfName(const std::string& name);
    [[nodiscard]] static std::string displayNameOf(std::uint32_t bit);

    // The order of the synced network's choice (never the community network).
    static constexpr std::uint32_t SYNC_ORDER[] = {1, 2, 16, 128, 32};

private:
    UserSocialNetworksManager() = default;

    void readStore();
    void save();
    void computeSynced();
    void onSocialEvent(const std::string& type, std::uint32_t bit, platform::Event& event);
    void setUpAccount(std::uint32_t bit);
    void onAddSucceeded(const r51core::backend::VO::TransportVOPtr& reply);
    void onAddFailed(const r51core::backend::VO::TransportVOPtr& reply);
    void onConflict(const platform::amf::Value& payload);
    void onStayReply(const r51core::backend::VO::TransportVOPtr& reply, const std::string& snfType);
    void onRemoved(const r51core::backend::VO::TransportVOPtr& reply,
                   const std::function<void(RemovalReply)>& answered);
    void onRemovalFailed(const std::function<void(RemovalReply)>& answered);
    void onTimedOut(std::uint32_t bit);
    void cancelRetries();
    void trackLogin(std::uint32_t bit, const std::string& id);
    // The decision to stay with this account when the network's id belonged to another one;
    // `snfType` is the reply's network short name.
    void trackKeep(std::uint32_t bit, const std::string& id, const std::string& snfType);
    [[nodiscard]] static std::int64_t playerUserId();
    static void requestRestart();
    [[nodiscard]] Device device() const;

    std::shared_ptr<Logins> logins_;
    std::function<Device()> deviceReader_;
    Sender sender_;
    void send(const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
              r51core::backend::VO::ReplyCallback onFailure, std::vector<platform::amf::Value> args);
    Popups popups_;
    std::function<void()> afterTimeOut_;
    std::map<std::uint32_t, std::string> saved_;
    std::map<std::uint32_t, std::string> known_;
    platform::amf::Value fbParams_;
    std::uint32_t syncedBit_ = 0;
    std::string syncedId_;
    std::shared_ptr<backend::VO::UserVO> otherAccount_;
    // One pending set-up retry per bit, cancelled by reset: a retry never outlives its run.
    std::map<std::uint32_t, platform::MainLoop::TaskId> retries_;
    bool listening_ = false;
    // Replies that arrive after a reset belong to a run that is gone.
    std::uint64_t run_ = 0;
    platform::EventDispatcher noLogins_;
    // The status helper holds a reference to the friends data: it is made after it and dropped
    // before it.
    std::shared_ptr<FriendsData> friendsData_;
    std::shared_ptr<FriendStatusHelper> friendStatusHelper_;
};

} // namespace vess::managers
