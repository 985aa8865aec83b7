/*
 * Stands in for the outside parts of the social code, so that a test decides what they answer and
 * when. ScriptedNetwork and ScriptedVxk keep the login callbacks they receive, so a test first
 * sets the outcome or session and then fires the answer itself. FixedViralStore builds its
 * templates from a list of keys while it is being constructed. SocialEventLog listens on the
 * shared SocialInterfacesManager for as long as it lives and turns what it hears into strings a
 * test can compare.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/IVxkManager.h"
#include "r51core/social/BaseSocialNetwork.h"
#include "r51core/social/BaseViralsCMS.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"

namespace socialtest {

using r51core::social::SocialEvent;
using r51core::social::SocialInterfacesManager;

// A network whose login outcome and data the test sets, then reports when it likes.
class ScriptedNetwork : public r51core::social::BaseSocialNetwork {
public:
    explicit ScriptedNetwork(int bit) : bit_(bit) {
        // Created up front because addFriend writes through this pointer without checking it.
        friends_ = std::make_shared<r51core::social::SocialUserMap>();
    }

    void authenticate(const r51core::social::SocialNetworkInitializationData&,
                      r51core::social::SocialCallback onLogin,
                      r51core::social::SocialCallback onUserData) override {
        // Neither callback runs here, so a login stays pending until the test acts. A second call
        // replaces both callbacks and raises the count.
        ++logins;
        loginCallback_ = std::move(onLogin);
        userDataCallback_ = std::move(onUserData);
    }
    void dispose() override { ++disposed; }
    [[nodiscard]] bool doesSupportViral(const r51core::social::ViralVO&) const override {
        return takesVirals;
    }
    // The viral is recorded before the callback runs, so a callback can already find it in sent.
    // The answer comes synchronously, and the result is true whatever takesVirals says, as only
    // doesSupportViral reads that flag.
    bool sendViral(const r51core::social::ViralVO& viral, const std::vector<std::string>&,
                   r51core::social::ViralCallback callback) override {
        sent.push_back(viral);
        if (callback) {
            callback(platform::amf::Value::string("sent"));
        }
        return true;
    }
    [[nodiscard]] int snType() const override { return bit_; }
    [[nodiscard]] bool isTimedOut() const override { return timedOut; }

    // Only stores the flags, so it has to come before reportLogin. Leaving out the second argument
    // also clears a disconnect set earlier.
    void setOutcome(bool authenticated, bool disconnected = false) {
        authenticated_ = authenticated;
        disconnected_ = disconnected;
    }
    void setReady(bool ready) { isDataReady_ = ready; }
    void setMe(const std::string& id, const std::string& name) {
        // A new object on each call: whoever holds the previous user keeps its old id and name.
        auto me = std::make_shared<r51core::social::SocialUserVO>();
        me->socialId = id;
        me->name = name;
        me->snType = static_cast<unsigned>(bit_);
        userVO_ = me;
    }
    void addFriend(const std::string& id, const std::string& name) {
        auto user = std::make_shared<r51core::social::SocialUserVO>();
        user->socialId = id;
        user->name = name;
        // The map is keyed by id, so adding the same id again replaces the friend instead of
        // adding a second one.
        user->snType = static_cast<unsigned>(bit_);
        (*friends_)[id] = user;
    }
    void reportLogin() { callLoginCallback(); }
    void reportUserData() { callUserDataCallback(); }

    bool timedOut = false;
    bool takesVirals = true;
    int logins = 0;
    int disposed = 0;
    std::vector<r51core::social::ViralVO> sent;

private:
    int bit_;
};

// A store of fixed rows: the message text of each row is "%playerName% (key)".
class FixedViralStore : public r51core::social::BaseViralsCMS {
public:
    // start() belongs in this constructor body: keys_ is filled by then, and the virtual load
    // reaches the override below, which it would not do from a base constructor.
    explicit FixedViralStore(std::vector<std::string> keys) : keys_(std::move(keys)) { start(); }

protected:
    void loadViralVOs() override {
        std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>> rows;
        for (const auto& key : keys_) {
            auto row = std::make_shared<backend::VO::ViralTemplateVO>();
            row->key = key;
            row->kind = "u2u_notif";
            row->track_code = "%playerName%";
            rows.push_back(row);
        }
        // Handed over directly, with no delay, so the store is initialised by the time its
        // constructor returns.
        onViralVOsLoaded(rows);
    }
    void
    onViralVOsLoaded(const std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>>& rows) override {
        for (const auto& row : rows) {
            templates_[backend::VO::textOf(row->key)] = row;
        }
        initialized_ = true;
    }

private:
    std::vector<std::string> keys_;
};

// "type sn" of every social event the manager dispatches, in order.
class SocialEventLog {
public:
    SocialEventLog() {
        for (const char* type :
             {SocialEvent::IS_READY, SocialEvent::SOCIAL_NETWORK_AUTHENTICATED,
              SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, SocialEvent::SOCIAL_NETWORK_DISCONNECTED,
              SocialEvent::SOCIAL_NETWORK_TIMEDOUT, SocialEvent::USER_DATA_RETRIEVED}) {
            // The handles are kept because they are the means by which the destructor takes the
            // listeners off again.
            handles_.push_back(
                SocialInterfacesManager::instance().addEventListener(type, [this](platform::Event& e) {
                    // A cast to a reference throws std::bad_cast if some other event class arrives
                    // under one of these types, so a wrong event is not logged silently.
                    const auto& social = dynamic_cast<const SocialEvent&>(e);
                    lines.push_back(social.type() + " " + std::to_string(social.sn));
                }));
        }
    }
    // The listeners capture this, while the manager is a shared instance that can outlive the log.
    // Left registered, they would write into a destroyed vector on the next event.
    ~SocialEventLog() {
        for (auto& handle : handles_) {
            handle.remove();
        }
    }
    // A copy would carry handles whose listeners still write to the first log, and destroying the
    // copy would remove them under it.
    SocialEventLog(const SocialEventLog&) = delete;
    SocialEventLog& operator=(const SocialEventLog&) = delete;

    std::vector<std::string> lines;

private:
    std::vector<platform::ListenerHandle> handles_;
};

// The SDK's Google Plus side, answering when the test says.
class ScriptedVxk : public backend::seams::IVxkManager {
public:
    [[nodiscard]] bool authenicated() const override { return session; }
    void setAuthenicated(bool value) override { session = value; }
    void authenticate(StatusCallback onSuccess, StatusCallback onFailure) override {
        // Leaves session alone. A test that plays a successful login sets session itself and then
        // calls pendingSuccess.
        ++authenticateCalls;
        pendingSuccess = std::move(onSuccess);
        pendingFailure = std::move(onFailure);
    }
    void requestFriendList(StatusCallback onSuccess, StatusCallback onFailure) override {
        // Without a session the request is dropped: it is not counted, neither callback is called,
        // and callbacks from an earlier request stay in place.
        if (!session) {
            return;
        }
        ++friendListCalls;
        friendsSuccess = std::move(onSuccess);
        friendsFailure = std::move(onFailure);
    }
    [[nodiscard]] std::vector<VxkUser> gpFriends() const override { return friends; }
    void logout() override { session = false; }
    void reset() override {
        // Counted, unlike logout, so a test can tell the two apart. Both leave the stored
        // callbacks alone, which lets a test deliver an answer after the session has ended.
        ++resets;
        session = false;
    }

    bool session = false;
    int authenticateCalls = 0;
    int friendListCalls = 0;
    int resets = 0;
    std::vector<VxkUser> friends;
    StatusCallback pendingSuccess, pendingFailure, friendsSuccess, friendsFailure;
};

} // namespace socialtest
