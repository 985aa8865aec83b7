/*
 * Takes a Facebook login through to the own record and the friend list, and turns virals into
 * dialogs. `authenticate` ends in `reportOutcome`, which on success asks for the own record;
 * `onMe` stores it and asks for the friends, and `onFriends` marks the data ready. Built-in
 * records pass through the same `onMe`, `onFriends` and `readUser` as real answers. Two shared
 * flags sort out late answers: `relay_` belongs to one login attempt, `alive_` to the life of the
 * network.
 */
#include "r51core/social/FacebookMobile.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::social {

using platform::amf::Value;

FacebookMobile::FacebookMobile() {
    friends_ = std::make_shared<SocialUserMap>();
}

FacebookMobile::~FacebookMobile() {
    *alive_ = false;
    cancelTimeout();
}

bool FacebookMobile::isMockFacebook() const {
    auto& device = managers::DeviceConfigManager::instance();
    return !device.deviceIsAndroid() && !device.deviceIsiOS();
}

void FacebookMobile::authenticate(const SocialNetworkInitializationData& startParameters,
                                  SocialCallback onLogin, SocialCallback onUserData) {
    loginCallback_ = std::move(onLogin);
    userDataCallback_ = std::move(onUserData);
    if (isMockFacebook()) {
        reportOutcome(true);
        return;
    }
    if (!hasExtension_) {
        hasExtension_ = obtainExtension();
    }
    initExtension(startParameters.appId);
    if (isSessionOpen()) {
        reportOutcome(true);
        return;
    }
    timedOut_ = false;
    // A repeated login on the same network must not be ended by the timer of the attempt before
    // it.
    cancelTimeout();
    std::weak_ptr<bool> alive = alive_;
    // The timer and the relay are set up before the session is opened, because the hook may answer
    // inside the call, as the default one does. `reportOutcome` then finds a timer to cancel.
    timeoutId_ = platform::MainLoop::instance().callAfter(AUTHENTICATION_WAIT_TIME, [this, alive] {
        if (alive.expired() || !*alive.lock()) {
            return;
        }
        // This timer has fired, so its id is dropped before `reportOutcome` gets to
        // `cancelTimeout`.
        timeoutId_ = 0;
        // Set before the report, because the login callback reads it to tell a time-out from a
        // refusal: the manager keeps a timed-out network and drops a refused one.
        timedOut_ = true;
        reportOutcome(false);
    });
    // Replacing the flag releases the one of an earlier attempt, so an answer still pending from
    // that attempt finds its weak reference expired.
    relay_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> relay = relay_;
    openSessionWithReadPermissions(startParameters.permissions, [this, relay](bool success) {
        const auto held = relay.lock();
        if (!held || !*held) {
            return; // disposed, timed out or answered already
        }
        reportOutcome(success);
    });
}

void FacebookMobile::cancelTimeout() {
    if (timeoutId_ != 0) {
        platform::MainLoop::instance().cancel(timeoutId_);
        timeoutId_ = 0;
    }
}

void FacebookMobile::reportOutcome(bool success) {
    // Closes the attempt before anything is reported, so a second answer from the extension is
    // ignored.
    if (relay_) {
        *relay_ = false;
        relay_.reset();
    }
    cancelTimeout();
    // Worked out before `authenticated_` is overwritten. A refusal after a login gives true &&
    // true, a disconnect; a first refusal gives false && true, a plain failure.
    disconnected_ = authenticated_ && !success;
    authenticated_ = success;
    if (authenticated_) {
        // When the answers come at once, as the built-in ones do, the user data callback and
        // `onSocialNetworkReady` run in here, before the login callback below.
        loadMe();
    }
    callLoginCallback();
}

void FacebookMobile::loadMe() {
    if (isMockFacebook()) {
        onMe(mockMe());
        return;
    }
    auto parameters = Value::object();
    parameters.set("fields", Value::string(USER_FIELDS));
    // The answer may arrive after the network is destroyed, so the callback touches `this` only
    // while the weak reference is live.
    std::weak_ptr<bool> alive = alive_;
    graphRequest("/me", parameters, [this, alive](const Value& me) {
        if (!alive.expired()) {
            onMe(me);
        }
    });
}

void FacebookMobile::onMe(const Value& me) {
    // `readUser` returns a record even for an unreadable answer, so `userVO_` is set from here on,
    // though its id may be empty.
    userVO_ = readUser(me);
    callUserDataCallback();
    if (isMockFacebook()) {
        onFriends(mockFriends());
        return;
    }
    auto parameters = Value::object();
    parameters.set("fields", Value::string(USER_FIELDS));
    std::weak_ptr<bool> alive = alive_;
    graphRequest("/me/friends", parameters, [this, alive](const Value& answer) {
        if (!alive.expired()) {
            onFriends(answer);
        }
    });
}

void FacebookMobile::onFriends(const Value& answer) {
    const Value list = answer.isNullish() ? Value() : answer.get("data");
    // An answer without a list, such as the undefined one of the default `graphRequest`, adds no
    // friends but still makes the network ready. Listed users replace earlier records with the
    // same id; others already in the map stay.
    if (list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto user = readUser(list.at(i));
            (*friends_)[user->socialId] = user;
        }
    }
    isDataReady_ = true;
    onSocialNetworkReady();
}

SocialUserVOPtr FacebookMobile::readUser(const Value& user) {
    auto vo = std::make_shared<SocialUserVO>();
    vo->snType = 1;
    if (user.isNullish() || (!user.isObject() && !user.isTypedObject())) {
        return vo;
    }
    vo->socialId = user.get("id").asString();
    vo->gender = user.get("gender").asString();
    vo->name = user.get("name").asString();
    vo->installed = user.has("installed") && user.get("installed").asBool();
    const Value picture = user.get("picture");
    if (picture.isObject() || picture.isTypedObject()) {
        const Value data = picture.get("data");
        if (data.isObject() || data.isTypedObject()) {
            vo->picture = data.get("url").asString();
        }
    }
    return vo;
}

Value FacebookMobile::mockMe() {
    auto me = Value::object();
    me.set("id", Value::string(MOCK_ME_ID));
    me.set("name", Value::string(MOCK_ME_NAME));
    me.set("gender", Value::string("male"));
    me.set("installed", Value::boolean(true));
    auto data = Value::object();
    data.set("url", Value::string(MOCK_PICTURE));
    auto picture = Value::object();
    picture.set("data", data);
    me.set("picture", picture);
    return me;
}

Value FacebookMobile::mockFriends() {
    auto list = Value::array();
    for (std::size_t i = 0; i < 3; ++i) {
        // Each friend starts as a fresh own record and keeps its gender, picture and installed
        // flag; the id and the name are replaced.
        auto user = mockMe();
        user.set("id", Value::string(MOCK_FRIEND_IDS[i]));
        user.set("name", Value::string(MOCK_FRIEND_NAMES[i]));
        list.push(user);
    }
    auto answer = Value::object();
    answer.set("data", list);
    return answer;
}

// Ends a pending login silently: the login callback is not run. `alive_` stays true, so answers to
// requests already made are still taken while the network exists.
void FacebookMobile::dispose() {
    cancelTimeout();
    if (relay_) {
        *relay_ = false;
        relay_.reset();
    }
}

void FacebookMobile::logout() {
    if (hasExtension_) {
        closeSessionAndClearToken();
    }
}

bool FacebookMobile::sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                               ViralCallback callback) {
    const bool request = viral.kind == ViralTypeEnum::U2U_NOTIF;
    const bool feed = viral.kind == ViralTypeEnum::NEWSFEED;
    if (!request && !feed) {
        return true;
    }
    if (isMockFacebook()) {
        if (callback) {
            callback(Value::undefined());
        }
        return true;
    }
    auto parameters = Value::object();
    if (request) {
        parameters.set("message", Value::string(viral.message));
        parameters.set("data", Value::string(viral.data));
        // With no receivers the "to" field is left out altogether rather than sent empty.
        if (!receivers.empty()) {
            std::string to;
            for (const auto& id : receivers) {
                // The comma goes in front of each id but the first: 100002 and 100003 give
                // "100002", then "100002,100003".
                to += (to.empty() ? "" : ",") + id;
            }
            parameters.set("to", Value::string(to));
        }
    } else {
        parameters.set("name", Value::string(viral.title));
        parameters.set("caption", Value::string(viral.message));
        parameters.set("description", Value::string(viral.description));
        parameters.set("picture", Value::string(viral.image_url));
    }
    // Captures the callback and not the network, so a reply may come after the network is gone.
    showDialog(request ? "apprequests" : "feed", parameters, [callback](const Value& reply) {
        if (callback) {
            callback(reply);
        }
    });
    return true;
}

void FacebookMobile::logMobileInstall(const std::string& appId) {
    // An extension obtained earlier, by a previous call or by a login, ends the call here. A
    // failed attempt leaves the flag false, so a later call tries again.
    if (hasExtension_) {
        return;
    }
    hasExtension_ = obtainExtension();
    if (!hasExtension_) {
        korvex::KorvexHub::log().verbose("FacebookMobile",
                                         "no Facebook extension; install of %s not reported", appId);
        return;
    }
    reportInstall(appId);
}

} // namespace r51core::social
