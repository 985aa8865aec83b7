#pragma once

// The player's social networks manager as the settings' switches, the logout popups and the pages
// that ask for a Facebook login meet it, over doubles of what it is handed: logins whose state a
// test sets, and a sender that keeps each logout until the test answers it. And its friends data
// as a details reply fills it, for whoever reads the friends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"

namespace socialtest {

// A friend's game details as the server's details reply gives them.
struct FriendRecord {
    std::int32_t userId = 0;
    std::int32_t serverId = 0;
    std::string snfType; // the network's short name: "fb", "gc", "mock"
    std::string snfId;
};

// The manager started anew (its friends data holding only the default friend) and then given
// `friends`, as their network's details reply gives them.
inline void holdFriends(const std::vector<FriendRecord>& friends) {
    auto& manager = vess::managers::UserSocialNetworksManager::instance();
    manager.reset();
    manager.initialize();
    std::vector<vess::managers::FriendsData::Record> records;
    for (const auto& f : friends) {
        auto record = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
        record->userId = f.userId;
        record->serverId = f.serverId;
        record->snfType = f.snfType;
        record->snfId = f.snfId;
        records.push_back(std::move(record));
    }
    manager.friendsData()->addFriendDetails(records);
}

class SocialNetworksDouble final : public vess::managers::UserSocialNetworksManager::Logins {
public:
    using Manager = vess::managers::UserSocialNetworksManager;
    using Reply = Manager::RemovalReply;

    // The networks the player is logged in to; the logins asked for; where failed logins are told.
    std::set<int> authenticated;
    std::vector<int> connects;
    platform::EventDispatcher events;
    // Each logout the manager sent, by network, with the answer a test gives it.
    std::vector<std::pair<int, std::function<void(Reply)>>> logouts;

    // Hands a new double to the manager, which starts over with no network saved.
    static std::shared_ptr<SocialNetworksDouble> install() {
        auto logins = std::make_shared<SocialNetworksDouble>();
        auto& manager = Manager::instance();
        manager.reset();
        manager.setLogins(logins);
        std::weak_ptr<SocialNetworksDouble> weak = logins;
        manager.setSender([weak](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                                 r51core::backend::VO::ReplyCallback fail,
                                 std::vector<platform::amf::Value> args) {
            auto self = weak.lock();
            if (self && command == "user.removeSocialNetwork" && args.size() == 2) {
                self->keepLogout(args[0].asString(), args[1].asString(), std::move(ok), std::move(fail));
            }
        });
        logins->startOver();
        return logins;
    }
    static void uninstall() {
        auto& manager = Manager::instance();
        manager.reset();
        manager.setLogins(nullptr);
        manager.setSender(nullptr);
        forgetSaved();
    }

    // No network logged in, none saved, nothing asked: the manager as a first run leaves it.
    void startOver() {
        auto& manager = Manager::instance();
        manager.reset();
        authenticated.clear();
        connects.clear();
        logouts.clear();
        forgetSaved();
        manager.initialize();
    }
    // The player logs in to `bit`, as the framework reports it: from now on the manager knows it.
    void logIn(int bit) {
        authenticated.insert(bit);
        if (handler_) {
            r51core::social::SocialEvent event(Manager::SN_AUTHENTICATED, bit);
            handler_(Manager::SN_AUTHENTICATED, static_cast<std::uint32_t>(bit), event);
        }
    }

    void initialize() override {}
    void reset() override {}
    void authenticate(std::uint32_t bit) override { connects.push_back(static_cast<int>(bit)); }
    bool isAuthenticated(std::uint32_t bit) const override {
        return authenticated.count(static_cast<int>(bit)) > 0;
    }
    bool isSNReady(std::uint32_t bit) const override { return isAuthenticated(bit); }
    std::optional<Manager::Me> getMe(std::uint32_t bit) const override {
        if (!isAuthenticated(bit)) {
            return std::nullopt;
        }
        return Manager::Me{"id-" + std::to_string(bit), bit};
    }
    void removeAndDispose(std::uint32_t bit) override { authenticated.erase(static_cast<int>(bit)); }
    void listen(Handler handler) override { handler_ = std::move(handler); }
    std::unique_ptr<platform::Event> makeEvent(const std::string& type, std::uint32_t bit) const override {
        return std::make_unique<r51core::social::SocialEvent>(type, static_cast<int>(bit));
    }
    platform::EventDispatcher& dispatcher() override { return events; }

private:
    Handler handler_;

    static void forgetSaved() {
        if (auto store = r51core::utils::SharedObjectUtils::getSharedObject(Manager::STORE_KEY, false)) {
            store->clear();
            (void)store->flush();
        }
    }
    // The server's three answers to a logout: removed (the restart follows), refused, or a
    // success that names no network.
    void keepLogout(const std::string& id, const std::string& fullName,
                    r51core::backend::VO::ReplyCallback ok, r51core::backend::VO::ReplyCallback fail) {
        const int bit = static_cast<int>(Manager::bitOfName(fullName));
        logouts.emplace_back(bit, [id, fullName, ok = std::move(ok), fail = std::move(fail)](Reply reply) {
            auto answer = std::make_shared<r51core::backend::VO::TransportVO>();
            answer->payload = platform::amf::Value::object();
            switch (reply) {
            case Reply::Restarting:
                answer->payload.set("snfType", fullName);
                answer->payload.set("snfId", id);
                ok(answer);
                break;
            case Reply::SucceededWithoutPayload:
                ok(answer);
                break;
            case Reply::Failed:
                fail(answer);
                break;
            }
        });
    }
};

} // namespace socialtest
