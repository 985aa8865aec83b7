#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"

namespace platform {
class Sprite;
class BitmapData;
class Event;
} // namespace platform
namespace platform::media {
class Video;
class VideoPlayer;
} // namespace platform::media
namespace r51core::ui {
class CustomTextField;
}
namespace platform::gpu {
class Stage;
class Sprite;
} // namespace platform::gpu
namespace vess::ui::transitions {
class IGameTransition;
}

namespace vess::HOG::ui {

// The full-screen story video player: covers the screen (clouds, optional), plays a packaged or
// downloaded file on the GPU video plane or as a classic video object under the game's display-list
// UI, with timed subtitles and a skip button on top, the game's audio muted and the GPU renderer
// stopped for the time of the video; then restores all of it and calls back once.
//
// Made through create(); it starts at once. It keeps itself alive (the stage holds it) until it is
// disposed: by itself after the completion callback when auto-dispose is on, else by the caller.
class VideoUI : public vess::ui::VessWaitingForAssetsSprite, public platform::Trackable {
public:
    using Callback = std::function<void()>;
    static constexpr const char* VIDEO_PAUSED = "VIDEO_PAUSED";
    static constexpr double START_CALLBACK_DELAY_MS = 500;
    static constexpr double SKIP_BUTTON_SHOWN_MS = 3000;
    static constexpr double SKIP_TWEEN_MS = 350;
    static constexpr double SUBTITLE_SHOWN_MS = 15000;
    static constexpr double IDLE_RESET_DELAY_MS = 5000;

    struct Options {
        Callback onComplete;
        Callback onPlaybackStart;
        bool autoDispose = true;
        bool skipEnabled = true;
        bool subtitlesEnabled = true;
        bool cloudTransition = true;
        bool forceClassicVideo = false;
    };

    // True from the construction of a player until it exits or is disposed; the world map ignores
    // island taps meanwhile.
    [[nodiscard]] static bool videoIsPlaying() { return videoIsPlaying_; }
    // Whether this device may use the GPU video plane: its model equals a whitelist entry.
    [[nodiscard]] static bool isStageVideoSupported();
    // The rule of isStageVideoSupported: an entry of the (lower-cased, trimmed) whitelist equals the
    // lower-cased model; no prefix or partial match.
    [[nodiscard]] static bool modelQualifies(const std::vector<std::string>& whitelist,
                                             const std::string& model);
    // The id of a video's address: its last path segment up to the first ".".
    [[nodiscard]] static std::string videoIdOf(const std::string& url);

    [[nodiscard]] static std::shared_ptr<VideoUI> create(const std::string& url,
                                                         const platform::Rectangle& rect, Options options);
    // The callers' table: the new player's intro (onStarted comes once: 500 ms into the video, or at
    // once when it cannot play; the player does not dispose itself: the caller disposes it after its
    // end), and story videos by name.
    static std::shared_ptr<VideoUI> playIntroVideo(Callback onStarted, Callback onComplete = nullptr);
    static std::shared_ptr<VideoUI> playStoryVideo(const std::string& name, Callback onComplete = nullptr);

    VideoUI(ConstructionKey key, std::string url, platform::Rectangle rect, Options options);
    ~VideoUI() override;

    void dispose() override;

    // --- what tests look at
    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] const std::string& videoId() const { return videoId_; }
    [[nodiscard]] platform::media::VideoPlayer* stream() const { return stream_.get(); }
    [[nodiscard]] const std::shared_ptr<platform::media::Video>& classicVideo() const { return video_; }
    [[nodiscard]] bool usesVideoPlane() const { return usesPlane_; }
    [[nodiscard]] bool streamStarted() const { return streamStarted_; }
    [[nodiscard]] bool bufferingComplete() const { return bufferingComplete_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& subtitleField() const {
        return subtitle_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skipButton() const { return skipButton_; }
    [[nodiscard]] bool skipShown() const { return skipShown_; }
    [[nodiscard]] const platform::Rectangle& videoRect() const { return rect_; }
    [[nodiscard]] bool disposed() const { return disposed_; }
    // A tap released anywhere on the stage, and a click on the skip button (what the stage's
    // listeners call).
    void stageTapped();
    void skipClicked();

    // The "EXTERNAL_SOUND_PLAYING_*" events of the global bus.
    void externalSoundPlaying(bool playing);

protected:
    void addAssetsRequired() override;
    void constructed() override;
    void onAssetsArrived() override;
    void assetDownloadingFailed(platform::Event& evt) override;
    // The overlays' art; virtual so that a test gives it without the asset pipeline.
    [[nodiscard]] virtual std::shared_ptr<platform::MovieClip> subtitleTemplate();
    [[nodiscard]] virtual std::shared_ptr<platform::BitmapData> skipPicture();
    // The cloud transition; virtual so that a test covers and uncovers when it says so.
    [[nodiscard]] virtual std::shared_ptr<vess::ui::transitions::IGameTransition> makeTransition();
    // The GPU layer's stage and the root of its display tree (the game's); virtual for tests.
    [[nodiscard]] virtual platform::gpu::Stage* gpuLayer();
    [[nodiscard]] virtual platform::gpu::Sprite* gpuTreeRoot();
    // The download of a non-packaged file: `stored` gets the local path, `failed` the error.
    virtual void download(const std::string& url, std::function<void(const std::string&)> stored,
                          Callback failed);

private:
    void blackOutStage();
    void restoreStageColor();
    void screenCovered();
    void setUpVideo();
    void chooseSurface(bool plane);
    void tryToStart();
    void onFrame();
    void playing();
    void onStatus(platform::Event& e);
    void closeVideo();
    void coveredAgain();
    void exitPlayer();
    void skip();
    void updateSubtitles();
    void placeVideo();
    void placeOverlays();
    void tweenSkip(bool in);
    void callComplete();
    void callStart();
    [[nodiscard]] bool transitionInUse() const { return options_.cloudTransition; }

    static bool videoIsPlaying_;

    std::string url_;
    platform::Rectangle rect_;
    Options options_;
    std::string videoId_;
    std::string savedViewMode_;
    std::unique_ptr<platform::media::VideoPlayer> stream_;
    std::shared_ptr<platform::media::Video> video_;
    bool usesPlane_ = false;
    // The stage's colour while the video hides the GPU layer, given back when the layer shows.
    std::optional<std::uint32_t> stageColorBeforeVideo_;
    bool surfaceChosen_ = false;
    bool transitionDone_ = false;
    bool overlaysReady_ = false;
    bool surfaceReady_ = false;
    bool streamStarted_ = false;
    bool bufferingComplete_ = false;
    bool checkBuffering_ = false;
    bool updateSubtitles_ = false;
    bool listeningForTaps_ = false;
    bool completeCalled_ = false;
    bool startCalled_ = false;
    bool closed_ = false;
    bool exited_ = false;
    bool disposed_ = false;
    bool externalSound_ = false;
    std::optional<double> savedVolume_;
    std::vector<double> subtitleTimes_;
    std::vector<std::string> subtitleTexts_;
    int subtitleIndex_ = -1;
    double subtitleShownAt_ = 0;
    std::shared_ptr<r51core::ui::CustomTextField> subtitle_;
    std::shared_ptr<platform::Sprite> skipButton_;
    bool skipShown_ = false;
    bool skipTweening_ = false;
    platform::MainLoop::TaskId skipTimer_ = 0;
    platform::MainLoop::TaskId startTimer_ = 0;
    platform::MainLoop::TaskId frameHandler_ = 0;
    platform::MainLoop::TaskId tweenHandler_ = 0;
    std::shared_ptr<vess::ui::transitions::IGameTransition> before_;
    std::shared_ptr<vess::ui::transitions::IGameTransition> after_;
    std::vector<platform::ScopedListener> listeners_;
    platform::ScopedListener statusListener_;
    platform::ScopedListener planeListener_;
    platform::ScopedListener tapListener_;
    platform::ScopedListener clickListener_;
};

} // namespace vess::HOG::ui
