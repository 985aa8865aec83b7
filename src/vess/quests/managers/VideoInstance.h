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
    // What plays a story video by name (the packaged ".mp4", else the catalogue's ".mp4", or the
    // ".binary" on an Android device without GPU video) and calls back once when it is over. The
    // game root hands in the game's video player.
    using Player = std::function<void(const std::string& videoName, Callback onComplete)>;
    // Makes a playing video of that name. The game root hands its own to the quest manager; without
    // one no quest video plays.
    using Factory = std::function<std::shared_ptr<VideoInstance>(const std::string& videoName,
                                                                 std::function<void()> onEnd)>;

    // `onError` is kept and never called: a video that fails ends through `onComplete` too.
    VideoInstance(std::string videoName, Callback onComplete = nullptr, Callback onError = nullptr,
                  const Player& player = nullptr);
    VideoInstance(const VideoInstance&) = delete;
    VideoInstance& operator=(const VideoInstance&) = delete;
    ~VideoInstance() = default;

    // Letters, digits, "_" and "-" only, and not empty.
    [[nodiscard]] static bool isPlayableName(const std::string& videoName);
    // A factory whose videos play through `player`.
    [[nodiscard]] static Factory factoryOn(Player player);

    [[nodiscard]] const std::string& videoName() const { return videoName_; }
    // False when the name was refused or nothing could play it.
    [[nodiscard]] bool started() const { return started_; }

private:
    std::string videoName_;
    Callback onError_;
    bool started_ = false;
};

} // namespace vess::quests::managers
