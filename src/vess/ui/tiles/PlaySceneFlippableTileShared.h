#pragma once

#include <memory>
#include <vector>

#include "vess/ui/tiles/PlaySceneTile.h"

namespace vess::ui {

// A scene tile with two faces: the front (thumbnail, stars) and, flipped, the scene's first four
// material rewards, loaded once, the first time the tile shows them unlocked. With `showGlow` an
// unlocked scene glows gold and shows its ink holder (the searched material); no quest glow is
// asked.
class PlaySceneFlippableTileShared : public PlaySceneTile {
public:
    static constexpr int REWARD_HOLDERS = 4;

    PlaySceneFlippableTileShared(ConstructionKey key, PlaySceneTileData data)
        : PlaySceneTile(key, std::move(data)) {}

    [[nodiscard]] bool isFlipped() const { return flipped_; }
    void setIsFlipped(bool value);
    void flipTile() { setIsFlipped(!flipped_); }
    // The tap handling, for a sheet that forwards taps.
    void onTileClick(platform::Event& event) { onMouseClick(event); }
    // The reward pictures asked for so far (at most four, asked once).
    [[nodiscard]] int rewardIconsRequested() const { return rewardIconsRequested_; }
    [[nodiscard]] const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& rewardHolders() const {
        return rewardHolders_;
    }

protected:
    void createUI() override;
    void refreshUI() override;
    void highlightScene() override;

private:
    void loadRewardIcons();

    bool flipped_ = false;
    bool rewardsLoaded_ = false;
    int rewardIconsRequested_ = 0;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> rewardHolders_;
};

} // namespace vess::ui
