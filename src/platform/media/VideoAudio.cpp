/*
 * Carries a video's decoded samples to SDL_mixer's audio thread. VideoAudio::start() adds a
 * channel, loops silence on it and registers writeVideoSound(), which overwrites each silent
 * buffer with what VideoSoundQueue::take() hands out. The queue's mutex guards the samples, while
 * the pause flag and the played count are atomics. stop() takes the effect off before it lets go
 * of the queue the effect points to.
 */
#include "platform/media/VideoAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/DebugOutput.h"

namespace platform::media {

namespace {

constexpr std::size_t SILENCE_BYTES = 8192;

// SDL gives the length in bytes: 4096 bytes are 2048 samples, or 1024 stereo sample frames.
void writeVideoSound(int, void* stream, int length, void* queue) {
    static_cast<VideoSoundQueue*>(queue)->take(static_cast<std::int16_t*>(stream),
                                               static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

} // namespace

void VideoSoundQueue::append(const std::int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    // At 44100 Hz stereo the cap is 352800 samples, four seconds. It is a multiple of the channel
    // count, so with whole sample frames appended, dropping the oldest keeps left and right in
    // place.
    samples_.insert(samples_.end(), samples, samples + count);
    // Nobody may be taking (a virtual clock, a paused stream): keep the latest few seconds only.
    const auto cap = static_cast<std::size_t>(format_.rate) * static_cast<std::size_t>(format_.channels) * 4;
    if (samples_.size() > cap) {
        samples_.erase(samples_.begin(),
                       samples_.begin() + static_cast<std::ptrdiff_t>(samples_.size() - cap));
    }
}

void VideoSoundQueue::take(std::int16_t* out, std::size_t count) {
    // A pause neither consumes samples nor advances the played count, so sound and clock resume
    // where they stood.
    if (paused_) {
        std::fill(out, out + count, std::int16_t{0});
        return;
    }
    std::size_t n = 0;
    {
        std::lock_guard lock(mutex_);
        n = std::min(count, samples_.size());
        std::copy(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n), out);
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::fill(out + n, out + count, std::int16_t{0});
    played_ += static_cast<std::int64_t>(count) / std::max(1, format_.channels);
}

void VideoSoundQueue::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    played_ = 0;
}

void VideoSoundQueue::dropSamples() {
    std::lock_guard lock(mutex_);
    samples_.clear();
}

double VideoSoundQueue::bufferedMs() const {
    std::lock_guard lock(mutex_);
    // 8820 stereo samples at 44100 Hz are 4410 sample frames, or 100 ms.
    return static_cast<double>(samples_.size()) / std::max(1, format_.channels) * 1000.0 /
           std::max(1, format_.rate);
}

std::optional<VideoAudioFormat> VideoAudio::deviceFormat() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The queue holds native 16-bit samples and the effect writes them unconverted, so a device
    // mixing in another format counts as none.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) {
        return std::nullopt;
    }
    return VideoAudioFormat{rate, channels};
}

VideoAudio::~VideoAudio() {
    stop();
}

bool VideoAudio::start(std::shared_ptr<VideoSoundQueue> queue, double volume) {
    stop();
    if (!deviceFormat()) {
        return false;
    }
    channelsBefore_ = Mix_AllocateChannels(-1);
    // The new last channel is the video's: the sound mixer never asks for it by number, and a chunk
    // loops on it for as long as the video plays, so the mixer never finds it free either.
    if (Mix_AllocateChannels(channelsBefore_ + 1) != channelsBefore_ + 1) {
        return false;
    }
    silence_.assign(SILENCE_BYTES, 0);
    // The chunk points into silence_ without copying it, so the vector must stay unchanged until
    // the chunk is halted and freed.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    if (chunk == nullptr) {
        Mix_AllocateChannels(channelsBefore_);
        return false;
    }
    const int channel = channelsBefore_;
    queue_ = std::move(queue);
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // The effect gets a raw pointer that queue_ keeps alive. It is registered before the play, so
    // that the first buffer already carries the video's sound.
    if (Mix_RegisterEffect(channel, &writeVideoSound, nullptr, queue_.get()) == 0 ||
        Mix_PlayChannel(channel, chunk, -1) != channel) {
        platform::trace(std::string("The video's sound did not start: ") + Mix_GetError());
        Mix_UnregisterAllEffects(channel);
        Mix_FreeChunk(chunk);
        Mix_AllocateChannels(channelsBefore_);
        queue_.reset();
        return false;
    }
    chunk_ = chunk;
    channel_ = channel;
    return true;
}

void VideoAudio::stop() {
    if (channel_ < 0) {
        return;
    }
    // Both take the audio lock: once they return, the effect is not running and never runs again.
    Mix_UnregisterAllEffects(channel_);
    Mix_HaltChannel(channel_);
    // The channel is given back only while it is still the last one; shrinking the count after
    // others were added would take theirs away.
    if (Mix_AllocateChannels(-1) == channel_ + 1) {
        Mix_AllocateChannels(channelsBefore_);
    }
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    chunk_ = nullptr;
    channel_ = -1;
    queue_.reset();
}

void VideoAudio::setVolume(double volume) {
    if (channel_ >= 0) {
        Mix_Volume(channel_, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }
}

} // namespace platform::media
