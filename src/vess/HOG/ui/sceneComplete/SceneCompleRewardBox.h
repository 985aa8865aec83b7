#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/MainLoop.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
} // namespace platform
namespace backend::VO {
class SceneResultVO;
class SceneRewardVO;
class SceneVO;
} // namespace backend::VO
namespace vess::audio {
class IAudioManager;
}
namespace vess::ui {
class HTileSheet;
}

namespace vess::HOG::ui::sceneComplete {

// The reward box of the result view: the experience and silver earned (silver scaled by the first
// module's bonuses) and, half a second after its sounds are in, a paged sheet of the rewards of
// every module. The holder is the result view's reward area ("label_mc", "area_mc",
// "tileArea_mc"); the result view owns it and must keep it while the box lives.
class SceneCompleRewardBox : public vess::ui::UIComponentSprite {
public:
    static constexpr int PADDING_X = 10;
    static constexpr int PADDING_Y = 5;
    static constexpr int DEFAULT_TILE_WIDTH = 101;
    static constexpr int MAX_TILES_LIMIT = 3;
    static constexpr double SHEET_DELAY_MS = 500;
    static constexpr const char* COINS_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGScoreCoins.mp3";
    static constexpr const char* XP_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGScoreXP.mp3";

    using Rewards = std::vector<std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>>;
    using Scenes = std::vector<std::shared_ptr<backend::VO::SceneVO>>;
    // One item of the experience and silver row: "silver" or "xp" and its amount.
    using RowItem = std::pair<std::string, std::int64_t>;

    // `audio` null: the game's audio manager.
    SceneCompleRewardBox(ConstructionKey key, std::shared_ptr<platform::DisplayObjectContainer> holder,
                         Rewards rewards, std::shared_ptr<backend::VO::SceneResultVO> firstResult,
                         Scenes playedScenes, audio::IAudioManager* audio = nullptr);

    // silver x (1 + (time + hint + chain + hidden-mascot bonus) / (20 x base)), computed wide and
    // cut toward zero. A base of 0 leaves the silver unscaled (logged): the scale has no value.
    [[nodiscard]] virtual std::int64_t getGemReward(std::int64_t silver,
                                                    const backend::VO::SceneResultVO* result) const;
    // One reward tile for every reward of every module, module by module.
    [[nodiscard]] virtual std::vector<vess::ui::TileCreationData> getTileData() const;
    // Fills the experience and silver row (silver first), each with its sound; nothing for 0.
    virtual void refresh();

    [[nodiscard]] const std::vector<RowItem>& rowItems() const { return rowItems_; }
    // The row's reward items, silver first.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& row() const { return row_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::HTileSheet>& tileSheet() const { return sheet_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void buildSheet();
    [[nodiscard]] audio::IAudioManager& sounds() const;

    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    Rewards rewards_;
    std::shared_ptr<backend::VO::SceneResultVO> firstResult_;
    Scenes playedScenes_;
    audio::IAudioManager* audio_;
    std::vector<RowItem> rowItems_;
    std::shared_ptr<platform::Sprite> row_;
    std::shared_ptr<vess::ui::HTileSheet> sheet_;
    platform::MainLoop::TaskId sheetTimer_ = 0;
};

} // namespace vess::HOG::ui::sceneComplete
