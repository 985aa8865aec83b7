/*
 * Starts sounds on an AudioOutput's channels and matches the output's finish reports to the plays
 * they end. play() numbers each play of a channel through started_, channelFinished() numbers the
 * finishes the same way under the mutex, and deliver(), run by a main loop poller, looks the pair
 * up in live_ and calls its completion. The two counts must start over together, which is why
 * clearChannels() wipes both whenever the output is closed or replaced.
 */
#include "platform/media/SoundMixer.h"

#include <algorithm>

#include "platform/media/SdlAudioOutput.h"

namespace platform::media {

namespace {

// Clears the mixer's poller id when the main loop drops the poller (its reset), so that the next
// play registers one again.
struct PollerMark {
    // Weak, so that a poller outliving the mixer finds no slot and writes nothing. The id check in
    // the destructor leaves the slot alone when it already names another poller.
    std::weak_ptr<MainLoop::TaskId> slot;
    MainLoop::TaskId id = 0;
    ~PollerMark() {
        if (auto s = slot.lock(); s && *s == id) {
            *s = 0;
        }
    }
};

} // namespace

SoundMixer::SoundMixer() : poller_(std::make_shared<MainLoop::TaskId>(0)) {
    setOutput(nullptr);
}

SoundMixer::~SoundMixer() {
    if (output_) {
        output_->setChannelFinished(nullptr);
    }
}

void SoundMixer::open() {
    auto* sdl = dynamic_cast<SdlAudioOutput*>(output_.get());
    if (sdl == nullptr) {
        open_ = true; // a test's output is always open
        return;
    }
    open_ = sdl->open(CHANNELS);
}

// The device closes first, so that finishes it reports while closing are wiped by clearChannels().
// Plays cut off here never run their completion.
void SoundMixer::close() {
    if (auto* sdl = dynamic_cast<SdlAudioOutput*>(output_.get())) {
        sdl->close();
    }
    clearChannels();
    open_ = false;
}

std::shared_ptr<AudioOutput> SoundMixer::setOutput(std::shared_ptr<AudioOutput> output) {
    auto previous = output_;
    if (previous) {
        // Detached before the counts are cleared: a late finish of the old output would otherwise
        // be numbered as one of the new output's.
        previous->setChannelFinished(nullptr);
    }
    clearChannels();
    output_ = output ? std::move(output) : std::make_shared<SdlAudioOutput>();
    auto* sdl = dynamic_cast<SdlAudioOutput*>(output_.get());
    open_ = sdl == nullptr || sdl->isOpen();
    output_->setChannelFinished([this](int channel) { channelFinished(channel); });
    return previous;
}

void SoundMixer::clearChannels() {
    live_.clear();
    started_.clear();
    std::lock_guard lock(mutex_);
    finishedCount_.clear();
    finished_.clear();
}

bool SoundMixer::decode(Sound& sound) {
    return output_->decode(sound);
}

std::optional<SoundChannel> SoundMixer::play(const Sound& sound, double startMs, int loops, double volume,
                                             double pan, std::function<void()> onComplete) {
    const int channel = output_->play(sound, std::max(0.0, startMs), loops, std::clamp(volume, 0.0, 1.0),
                                      std::clamp(pan, -1.0, 1.0));
    if (channel < 0) {
        return std::nullopt;
    }
    // The first play of a channel gets 1, so a default SoundChannel, with generation 0, matches no
    // play.
    const std::uint64_t generation = ++started_[channel];
    live_[{channel, generation}] = std::move(onComplete);
    ensurePoller();
    return SoundChannel{channel, generation};
}

bool SoundMixer::isLatest(const SoundChannel& channel) const {
    // With channel 3 played twice and neither finish delivered, {3, 1} and {3, 2} are both live,
    // but started_[3] is 2: a volume change meant for {3, 1} is ignored.
    auto it = started_.find(channel.channel);
    return isPlaying(channel) && it != started_.end() && it->second == channel.generation;
}

void SoundMixer::setVolume(const SoundChannel& channel, double volume) {
    if (isLatest(channel)) {
        output_->setVolume(channel.channel, std::clamp(volume, 0.0, 1.0));
    }
}

void SoundMixer::setPan(const SoundChannel& channel, double pan) {
    if (isLatest(channel)) {
        output_->setPan(channel.channel, std::clamp(pan, -1.0, 1.0));
    }
}

void SoundMixer::stop(const SoundChannel& channel) {
    if (!isPlaying(channel)) {
        return;
    }
    const bool latest = isLatest(channel);
    // Dropped first: the output reports the halted channel as finished, and that report is stale.
    live_.erase({channel.channel, channel.generation});
    if (latest) {
        output_->stop(channel.channel);
    }
}

bool SoundMixer::isPlaying(const SoundChannel& channel) const {
    return live_.count({channel.channel, channel.generation}) != 0;
}

void SoundMixer::channelFinished(int channel) {
    std::lock_guard lock(mutex_);
    finished_.push_back(SoundChannel{channel, ++finishedCount_[channel]});
}

void SoundMixer::ensurePoller() {
    if (*poller_ != 0) {
        return;
    }
    auto mark = std::make_shared<PollerMark>();
    mark->slot = poller_;
    const MainLoop::TaskId id = MainLoop::instance().addPoller([this, mark] {
        (void)mark;
        deliver();
    });
    // The id is known only after addPoller() returns, so the mark the poller holds is completed
    // here.
    mark->id = id;
    *poller_ = id;
}

void SoundMixer::deliver() {
    std::vector<SoundChannel> batch;
    {
        // The lock covers the swap alone, so completions run without it and the audio thread can
        // go on queueing.
        std::lock_guard lock(mutex_);
        batch.swap(finished_);
    }
    for (const auto& done : batch) {
        auto it = live_.find({done.channel, done.generation});
        if (it == live_.end()) {
            continue; // a stopped play
        }
        // Taken out of the map before it runs: the completion finds its play no longer playing,
        // and may start or stop sounds without disturbing the iterator.
        auto report = std::move(it->second);
        live_.erase(it);
        if (report) {
            MainLoop::instance().guard("sound completion", report);
        }
    }
}

void SoundMixer::reset() {
    if (*poller_ != 0) {
        MainLoop::instance().removePoller(*poller_);
        *poller_ = 0;
    }
    close();
    setOutput(nullptr);
}

} // namespace platform::media
