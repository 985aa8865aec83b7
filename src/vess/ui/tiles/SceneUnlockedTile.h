#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class SceneVO;
}
namespace platform {
class Bitmap;
class MovieClip;
} // namespace platform

namespace vess::ui {

// The large tile of a scene that unlocks: its unlock picture, a lock that opens and a "NEW" banner
// that plays in. A show asked for before the art has come is carried out when it comes, so a
// caller waiting for "EVENT_SCENE_IMAGE_LOADED" always hears it.
class SceneUnlockedTile : public UIComponentSprite {
public:
    static constexpr const char* EVENT_SCENE_IMAGE_LOADED = "EVENT_SCENE_IMAGE_LOADED";
    static constexpr const char* EVENT_ANIMATION_COMPLETED = "EVENT_ANIMATION_COMPLETED";

    explicit SceneUnlockedTile(ConstructionKey key) : UIComponentSprite(key) {}

    void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) { scene_ = std::move(scene); }
    // Loads the scene's unlock picture into the art, then shows the art and announces it (also when
    // the picture fails).
    void show();
    void hide();
    void startUnlockAnimation();

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& lockClip() const { return lock_; }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> newBanner() const;
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& image() const { return image_; }
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Art that fails carries out what was asked of it at once, so no caller waits for ever.
    void assetDownloadingFailed(platform::Event& evt) override;

private:
    void imageSettled();
    void onLockOpened();
    void onBannerShown();

    std::shared_ptr<backend::VO::SceneVO> scene_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::MovieClip> lock_;
    std::shared_ptr<platform::Bitmap> image_;
    bool showPending_ = false;
    bool unlockPending_ = false;
    bool artFailed_ = false;
};

} // namespace vess::ui
