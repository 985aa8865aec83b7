// The friends' details and help statuses of the whole game against the local server: the
// community network's generated friends arrive as the network becomes ready and score the social
// building; once Facebook is connected its built-in friends are the scene run's friends and rank
// on the scene-complete board; the help statuses come for every friend, the default one included.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "r51core/assets/AssetsCatalog.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/FacebookMobile.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/vaz/VazPostManager.h"

namespace desktopgametest {
namespace {

using vess::managers::UserSocialNetworksManager;

using platform::amf::Value;
using r51core::social::FacebookMobile;

class FriendsOnLocalServer : public GameOnLocalServer {
protected:
    static vess::managers::FriendsData& data() {
        return *UserSocialNetworksManager::instance().friendsData();
    }
    static vess::managers::FriendStatusHelper& helper() {
        return *UserSocialNetworksManager::instance().friendStatusHelper();
    }
    static std::int32_t socialScore() {
        return vess::managers::DavaveIslandManager::instance().score("davave_social").value_or(-1);
    }
    // The start-up up to the community network's details.
    void startUp() {
        ASSERT_TRUE(runUntil(
            [&] {
                return game->startupsReached() > 0 && !game->splashOverlay() &&
                       UserSocialNetworksManager::instance().friendsData() && data().lastFriendCount() >= 0;
            },
            60))
            << "the community network's details";
    }
    // Facebook logged in on its built-in player, its friends' details in.
    void connectFacebook() {
        UserSocialNetworksManager::instance().connectToSocialNetwork(1);
        ASSERT_TRUE(runUntil([&] {
            for (const char* id : FacebookMobile::MOCK_FRIEND_IDS) {
                if (!data().getFriendDetail(1, id)) {
                    return false;
                }
            }
            return true;
        })) << "Facebook's details";
    }
    // What the server recorded of the virals service's posts, in order.
    [[nodiscard]] std::vector<nlohmann::json> viralsPosts() const {
        std::vector<nlohmann::json> out;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "virals") {
                out.push_back(r);
            }
        }
        return out;
    }
};

// A help call's reply as the caller's callback hears it: the payload, or the failure.
struct HelpReply {
    bool answered = false;
    bool failed = false;
    Value payload;

    [[nodiscard]] std::vector<std::int32_t> notHelped() const {
        std::vector<std::int32_t> ids;
        const Value list = payload.get("notHelpedList");
        for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
            ids.push_back(static_cast<std::int32_t>(list.at(i).asNumber()));
        }
        return ids;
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
    const auto rows = SceneCompleteLeaderBoard::rowsOf(sources);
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

// Helps through the friends' help status, answered by the server's once-a-period rule: a friend
// helped alone hears back its craft after the help; a second help of the period and a player who is
// no friend come back in the not-helped list while the rest are helped; each help makes the next
// refresh fetch, which shows the help given.
TEST_F(FriendsOnLocalServer, HelpsListASecondHelpOfThePeriodAndANonFriendAsNotHelped) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    auto& statuses = helper();
    statuses.refreshFrndHelpStatus();
    ASSERT_TRUE(runUntil([&] { return statuses.friendHelpStatus().has_value(); }));
    std::vector<std::int32_t> crafting;
    for (const auto& [userId, status] : *statuses.friendHelpStatus()) {
        if (userId != 2 && status->canAssistCraft && status->canAssistMeter && status->longestActiveCraft) {
            crafting.push_back(userId);
        }
    }
    ASSERT_GE(crafting.size(), 2U) << "generated friends with a craft under way";
    const std::int32_t first = crafting[0];
    const std::int32_t second = crafting[1];
    constexpr std::int32_t STRANGER = 987654;
    ASSERT_FALSE(data().getFriendUserVOByUserId(STRANGER));

    auto help = [&](auto call) {
        auto reply = std::make_shared<HelpReply>();
        call(
            [reply](const r51core::backend::VO::TransportVOPtr& r) {
                reply->answered = true;
                reply->payload = r ? r->payload : Value();
            },
            [reply](const r51core::backend::VO::TransportVOPtr&) {
                reply->answered = true;
                reply->failed = true;
            });
        EXPECT_TRUE(runUntil([&] { return reply->answered; })) << "the help's reply";
        EXPECT_FALSE(reply->failed);
        return *reply;
    };
    using Ids = std::vector<std::int32_t>;
    const HelpReply alone = help([&](auto ok, auto fail) { statuses.onFriendSpeedCraft(ok, fail, {first}); });
    EXPECT_EQ(alone.notHelped(), Ids{});
    const Value slot = alone.payload.get("friendCraftingSlotVO");
    ASSERT_TRUE(slot.isObject()) << "one friend helped: its craft after the help";
    EXPECT_EQ(slot.get("user_id").asString(), std::to_string(first));

    const HelpReply again = help([&](auto ok, auto fail) {
        statuses.onFriendSpeedCraft(ok, fail, {first, STRANGER, second});
    });
    EXPECT_EQ(again.notHelped(), (Ids{first, STRANGER}));
    EXPECT_EQ(again.payload.get("friendCraftingSlotVO").get("user_id").asString(), std::to_string(second))
        << "the one friend helped";

    const HelpReply meter = help([&](auto ok, auto fail) {
        statuses.onFriendFillMeter(ok, fail, {first, STRANGER});
    });
    EXPECT_EQ(meter.notHelped(), Ids{STRANGER}) << "the meter is a help of its own";
    const HelpReply meterAgain =
        help([&](auto ok, auto fail) { statuses.onFriendFillMeter(ok, fail, {first}); });
    EXPECT_EQ(meterAgain.notHelped(), Ids{first});

    const auto before = statuses.friendHelpStatus()->at(first);
    statuses.refreshFrndHelpStatus();
    ASSERT_TRUE(runUntil([&] { return statuses.friendHelpStatus()->at(first) != before; }))
        << "the helps marked the statuses out of date";
    const auto& after = *statuses.friendHelpStatus();
    EXPECT_FALSE(after.at(first)->canAssistCraft);
    EXPECT_FALSE(after.at(first)->canAssistMeter);
    EXPECT_FALSE(after.at(second)->canAssistCraft);
    EXPECT_TRUE(after.at(second)->canAssistMeter);
}

// With Facebook connected, a scene's start names the built-in friends, the server answers their
// generated best scores of the scene (server/friends.json), and the scene-complete board ranks them
// by those scores under their Facebook names, the player among them.
TEST_F(FriendsOnLocalServer, TheSceneRunsBoardRanksTheBuiltInFriendsByTheirGeneratedScores) {
    constexpr const char* SCENE = "theater_scene1";
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(connectFacebook());
    std::map<std::int32_t, std::string> nameByServerId;
    for (const char* id : FacebookMobile::MOCK_FRIEND_IDS) {
        const auto user =
            r51core::social::SocialInterfacesManager::instance().getFriendSocialUserVOBySocialId(1, id);
        ASSERT_TRUE(user) << id;
        nameByServerId[data().getFriendDetail(1, id)->serverId] = user->name;
    }
    std::map<std::int32_t, std::int32_t> generated;
    std::ifstream in(content.path() / "server" / "friends.json", std::ios::binary);
    const auto onTheServer = nlohmann::json::parse(in);
    for (const auto& f : onTheServer.at("friends")) {
        const auto serverId = f.at("serverId").get<std::int32_t>();
        if (nameByServerId.count(serverId)) {
            generated[serverId] = f.at("bestScores").at(SCENE).get<std::int32_t>();
        }
    }
    ASSERT_EQ(generated.size(), 3U);

    using vess::HOG::managers::HogManager;
    auto& run = HogManager::instance();
    EXPECT_EQ(vess::HOG::managers::SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    ASSERT_TRUE(runUntil(
        [&] {
            auto& play = run.scenePlay();
            return play.hudParts().topHogHud && play.hudParts().topHogHud->isAllReady() &&
                   viewIs(HogManager::HOG_VIEW) && run.currScene() &&
                   !r51core::popups::PopupManager::instance()
                        .isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(true);
        },
        60))
        << "the scene plays";
    std::map<std::int32_t, std::int32_t> answered;
    for (const auto& v : run.getLeaderBoardVO()) {
        answered[static_cast<std::int32_t>(v.get("serverId").asNumber())] =
            static_cast<std::int32_t>(v.get("score").asNumber());
    }
    EXPECT_EQ(answered, generated) << "the start reply's scores: the built-in friends' generated ones";

    using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;
    const auto rows = SceneCompleteLeaderBoard::rowsOf(SceneCompleteLeaderBoard::fromSceneRun());
    // The friends' rows in board order: scores never rising, each friend with its generated score.
    std::vector<std::pair<std::int32_t, std::string>> friendRows, want;
    bool playerListed = false;
    for (const auto& row : rows) {
        const std::string name = row.userVO ? row.userVO->name : "?";
        if (name == FacebookMobile::MOCK_ME_NAME) {
            playerListed = true;
        } else {
            friendRows.emplace_back(row.score, name);
        }
    }
    EXPECT_TRUE(playerListed) << "the player, under the Facebook name";
    for (std::size_t i = 1; i < friendRows.size(); ++i) {
        EXPECT_GE(friendRows[i - 1].first, friendRows[i].first) << "ranked by score";
    }
    for (const auto& [serverId, score] : generated) {
        want.emplace_back(score, nameByServerId[serverId]);
    }
    std::sort(want.begin(), want.end());
    std::sort(friendRows.begin(), friendRows.end());
    EXPECT_EQ(friendRows, want);
}

// Under the launch network "iOS" with Facebook connected, story posts reach the local virals
// service as form bodies: the event, its fields in order, the picture beside the CDN folder, the
// player's first name and Facebook id, and the key the configuration handed out (recorded hidden).
TEST_F(FriendsOnLocalServer, StoryPostsReachTheViralsServiceAsTheirFormBodies) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(connectFacebook());
    ASSERT_TRUE(viralsPosts().empty()) << "nothing posted before";
    auto& posts = vess::vaz::VazPostManager::instance();
    posts.vazCraftCompleted("Basket", "craft_basket");
    posts.vazSceneUnlocked("Garden", "qel_garden", "Qel");
    posts.vazStructureUpgraded("Cottage", "qel_cottage", "Qel");
    ASSERT_TRUE(runUntil([&] { return viralsPosts().size() == 3; })) << "one request per post";

    const std::string picturesAt = [] {
        std::string base = r51core::assets::AssetsCatalog::instance().cdnUrl.value_or("");
        return base.substr(0, base.rfind('/')) + "/vrl/";
    }();
    struct Want {
        const char* event;
        const char* params;
        std::map<std::string, std::string> fields;
    };
    const Want wants[] = {
        {"crafting_complete",
         "craftName,image,firstName",
         {{"craftName", "Basket"}, {"image", picturesAt + "craft_basket.png"}}},
        {"scene_unlock",
         "sceneName,image,firstName",
         {{"sceneName", "Garden"}, {"image", picturesAt + "qel_garden.png"}}},
        {"location_upgrade",
         "locationName,image,kingdomName,firstName",
         {{"locationName", "Cottage"}, {"image", picturesAt + "qel_cottage.png"}, {"kingdomName", "Qel"}}},
    };
    // Each post is a request of its own: they may land in any order.
    std::map<std::string, nlohmann::json> recorded;
    for (const auto& post : viralsPosts()) {
        recorded[post.at("fields").value("event_type", "")] = post;
    }
    for (std::size_t i = 0; i < std::size(wants); ++i) {
        SCOPED_TRACE(wants[i].event);
        ASSERT_TRUE(recorded.count(wants[i].event)) << "no post of that event";
        const auto& fields = recorded[wants[i].event].at("fields");
        EXPECT_EQ(fields.value("params_list", ""), wants[i].params);
        for (const auto& [name, value] : wants[i].fields) {
            EXPECT_EQ(fields.value(name, ""), value) << name;
        }
        EXPECT_EQ(fields.value("firstName", ""), FacebookMobile::MOCK_ME_NAME);
        EXPECT_EQ(fields.value("user_id", ""), FacebookMobile::MOCK_ME_ID);
        EXPECT_EQ(fields.value("tovrin_call", ""), "true");
        EXPECT_EQ(fields.value("tovrin_key", ""), "<redacted>");
        EXPECT_TRUE(recorded[wants[i].event].value("keyMatches", false));
        if (std::string(wants[i].event) == "scene_unlock") {
            EXPECT_FALSE(fields.contains("kingdomName")) << "the scene unlock sends no kingdom";
        }
    }
}

} // namespace
} // namespace desktopgametest
