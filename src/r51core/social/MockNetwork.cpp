/*
 * Turns player records into community users, with neighbours as friends and random players as
 * strangers. `authenticate` empties the strangers and asks for new ones, and `onStrangers` stores
 * them and reports the login. Neighbours come separately through `takeNeighbours`, before or after
 * the login. Empty and failed answers set their ready flag too, so a missing list does not hold up
 * `isDataReady`.
 */
#include "r51core/social/MockNetwork.h"

#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::social {

using platform::amf::Value;

MockNetwork::MockNetwork() {
    friends_ = std::make_shared<SocialUserMap>();
    strangers_ = std::make_shared<SocialUserMap>();
}

SocialUserVOPtr MockNetwork::convertToSocialUser(const std::string& userId,
                                                 std::optional<std::string> playId) {
    auto user = std::make_shared<SocialUserVO>();
    user->socialId = userId;
    user->snType = 8;
    user->gender = "male";
    user->picture = ANONYMOUS_FRIEND_IMAGE;
    user->installed = true;
    // User "42" with an empty play id is named "PlayId42"; with the play id "Zed" it is named
    // "Zed".
    if (playId) {
        user->name = playId->empty() ? std::string(PLAY_ID) + userId : *playId;
    }
    return user;
}

void MockNetwork::authenticate(const SocialNetworkInitializationData&, SocialCallback onLogin,
                               SocialCallback onUserData) {
    loginCallback_ = std::move(onLogin);
    userDataCallback_ = std::move(onUserData);
    // The neighbours may have come in before the login (a network made after the second data
    // phase): they stay; only the strangers start again.
    if (!friends_) {
        friends_ = std::make_shared<SocialUserMap>();
    }
    strangers_ = std::make_shared<SocialUserMap>();
    // Reset before the fetch: the framework's version answers inside the call, and a later reset
    // would undo that answer.
    strangersReady_ = false;
    auto me = std::make_shared<SocialUserVO>();
    me->socialId = managers::DeviceConfigManager::instance().deviceUid();
    me->snType = 8;
    me->installed = true;
    // The own record must be in place before the fetch, whose answer may run the login and user
    // data callbacks at once.
    userVO_ = me;
    getRandomUsersFromServer([this](const Value& payload) { onStrangers(payload); },
                             [this] { onStrangersFailed(); });
    afterLoginStarted();
}

void MockNetwork::getRandomUsersFromServer(StrangersSuccess onSuccess, StrangersFailure) {
    onSuccess(Value::undefined());
}

void MockNetwork::onStrangers(const Value& payload) {
    const Value list = payload.isNullish() ? Value() : payload.get("RandomCommunityPlayerDetailsList");
    if (list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Value record = list.at(i);
            const std::string userId = record.get("user_id").asString();
            // Records without a user id are skipped, as the id is the map key. Of two records with
            // the same id the later one wins.
            if (!userId.empty()) {
                (*strangers_)[userId] = convertToSocialUser(userId, record.get("play_id").asString());
            }
        }
    }
    strangersReady_ = true;
    authenticated_ = true;
    // The two callbacks run once, together: a later strangers answer (a retry) reports nothing.
    if (loginCallback_) {
        auto onLogin = std::move(loginCallback_);
        // A moved-from function has no specified content, so it is cleared explicitly. This
        // happens before the call, so a callback that logs in again can store a new one without
        // losing it.
        loginCallback_ = nullptr;
        onLogin(*this);
        callUserDataCallback();
    }
    onSocialNetworkReady();
}

void MockNetwork::onStrangersFailed() {
    // A failure counts as an answer, so readiness does not wait for strangers. The login callbacks
    // are not run and stay stored, and a later successful answer can still report through them.
    strangersReady_ = true;
    authenticated_ = false;
    onSocialNetworkReady();
}

void MockNetwork::updateFriendsData(const Value& list) {
    if (!friends_) {
        friends_ = std::make_shared<SocialUserMap>();
    }
    if (!list.isArray()) {
        return;
    }
    // Adds users or replaces their whole record; a friend missing from the list is not removed.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value record = list.at(i);
        const std::string userId = record.get("user_id").asString();
        if (!userId.empty()) {
            (*friends_)[userId] = convertToSocialUser(userId, record.get("play_id").asString());
        }
    }
}

void MockNetwork::takeNeighbours(const Value& payload) {
    const Value list = payload.isNullish() ? Value() : payload.get("userPlayerDetailsList");
    if (list.isArray()) {
        updateFriendsData(list);
    }
    // Set with or without a list: a player with no neighbours is ready with the friends already
    // held.
    friendsReady_ = true;
    onSocialNetworkReady();
}

bool MockNetwork::sendViral(const ViralVO&, const std::vector<std::string>&, ViralCallback callback) {
    if (callback) {
        callback(Value::undefined());
    }
    return true;
}

} // namespace r51core::social
