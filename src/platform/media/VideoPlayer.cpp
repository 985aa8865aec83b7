/*
 * Plays one video at a time: a worker thread decodes into queues, and the main loop shows the
 * pictures when they are due and sends the status events. start() creates the Shared block, the
 * worker and a frame handler; update() then runs from that handler and moves the state from
 * Opening to Playing and on to Ended or Failed. Pictures travel from the pool through the worker,
 * ready and shown_ back to the pool, so their storage is reused. Time follows the sound device
 * while it runs, otherwise the main loop's clock. Events are dispatched with the mutex released,
 * as listeners may call back into the player.
 */
#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/media/ByteSource.h"
#include "platform/media/VideoAudio.h"
#include "platform/media/VideoStream.h"
#include "platform/net/NetStatusEvent.h"

namespace platform::media {

namespace {

// CPU time of the calling thread alone, so the worker has to read it itself; waiting and the work
// of other threads do not count. 2 s and 500,000,000 ns give 2500.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The worker also waits when the sound it holds reaches this, so a file whose pictures are sparse
// does not decode its whole sound ahead.
constexpr double SOUND_AHEAD_MS = 1500;

} // namespace

// What the worker and the main loop share; everything below the mutex is guarded by it. The worker
// holds its own reference, so the player can go while the worker finishes a step.
struct VideoPlayer::Shared {
    std::mutex mutex;
    // Used in both directions: the worker waits here for room, a seek or a stop, and on a virtual
    // clock the main loop waits here for the worker's results.
    std::condition_variable changed;

    // Set by the main loop before the worker starts, read-only afterwards.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::string path;
    VideoLimits limits;
    VideoAudioFormat audioFormat;
    std::shared_ptr<VideoSoundQueue> sound; // null: the sound is decoded and dropped
    // On the real clock the worker also waits for the device to take the sound; on a virtual clock
    // only the pictures pace it, as nothing there takes the sound at the clock's pace.
    bool soundPaces = true;

    bool stop = false;
    bool notFound = false;
    bool opened = false;
    bool failed = false;
    bool ended = false;
    std::string error;
    int width = 0;
    int height = 0;
    double durationMs = 0;
    double frameRate = 0;
    bool hasAudio = false;
    std::optional<double> seekTo;
    // Seeks are numbered: this counts the requests, and seekDone is the number of the last one
    // finished with no newer one waiting. While the two differ, ready may hold pictures from
    // before the jump.
    std::uint64_t seekRequested = 0;
    std::uint64_t seekDone = 0;
    std::deque<std::unique_ptr<VideoFrame>> ready;
    std::vector<std::unique_ptr<VideoFrame>> pool;
    std::uint64_t decoded = 0;
    double cpuMs = 0;

    // Call with the mutex held. An empty pool is no error: a new frame is made and joins the pool
    // after its first use.
    std::unique_ptr<VideoFrame> takeFromPool() {
        if (pool.empty()) {
            return std::make_unique<VideoFrame>();
        }
        auto frame = std::move(pool.back());
        pool.pop_back();
        return frame;
    }

    void run() {
        double cpuStart = threadCpuMs();
        std::string openError;
        std::unique_ptr<VideoDecoder> decoder =
            bytes ? VideoDecoder::openBytes(bytes, audioFormat, &openError, limits)
                  : VideoDecoder::openFile(path, audioFormat, &openError, limits);
        {
            std::lock_guard lock(mutex);
            cpuMs += threadCpuMs() - cpuStart;
            if (!decoder) {
                failed = true;
                error = openError;
                std::error_code ec;
                // Only a path can be missing; bytes in memory that fail to open are reported as a
                // failed play. The error_code overload keeps a file system error from throwing on
                // the worker, where nothing would catch it.
                notFound = !bytes && !std::filesystem::is_regular_file(path, ec);
            } else {
                opened = true;
                width = decoder->width();
                height = decoder->height();
                durationMs = decoder->durationMs();
                frameRate = decoder->frameRate();
                hasAudio = decoder->hasAudio();
            }
        }
        changed.notify_all();
        if (!decoder) {
            return;
        }
        double skipBeforeMs = 0;
        std::vector<std::int16_t> samples;
        for (;;) {
            std::unique_ptr<VideoFrame> frame;
            {
                std::unique_lock lock(mutex);
                // A stop or a seek gets through in every state. After the end of the file the
                // worker sleeps here instead of returning, so a later seek can go on with the same
                // decoder.
                changed.wait(lock, [&] {
                    if (stop || seekTo) {
                        return true;
                    }
                    if (ended || failed) {
                        return false;
                    }
                    const bool soundFull = soundPaces && sound && sound->bufferedMs() >= SOUND_AHEAD_MS;
                    return ready.size() < QUEUED_FRAMES && !soundFull;
                });
                if (stop) {
                    return;
                }
                if (seekTo) {
                    const double to = *seekTo;
                    seekTo.reset();
                    // Read in the same locked section as the target, so that both belong to one
                    // request even if another seek arrives while the lock is released.
                    const std::uint64_t generation = seekRequested;
                    lock.unlock();
                    cpuStart = threadCpuMs();
                    const bool ok = decoder->seek(to);
                    lock.lock();
                    cpuMs += threadCpuMs() - cpuStart;
                    // The worker may have been inside next() when the main loop emptied the queue,
                    // and have pushed one more old picture since. It has to go before seekDone is
                    // set, or takeFrames() would show it.
                    for (auto& f : ready) {
                        pool.push_back(std::move(f));
                    }
                    ready.clear();
                    if (sound) {
                        sound->dropSamples();
                    }
                    ended = false;
                    if (!ok) {
                        failed = true;
                        error = decoder->error();
                    }
                    skipBeforeMs = to;
                    // If seek 2 is requested while seek 1 runs, seekTo is set again: seekDone
                    // stays behind and the loop serves seek 2 before it decodes anything for
                    // target 1.
                    if (!seekTo) {
                        seekDone = generation;
                    }
                    changed.notify_all();
                    continue;
                }
                frame = takeFromPool();
            }
            // next() appends, so without this the previous block of sound would be queued again.
            samples.clear();
            cpuStart = threadCpuMs();
            // Runs without the mutex, so a slow decode does not hold up the main loop. The frame
            // is in no queue at this point and belongs to the worker alone.
            const VideoDecoder::Step step = decoder->next(*frame, samples);
            const double spent = threadCpuMs() - cpuStart;
            {
                std::lock_guard lock(mutex);
                cpuMs += spent;
                switch (step) {
                case VideoDecoder::Step::Video: {
                    ++decoded;
                    // After a seek the pictures before the target are decoded only to reach it; the
                    // one just before it stays, as it is the one on show at the target.
                    const double frameMs = frameRate > 0 ? 1000.0 / frameRate : 0;
                    // At 25 frames a second a picture lasts 40 ms. For a seek to 1010, the picture
                    // at 960 ends at 1000 and is skipped, while the one at 1000 lasts until 1040
                    // and is kept. With an unknown rate the length is 0, and every picture up to
                    // and including the target is skipped.
                    if (frame->timeMs + frameMs <= skipBeforeMs) {
                        pool.push_back(std::move(frame));
                    } else {
                        ready.push_back(std::move(frame));
                    }
                    break;
                }
                case VideoDecoder::Step::Audio:
                    pool.push_back(std::move(frame));
                    if (sound && !samples.empty()) {
                        sound->append(samples.data(), samples.size());
                    }
                    break;
                case VideoDecoder::Step::End:
                    pool.push_back(std::move(frame));
                    ended = true;
                    break;
                case VideoDecoder::Step::Error:
                    pool.push_back(std::move(frame));
                    failed = true;
                    error = decoder->error();
                    break;
                }
            }
            changed.notify_all();
        }
    }
};

VideoPlayer::VideoPlayer(VideoLimits limits) : limits_(limits) {}

VideoPlayer::~VideoPlayer() {
    close();
}

bool VideoPlayer::exactClock() const {
    return MainLoop::instance().virtualClock() != nullptr;
}

// Tells the caller nothing about what the listeners did; code that goes on using the stream
// afterwards calls report() instead.
void VideoPlayer::status(const std::string& code, const std::string& level) {
    net::NetStatusEvent event(code, level);
    dispatchEvent(event);
}

void VideoPlayer::play(const std::string& url) {
    close();
    if (ByteSource::isLocalAddress(url)) {
        start(nullptr, ByteSource::nativePathOf(url));
        return;
    }
    // A download: its bytes first, then FFmpeg reads them from memory.
    download_ = std::make_unique<VideoStream>();
    state_ = State::Opening;
    auto alive = lifeToken();
    download_->onStatus = [this, alive](const std::string& code) {
        // Of the download's own codes only this one is passed on, since update() sends the
        // player's start and stop codes itself.
        if (alive.expired() || code != VideoStream::STREAM_NOT_FOUND) {
            return;
        }
        state_ = State::Failed;
        status(STREAM_NOT_FOUND, "error");
    };
    download_->onIOError = [this, alive](const std::string&) {
        if (alive.expired()) {
            return;
        }
        state_ = State::Failed;
        status(PLAY_FAILED, "error");
    };
    download_->onComplete = [this, alive]() {
        if (alive.expired() || !download_) {
            return;
        }
        // The worker reads the bytes throughout playback, so they go into a shared vector that
        // does not depend on the download object.
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(download_->bytes());
        MainLoop::instance().post([this, alive, bytes] {
            if (!alive.expired() && state_ == State::Opening && !shared_) {
                start(bytes, {});
            }
        });
    };
    download_->play(url);
}

void VideoPlayer::playBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    close();
    start(std::move(bytes), {});
}

void VideoPlayer::start(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string path) {
    state_ = State::Opening;
    paused_ = false;
    bufferFull_ = false;
    positionMs_ = 0;
    shownHeadMs_ = 0;
    sinceMs_ = MainLoop::instance().now();
    shared_ = std::make_shared<Shared>();
    shared_->bytes = std::move(bytes);
    shared_->path = std::move(path);
    shared_->limits = limits_;
    if (auto format = VideoAudio::deviceFormat()) {
        shared_->audioFormat = *format;
        shared_->sound = std::make_shared<VideoSoundQueue>(*format);
    }
    shared_->soundPaces = !exactClock();
    auto shared = shared_;
    // The thread captures the shared block and not `this`, so the player's own members are used
    // without a lock.
    worker_ = std::make_unique<std::thread>([shared] { shared->run(); });
    auto alive = lifeToken();
    frameHandler_ = MainLoop::instance().addFrameHandler(FramePhase::Events, [this, alive] {
        if (!alive.expired()) {
            update();
        }
    });
}

// Works in any state and may be repeated, since each part is checked before it is released. The
// worker must be joined before the thread object goes, as destroying a joinable std::thread ends
// the process.
void VideoPlayer::close() {
    if (frameHandler_ != 0) {
        MainLoop::instance().removeFrameHandler(frameHandler_);
        frameHandler_ = 0;
    }
    if (audio_) {
        audio_->stop();
        audio_.reset();
    }
    if (shared_) {
        {
            // Set under the mutex: otherwise the flag could change between the worker's check and
            // its sleep, the notification would be missed and join() could wait forever.
            std::lock_guard lock(shared_->mutex);
            shared_->stop = true;
        }
        shared_->changed.notify_all();
    }
    if (worker_ && worker_->joinable()) {
        worker_->join();
    }
    worker_.reset();
    shared_.reset();
    if (download_) {
        download_->close();
        download_.reset();
    }
    shown_.reset();
    state_ = State::Idle;
    bufferFull_ = false;
    paused_ = false;
}

// Leaves audio_ null when there is no queue, no sound in the file or the device does not start;
// headMs() then uses the main loop's clock.
void VideoPlayer::startAudio() {
    if (!shared_ || !shared_->sound || !hasAudio_) {
        return;
    }
    audio_ = std::make_unique<VideoAudio>();
    if (!audio_->start(shared_->sound, volume_)) {
        audio_.reset();
    }
}

bool VideoPlayer::audioActive() const {
    return audio_ && audio_->active();
}

// The playback position in ms. It stands still at positionMs_ until the first picture is shown and
// while paused. With sound it counts the frames played since soundBase_: 22050 frames at a rate of
// 44100 add 500 ms to soundPositionMs_. Otherwise it adds the clock time since sinceMs_.
double VideoPlayer::headMs() const {
    if (state_ != State::Playing || !bufferFull_ || paused_) {
        return positionMs_;
    }
    if (!exactClock() && audioActive()) {
        const auto& format = shared_->sound->format();
        const auto played = shared_->sound->playedFrames() - soundBase_;
        return soundPositionMs_ + static_cast<double>(played) * 1000.0 / std::max(1, format.rate);
    }
    return positionMs_ + (MainLoop::instance().now() - sinceMs_);
}

// In seconds, from the head stored by the last update() rather than a fresh headMs(), so that it
// agrees with the picture on show and holds still within a frame.
double VideoPlayer::time() const {
    double ms = shownHeadMs_;
    if (durationMs_ > 0) {
        ms = std::min(ms, durationMs_);
    }
    return std::max(0.0, ms) / 1000.0;
}

// The pool belongs to the shared block and needs its mutex; with no stream open the frame is
// simply freed.
void VideoPlayer::returnShown() {
    if (shown_ && shared_) {
        std::lock_guard lock(shared_->mutex);
        shared_->pool.push_back(std::move(shown_));
    }
    shown_.reset();
}

// Moves the due pictures from ready to shown_, leaving the latest one there. With 0 on show, a
// head of 100 and 40, 80 and 120 queued, one pass takes 40 and 80, counts 40 as dropped and 80 as
// shown, and leaves 120. With nothing on show the first picture is taken whatever its time.
void VideoPlayer::takeFrames(double head, bool exact) {
    auto& s = *shared_;
    std::unique_lock lock(s.mutex);
    for (;;) {
        const bool current = s.seekDone == seekGeneration_ && !s.seekTo;
        if (current) {
            bool took = false;
            while (!s.ready.empty() && (s.ready.front()->timeMs <= head || !shown_)) {
                if (shown_) {
                    // Replaced in the same frame it was taken in: no surface ever showed it.
                    if (took) {
                        ++framesDropped_;
                    }
                    s.pool.push_back(std::move(shown_));
                }
                shown_ = std::move(s.ready.front());
                s.ready.pop_front();
                ++serial_;
                took = true;
                if (!bufferFull_) {
                    break; // the first frame starts the clock
                }
            }
            if (took) {
                ++framesShown_;
                s.changed.notify_all();
            }
            // On a virtual clock the main loop waits for the decoder, so the choice of picture
            // does not depend on decoding speed. A picture left in the queue is later than the
            // head, which proves that everything due has been taken.
            if (!exact || !s.ready.empty() || s.ended || s.failed || (!bufferFull_ && shown_)) {
                return;
            }
        } else if (!exact || s.failed) {
            return;
        }
        // Releases the mutex while asleep, so the worker can deliver. The loop checks everything
        // again, which also covers a wake-up without cause.
        s.changed.wait(lock);
    }
}

bool VideoPlayer::report(const std::string& code, const std::string& level) {
    auto alive = lifeToken();
    status(code, level);
    // A listener may close the stream, or drop the player, in the middle of a frame.
    return !alive.expired() && shared_ != nullptr;
}

void VideoPlayer::update() {
    if (!shared_) {
        return;
    }
    const bool exact = exactClock();
    if (state_ == State::Opening) {
        std::unique_lock lock(shared_->mutex);
        if (exact) {
            // A virtual clock does not advance past the opening; on the real clock update() just
            // looks again on the next frame.
            shared_->changed.wait(lock, [&] { return shared_->opened || shared_->failed; });
        }
        if (shared_->failed) {
            const bool notFound = shared_->notFound;
            // The mutex is not recursive: a listener that calls close() or seek() would lock it
            // again on this thread and hang.
            lock.unlock();
            state_ = State::Failed;
            report(notFound ? STREAM_NOT_FOUND : PLAY_FAILED, "error");
            return;
        }
        if (!shared_->opened) {
            return;
        }
        width_ = shared_->width;
        height_ = shared_->height;
        durationMs_ = shared_->durationMs;
        hasAudio_ = shared_->hasAudio;
        const double fps = shared_->frameRate;
        lock.unlock();
        state_ = State::Playing;
        if (!report(PLAY_START)) {
            return;
        }
        if (client_ != nullptr) {
            amf::Value info = amf::Value::object();
            info.set("width", amf::Value(static_cast<double>(width_)));
            info.set("height", amf::Value(static_cast<double>(height_)));
            info.set("duration", amf::Value(durationMs_ / 1000.0));
            info.set("framerate", amf::Value(fps));
            auto alive = lifeToken();
            client_->onMetaData(info);
            if (alive.expired() || !shared_) {
                return;
            }
        }
        // Comes after the start event and the metadata, so a listener that closes the stream there
        // does so before a device is started.
        startAudio();
    }
    if (state_ != State::Playing) {
        return;
    }
    // Read once, so that the pictures taken and the time reported by time() belong to the same
    // moment.
    const double head = headMs();
    takeFrames(head, exact);
    shownHeadMs_ = head;
    if (!bufferFull_ && shown_) {
        bufferFull_ = true;
        sinceMs_ = MainLoop::instance().now();
        if (shared_->sound) {
            // The device's count need not start at 0, so the count at this moment becomes the base
            // and the head goes on from positionMs_. A pause() made before the first picture takes
            // effect on the sound here.
            soundBase_ = shared_->sound->playedFrames();
            soundPositionMs_ = positionMs_;
            shared_->sound->setPaused(paused_);
        }
        if (!report(BUFFER_FULL)) {
            return;
        }
    }
    bool failed = false;
    bool ended = false;
    {
        std::lock_guard lock(shared_->mutex);
        // A listener may have called seek() during the event above; an end reached before that
        // jump must not finish the playback.
        const bool current = shared_->seekDone == seekGeneration_ && !shared_->seekTo;
        failed = shared_->failed;
        ended = current && shared_->ended && shared_->ready.empty();
    }
    // A failure stops playback at once, even if decoded pictures are still queued.
    if (failed) {
        state_ = State::Failed;
        report(PLAY_FAILED, "error");
        return;
    }
    // The last picture stays until the file's duration is over: with it at 9960 and a duration of
    // 10000, the end comes at 10000. Without a known duration the end is the time of that picture.
    const double endMs = std::max(shown_ ? shown_->timeMs : 0.0, durationMs_);
    if (!ended || paused_ || headMs() < endMs) {
        return;
    }
    positionMs_ = endMs;
    shownHeadMs_ = endMs;
    state_ = State::Ended;
    if (audio_) {
        audio_->stop();
        audio_.reset();
    }
    // If a listener of the first event closes the stream, the second is not sent.
    if (!report(BUFFER_FLUSH) || !report(PLAY_STOP)) {
        return;
    }
    if (client_ != nullptr) {
        amf::Value info = amf::Value::object();
        info.set("code", amf::Value(std::string(PLAY_COMPLETE)));
        info.set("level", amf::Value(std::string("status")));
        client_->onPlayStatus(info);
    }
}

void VideoPlayer::pause() {
    if (paused_ || !shared_) {
        return;
    }
    // From the head of the frame on show, so that time() does not move while paused.
    positionMs_ = shownHeadMs_;
    paused_ = true;
    if (shared_->sound) {
        shared_->sound->setPaused(true);
    }
    report(PAUSE_NOTIFY);
}

void VideoPlayer::resume() {
    if (!paused_ || !shared_) {
        return;
    }
    paused_ = false;
    sinceMs_ = MainLoop::instance().now();
    if (shared_->sound) {
        // Both clocks start afresh from the held position. Paused at 3000 ms and resumed, the head
        // reads 3100 once the device has played another 4410 frames at 44100.
        soundBase_ = shared_->sound->playedFrames();
        soundPositionMs_ = positionMs_;
        shared_->sound->setPaused(false);
    }
    report(UNPAUSE_NOTIFY);
}

void VideoPlayer::togglePause() {
    paused_ ? resume() : pause();
}

// Returns before the jump is done: the worker carries it out later, and takeFrames() takes no
// picture until then. The target is kept within the file, so -1 becomes 0 and 12 in a file of 10 s
// becomes 10000 ms.
void VideoPlayer::seek(double seconds) {
    if (!shared_ || state_ == State::Failed || state_ == State::Idle) {
        return;
    }
    double ms = std::max(0.0, seconds * 1000.0);
    if (durationMs_ > 0) {
        ms = std::min(ms, durationMs_);
    }
    {
        std::lock_guard lock(shared_->mutex);
        // Replaces a target the worker has not picked up yet, so of several quick seeks only the
        // latest has to be carried out.
        shared_->seekTo = ms;
        seekGeneration_ = ++shared_->seekRequested;
        for (auto& f : shared_->ready) {
            shared_->pool.push_back(std::move(f));
        }
        shared_->ready.clear();
        // With nothing on show, the first picture after the jump is taken even if it is later than
        // the target.
        if (shown_) {
            shared_->pool.push_back(std::move(shown_));
        }
    }
    shared_->changed.notify_all();
    shown_.reset();
    positionMs_ = ms;
    shownHeadMs_ = ms;
    sinceMs_ = MainLoop::instance().now();
    if (shared_->sound) {
        shared_->sound->clear();
        soundBase_ = 0;
        soundPositionMs_ = ms;
    }
    // The end released the audio output, so playing on from an ended file needs a new one.
    if (state_ == State::Ended) {
        state_ = State::Playing;
        startAudio();
    }
    report(SEEK_NOTIFY);
}

// Values outside 0 to 1 are clamped. The volume is also kept for the next startAudio(), so it can
// be set before anything plays.
void VideoPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (audio_) {
        audio_->setVolume(volume_);
    }
}

// The shown and dropped counts are the player's own; the decoded count and CPU time live in the
// shared block and are filled in only while a stream is open.
VideoPlayer::Statistics VideoPlayer::statistics() const {
    Statistics out;
    out.framesShown = framesShown_;
    out.framesDropped = framesDropped_;
    if (shared_) {
        std::lock_guard lock(shared_->mutex);
        out.framesDecoded = shared_->decoded;
        out.workerCpuMs = shared_->cpuMs;
    }
    return out;
}

} // namespace platform::media
