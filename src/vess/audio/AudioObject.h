#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "platform/media/SoundChannel.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/SoundTransform.h"

namespace platform::media {
class Sound;
}

namespace vess::audio {

// One sound of the audio manager: its content from the asset loader, played on one channel at a
// time, with a volume of its own that survives muting, a linear fade, and the hold time the
// manager's sweep reads. Made only by the audio manager, always in a shared_ptr (the load, the
// completion and the fade ticker hold it weakly).
class AudioObject : public platform::EventDispatcher, public std::enable_shared_from_this<AudioObject> {
public:
    using ReadyReport = std::function<void(const std::string& name)>;
    using FinishedReport = std::function<void(AudioObject&)>;

    static constexpr std::int64_t HOLD_SOUND_FOR = 10000;

    AudioObject(r51core::assets::AssetDescriptorPtr ad, const SoundTransform& settings,
                std::string type = AudioConstants::SOUND, ReadyReport cbWhenReady = nullptr,
                bool mute = false, bool canPlayMulti = false, FinishedReport cbWhenFinished = nullptr);
    ~AudioObject() override;
    AudioObject(const AudioObject&) = delete;
    AudioObject& operator=(const AudioObject&) = delete;

    // Asks the loader for the content. Separate from the making so that the ready report, which
    // may run at once when the content is at hand, never comes before the manager has recorded
    // the object.
    void load();

    void Play(double startTime = 0, int loops = 1);
    void Stop();
    void Fade(double startVolume, double endVolume, std::int64_t duration);
    void SetVolume(double volume, bool fromMute = false);
    void Mute();
    void UnMute();
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
    [[nodiscard]] bool UsedAtLeastOnce() const { return isUsed_; }
    [[nodiscard]] bool IsReady() const { return isReady_; }
    [[nodiscard]] bool IsMuted() const { return mute_; }
    [[nodiscard]] const std::string& Id() const;
    [[nodiscard]] const std::string& Type() const { return type_; }
    // The volume the sound returns to when unmuted.
    [[nodiscard]] double ownVolume() const { return vol_; }
    // The volume its channel is given (0 while muted).
    [[nodiscard]] double channelVolume() const { return transform_.volume; }
    [[nodiscard]] bool isFading() const { return ticker_ != nullptr; }
    // The loaded content (none until ready, and after disposal).
    [[nodiscard]] const std::shared_ptr<platform::media::Sound>& sound() const { return snd_; }
    // The mixer's channel of the last play (none when it was refused).
    [[nodiscard]] const std::optional<platform::media::SoundChannel>& channel() const { return ch_; }

    std::int64_t holdSoundTill = 0;
    std::int64_t holdSoundFor = HOLD_SOUND_FOR;

    void dispose();
    // Reserved to the audio package.
    void SetTransform(const SoundTransform& settings);

private:
    void SoundLoaded();
    void onComplete();
    void tick();
    void stopTicker();
    void hold();

    r51core::assets::AssetDescriptorPtr ad_;
    std::string type_;
    // The idle channel before the first play (so stop, mute and volume are accepted); none when
    // the mixer refused the last play.
    std::optional<platform::media::SoundChannel> ch_ = platform::media::SoundChannel{};
    SoundTransform transform_;
    std::shared_ptr<platform::media::Sound> snd_;
    bool isReady_ = false;
    bool isPlaying_ = false;
    bool isUsed_ = false;
    bool mute_ = false;
    bool canPlayMulti_ = false;
    double vol_ = 1;

    double startVolume_ = 0;
    double endVolume_ = 0;
    double fractionVol_ = 0;
    double time_ = 0;
    double lastTime_ = 0;
    std::shared_ptr<platform::Timer> ticker_;
    platform::ListenerHandle tickListener_;

    ReadyReport cbWhenReady_;
    FinishedReport cbWhenFinished_;
};

} // namespace vess::audio
