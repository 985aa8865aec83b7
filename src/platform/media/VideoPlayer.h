#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Trackable.h"
#include "platform/media/VideoDecoder.h"

namespace platform::media {

class VideoStream;
class VideoAudio;

// The runtime's net stream of a progressive video: play an address (a local file, read by FFmpeg
// itself, or a download, whose bytes VideoStream fetches and FFmpeg reads from memory), pause,
// resume, seek, close, the play head `time()` in seconds, the volume, and the "NetStream.*" status
// codes as "netStatus" events (see the platform README for their order).
//
// A worker thread opens the file, demuxes and decodes into a bounded queue of pooled frames; the
// main loop's frame shows the last frame at or before the play head and hands the earlier ones back
// to the pool. On a virtual clock the frame waits for the worker until that frame is known, so a
// test sees the same frame at the same time on every run. On the real clock the sound's clock
// leads when there is sound and a device; a frame late for its time is dropped. The sound plays on
// a channel of its own (VideoAudio); no device means silent playback.
//
// close() (and the destructor) stops and joins the worker; nothing reported after it is delivered.
class VideoPlayer : public EventDispatcher, public Trackable {
public:
    static constexpr const char* PLAY_START = "NetStream.Play.Start";
    static constexpr const char* PLAY_STOP = "NetStream.Play.Stop";
    static constexpr const char* PLAY_FAILED = "NetStream.Play.Failed";
    static constexpr const char* STREAM_NOT_FOUND = "NetStream.Play.StreamNotFound";
    static constexpr const char* BUFFER_FULL = "NetStream.Buffer.Full";
    static constexpr const char* BUFFER_FLUSH = "NetStream.Buffer.Flush";
    static constexpr const char* SEEK_NOTIFY = "NetStream.Seek.Notify";
    static constexpr const char* PAUSE_NOTIFY = "NetStream.Pause.Notify";
    static constexpr const char* UNPAUSE_NOTIFY = "NetStream.Unpause.Notify";
    static constexpr const char* PLAY_COMPLETE = "NetStream.Play.Complete";

    // The stream's client, as the runtime calls it: the file's metadata once it is open (width,
    // height, duration in seconds, framerate) and the play status at the end ("NetStream.Play.Complete").
    class Client {
    public:
        virtual ~Client() = default;
        virtual void onMetaData(const amf::Value& info) { static_cast<void>(info); }
        virtual void onPlayStatus(const amf::Value& info) { static_cast<void>(info); }
    };

    // Frames the queue holds before the worker waits for the main loop.
    static constexpr std::size_t QUEUED_FRAMES = 6;

    explicit VideoPlayer(VideoLimits limits = {});
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Not owned; must outlive the stream or be cleared first.
    void setClient(Client* client) { client_ = client; }

    // Starts from the beginning; a stream already playing is closed first.
    void play(const std::string& url);
    // The bytes of a stream that has fetched them (the asset loader's video item).
    void playBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    void pause();
    void resume();
    void togglePause();
    // Seconds; clamped at 0. The next frame shown is the last one at or before that time.
    void seek(double seconds);
    // Stops the worker and forgets the file; statuses in flight are dropped. Idempotent.
    void close();

    // The play head in seconds, as of the last frame of the main loop (the frame on show is the
    // last one at or before it): 0 until the first frame is ready, then following the clock (or
    // the sound), stopped while paused and at the end.
    [[nodiscard]] double time() const;
    [[nodiscard]] double duration() const { return durationMs_ / 1000.0; }
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] bool playing() const { return state_ == State::Playing; }
    // 0..1; 0 silences the sound without stopping it.
    void setVolume(double volume);
    [[nodiscard]] double volume() const { return volume_; }
    // The runtime's buffer time; playback starts with the first frame whatever it says.
    void setBufferTime(double seconds) { bufferTime_ = seconds; }
    [[nodiscard]] double bufferTime() const { return bufferTime_; }
    [[nodiscard]] int videoWidth() const { return width_; }
    [[nodiscard]] int videoHeight() const { return height_; }
    [[nodiscard]] bool hasAudio() const { return hasAudio_; }
    // Whether the sound plays on a device channel (false: no device, or no sound in the file).
    [[nodiscard]] bool audioActive() const;

    // The frame on show; null before the first. Valid until the next frame of the main loop.
    [[nodiscard]] const VideoFrame* currentFrame() const { return shown_.get(); }
    // Moves each time another frame is shown, so that a surface uploads only then.
    [[nodiscard]] std::uint64_t frameSerial() const { return serial_; }

    struct Statistics {
        std::uint64_t framesShown = 0;
        std::uint64_t framesDropped = 0; // decoded, then passed over for a later one
        std::uint64_t framesDecoded = 0;
        double workerCpuMs = 0; // the worker's own CPU time (open, demux, decode, convert)
    };
    [[nodiscard]] Statistics statistics() const;

    // Runs what a frame of the main loop runs; a test that drives the loop never calls it.
    void update();

    struct Shared;

private:
    enum class State { Idle, Opening, Playing, Ended, Failed };
    void start(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string path);
    void status(const std::string& code, const std::string& level = "status");
    // Dispatches the status; false when a listener closed or destroyed the stream meanwhile.
    bool report(const std::string& code, const std::string& level = "status");
    void takeFrames(double headMs, bool exact);
    void returnShown();
    void startAudio();
    [[nodiscard]] double headMs() const;
    [[nodiscard]] bool exactClock() const;

    VideoLimits limits_;
    Client* client_ = nullptr;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<std::thread> worker_;
    std::unique_ptr<VideoStream> download_;
    std::unique_ptr<VideoAudio> audio_;
    MainLoop::TaskId frameHandler_ = 0;
    State state_ = State::Idle;
    bool paused_ = false;
    bool bufferFull_ = false;
    double volume_ = 1;
    double bufferTime_ = 0.1;
    int width_ = 0;
    int height_ = 0;
    bool hasAudio_ = false;
    double durationMs_ = 0;
    // The play head: `positionMs_` at clock time `sinceMs_` (or at the sound's sample count
    // `soundBase_` when the sound leads).
    double positionMs_ = 0;
    // The head the frame on show was chosen at: what time() reports, so that the two agree.
    double shownHeadMs_ = 0;
    double sinceMs_ = 0;
    double soundPositionMs_ = 0;
    std::int64_t soundBase_ = 0;
    std::uint64_t seekGeneration_ = 0;
    std::unique_ptr<VideoFrame> shown_;
    std::uint64_t serial_ = 0;
    std::uint64_t framesShown_ = 0;
    std::uint64_t framesDropped_ = 0;
};

} // namespace platform::media
