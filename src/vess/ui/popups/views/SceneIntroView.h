#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class SceneRewardVO;
class SceneVO;
} // namespace backend::VO
namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui {
class HTileSheet;
}

namespace vess::ui::popups {

class PopupCloseButton;

// The scene intro: the scene's title, its picture, the player's mastery stars, a strip of the
// materials it rewards and Play with the energy the play costs. Play calls the opener's callback on
// every tap; the view neither closes nor disables itself, since a start refused for want of energy
// leaves it up under the out-of-energy popup.
class SceneIntroView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::SceneIntroView";
    static constexpr double DEFAULT_TILE_WIDTH = 97;
    static constexpr int NUM_ROW_VISIBLE_TILES = 5;
    static constexpr int NUM_ROWS = 1;

    using Scene = std::shared_ptr<backend::VO::SceneVO>;

    // `close` null: closing kills every popup.
    SceneIntroView(ConstructionKey key, Scene sceneVO, std::function<void()> playCB,
                   std::function<void()> close = nullptr);

    // The gap of a strip of `tiles` tiles of width `tileWidth` on a bar of width `barWidth`: the
    // visible tiles (at most five) and their gaps, one more than tiles, share the bar.
    [[nodiscard]] static double rewardGap(double barWidth, std::size_t tiles, double tileWidth);

    [[nodiscard]] const Scene& sceneVO() const { return sceneVO_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playBtn() const { return _playBtn; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& sceneIntroAssets() const {
        return _sceneIntroAssets;
    }
    [[nodiscard]] const std::shared_ptr<HTileSheet>& rewardTileSheet() const { return _rewardTileSheet; }
    [[nodiscard]] const std::vector<TileCreationData>& tileData() const { return _tileData; }
    [[nodiscard]] double gap() const { return gap_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& divider() const { return divider_; }
    // The Play button's action, as a tap on it runs it.
    void onPlayClicked();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    virtual void configureCloseBtn();
    virtual void addSceneImage();
    virtual void getRewardTileData();
    virtual void addRewardTiles();
    // The tile data of one layer's rewards, in list order.
    void addRewardsOf(const backend::VO::SceneVO& scene, bool firstLayer);
    void logMissing(const char* part) const;

    Scene sceneVO_;
    std::function<void()> playCB_;
    std::function<void()> close_;
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> rewards_;
    std::vector<TileCreationData> _tileData;
    double gap_ = 0;

    std::shared_ptr<platform::Sprite> _playBtn;
    std::shared_ptr<platform::DisplayObjectContainer> _thumbHolder;
    std::shared_ptr<platform::MovieClip> _sceneIntroAssets;
    std::shared_ptr<platform::DisplayObjectContainer> _rewardsTileHolder;
    std::shared_ptr<platform::DisplayObject> _sceneIntroTf;
    std::shared_ptr<HTileSheet> _rewardTileSheet;
    std::shared_ptr<PopupCloseButton> closeButton_;
    std::shared_ptr<platform::DisplayObject> divider_;
};

} // namespace vess::ui::popups
