/*
 * Keeps track of the social network accounts this device plays under, and links, switches and
 * removes them together with the server. Initializing reads the local store into saved_, copies it
 * to known_ and picks the synced network; connect then starts a login for each saved id. Login
 * results arrive in onSocialEvent, which sets the account up, saves it and tells the server of a
 * network not yet in known_. The server's answer either confirms the link or opens a conflict
 * between two accounts. The account calls carry the run_ number they were sent under, and
 * initialize and reset raise it, so late answers from an earlier run are ignored.
 */
#include "vess/managers/UserSocialNetworksManager.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "backend/VO/UserVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/AccountEvent.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/events/UserStateEvent.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers {

namespace {

using platform::amf::Value;
using r51core::backend::VO::TransportVOPtr;
using SN = r51core::backend::SocialNetworkEnum;

// The bit is the key of the maps and of the store, the full name is what the server is sent, and
// the initial is used for tracking alone.
struct NetworkName {
    std::uint32_t bit;
    const char* full;
    const char* shortName;
    const char* display;
    const char* initial;
};
// The tracking initials are the accounts' own: Game Center's "gc" and Google Plus's "p".
constexpr NetworkName NAMES[] = {
    {1, "facebook", "fb", "Facebook", "f"}, {2, "gamecenter", "gc", "Game Center", "gc"},
    {8, "mock", "mock", "Mock", "m"},       {16, "iOS", "ios", "iOS", "i"},
    {32, "android", "and", "Android", "a"}, {128, "googleplus", "gp", "Google Plus", "p"},
};

// Matches one exact bit, not a mask: 1 finds Facebook, while 3 or 4 finds no row and gives null,
// so callers check the result before using it.
const NetworkName* nameOf(std::uint32_t bit) {
    for (const auto& n : NAMES) {
        if (n.bit == bit) {
            return &n;
        }
    }
    return nullptr;
}

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Ids may come as text or as numbers; both become text here so they can be compared and stored
// alike. Anything else, a missing field included, gives empty text, which the callers treat as no
// value.
std::string textField(const Value& payload, const char* key) {
    const Value v = payload.get(key);
    if (v.isString()) {
        return v.asString();
    }
    if (v.isNumber()) {
        const double d = v.asNumber();
        // A whole number is written without decimals: 42.0 gives "42", where to_string on the
        // double would give "42.000000" and never match an id made from an integer. A fraction
        // such as 1.5 stays "1.500000".
        return d == static_cast<double>(static_cast<long long>(d)) ? std::to_string(static_cast<long long>(d))
                                                                   : std::to_string(d);
    }
    return {};
}

void log(const std::string& line) {
    korvex::KorvexHub::log().info("UserSocialNetworksManager", line);
}

// The store's record of one network: {"id": text}.
Value idRecord(const std::string& id) {
    Value record = Value::object();
    record.set("id", Value(id));
    return record;
}

} // namespace

// An unknown bit gives no value instead of empty text, so callers can skip the server call for a
// network that has no name.
std::optional<std::string> UserSocialNetworksManager::fullNameOf(std::uint32_t bit) {
    const auto* n = nameOf(bit);
    return n ? std::optional<std::string>(n->full) : std::nullopt;
}

// Takes the full or the short name, exact in case: "facebook" and "fb" both give 1, "Facebook"
// gives 0. Zero stands for no network, and callers that change saved_ test for it first.
std::uint32_t UserSocialNetworksManager::bitOfName(const std::string& name) {
    for (const auto& n : NAMES) {
        if (name == n.full || name == n.shortName) {
            return n.bit;
        }
    }
    return 0;
}

std::string UserSocialNetworksManager::displayNameOf(std::uint32_t bit) {
    const auto* n = nameOf(bit);
    return n ? n->display : "";
}

// A reader that has been set replaces the device configuration entirely, the uid included.
UserSocialNetworksManager::Device UserSocialNetworksManager::device() const {
    if (deviceReader_) {
        return deviceReader_();
    }
    auto& dcm = r51core::managers::DeviceConfigManager::instance();
    return {dcm.deviceIsiOS(), dcm.deviceIsAndroid(), dcm.deviceUid()};
}

// The one way out for this manager's server calls: a sender that has been set takes the call, and
// VessDataManager is not used then.
void UserSocialNetworksManager::send(const std::string& command,
                                     r51core::backend::VO::ReplyCallback onSuccess,
                                     r51core::backend::VO::ReplyCallback onFailure, std::vector<Value> args) {
    if (sender_) {
        sender_(command, std::move(onSuccess), std::move(onFailure), std::move(args));
        return;
    }
    backend::VessDataManager::instance().send(command, std::move(onSuccess), std::move(onFailure),
                                              std::move(args));
}

// Builds the state of a new run and can be called again after a reset. Only connect starts the
// logins, and it works from the saved_ filled here, so this must come first.
void UserSocialNetworksManager::initialize() {
    known_.clear();
    otherAccount_.reset();
    // Answers to account calls sent before this point hold the old number and are dropped when
    // they arrive.
    ++run_;
    // The helper is built from the friends data, so it is let go before that object is replaced
    // below.
    friendStatusHelper_.reset();
    // The friends' calls go where this manager's go, so a test's sender hears them too.
    auto send = [](const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
                   r51core::backend::VO::ReplyCallback onFailure, std::vector<Value> args) {
        // Goes through instance() at the time of each call, so a sender set after this point is
        // still used.
        instance().send(command, std::move(onSuccess), std::move(onFailure), std::move(args));
    };
    friendsData_ = std::make_shared<FriendsData>(send);
    friendStatusHelper_ = std::make_shared<FriendStatusHelper>(*friendsData_, send);
    // The flag keeps a second initialize without a reset between them from registering the
    // listener again.
    if (logins_ && !listening_) {
        logins_->listen([this](const std::string& type, std::uint32_t bit, platform::Event& event) {
            onSocialEvent(type, bit, event);
        });
        listening_ = true;
    }
    readStore();
    if (saved_.empty()) {
        // A first run: the community network always, and the device's own account on a device.
        const Device d = device();
        // If the uid is empty the entry stays in memory only: save leaves empty ids out of the
        // store and connect does not log in to them.
        saved_[SN::MOCK_TYPE] = d.uid;
        if (d.iOS) {
            saved_[SN::IOS_TYPE] = d.uid;
        } else if (d.android) {
            saved_[SN::ANDROID_TYPE] = d.uid;
        }
        save();
    }
    // Networks restored from the store count as known from the start, so setUpAccount does not
    // send them to the server again when they log in.
    known_ = saved_;
    computeSynced();
}

// Ends the run: pending retries are cancelled and the listener is removed before the logins are
// reset, so events raised by that reset do not come back here. The saved networks are left alone,
// and the next initialize reads them from the store again.
void UserSocialNetworksManager::reset() {
    cancelRetries();
    if (logins_) {
        if (listening_) {
            logins_->listen(nullptr);
        }
        logins_->reset();
    }
    listening_ = false;
    ++run_;
    known_.clear();
    fbParams_ = Value();
    otherAccount_.reset();
    afterTimeOut_ = nullptr;
    friendStatusHelper_.reset();
    friendsData_.reset();
}

std::vector<std::string> UserSocialNetworksManager::allFriendUserIds() const {
    std::vector<std::string> ids;
    if (friendsData_) {
        for (const auto& record : friendsData_->getAllFriends()) {
            ids.push_back(std::to_string(record->userId));
        }
    }
    return ids;
}

// Joins two server lists by user id. The player details are indexed first, then each neighbour's
// detail is put in the group of its network. The groups go to the logins, and the neighbour
// records go to the friends data.
void UserSocialNetworksManager::updateFriendsData(const Value& neighbours, const Value& playerDetails) {
    std::map<std::string, Value> detailsByUser;
    if (playerDetails.isArray()) {
        for (std::size_t i = 0; i < playerDetails.size(); ++i) {
            const Value detail = playerDetails.at(i);
            const std::string userId = textField(detail, "user_id");
            if (!userId.empty()) {
                // When two details share a user id, the later one wins.
                detailsByUser[userId] = detail;
            }
        }
    }
    std::vector<FriendsData::Record> records;
    std::map<std::string, std::vector<Value>> groups;
    if (neighbours.isArray()) {
        for (std::size_t i = 0; i < neighbours.size(); ++i) {
            auto record = backend::VO::VessUserServerInfoForNeighborsVO::from(neighbours.at(i));
            if (!record) {
                continue;
            }
            // The group is made before the detail is looked up, so a network whose friends all
            // lack details still gets an update with an empty array.
            auto& group = groups[backend::VO::textOf(record->snfType)];
            if (auto it = detailsByUser.find(std::to_string(record->userId)); it != detailsByUser.end()) {
                group.push_back(it->second);
            }
            records.push_back(std::move(record));
        }
    }
    if (logins_) {
        for (auto& [name, group] : groups) {
            logins_->updateFriendsData(bitOfName(name), Value::array(std::move(group)));
        }
    }
    if (friendsData_) {
        friendsData_->addFriendDetails(records);
    }
}

void UserSocialNetworksManager::cancelRetries() {
    auto& loop = platform::MainLoop::instance();
    for (const auto& [bit, task] : retries_) {
        loop.cancel(task);
    }
    retries_.clear();
}

// Refills saved_ from nothing. A missing or malformed store leaves it empty, which initialize
// takes as a first run.
void UserSocialNetworksManager::readStore() {
    saved_.clear();
    auto store = r51core::utils::SharedObjectUtils::getSharedObject(STORE_KEY, false);
    if (!store) {
        return;
    }
    const Value data = store->data();
    if (!data.isObject()) {
        return;
    }
    for (const auto& key : data.keys()) {
        const Value record = data.get(key);
        std::uint32_t bit = 0;
        try {
            std::size_t used = 0;
            const unsigned long parsed = std::stoul(key, &used);
            // stoul stops at the first character that is no digit: "8abc" parses as 8 with one
            // character used out of four, and this check rejects it. A key such as "abc" throws
            // instead and is skipped in the catch.
            if (used != key.size()) {
                continue;
            }
            bit = static_cast<std::uint32_t>(parsed);
        } catch (const std::exception&) {
            // A key that is no network bit is someone else's; it is dropped at the next save.
            continue;
        }
        const std::string id = record.isObject() ? textField(record, "id") : std::string();
        if (!id.empty()) {
            saved_[bit] = id;
        }
    }
}

// Writes the whole of saved_, not just the last change. With id "77" saved for bit 1 the data is
// {"1": {"id": "77"}}.
void UserSocialNetworksManager::save() {
    Value data = Value::object();
    for (const auto& [bit, id] : saved_) {
        if (!id.empty()) {
            data.set(std::to_string(bit), idRecord(id));
        }
    }
    r51core::utils::SharedObjectUtils::setMultiSharedObject(STORE_KEY, data, false);
}

// The first network in SYNC_ORDER that has an id becomes the synced one; with none, the bit is 0
// and the id empty. The result is a copy, so it has to be computed again after saved_ changes.
void UserSocialNetworksManager::computeSynced() {
    syncedBit_ = 0;
    syncedId_.clear();
    for (std::uint32_t bit : SYNC_ORDER) {
        auto it = saved_.find(bit);
        if (it != saved_.end() && !it->second.empty()) {
            syncedBit_ = bit;
            syncedId_ = it->second;
            return;
        }
    }
}

std::optional<std::string> UserSocialNetworksManager::syncedSNName() const {
    return syncedBit_ == 0 ? std::nullopt : fullNameOf(syncedBit_);
}

bool UserSocialNetworksManager::isSocialNetworkDataSaved(std::uint32_t bit) const {
    // The store itself, not the in-memory copy: a removal on the front end saves at once.
    auto store = r51core::utils::SharedObjectUtils::getSharedObject(STORE_KEY, false);
    if (!store) {
        return false;
    }
    const Value record = store->get(std::to_string(bit));
    return record.isObject() && !textField(record, "id").empty();
}

// Answers from known_, not from the store: a network whose login failed gives no value here
// although its id is still saved. The id can also be empty text, when the network logged in
// without giving one.
std::optional<std::string> UserSocialNetworksManager::getsocialNetworkId(std::uint32_t bit) const {
    auto it = known_.find(bit);
    return it == known_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void UserSocialNetworksManager::initializeFacebookDetails(const Value& launchParameters) {
    fbParams_ = launchParameters;
}

// Starts a login for each saved id and returns; the results come later through onSocialEvent.
void UserSocialNetworksManager::connect() {
    if (!logins_) {
        log("connect: no social logins handed in");
        return;
    }
    logins_->initialize();
    // Ascending bit order, so the community network logs in before the others.
    for (const auto& [bit, id] : saved_) {
        if (!id.empty()) {
            connectToSocialNetwork(bit);
        }
    }
}

void UserSocialNetworksManager::connectToSocialNetwork(std::uint32_t bit) {
    if (!logins_) {
        log("connectToSocialNetwork " + std::to_string(bit) + ": no social logins handed in");
        return;
    }
    logins_->authenticate(bit);
}

bool UserSocialNetworksManager::isSocialInterfaceAuthenticated(std::uint32_t bit) const {
    return logins_ && logins_->isAuthenticated(bit);
}

// Without logins the manager's own dispatcher is returned, so callers always get a valid reference
// to listen on.
platform::EventDispatcher& UserSocialNetworksManager::interfaces() {
    return logins_ ? logins_->dispatcher() : noLogins_;
}

void UserSocialNetworksManager::onSocialEvent(const std::string& type, std::uint32_t bit,
                                              platform::Event& event) {
    if (type == SN_AUTHENTICATED) {
        // Passed on before the setup, so listeners hear of the login before the setup saves
        // anything or calls the server.
        dispatchEvent(event);
        setUpAccount(bit);
    } else if (type == IS_READY) {
        dispatchEvent(event);
        if (friendsData_) {
            friendsData_->setupFriendsFor(bit);
        }
    } else if (type == SN_AUTHENTICATION_FAILED) {
        // Only known_ forgets the network. The saved id stays, so the next connect tries again,
        // and a later login is sent to the server as a new one.
        known_.erase(bit);
    } else if (type == SN_DISCONNECTED) {
        // The server is asked to remove the link with the saved id. The saved entry itself goes
        // only when the server confirms it in onRemoved, while known_ drops it at once.
        if (auto it = saved_.find(bit); it != saved_.end() && !it->second.empty()) {
            if (auto name = fullNameOf(bit)) {
                deleteSocialNetwork(*name, it->second);
            }
        }
        known_.erase(bit);
    } else if (type == SN_TIMEDOUT) {
        onTimedOut(bit);
    }
}

// Polls until the network is ready, then saves its id, tells the server if the network is new, and
// announces that it is ready.
void UserSocialNetworksManager::setUpAccount(std::uint32_t bit) {
    retries_.erase(bit);
    if (!logins_) {
        return;
    }
    if (!logins_->isSNReady(bit)) {
        auto& loop = platform::MainLoop::instance();
        if (auto it = retries_.find(bit); it != retries_.end()) {
            loop.cancel(it->second);
        }
        // The retry remembers its run, so one that outlives an initialize does nothing.
        const std::uint64_t run = run_;
        retries_[bit] = loop.callAfter(SETUP_RETRY_MS, [this, bit, run] {
            if (run == run_) {
                setUpAccount(bit);
            }
        });
        return;
    }
    const auto me = logins_->getMe(bit);
    if (!me) {
        return;
    }
    // An empty id is never written, so it cannot replace a good one saved earlier.
    if (!me->socialId.empty()) {
        saved_[me->snType] = me->socialId;
        save();
    }
    if (!known_.count(bit)) {
        // Marked as known before the call goes out, so a second login event arriving ahead of the
        // server's answer does not send the same network twice.
        known_[bit] = me->socialId;
        if (auto name = fullNameOf(me->snType)) {
            addSocialNetwork(*name, me->socialId);
        }
    }
    if (logins_) {
        // Raised for known and new networks alike, and on the global bus instead of this manager's
        // own dispatcher. It does not depend on the server accepting the link.
        auto event = logins_->makeEvent(IS_READY, bit);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(*event);
    }
}

// The server takes the id first and the full name second. The callbacks hold only the run number
// and reach the manager through instance().
void UserSocialNetworksManager::addSocialNetwork(const std::string& fullName, const std::string& id) {
    const std::uint64_t run = run_;
    instance().send(
        "user.addSocialNetwork",
        [run](const TransportVOPtr& reply) {
            if (run == instance().run_) {
                instance().onAddSucceeded(reply);
            }
        },
        [run](const TransportVOPtr& reply) {
            if (run == instance().run_) {
                instance().onAddFailed(reply);
            }
        },
        {Value(id), Value(fullName)});
}

// Saves what the server's answer names, not what was sent. An answer without a known network or an
// id changes nothing.
void UserSocialNetworksManager::onAddSucceeded(const TransportVOPtr& reply) {
    if (!reply) {
        return;
    }
    const std::string type = textField(reply->payload, "snfType");
    const std::string id = textField(reply->payload, "snfId");
    const std::uint32_t bit = bitOfName(type);
    if (bit == 0 || id.empty()) {
        log("user.addSocialNetwork answered without a network: nothing saved");
        return;
    }
    saved_[bit] = id;
    save();
    trackLogin(bit, id);
    trackKeep(bit, id, textField(reply->payload, "snfType"));
    // Computed before the event goes out, so that listeners asking for the synced network get the
    // new one. The event's false says that the player stays on the same account; switching sends
    // true.
    computeSynced();
    r51core::social::AccountEvent changed(SYNC_ACCOUNT_CHANGED, false);
    dispatchEvent(changed);
}

void UserSocialNetworksManager::onAddFailed(const TransportVOPtr& reply) {
    // Only a reply naming the id, its network and the account that holds it is a conflict,
    // whatever its code; any other failure changes nothing.
    if (!reply || !reply->payload.isObject()) {
        return;
    }
    const Value& payload = reply->payload;
    if (!payload.has("snfId") || !payload.has("snfType") || !payload.get("userVO").isObject()) {
        log("user.addSocialNetwork failed (code " + std::to_string(reply->errorCode()) +
            "): no conflict to offer");
        return;
    }
    onConflict(payload);
}

// Has three outcomes: before the first tutorial is played the other account is taken without
// asking, a Game Center conflict is left as it is, and otherwise the popup offers both choices.
// The two choices are closures that check the run first, since the player may answer after a
// restart.
void UserSocialNetworksManager::onConflict(const Value& payload) {
    // Kept after the popup closes, because trackKeep reports this account's user id when the
    // player keeps a Facebook link.
    otherAccount_ = backend::VO::UserVO::from(payload.get("userVO"));
    const std::string snfId = textField(payload, "snfId");
    const std::string snfType = textField(payload, "snfType");
    const std::uint64_t run = run_;
    auto switchAccount = [snfId, snfType, run] {
        auto& self = instance();
        if (run != self.run_) {
            return;
        }
        const std::uint32_t bit = bitOfName(snfType);
        if (bit != 0) {
            // Written to the store now, so that the run after the restart reads the chosen
            // account's id.
            self.saved_[bit] = snfId;
            self.save();
        }
        self.computeSynced();
        r51core::social::AccountEvent changed(SYNC_ACCOUNT_CHANGED, true);
        self.dispatchEvent(changed);
        // The restart follows the server's answer: a restart first would drop the call unsent, and
        // the server loads the other account only for a choice it has recorded.
        auto restart = [run](const TransportVOPtr&) {
            if (run == instance().run_) {
                requestRestart();
            }
        };
        // The same handler serves success and failure, so the restart follows either answer.
        instance().send("user.chooseOtherSocialNetwork", restart, restart, {Value(snfId), Value(snfType)});
    };
    // Nothing is saved at this point: the link is written in onStayReply, from the mapping the
    // server returns.
    auto stay = [snfId, snfType, run] {
        if (run != instance().run_) {
            return;
        }
        instance().send("user.chooseSocialNetwork",
                        [run](const TransportVOPtr& reply) {
                            if (run == instance().run_) {
                                instance().onStayReply(
                                    reply, textField(reply ? reply->payload : Value(), "snfType"));
                            }
                        },
                        nullptr, {Value(snfId), Value(snfType)});
    };
    auto& probe = vess::managers::TutorialStatus::get();
    if (!probe.isFirstTutorialPlayed()) {
        switchAccount();
        return;
    }
    // The server may use either name, so both are tested. No popup is shown and no choice is sent,
    // and saved_ stays unchanged.
    if (snfType == SN::GAME_CENTER_FULL || snfType == SN::GAME_CENTER_SHORT) {
        return;
    }
    if (popups_.showConflict) {
        popups_.showConflict({otherAccount_, switchAccount, stay});
    } else {
        log("an account conflict with no popup to show it");
    }
}

void UserSocialNetworksManager::onStayReply(const TransportVOPtr& reply, const std::string&) {
    if (!reply) {
        return;
    }
    // The confirmed link sits in a nested object with snake case keys, snf_type and snf_id, unlike
    // the snfType beside it. Without a usable mapping nothing is saved and no event is sent.
    const Value mapping = reply->payload.get("UserCommunityMapping");
    if (!mapping.isObject()) {
        return;
    }
    const std::uint32_t bit = bitOfName(textField(mapping, "snf_type"));
    const std::string id = textField(mapping, "snf_id");
    if (bit == 0 || id.empty()) {
        return;
    }
    saved_[bit] = id;
    save();
    trackLogin(bit, id);
    trackKeep(bit, id, textField(reply->payload, "snfType"));
    computeSynced();
    r51core::social::AccountEvent changed(SYNC_ACCOUNT_CHANGED, false);
    dispatchEvent(changed);
}

// True means only that the request was sent; the outcome comes through answered. False means that
// nothing was sent and answered will not be called, because the logins, the account, the known_
// entry or the network's name is missing.
bool UserSocialNetworksManager::disconnectSocialNetwork(std::uint32_t bit,
                                                        std::function<void(RemovalReply)> answered) {
    if (!logins_) {
        return false;
    }
    const auto me = logins_->getMe(bit);
    if (!me || !known_.count(bit)) {
        return false;
    }
    const auto name = fullNameOf(bit);
    if (!name) {
        return false;
    }
    deleteSocialNetwork(*name, me->socialId, std::move(answered));
    return true;
}

// Both handlers keep their own copy of answered, as either may be the one that runs. After a reset
// or a new initialize neither calls it, so a caller must not wait on it across a restart.
void UserSocialNetworksManager::deleteSocialNetwork(const std::string& fullName, const std::string& id,
                                                    std::function<void(RemovalReply)> answered) {
    const std::uint64_t run = run_;
    instance().send(
        "user.removeSocialNetwork",
        [run, answered](const TransportVOPtr& reply) {
            if (run == instance().run_) {
                instance().onRemoved(reply, answered);
            }
        },
        [run, answered](const TransportVOPtr&) {
            if (run == instance().run_) {
                instance().onRemovalFailed(answered);
            }
        },
        {Value(id), Value(fullName)});
}

void UserSocialNetworksManager::onRemoved(const TransportVOPtr& reply,
                                          const std::function<void(RemovalReply)>& answered) {
    const std::uint32_t bit = reply ? bitOfName(textField(reply->payload, "snfType")) : 0;
    // The server accepted but named no network, so it is unclear what to erase: local data stays,
    // no restart follows, and the caller is told so by a result of its own.
    if (bit == 0) {
        log("user.removeSocialNetwork answered without a network: nothing removed");
        if (answered) {
            answered(RemovalReply::SucceededWithoutPayload);
        }
        return;
    }
    if (logins_) {
        logins_->removeAndDispose(bit);
    }
    saved_.erase(bit);
    known_.erase(bit);
    // Must come before the restart below, since the next run reads its networks from the store.
    save();
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    if (tracker.isInitialized()) {
        tracker.trackGameAction("logout", "network_mapping_info", textField(reply->payload, "snfType"));
    }
    computeSynced();
    // The caller hears the result before the restart is requested, while its own objects are still
    // in place.
    if (answered) {
        answered(RemovalReply::Restarting);
    }
    requestRestart();
}

// The saved network stays, as it is erased only on success. The alert is optional, but the caller
// is told in either case.
void UserSocialNetworksManager::onRemovalFailed(const std::function<void(RemovalReply)>& answered) {
    if (popups_.showAlert) {
        popups_.showAlert("Oops!!!", "Something went wrong.", "Close", nullptr);
    }
    if (answered) {
        answered(RemovalReply::Failed);
    }
    log("deleting social network failed");
}

// Works on the device alone, without a call to the server. The store is written first, so the
// restarted game no longer finds this network.
void UserSocialNetworksManager::removeSocialNetworkOnFE(std::uint32_t bit) {
    saved_.erase(bit);
    save();
    computeSynced();
    requestRestart();
}

// Forgets all saved networks and resets the logins, but asks for no restart. If the next
// initialize then finds an empty store, it takes its first-run path and saves the device's own
// accounts again.
void UserSocialNetworksManager::removeSocialNetworksOnFE() {
    if (logins_) {
        logins_->reset();
    }
    saved_.clear();
    save();
    computeSynced();
}

void UserSocialNetworksManager::onTimedOut(std::uint32_t bit) {
    if (!popups_.showLoginTimedOut) {
        log("a login of network " + std::to_string(bit) + " timed out, with no alert to show it");
        return;
    }
    popups_.showLoginTimedOut(displayNameOf(bit), [] {
        // Emptied before it is called, so the stored action runs once at most, and an action that
        // sets a new one does not have it wiped afterwards.
        auto reopen = std::exchange(instance().afterTimeOut_, nullptr);
        if (reopen) {
            reopen();
        }
    });
}

void UserSocialNetworksManager::changePlayId(const std::string& playId) {
    const std::uint64_t run = run_;
    instance().send("user.changePlayId",
                    [run, playId](const TransportVOPtr& reply) {
                        if (run != instance().run_) {
                            return;
                        }
                        const Value success = reply ? reply->payload.get("success") : Value();
                        // Only a boolean true counts as accepted; a missing field, the number 1 or
                        // the text "true" leads to the alert. The local play id changes only here,
                        // after the server has agreed.
                        if (success.isBoolean() && success.asBool()) {
                            if (const auto& user = UserState::instance().userVO()) {
                                user->playId = playId;
                            }
                        } else if (instance().popups_.showAlert) {
                            instance().popups_.showAlert("Oops!!!",
                                                         text("StrangerFriendTab_Give_NewID", "social"),
                                                         text("OKAY", "generic"), nullptr);
                        }
                        // Sent after a refusal too, so listeners must read the play id again and
                        // not assume that it changed.
                        events::UserStateEvent changed(events::UserStateEvent::PLAY_ID_UPDATE);
                        r51core::managers::GlobalEventManager::instance().dispatchEvent(changed);
                    },
                    nullptr, {Value(playId)});
}

// Does nothing until the tracker is initialized. The user id is 0 when no player data is loaded.
void UserSocialNetworksManager::trackLogin(std::uint32_t bit, const std::string& id) {
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    if (!tracker.isInitialized()) {
        return;
    }
    const auto* n = nameOf(bit);
    tracker.trackNetworkMapping("login", "social", playerUserId(), n ? n->initial : "", id);
}

void UserSocialNetworksManager::trackKeep(std::uint32_t bit, const std::string& id,
                                          const std::string& snfType) {
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    if (!tracker.isInitialized()) {
        return;
    }
    const auto* n = nameOf(bit);
    const std::string initial = n ? n->initial : "";
    // Keeping the account is already done; a tracking line that fails must not undo it.
    try {
        if (snfType != "fb") {
            tracker.trackNetworkMapping("keep_mobile", "", playerUserId(), initial, id);
            tracker.trackGameAction("keep_mobile", "network_mapping_info", "");
            return;
        }
        // A Facebook keep is told from both sides: this account's, then the other account's.
        const std::int64_t mine = playerUserId();
        // A link made without any conflict gets here too, from onAddSucceeded; no other account is
        // stored then and its id is reported as 0.
        const std::int64_t other = otherAccount_ ? static_cast<std::int64_t>(otherAccount_->user_id) : 0;
        // For player 10 and other account 20 this gives two mapping lines, 10 then 20, with the
        // same network id, and then two game actions in the same order.
        tracker.trackNetworkMapping("keep_facebook", "", mine, initial, id);
        tracker.trackNetworkMapping("keep_facebook", "", other, initial, id);
        tracker.trackGameAction("keep_facebook", "network_mapping_info", std::to_string(mine));
        tracker.trackGameAction("keep_facebook", "network_mapping_info", std::to_string(other));
    } catch (const std::exception& e) {
        log(std::string("keep tracking failed: ") + e.what());
    }
}

std::int64_t UserSocialNetworksManager::playerUserId() {
    const auto& user = UserState::instance().userVO();
    return user ? static_cast<std::int64_t>(user->user_id) : 0;
}

// Callers write the store before calling this, because the networks are read again from there when
// initialize next runs.
void UserSocialNetworksManager::requestRestart() {
    backend::seams::SeamRegistry::instance().get<backend::seams::IGameRoot>().forceGameRefresh();
}

// Gives, for example, "accounts: synced facebook, user 42", or "accounts: synced none, user 0"
// with no synced network and no player loaded.
std::string UserSocialNetworksManager::status() const {
    const auto name = syncedSNName();
    const auto& user = UserState::instance().userVO();
    const long long userId = user ? static_cast<long long>(user->user_id) : 0;
    return std::string("accounts: synced ") + (name ? *name : "none") + ", user " + std::to_string(userId);
}

// The handlers look the manager up through instance() when a command is run, so they hold no
// pointer to it.
void UserSocialNetworksManager::registerCommands() {
    auto print = [](const std::string& line) {
        r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<UserSocialNetworksManager>(),
                                      line);
    };
    auto& viz = viz::VIZManager::instance();
    viz.registerGameCommand(
        "accounts", "- The synced network and the account this device plays, then the saved networks.", 0,
        [](const std::vector<std::string>&) {
            std::string saved;
            // Lists the bits alone, separated by spaces, such as "1 8"; the ids are not printed.
            for (const auto& [bit, id] : instance().saved_) {
                saved += (saved.empty() ? "" : " ") + std::to_string(bit);
            }
            log("saved networks: " + saved);
            return instance().status();
        },
        print);
    viz.registerGameCommand(
        "connect", "BIT - Logs in to a network (1 Facebook, 8 community, 128 Google Plus).", 1,
        [](const std::vector<std::string>& args) -> std::string {
            if (args.empty()) {
                return "connect: name a network bit";
            }
            std::uint32_t bit = 0;
            try {
                bit = static_cast<std::uint32_t>(std::stoul(args[0]));
            } catch (const std::exception&) {
                // Names are not accepted here: "fb" does not parse as a number and ends in this
                // answer.
                return "connect: not a network bit: " + args[0];
            }
            // The answer below says only that a login was asked for. Its result arrives later as
            // an event, and without logins this call just writes a log line.
            instance().connectToSocialNetwork(bit);
            return "connect: logging in to " + std::to_string(bit);
        },
        print);
}

} // namespace vess::managers
