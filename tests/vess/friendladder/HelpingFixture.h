#pragma once
// The whole game against the local game server (with its control switch for faults) for the
// friends' help screens: the world map reached and the community network's friends with their
// details and help statuses in.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "r51core/social/SocialInterfacesManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"

namespace helpingtest {

using vess::managers::UserSocialNetworksManager;

class HelpingOnLocalServer : public desktopgametest::GameOnLocalServer {
protected:
    void SetUp() override {
        desktopgametest::writeWorld(content, app);
        startHelping({});
    }
    // The server on `options` with its control switch for faults, and the game on a 960x640 stage
    // with no help outcomes counted yet, over the world already written.
    void startHelping(gameserver::ServerOptions options) {
        options.faults = true;
        startServerAndGame(options, 960, 640);
        vess::messagecenter::friends::help::HelpOutcome::resetCounts();
    }

    static vess::managers::FriendsData& friendsData() {
        return *UserSocialNetworksManager::instance().friendsData();
    }
    static vess::managers::FriendStatusHelper& helper() {
        return *UserSocialNetworksManager::instance().friendStatusHelper();
    }
    // The world map with the friends' details and their help statuses in.
    void startUp() {
        ASSERT_TRUE(runUntil(
            [&] {
                return game->startupsReached() > 0 && !game->splashOverlay() &&
                       UserSocialNetworksManager::instance().friendsData() &&
                       friendsData().lastFriendCount() >= 0;
            },
            60))
            << "the community network's details";
        helper().refreshFrndHelpStatus();
        ASSERT_TRUE(runUntil([&] { return helper().friendHelpStatus().has_value(); })) << "the help statuses";
    }
    // The friends of every network that have game details, in the networks' order.
    static std::vector<r51core::social::SocialUserVOPtr> friendsWithDetails() {
        std::vector<r51core::social::SocialUserVOPtr> out;
        for (const auto& person : r51core::social::SocialInterfacesManager::instance().getFriends(0)) {
            if (person && friendsData().getFriendDetail(person->snType, person->socialId)) {
                out.push_back(person);
            }
        }
        return out;
    }
    // The server's next answer of `command` is an error record.
    void fault(const std::string& command) const {
        httplib::Client control("127.0.0.1", server->port());
        auto res = control.Post("/__control/faults",
                                R"({"target":")" + command + R"(","kind":"errorRecord","code":500})",
                                "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }
};

} // namespace helpingtest
