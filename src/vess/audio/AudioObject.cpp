#include "vess/audio/AudioObject.h"

#include <exception>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/audio/AudioEvent.h"

namespace vess::audio {

namespace {

std::int64_t nowMs() {
    return static_cast<std::int64_t>(platform::MainLoop::instance().now());
}

platform::media::SoundMixer& mixer() {
    return platform::media::SoundMixer::instance();
}

} // namespace

AudioObject::AudioObject(r51core::assets::AssetDescriptorPtr ad, const SoundTransform& settings,
                         std::string type, ReadyReport cbWhenReady, bool mute, bool canPlayMulti,
                         FinishedReport cbWhenFinished)
    : ad_(std::move(ad)), type_(std::move(type)), mute_(mute), canPlayMulti_(canPlayMulti),
      vol_(settings.volume), cbWhenReady_(std::move(cbWhenReady)),
      cbWhenFinished_(std::move(cbWhenFinished)) {
    SetTransform(settings);
    hold();
}

AudioObject::~AudioObject() {
    // Never inside a tick: a tick holds the object.
    if (ticker_) {
        ticker_->stop();
    }
}

const std::string& AudioObject::Id() const {
    return ad_->assetID();
}

void AudioObject::hold() {
    holdSoundTill = nowMs() + holdSoundFor;
}

void AudioObject::load() {
    auto& loader = r51core::assets::AssetsLoaderManager::instance();
    if (loader.hasItem(*ad_)) {
        SoundLoaded();
        return;
    }
    std::weak_ptr<AudioObject> weak = weak_from_this();
    auto step = [weak](platform::Event*) {
        if (auto self = weak.lock()) {
            self->SoundLoaded();
        }
    };
    // A failed download reports too (the content step finds no sound): a caller that waits for the
    // report, such as an effect that shows itself once its sound is ready, would wait for ever.
    loader.getSingleAsset(ad_, step, step);
}

void AudioObject::SoundLoaded() {
    auto content = r51core::assets::AssetsLoaderManager::instance().getContent(ad_);
    auto sound = content.kind == r51core::assets::AssetContent::Kind::Sound
                     ? content.as<platform::media::Sound>()
                     : nullptr;
    // Bytes that do not decode leave the object not ready, like content that is no sound at all.
    if (sound && mixer().decode(*sound)) {
        snd_ = std::move(sound);
        isReady_ = true;
    }
    if (cbWhenReady_) {
        auto report = cbWhenReady_;
        report(Id());
    }
}

void AudioObject::Play(double startTime, int loops) {
    if ((isPlaying_ && !canPlayMulti_) || !isReady_) {
        return;
    }
    isUsed_ = true;
    transform_.volume = mute_ ? 0 : vol_;
    std::weak_ptr<AudioObject> weak = weak_from_this();
    ch_ = mixer().play(*snd_, startTime, loops, transform_.volume, transform_.pan, [weak] {
        if (auto self = weak.lock()) {
            self->onComplete();
        }
    });
    if (!ch_) {
        return;
    }
    isPlaying_ = true;
    hold();
}

void AudioObject::onComplete() {
    hold();
    isPlaying_ = false;
    if (cbWhenFinished_) {
        auto report = cbWhenFinished_;
        report(*this);
    }
}

void AudioObject::Stop() {
    if (!isReady_ || !ch_) {
        return;
    }
    // A fade has nothing left to move once the sound stops; its ticker would outlive it otherwise.
    stopTicker();
    mixer().stop(*ch_);
    isPlaying_ = false;
    hold();
    dispatchEvent(AudioEvent(AudioEvent::SOUND_STOP, Id()));
}

void AudioObject::SetVolume(double volume, bool fromMute) {
    if (!ch_ || mute_) {
        return;
    }
    if (!fromMute) {
        vol_ = volume;
    }
    transform_.volume = volume;
    mixer().setVolume(*ch_, volume);
}

void AudioObject::Mute() {
    SetVolume(0, true);
    mute_ = true;
}

void AudioObject::UnMute() {
    mute_ = false;
    SetVolume(vol_);
}

void AudioObject::SetTransform(const SoundTransform& settings) {
    transform_ = settings;
    if (ch_) {
        mixer().setVolume(*ch_, transform_.volume);
        mixer().setPan(*ch_, transform_.pan);
    }
}

void AudioObject::Fade(double startVolume, double endVolume, std::int64_t duration) {
    if (!isReady_ || duration <= 0) {
        return;
    }
    if (mute_) {
        // A running fade would carry the own volume on past the end set here.
        stopTicker();
        vol_ = endVolume;
        if (endVolume == 0) {
            Stop();
        }
        return;
    }
    startVolume_ = startVolume;
    endVolume_ = endVolume;
    fractionVol_ = (endVolume - startVolume) / static_cast<double>(duration);
    time_ = static_cast<double>(duration);
    SetVolume(startVolume);
    stopTicker();
    ticker_ = std::make_shared<platform::Timer>(1);
    std::weak_ptr<AudioObject> weak = weak_from_this();
    tickListener_ = ticker_->addEventListener("timer", [weak](platform::Event&) {
        if (auto self = weak.lock()) {
            self->tick();
        }
    });
    lastTime_ = platform::MainLoop::instance().now();
    ticker_->start();
}

void AudioObject::tick() {
    if (!isPlaying_) {
        return;
    }
    // Elapsed time on the clock, not a count of ticks: the line holds however often ticks come.
    const double now = platform::MainLoop::instance().now();
    const double elapsed = now - lastTime_;
    lastTime_ = now;
    if (mute_) {
        vol_ += fractionVol_ * elapsed;
    } else {
        transform_.volume += fractionVol_ * elapsed;
        vol_ = transform_.volume;
    }
    if (time_ <= 0) {
        SetVolume(endVolume_);
        stopTicker();
        if (endVolume_ == 0) {
            Stop();
        }
        return;
    }
    SetVolume(vol_);
    time_ -= elapsed;
}

void AudioObject::stopTicker() {
    if (ticker_) {
        ticker_->stop();
        tickListener_.remove();
        // The ticker may be the one dispatching this very tick: it goes on the next pass.
        platform::MainLoop::instance().post([done = std::move(ticker_)] { (void)done; });
    }
}

void AudioObject::dispose() {
    if (isPlaying_) {
        return;
    }
    try {
        stopTicker();
        snd_.reset();
        isReady_ = false;
        cbWhenReady_ = nullptr;
        cbWhenFinished_ = nullptr;
        holdSoundTill = 0;
        r51core::assets::AssetsLoaderManager::instance().deleteContent(ad_);
    } catch (const std::exception&) {
        platform::trace("Audio Object Disposing ERROR, could not dispose : " + Id());
    }
}

} // namespace vess::audio
