#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vess::quests::managers {

// A quest video playing full screen: it starts at its creation and its end callback runs once, when
// the video has ended, was skipped, could not be found or could not be played.
//
// The name becomes part of a packaged file's path and of catalogue addresses, so only names of
// letters, digits, "_" and "-" are played; any other plays nothing, is logged and ends at once.
class VideoInstance {
public:
    using Callback = std::function<void()>;

    // What to play: the packaged or catalogue file (macros left in), its frame, and whether the
    // display-list video is forced (no GPU video). Automatic disposal, skipping, subtitles and the
    // cloud transition are on in every case.
    struct Choice {
        std::string path;
        double width = 0;
        double height = 0;
        bool forceClassicVideo = false;
    };
    // The game's video player, handed in by the game root: whether this device may use GPU video,
    // and what plays a choice and calls back once when it is over.
    struct Player {
        std::function<bool()> gpuVideoAllowed;
        std::function<void(const Choice& choice, Callback onComplete)> play;
    };
    // Makes a playing video of that name. The game root hands its own to the quest manager; without
    // one no quest video plays.
    using Factory = std::function<std::shared_ptr<VideoInstance>(const std::string& videoName,
                                                                 std::function<void()> onEnd)>;

    // `onError` is kept and never called: a video that fails ends through `onComplete` too.
    VideoInstance(std::string videoName, Callback onComplete = nullptr, Callback onError = nullptr,
                  Player player = {});
    VideoInstance(const VideoInstance&) = delete;
    VideoInstance& operator=(const VideoInstance&) = delete;
    ~VideoInstance() = default;

    // Letters, digits, "_" and "-" only, and not empty.
    [[nodiscard]] static bool isPlayableName(const std::string& videoName);
    // The file of a video: the catalogue's ".binary" on an Android device without GPU video, else
    // the packaged ".mp4" when the package holds it, else the catalogue's ".mp4".
    [[nodiscard]] static Choice choose(const std::string& videoName, bool android, bool gpuVideoAllowed,
                                       bool packaged);
    [[nodiscard]] static std::string packagedPath(const std::string& videoName);
    // A factory whose videos play through `player`.
    [[nodiscard]] static Factory factoryOn(Player player);

    [[nodiscard]] const std::string& videoName() const { return videoName_; }
    // False when the name was refused or nothing could play it.
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] const Choice& choice() const { return choice_; }

private:
    std::string videoName_;
    Callback onError_;
    Choice choice_;
    bool started_ = false;
};

} // namespace vess::quests::managers
