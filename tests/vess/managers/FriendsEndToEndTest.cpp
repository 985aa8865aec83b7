// The friends' details and help statuses of the whole game against the local server: the
// community network's generated friends arrive as the network becomes ready and score the social
// building; once Facebook is connected its built-in friends are the scene run's friends and rank
// on the scene-complete board; the help statuses come for every friend, the default one included.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/IFriendProfiles.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/social/FacebookMobile.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace desktopgametest {
namespace {

using vess::managers::UserSocialNetworksManager;

class FriendsOnLocalServer : public GameOnLocalServer {
protected:
    static vess::managers::FriendsData& data() {
        return *UserSocialNetworksManager::instance().friendsData();
    }
    static std::int32_t socialScore() {
        return vess::managers::DavaveIslandManager::instance().score("davave_social").value_or(-1);
    }
};

TEST_F(FriendsOnLocalServer, TheNetworksFriendsGetTheirDetailsAndFacebooksFriendsRankOnTheBoard) {
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() > 0 && UserSocialNetworksManager::instance().friendsData() &&
               data().lastFriendCount() >= 0;
    })) << "the community network's details";
    // Every generated friend is a neighbour: all of them and the default friend are listed.
    const auto strangers = static_cast<std::int32_t>(
        r51core::social::SocialInterfacesManager::instance().getRandomStrangers(8).size());
    const std::int32_t records = data().getFriendCount() - 1;
    EXPECT_GE(records, 100);
    EXPECT_EQ(data().getAllFriends().front()->userId, 2) << "the default friend first";
    EXPECT_EQ(data().lastFriendCount(), std::max(0, records + 1 - strangers));
    EXPECT_EQ(socialScore(), data().lastFriendCount()) << "the social building scores the count";
    const auto& scene = vess::HOG::managers::HogManager::instance();
    EXPECT_TRUE(scene.friendServerIds().empty()) << "community friends never reach the scene server";

    UserSocialNetworksManager::instance().connectToSocialNetwork(1);
    const std::string ada = r51core::social::FacebookMobile::MOCK_FRIEND_IDS[0];
    ASSERT_TRUE(runUntil([&] { return data().getFriendDetail(1, ada) != nullptr; })) << "Facebook's details";
    EXPECT_EQ(socialScore(), 4) << "three built-in friends and the default friend";
    std::vector<std::int32_t> facebookIds;
    for (const char* id : r51core::social::FacebookMobile::MOCK_FRIEND_IDS) {
        const auto record = data().getFriendDetail(1, id);
        ASSERT_TRUE(record) << id;
        facebookIds.push_back(record->serverId);
    }
    auto sentIds = scene.friendServerIds();
    std::sort(sentIds.begin(), sentIds.end());
    std::sort(facebookIds.begin(), facebookIds.end());
    EXPECT_EQ(sentIds, facebookIds) << "the scene run names the Facebook friends";

    // The board ranks them by their scores, with their Facebook names.
    using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;
    SceneCompleteLeaderBoard::Sources sources;
    sources.friendScores = std::vector<SceneCompleteLeaderBoard::ScoreEntry>{
        {facebookIds[0], 300}, {facebookIds[1], 900}, {facebookIds[2], 600}};
    sources.activeServerId = 1;
    const auto rows = SceneCompleteLeaderBoard::rowsOf(
        sources, backend::seams::SeamRegistry::instance().get<backend::seams::IFriendProfiles>());
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back((row.userVO ? row.userVO->name : "?") + " " + std::to_string(row.score));
    }
    ASSERT_EQ(names.size(), 4U);
    EXPECT_EQ(names.back(), std::string(r51core::social::FacebookMobile::MOCK_ME_NAME) + " 0")
        << "the player, under the Facebook name";
    EXPECT_EQ(rows[0].score, 900);
    EXPECT_EQ(rows[2].score, 300);

    // The help statuses of every friend, the default friend's craft open.
    auto& helper = *UserSocialNetworksManager::instance().friendStatusHelper();
    helper.refreshFrndHelpStatus();
    ASSERT_TRUE(runUntil([&] { return helper.friendHelpStatus().has_value(); }));
    const auto& statuses = *helper.friendHelpStatus();
    ASSERT_TRUE(statuses.count(2));
    EXPECT_TRUE(statuses.at(2)->canAssistCraft);
    EXPECT_EQ(statuses.size(), helper.getAllFriendIDs().size());
}

} // namespace
} // namespace desktopgametest
