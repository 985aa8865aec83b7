#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/ValueText.h"
#include "vess/managers/SocialFriendProfiles.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObjectContainer;
}
namespace backend::VO {
class SceneResultVO;
}
namespace vess::ui {
class VTileSheet;
}

namespace vess::HOG::ui::sceneComplete {

// The friends' scores of the scene with the player's among them, ranked from the highest down, in
// a swiped column of rows. It makes no server call: the friends' scores came with the module's
// start, the player's with the scene's end. The background holder is the result view's
// "highScoreHolder", which the result view owns and keeps while the board lives.
class SceneCompleteLeaderBoard : public vess::ui::UIComponentSprite {
public:
    static constexpr int PADDING_Y = 1;

    using Results = std::vector<std::shared_ptr<backend::VO::SceneResultVO>>;
    using Profile = vess::managers::SocialFriendProfiles::SocialUserVO;

    struct ScoreEntry {
        std::int32_t serverId = 0;
        std::int32_t score = 0;
    };
    // What the board reads of the scene run and the player.
    struct Sources {
        // None: the scene manager holds no list, and the board no rows.
        std::optional<std::vector<ScoreEntry>> friendScores;
        Results results;
        // A scene's `root_scene`, or none.
        std::function<backend::VO::Text(const std::string&)> rootSceneOf;
        // The player's `highestScore` of a scene, 0 without a record.
        std::function<std::int32_t(const std::string&)> highestScoreOf;
        std::int32_t activeServerId = 0;
    };
    struct Row {
        std::optional<Profile> userVO;
        std::int32_t score = 0;
        int count = 0;
    };

    // The game's scene run, player and friends.
    [[nodiscard]] static Sources fromSceneRun();

    SceneCompleteLeaderBoard(ConstructionKey key, std::shared_ptr<platform::DisplayObjectContainer> holder,
                             Sources sources = fromSceneRun());

    // The sum of this play's module scores, or the player's best of the chain's root (or of the
    // last module's scene without a root) when higher.
    [[nodiscard]] static std::int32_t getScore(const Sources& sources);
    // One entry for the player (merged as the larger score), sorted by score from the highest,
    // equal scores in the merged list's order, ranked from 1; an entry without a profile gets no
    // row and no rank. The profiles are the player's social networks' friends.
    [[nodiscard]] static std::vector<Row> rowsOf(const Sources& sources);
    [[nodiscard]] std::int32_t getScore() const { return getScore(sources_); }
    [[nodiscard]] virtual std::vector<vess::ui::TileCreationData> getRewardTileData() const;

    [[nodiscard]] const std::shared_ptr<vess::ui::VTileSheet>& tileSheet() const { return sheet_; }
    void dispose() override;

protected:
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    Sources sources_;
    std::shared_ptr<vess::ui::VTileSheet> sheet_;
};

} // namespace vess::HOG::ui::sceneComplete
