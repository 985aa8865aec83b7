#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/MainLoop.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class MovieClip;
class DisplayObjectContainer;
} // namespace platform
namespace platform::gpu {
class Tween;
}
namespace vess::audio {
class IAudioManager;
}

namespace vess::HOG::ui::sceneComplete {

// One reward of the reward box's sheet: its clip shows `sheetIndex` x 250 ms after the sheet makes
// it, and the material's picture pops in (0.5 s, elastic) `sheetIndex` x 0.5 s later, with the ink
// bottle's sound of its place for an ink among the first three. Data: a SceneRewardVO as an object
// with "rewardTypeKey".
class FinishSceneRewardTile : public vess::ui::UITile {
public:
    static constexpr double CLIP_STEP_MS = 250;
    static constexpr double POP_STEP_S = 0.5;
    static constexpr double POP_TIME_S = 0.5;

    // `audio` null: the game's audio manager.
    explicit FinishSceneRewardTile(ConstructionKey key, audio::IAudioManager* audio = nullptr);

    // The sound of the ink bottle for a sheet position: 1, 2, 3 for positions 0, 1, 2; none ("")
    // from position 3 on or for a material that is not an ink.
    [[nodiscard]] static std::string inkSoundFor(int sheetIndex, bool isInk);

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& imageHolder() const {
        return holder_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& image() const { return image_; }
    [[nodiscard]] bool imageFailed() const { return imageFailed_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void onImage();
    void animateIn();
    [[nodiscard]] audio::IAudioManager& sounds() const;

    audio::IAudioManager* audio_;
    std::string materialKey_;
    bool isInk_ = false;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    std::shared_ptr<platform::Bitmap> image_;
    bool imageArrived_ = false;
    bool imageFailed_ = false;
    // Raised when the tile is made, one for each of the first three places; a play drops it.
    std::array<bool, 3> soundFlags_{true, true, true};
    platform::MainLoop::TaskId showTimer_ = 0;
    std::shared_ptr<platform::gpu::Tween> pop_;
};

} // namespace vess::HOG::ui::sceneComplete
