#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"
#include "vess/audio/AudioObject.h"
#include "vess/audio/IAudioManager.h"
#include "vess/audio/SoundTransform.h"

namespace backend::VO {
class UserProfileVO;
}

namespace vess::audio {

// The one place the game plays sound: one sound object per name, played by the rules of its type,
// a mute flag and a volume per group (sound with sound loop, music, ambience, voice), the
// player's settings applied again on request, and a sweep of idle sounds every 11000 ms.
//
// Made once per process: a soft restart keeps its sounds, flags and timer. The mixer must be open
// (SoundMixer::open at start-up) for sounds to decode.
class AudioManager final : public platform::Singleton<AudioManager, platform::ProcessReset::Scope::Process>,
                           public IAudioManager {
    friend Singleton;

public:
    static constexpr double CLEAR_SOUND_INTERVAL = 11000;
    static constexpr std::int64_t FADE_DURATION = 1000;
    static constexpr int LOOPS = 999999;

    void Play(const std::string& name) override;
    void Stop(const std::string& name) override;
    void CreateAndPlay(const std::string& name, const std::string& type) override;
    void CreateAudio(const std::string& name, const std::string& type = AudioConstants::SOUND,
                     ReadyReport cbWhenReady = nullptr) override;
    [[nodiscard]] bool IsAudioCreated(const std::string& name) const override;
    [[nodiscard]] std::shared_ptr<AudioObject> getAudioObject(const std::string& name,
                                                              const std::string& type) const override;
    void StopAll(const std::string& type = AudioConstants::ALL, bool noFade = false) override;
    [[nodiscard]] bool IsMuted(const std::string& type = AudioConstants::ALL) const override;
    void Mute(const std::string& type = AudioConstants::ALL) override;
    void UnMute(const std::string& type = AudioConstants::ALL) override;
    [[nodiscard]] double GetVolume(const std::string& type = AudioConstants::SOUND) const override;
    void SetVolume(double volume, const std::string& type = AudioConstants::ALL) override;

    // The player's sound and music settings apply again (all unmuted before the player's data).
    void RestoreSettings();
    // The player's profile, whose sound and music flags `RestoreSettings` follows; the player state
    // hands it in when the player's data arrives (it sits above the audio) and keeps it up to date
    // in place.
    void setPlayerProfile(std::shared_ptr<const backend::VO::UserProfileVO> profile) {
        playerProfile_ = std::move(profile);
    }
    [[nodiscard]] bool isGameActive() const { return isGameActive_; }
    void isGameActive(bool active) { isGameActive_ = active; }
    // The delayed stop of a fade-out.
    void stopTypeMusic(AudioObject& object);

    [[nodiscard]] bool sweepRunning() const { return clearSoundTimer_.running(); }

    // Back to the just-made state (a new process; a soft restart keeps the manager).
    void reset();

    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

private:
    AudioManager();

    std::shared_ptr<const backend::VO::UserProfileVO> playerProfile_;
    void listenToTheBus();
    void trigger(const std::string& name);
    void triggerBackground(AudioObject& object, const std::string& type, bool muted, double volume);
    void fadeOut(const std::string& type, double fromVolume, bool noFade);
    void startSweep();
    void disposeUnusedSounds();
    void cancelDelayedStop(const AudioObject& object);

    enum Group { SOUND_GROUP, MUSIC_GROUP, AMBIENCE_GROUP, VOICE_GROUP, GROUPS };
    using Table = std::map<std::string, std::shared_ptr<AudioObject>>;
    [[nodiscard]] const Table* table(const std::string& type) const;
    [[nodiscard]] static std::vector<Group> groupsOf(const std::string& type);
    [[nodiscard]] std::vector<Table*> tablesOf(Group group);
    [[nodiscard]] bool& muteFlag(Group group);

    // audioDict: one table per type string.
    std::map<std::string, Table> audioDict_;
    // audioCommunity: the type each name was made under.
    std::map<std::string, std::string> audioCommunity_;
    std::array<SoundTransform, GROUPS> groups_;

    bool mute_ = false;
    bool soundMute_ = false;
    bool musicMute_ = false;
    bool ambienceMute_ = false;
    bool voiceMute_ = false;
    bool isExternalSoundPlaying_ = false;
    bool isDeviceSilenced_ = false;
    bool isGameActive_ = true;

    platform::Timer clearSoundTimer_;
    platform::ListenerHandle sweepListener_;
    std::vector<platform::ListenerHandle> busListeners_;
    // The delayed stops of faded-out objects, held weakly: a new trigger of the object cancels its
    // stop, and a swept object is not kept for it.
    std::map<const AudioObject*, platform::MainLoop::TaskId> delayedStops_;
};

} // namespace vess::audio
