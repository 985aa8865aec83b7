/*
 * Ranks the player among the friends by score and shows the ranking as a one-column tile sheet.
 * The inputs are gathered into a Sources value, by fromSceneRun() or by the caller, and rowsOf()
 * merges the player's own score into them, sorts them and looks up a profile for the entries.
 * getRewardTileData() turns the rows into tile values, which go to the sheet once the assets have
 * arrived. Because the scene data and its lookups come in through Sources, the ranking itself
 * doesn't ask the scene managers directly.
 */
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"

#include <algorithm>
#include <utility>

#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/UserSceneVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/UserState.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/base/VTileSheet.h"

namespace vess::HOG::ui::sceneComplete {

using r51core::backend::SocialNetworkEnum;
using vess::managers::SocialFriendProfiles;

SceneCompleteLeaderBoard::Sources SceneCompleteLeaderBoard::fromSceneRun() {
    Sources s;
    auto& run = HOG::managers::HogManager::instance();
    std::vector<ScoreEntry> scores;
    for (const auto& v : run.getLeaderBoardVO()) {
        if (v.isObject()) {
            scores.push_back({static_cast<std::int32_t>(v.get("serverId").asNumber()),
                              static_cast<std::int32_t>(v.get("score").asNumber())});
        }
    }
    // Set even when the list is empty: rowsOf() then still gives a row for the player, while an
    // unset list gives no rows.
    s.friendScores = std::move(scores);
    s.results = run.playedSceneResultVOList();
    // The two lookups are stored as functions and run when getScore() needs them, since the scene
    // name is not known until the results have been walked through.
    s.rootSceneOf = [](const std::string& name) -> backend::VO::Text {
        auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(name);
        return scene ? scene->root_scene : backend::VO::Text{};
    };
    s.highestScoreOf = [](const std::string& name) {
        auto record = vess::managers::hog::HogMasteryManager::instance().getUserSceneVOByName(name);
        return record ? record->highestScore : 0;
    };
    s.activeServerId = static_cast<std::int32_t>(UserState::instance().activeServerId);
    return s;
}

SceneCompleteLeaderBoard::SceneCompleteLeaderBoard(ConstructionKey key,
                                                   std::shared_ptr<platform::DisplayObjectContainer> holder,
                                                   Sources sources)
    : UIComponentSprite(key), holder_(std::move(holder)), sources_(std::move(sources)) {}

std::int32_t SceneCompleteLeaderBoard::getScore(const Sources& sources) {
    // Summed in 64 bits, because several 32-bit scores can pass the 32-bit range. `last` ends as
    // the scene name of the last result that is not null.
    std::int64_t sum = 0;
    std::string last;
    for (const auto& result : sources.results) {
        if (result) {
            sum += result->score;
            last = backend::VO::textOf(result->sceneName);
        }
    }
    if (sources.rootSceneOf) {
        // The record is looked up under the root's name when there is one. Modules of 300 and 500
        // give 800 against a best of 700, but 900 against a best of 900.
        if (auto root = sources.rootSceneOf(last); !backend::VO::isNullOrEmpty(root)) {
            last = *root;
        }
    }
    // Without results the name stays empty, and the record lookup is left out.
    const std::int64_t best = sources.highestScoreOf && !last.empty() ? sources.highestScoreOf(last) : 0;
    // Only the upper end needs a limit: the larger value can't lie below `best`, which came from a
    // 32-bit number.
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max(best, sum), INT32_MAX));
}

std::vector<SceneCompleteLeaderBoard::Row> SceneCompleteLeaderBoard::rowsOf(const Sources& sources) {
    std::vector<Row> rows;
    if (!sources.friendScores) {
        return rows;
    }
    // A copy, because merging and sorting change the list and the sources are const.
    std::vector<ScoreEntry> entries = *sources.friendScores;
    const std::int32_t own = getScore(sources);
    auto mine = std::find_if(entries.begin(), entries.end(),
                             [&](const ScoreEntry& e) { return e.serverId == sources.activeServerId; });
    if (mine != entries.end()) {
        // The larger score wins, so a list taken before this play can't hide a better result, and
        // a weaker play doesn't lower a listed one.
        mine->score = std::max(mine->score, own);
    } else {
        // Added at the end, so in the stable sort the player comes after friends with an equal
        // score: friends at 900 and 500 and a new player entry of 500 rank 1, 2 and 3.
        entries.push_back({sources.activeServerId, own});
    }
    // Stable: equal scores keep the merged list's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    // One entry is shown as the player; a further entry with the same id goes through the friend
    // lookup.
    bool playerDone = false;
    int count = 1;
    for (const auto& entry : entries) {
        std::optional<Profile> profile;
        if (entry.serverId == sources.activeServerId && !playerDone) {
            playerDone = true;
            // Game Center is asked only when Facebook is not authenticated. A Facebook login
            // without a profile falls back to the "ME" text, not to Game Center.
            if (SocialFriendProfiles::isSocialInterfaceAuthenticated(SocialNetworkEnum::FACEBOOK_TYPE)) {
                profile = SocialFriendProfiles::getMe(SocialNetworkEnum::FACEBOOK_TYPE);
            } else if (SocialFriendProfiles::isSocialInterfaceAuthenticated(
                           SocialNetworkEnum::GAME_CENTER_TYPE)) {
                profile = SocialFriendProfiles::getMe(SocialNetworkEnum::GAME_CENTER_TYPE);
            }
            if (!profile) {
                profile = Profile{
                    r51core::managers::I18nManager::instance().getTextByKeyAndGroup("ME", "generic"), ""};
            }
        } else if (auto detail = SocialFriendProfiles::getFriendDetailUsingServerId(entry.serverId)) {
            // Two steps: the server id gives a network's short name and the id there, and those
            // two give the profile.
            const auto bit = SocialNetworkEnum::getSNTypeBySNShortName(detail->snfType);
            profile = SocialFriendProfiles::getFriendSocialUserVOBySocialId(bit, detail->snfId);
        }
        if (!profile) {
            // Leaves before count++ runs, so a skipped entry makes no gap: a friend, an unknown
            // entry and another friend give ranks 1 and 2.
            continue;
        }
        rows.push_back({std::move(profile), entry.score, count++});
    }
    return rows;
}

std::vector<vess::ui::TileCreationData> SceneCompleteLeaderBoard::getRewardTileData() const {
    std::vector<vess::ui::TileCreationData> data;
    for (const auto& row : rowsOf(sources_)) {
        auto value = platform::amf::Value::object();
        if (row.userVO) {
            auto user = platform::amf::Value::object();
            user.set("name", row.userVO->name);
            user.set("picture", row.userVO->picture);
            value.set("userVO", user);
        }
        value.set("score", static_cast<double>(row.score));
        value.set("count", static_cast<double>(row.count));
        data.emplace_back([] { return r51core::assets::WaitingForAssetsSprite::create<LeaderBoardTile>(); },
                          value);
    }
    return data;
}

void SceneCompleteLeaderBoard::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    sheet_ =
        r51core::assets::WaitingForAssetsSprite::create<vess::ui::VTileSheet>(1, 0, 100, PADDING_Y, 0, 0);
    sheet_->includeScrollBarHeight = true;
    sheet_->fillDirection = std::string(vess::ui::ScrollContainer::Y_AXIS);
    sheet_->enableSwipeAction(false);
    if (holder_) {
        sheet_->setExplicitWidth(holder_->width());
        // The fallback to 1 avoids a division by zero. With scaleFactor 2 and scaleRatio 0.5 the
        // sheet is 22.5 x 4 = 90 shorter than the holder.
        sheet_->setExplicitHeight(holder_->height() -
                                  22.5 * (scaleFactor / (scaleRatio > 0 ? scaleRatio : 1)));
    }
    addChild(sheet_);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The report may come after the board was released or disposed, so both are checked before a
    // new layout is requested.
    sheet_->render(getRewardTileData(), std::nullopt, [this, weak](vess::ui::TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
}

void SceneCompleteLeaderBoard::updateLayout() {
    UIComponentSprite::updateLayout();
    if (sheet_ && holder_) {
        // The offset follows the holder's size: a holder 500 wide puts the sheet at 20.
        sheet_->setX(0.04 * holder_->width());
        sheet_->setY(0.04 * holder_->height());
    }
}

void SceneCompleteLeaderBoard::dispose() {
    if (sheet_) {
        sheet_->dispose();
        sheet_.reset();
    }
    UIComponentSprite::dispose();
    holder_.reset();
}

} // namespace vess::HOG::ui::sceneComplete
