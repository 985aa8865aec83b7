// A finished scene in the running game against the local game server, with the friends and
// profiles of the generated content (server/friends.json) in the player's social networks:
// the start sends the friends' server ids, the server answers their best scores, the results
// page's board ranks the player among them with the photos from the server's CDN, and the finish's
// results fill the score breakdown.
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteFixture.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/HOG/ui/sceneComplete/ScoreBreakupDialog.h"
#include "vess/UserState.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/base/VTileSheet.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::HOG::managers::SceneCommands;
using vess::HOG::ui::sceneComplete::LeaderBoardTile;
using vess::HOG::ui::sceneComplete::SceneCompletePopup;

// One key for three places: the start command, the friends' best scores and the static scene
// record. A scene used here must have a best score for every generated friend, as the lookups use
// at().
constexpr const char* SCENE = "theater_scene1";

// The friends as the generator wrote them for the server.
std::vector<contentgen::GeneratedFriend> friendsOnTheServer(const std::filesystem::path& content) {
    // A file that cannot be opened leaves the stream empty, and parsing it throws, as at() does
    // for a missing field. Either way the test fails here instead of going on with too few
    // friends.
    std::ifstream in(content / "server" / "friends.json", std::ios::binary);
    const auto json = nlohmann::json::parse(in);
    std::vector<contentgen::GeneratedFriend> out;
    for (const auto& f : json.at("friends")) {
        contentgen::GeneratedFriend g;
        g.serverId = f.at("serverId").get<int>();
        g.network = f.at("snfType").get<std::string>();
        g.socialId = f.at("snfId").get<std::string>();
        g.name = f.at("name").get<std::string>();
        g.picture = f.at("picture").get<std::string>();
        g.bestScores = f.at("bestScores").get<std::map<std::string, int>>();
        out.push_back(std::move(g));
    }
    return out;
}

std::string fieldText(const platform::DisplayObjectContainer& panel, const char* name) {
    // Looks at direct children only. A missing field, or one that holds no text, yields a message
    // with its name, which no expected number can match.
    auto tf = std::dynamic_pointer_cast<platform::TextField>(panel.getChildByName(name));
    return tf ? tf->text() : "(no field " + std::string(name) + ")";
}

std::string digitsOf(std::string text) {
    // Removes separators and labels, so "1,500" compares as "1500". A minus sign is dropped as
    // well, so this suits only values that cannot be negative.
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
}

class ResultsEndToEnd : public desktopgametest::GameOnLocalServer {};

TEST_F(ResultsEndToEnd, TheBoardRanksThePlayerAmongTheFriendsTheServerScoredAndTheBreakdownReadsTheFinish) {
    // Up to the community network's details, which come first in the friends data.
    ASSERT_TRUE(runUntil(
        [&] {
            // The data pointer is tested before the count is read, as it can still be null during
            // startup. A count of 0 is accepted; a negative one means waiting on.
            const auto& data = vess::managers::UserSocialNetworksManager::instance().friendsData();
            return game->startupsReached() >= 1 && !game->splashOverlay() && data &&
                   data->lastFriendCount() >= 0;
        },
        60));
    const auto friends = friendsOnTheServer(content.path());
    ASSERT_EQ(friends.size(), static_cast<std::size_t>(contentgen::FRIEND_COUNT));
    // The photos come from the server's CDN, addressed as the catalogue addresses the generated
    // files (under their revision folders).
    auto profiles =
        std::make_shared<scenecompletetest::GeneratedFriends>(friends, [](const std::string& path) {
            // Replaces the leading "catalog" with the catalogue prefix, so "catalog/a.png" is
            // looked up as "$CATALOG$/a.png".
            const std::string id = "$CATALOG$" + path.substr(std::string("catalog").size());
            return r51core::assets::AssetsCatalog::instance().getAssetURL(
                *r51core::assets::AssetDescriptor::makeAssetDescriptor(id));
        });
    // Must come before the scene starts: the start request carries the friends' server ids, and
    // the server answers for those it was sent.
    profiles->install();

    auto& flow = HogManager::instance();
    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    using vess::HOG::managers::HogScenePlay;
    ASSERT_TRUE(runUntil(
        [&] {
            // Asked afresh on each poll, as the HUD turns up some time after the start. The loader
            // popup must be gone as well, so that the scene is really in play before it is ended.
            auto* play = (&vess::HOG::managers::HogManager::instance().scenePlay());
            return play && play->hudParts().topHogHud && play->hudParts().topHogHud->isAllReady() &&
                   viewIs(HogManager::HOG_VIEW) && flow.currScene() &&
                   !r51core::popups::PopupManager::instance()
                        .isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(true);
        },
        60))
        << "the scene plays";

    // Every friend was sent and is known to the server: one entry each, with its best of the scene.
    std::map<std::int32_t, std::int32_t> answered;
    // Keyed by server id, so two entries for one friend would collapse into one here. The separate
    // size check below is what catches a duplicate.
    for (const auto& v : flow.getLeaderBoardVO()) {
        answered[static_cast<std::int32_t>(v.get("serverId").asNumber())] =
            static_cast<std::int32_t>(v.get("score").asNumber());
    }
    std::map<std::int32_t, std::int32_t> expected;
    for (const auto& f : friends) {
        // at() throws if a friend has no score for this scene, rather than quietly expecting 0.
        expected[f.serverId] = f.bestScores.at(SCENE);
    }
    ASSERT_EQ(answered, expected) << "the start reply's leaderboardVO.scores";
    EXPECT_EQ(flow.getLeaderBoardVO().size(), friends.size()) << "the player's own id was not sent";

    // The command returns at once while the objects are selected one a second, which is why the
    // wait for the results allows 120 seconds.
    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: selecting every listed object, one a second");
    const std::string me = r51core::managers::I18nManager::instance().getTextByKeyAndGroup("ME", "generic");
    std::map<std::string, const contentgen::GeneratedFriend*> byName;
    for (const auto& f : friends) {
        // Points into friends, which is const and outlives the map. Rows are matched by name, so
        // the generated names have to be distinct.
        byName[f.name] = &f;
    }
    std::shared_ptr<SceneCompletePopup> popup;
    std::shared_ptr<vess::HOG::ui::sceneComplete::SceneCompletePopupView> page;
    // Keeps popup and page in the outer variables, so after the wait they are those of the poll
    // that succeeded. A poll made before the popup is staged sets both to null.
    auto photosIn = [&] {
        popup = std::dynamic_pointer_cast<SceneCompletePopup>(
            r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneCompletePopup>());
        page = popup ? popup->view() : nullptr;
        // The board comes with the tally's final page.
        if (!page || !page->leaderBoard() || !page->leaderBoard()->tileSheet()) {
            return false;
        }
        const auto& rows = page->leaderBoard()->tileSheet()->renderedTiles();
        // One row more than there are friends: the player's own.
        return rows.size() == friends.size() + 1 &&
               std::none_of(rows.begin(), rows.end(), [&](const auto& t) {
                   // A row is laid out once its art arrives, which can be turns after its sheet.
                   auto row = std::dynamic_pointer_cast<LeaderBoardTile>(t);
                   // A rank of 0 marks a row not yet laid out; its name would not be usable for
                   // the lookup below.
                   if (!row || row->rank() == 0) {
                       return true;
                   }
                   const auto it = byName.find(row->nameText());
                   // Holds the wait up only for a friend who has a picture but no photo yet. The
                   // player's row and friends without a picture pass at once. The broken picture
                   // passes too, as its row gets a photo marked as failed.
                   return it != byName.end() && !it->second->picture.empty() && !row->photo();
               });
    };
    ASSERT_TRUE(runUntil(photosIn, 120)) << "the tally's final page with its board and photos";

    // The finish reply's results: one module, the server's rule, read by the breakdown.
    const auto& results = flow.playedSceneResultVOList();
    // ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(results.size(), 1u);
    const auto& result = *results.front();
    EXPECT_EQ(backend::VO::textOf(result.sceneName), SCENE);
    const auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(SCENE);
    ASSERT_TRUE(scene);
    EXPECT_EQ(result.baseScore, scene->reward_base_score_int());
    EXPECT_EQ(result.hintBonus, 100) << "no hint used";
    // Ties the total to its four parts, so the test need not know how many points this run's speed
    // and chains earned.
    EXPECT_EQ(result.score, result.baseScore + result.chainBonus + result.timeBonus + result.hintBonus);
    ASSERT_TRUE(page->breakdown());
    EXPECT_EQ(page->breakdown()->numPages(), 1);
    const auto panel =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(page->part("score_detail_mc"));
    ASSERT_TRUE(panel);
    // Digits alone are compared, so the number format of the panel may change without breaking
    // this.
    EXPECT_EQ(digitsOf(fieldText(*panel, "total_score")), std::to_string(result.score));
    EXPECT_EQ(digitsOf(fieldText(*panel, "base_score")), std::to_string(result.baseScore));
    // The number beside the base score is the count of objects found, one timestamp for each.
    EXPECT_EQ(digitsOf(fieldText(*panel, "base_desc")),
              std::to_string(flow.sceneProgressVOList().front()->foundTimestampList.size()));

    // The board: the player among the friends by score, equal scores in the answer's order with
    // the player after them, medals for the first three, numbers after.
    const auto own = page->leaderBoard()->getScore();
    EXPECT_EQ(own, result.score) << "a first play: the best is this play's";
    const auto& rows = page->leaderBoard()->tileSheet()->renderedTiles();
    // The loop below takes its ranks from the row index, so the number of rows must be right
    // first.
    ASSERT_EQ(rows.size(), friends.size() + 1);
    // Stays 0 if no row bears the player's name. The final check then fails, as it expects at
    // least 1.
    int playerRank = 0;
    // Starts above any score in play, so the first row passes; after it equal scores are allowed,
    // higher ones not.
    std::int64_t previous = INT32_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = std::dynamic_pointer_cast<LeaderBoardTile>(rows[i]);
        ASSERT_TRUE(row);
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + row->nameText());
        const int rank = static_cast<int>(i) + 1;
        EXPECT_EQ(row->rank(), rank);
        // Badge and number exclude each other: rank 3 has a badge and an empty text, rank 4 no
        // badge and the text "4".
        EXPECT_EQ(static_cast<bool>(row->badge()), rank <= 3);
        EXPECT_EQ(row->rankText(), rank <= 3 ? "" : std::to_string(rank));
        const std::int64_t score = std::stoll(row->scoreText());
        EXPECT_LE(score, previous) << "from the highest down";
        previous = score;
        // The player's row carries the localized "Me" instead of a name from the friends list, so
        // it is settled here and skips the friend lookup.
        if (row->nameText() == me) {
            playerRank = rank;
            EXPECT_EQ(score, own);
            EXPECT_FALSE(row->photo()) << "no network: no photo";
            continue;
        }
        const auto it = byName.find(row->nameText());
        // ASSERT, since the iterator is dereferenced next; an unknown name ends the test here.
        ASSERT_NE(it, byName.end());
        const auto& f = *it->second;
        EXPECT_EQ(score, f.bestScores.at(SCENE));
        if (f.picture.empty()) {
            EXPECT_FALSE(row->photo());
        } else {
            ASSERT_TRUE(row->photo());
            // Compares two booleans, so it checks both directions: the friend at the broken index
            // must have failed, and any other friend with a picture must not.
            EXPECT_EQ(row->photoFailed(), f.serverId == contentgen::FIRST_FRIEND_SERVER_ID +
                                                            contentgen::FRIEND_WITH_BROKEN_PICTURE)
                << "only the broken picture fails";
        }
    }
    // Counts equal scores too, because the player comes after them. With friends at 900, 800 and
    // 700 and an own score of 800, two are at or above, so the player is third.
    const auto atOrAbove = std::count_if(friends.begin(), friends.end(),
                                         [&](const auto& f) { return f.bestScores.at(SCENE) >= own; });
    EXPECT_EQ(playerRank, static_cast<int>(atOrAbove) + 1) << "after every friend of an equal score";

    page->onDoneClicked();
    ASSERT_TRUE(runUntil(
        [&] {
            // All three must hold together: the scene has ended, its view has been left, and the
            // loader shown on the way out has closed.
            return !flow.isSceneActive() && !viewIs(HogManager::HOG_VIEW) &&
                   !r51core::popups::PopupManager::instance()
                        .isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(true);
        },
        90))
        << "back on the map, the exit loader gone";
}

} // namespace
