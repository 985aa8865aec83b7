#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/tiles/PlaySceneTileShared.h"

namespace platform {
class Timer;
}

namespace vess::ui {

// The social meter's scene tile: the next social scene's title, picture and mastery stars, a
// countdown in days or hours until the server changes the scene, and, when the meter is full, the
// whole tile as a Play button. A countdown that runs out asks the hub sync again and shows the
// scene it then names.
class PlaySocialSceneTile : public PlaySceneTileShared {
public:
    static constexpr const char* PLAY_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGwindow.mp3";

    PlaySocialSceneTile(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO, bool canPlay,
                        ::vess::managers::hog::ISceneFlow* flow = nullptr);

    // The countdown's text for `secondsLeft` (a signed count): D days while more than one day is
    // left (by whole days up), else H hours while at least one, else "< 1 " and the hour's word.
    // Empty at zero or below.
    [[nodiscard]] static std::string countdownText(std::int64_t secondsLeft);

    [[nodiscard]] bool canPlay() const { return canPlay_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& scene() const { return tileData_.sceneVO; }
    [[nodiscard]] std::int64_t secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool countingDown() const { return timer_ != nullptr; }
    [[nodiscard]] bool resyncing() const { return resyncing_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& countdownField() const { return timerTf_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& titleField() const { return nameTf_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& playButton() const { return playButton_; }
    // The play action: closes every popup, starts the scene without the requirement check.
    void play();

    void dispose() override;

protected:
    void addCurrentAssets() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    void populate();
    void startCountdown();
    void onTick();
    void stopCountdown();
    void resync();
    void onResynced();
    void showTitle();
    void showStars();
    void showPicture();

    bool canPlay_ = false;
    bool isButton_ = false;
    bool resyncing_ = false;
    std::int64_t secondsLeft_ = 0;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::TextField> nameTf_;
    std::shared_ptr<platform::TextField> timerTf_;
    std::shared_ptr<platform::DisplayObject> playButton_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<platform::DisplayObject> loaderMc_;
    std::unique_ptr<platform::Timer> timer_;
    std::unique_ptr<platform::Timer> stoppedTimer_;
    platform::ScopedListener timerListener_;
    platform::ScopedListener resyncListener_;
};

} // namespace vess::ui
