/*
 * Keeps one AudioObject per asset id and plays, fades, mutes and finally disposes of it.
 * CreateAndPlay leads through CreateAudio and the object's load to trigger, which starts the sound
 * by its type. Two tables describe the same objects and must change together: audioCommunity_
 * gives a name's type, audioDict_ the object under type and name. Volume and mute belong to a
 * group, so they also reach sounds made later. A timer sweeps out finished sounds, and bus events
 * mute everything while another app's sound plays or the device is silenced.
 */
#include "vess/audio/AudioManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "backend/VO/UserProfileVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioConfig.h"
#include "vess/device/mobile/MobileDeviceAudio.h"

namespace vess::audio {

namespace {

const char* const EXTERNAL_SOUND_PLAYING_TRUE = "EXTERNAL_SOUND_PLAYING_TRUE";
const char* const EXTERNAL_SOUND_PLAYING_FALSE = "EXTERNAL_SOUND_PLAYING_FALSE";
const char* const DEVICE_IS_SILENCED = "DEVICE_IS_SILENCED";
const char* const DEVICE_IS_NOT_SILENCED = "DEVICE_IS_NOT_SILENCED";

const char* const TYPES[] = {AudioConstants::SOUND, AudioConstants::SOUND_LOOP, AudioConstants::MUSIC,
                             AudioConstants::AMBIENCE, AudioConstants::VOICE};

} // namespace

AudioManager::AudioManager() : clearSoundTimer_(CLEAR_SOUND_INTERVAL, 0) {
    // Added once here and not in reset, so repeated resets do not add further sweeps per tick.
    sweepListener_ =
        clearSoundTimer_.addEventListener("timer", [this](platform::Event&) { disposeUnusedSounds(); });
    reset();
}

void AudioManager::reset() {
    clearSoundTimer_.stop();
    // delayedStops_ is keyed by the objects' addresses, so it is emptied before the objects go; a
    // leftover key could match a new object made at the same address.
    for (auto& [object, task] : delayedStops_) {
        platform::MainLoop::instance().cancel(task);
    }
    delayedStops_.clear();
    // The objects go quietly: a new process has no listeners to tell, and the mixer's own reset
    // ends what they left playing.
    audioDict_.clear();
    for (const char* type : TYPES) {
        // Indexing creates the empty table, so each of the five types has one from the start.
        audioDict_[type];
    }
    audioCommunity_.clear();
    groups_[SOUND_GROUP] = {AudioConfig::SOUND_VOLUME, AudioConfig::SOUND_PAN};
    groups_[MUSIC_GROUP] = {AudioConfig::MUSIC_VOLUME, AudioConfig::MUSIC_PAN};
    groups_[AMBIENCE_GROUP] = {AudioConfig::AMBIENCE_VOLUME, AudioConfig::AMBIENCE_PAN};
    groups_[VOICE_GROUP] = {AudioConfig::VOICE_VOLUME, AudioConfig::VOICE_PAN};
    mute_ = soundMute_ = musicMute_ = ambienceMute_ = voiceMute_ = false;
    isExternalSoundPlaying_ = isDeviceSilenced_ = false;
    isGameActive_ = true;
    playerProfile_.reset();
    // The listeners are in place before polling starts, so the first state reported finds them.
    listenToTheBus();
    auto& deviceAudio = device::mobile::MobileDeviceAudio::instance();
    deviceAudio.startPollingExternalSoundState();
    deviceAudio.startPollingDeviceSilencedState();
}

void AudioManager::listenToTheBus() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // reset comes through here each time; without removing the old handles, one event would be
    // handled once per reset.
    for (auto& handle : busListeners_) {
        bus.removeEventListener(handle);
    }
    busListeners_.clear();
    busListeners_.push_back(bus.addEventListener(EXTERNAL_SOUND_PLAYING_TRUE, [this](platform::Event&) {
        Mute(AudioConstants::ALL);
        // Remembers that this event caused a mute, which the matching FALSE event needs before it
        // restores anything.
        isExternalSoundPlaying_ = true;
    }));
    busListeners_.push_back(bus.addEventListener(EXTERNAL_SOUND_PLAYING_FALSE, [this](platform::Event&) {
        // Without an earlier TRUE this does nothing, so a stray FALSE cannot undo a mute made
        // elsewhere. While the game is inactive the flag stays set, leaving the restore to a later
        // event.
        if (isGameActive_ && isExternalSoundPlaying_) {
            RestoreSettings();
            isExternalSoundPlaying_ = false;
        }
    }));
    busListeners_.push_back(bus.addEventListener(DEVICE_IS_SILENCED, [this](platform::Event&) {
        Mute(AudioConstants::ALL);
        isDeviceSilenced_ = true;
    }));
    busListeners_.push_back(bus.addEventListener(DEVICE_IS_NOT_SILENCED, [this](platform::Event&) {
        if (isGameActive_ && isDeviceSilenced_) {
            RestoreSettings();
            isDeviceSilenced_ = false;
        }
    }));
}

// --- groups and tables

std::vector<AudioManager::Group> AudioManager::groupsOf(const std::string& type) {
    // Sounds and looping sounds share one group, so a volume or mute set for either applies to
    // both. ALL gives the four groups and an unknown type none, which callers must check before
    // taking the first.
    const bool all = type == AudioConstants::ALL;
    std::vector<Group> groups;
    if (all || type == AudioConstants::SOUND || type == AudioConstants::SOUND_LOOP) {
        groups.push_back(SOUND_GROUP);
    }
    if (all || type == AudioConstants::MUSIC) {
        groups.push_back(MUSIC_GROUP);
    }
    if (all || type == AudioConstants::AMBIENCE) {
        groups.push_back(AMBIENCE_GROUP);
    }
    if (all || type == AudioConstants::VOICE) {
        groups.push_back(VOICE_GROUP);
    }
    return groups;
}

std::vector<AudioManager::Table*> AudioManager::tablesOf(Group group) {
    // The pointers stay good while tables are added, since map nodes do not move, and end when
    // reset clears audioDict_.
    switch (group) {
    case SOUND_GROUP:
        return {&audioDict_[AudioConstants::SOUND], &audioDict_[AudioConstants::SOUND_LOOP]};
    case MUSIC_GROUP:
        return {&audioDict_[AudioConstants::MUSIC]};
    case AMBIENCE_GROUP:
        return {&audioDict_[AudioConstants::AMBIENCE]};
    default:
        return {&audioDict_[AudioConstants::VOICE]};
    }
}

bool& AudioManager::muteFlag(Group group) {
    switch (group) {
    case SOUND_GROUP:
        return soundMute_;
    case MUSIC_GROUP:
        return musicMute_;
    case AMBIENCE_GROUP:
        return ambienceMute_;
    default:
        return voiceMute_;
    }
}

const AudioManager::Table* AudioManager::table(const std::string& type) const {
    auto it = audioDict_.find(type);
    return it == audioDict_.end() ? nullptr : &it->second;
}

// --- making and playing

void AudioManager::CreateAudio(const std::string& name, const std::string& type, ReadyReport cbWhenReady) {
    if (type == AudioConstants::ALL) {
        platform::trace("Audio files should not be labled as all.  Please type SOUND, MUSIC, or VOICE:: " +
                        name);
        return;
    }
    // Created means listed, not loaded. The name keeps the type it was first made with, and a
    // different type passed here is ignored.
    if (IsAudioCreated(name)) {
        if (cbWhenReady) {
            cbWhenReady(name);
        }
        return;
    }
    try {
        const auto groups = groupsOf(type);
        // Checked before the tables are touched: front() needs an element, and audioDict_[type]
        // would otherwise add a table for the unknown type. The throw ends in the trace below.
        if (groups.empty()) {
            throw std::invalid_argument("Unknown sound type " + type);
        }
        auto ad = r51core::assets::AssetDescriptor::makeAssetDescriptor(name);
        auto object = std::make_shared<AudioObject>(std::move(ad), groups_[groups.front()], type,
                                                    std::move(cbWhenReady));
        // Both tables are filled before load, because the ready report may lead straight to
        // trigger, which finds the object through them and otherwise returns without playing.
        audioCommunity_[name] = type;
        audioDict_[type][name] = object;
        object->load();
    } catch (const std::exception& e) {
        platform::trace(std::string(e.what()) + " sound file :: " + name);
    }
}

void AudioManager::Play(const std::string& name) {
    CreateAndPlay(name, AudioConstants::SOUND);
}

void AudioManager::CreateAndPlay(const std::string& name, const std::string& type) {
    if (!IsAudioCreated(name)) {
        // The start waits for the ready report, so trigger uses the mute state and volume of that
        // moment, not those of this call.
        CreateAudio(name, type, [this](const std::string& ready) { trigger(ready); });
    } else {
        trigger(name);
    }
    startSweep();
}

void AudioManager::startSweep() {
    // A running timer is left alone; restarting it on each play would let frequent sounds put the
    // sweep off again and again.
    if (!clearSoundTimer_.running()) {
        clearSoundTimer_.reset();
        clearSoundTimer_.start();
    }
}

void AudioManager::trigger(const std::string& name) {
    auto known = audioCommunity_.find(name);
    if (known == audioCommunity_.end()) {
        return;
    }
    // The type comes from the table, not from the caller, and decides how the sound starts. A
    // muted sound or looping sound is not started at all, while music, ambience and voice start on
    // a muted object.
    const std::string type = known->second;
    auto object = getAudioObject(name, type);
    if (!object) {
        return;
    }
    if (type == AudioConstants::SOUND || type == AudioConstants::SOUND_LOOP) {
        if (soundMute_) {
            return;
        }
        object->SetVolume(groups_[SOUND_GROUP].volume);
        object->Play(0, type == AudioConstants::SOUND ? 1 : LOOPS);
    } else if (type == AudioConstants::MUSIC) {
        triggerBackground(*object, type, musicMute_, groups_[MUSIC_GROUP].volume);
    } else if (type == AudioConstants::AMBIENCE) {
        triggerBackground(*object, type, ambienceMute_, groups_[AMBIENCE_GROUP].volume);
    } else if (type == AudioConstants::VOICE) {
        if (voiceMute_) {
            object->Mute();
        }
        object->SetVolume(groups_[VOICE_GROUP].volume);
        object->Play(0, 1);
    }
}

void AudioManager::triggerBackground(AudioObject& object, const std::string& type, bool muted,
                                     double volume) {
    if (muted) {
        object.Mute();
    }
    // A pending stop of an earlier fade-out would cut this new start short.
    cancelDelayedStop(object);
    // One track per type: this ends whatever of the type is playing, this object included, so it
    // has to come before Play.
    StopAll(type, true);
    object.SetVolume(0);
    object.Play(0, LOOPS);
    // Rises to the group's current volume: after SetVolume(0.4) for music, the new track goes from
    // 0 to 0.4 over FADE_DURATION.
    object.Fade(0, volume, FADE_DURATION);
}

void AudioManager::Stop(const std::string& name) {
    auto known = audioCommunity_.find(name);
    if (known == audioCommunity_.end()) {
        return;
    }
    // Ends the sound without a fade, music included. An unknown name or a sound that is not
    // playing is ignored.
    if (auto object = getAudioObject(name, known->second); object && object->IsPlaying()) {
        object->Stop();
    }
}

bool AudioManager::IsAudioCreated(const std::string& name) const {
    return audioCommunity_.count(name) != 0;
}

std::shared_ptr<AudioObject> AudioManager::getAudioObject(const std::string& name,
                                                          const std::string& type) const {
    const Table* objects = table(type);
    if (objects == nullptr) {
        return nullptr;
    }
    auto it = objects->find(name);
    return it == objects->end() ? nullptr : it->second;
}

// --- stopping

void AudioManager::StopAll(const std::string& type, bool noFade) {
    // Naming either SOUND or SOUND_LOOP stops both tables. noFade matters only to music and
    // ambience.
    const bool all = type == AudioConstants::ALL;
    if (all || type == AudioConstants::SOUND || type == AudioConstants::SOUND_LOOP) {
        for (Table* objects : tablesOf(SOUND_GROUP)) {
            for (auto& [name, object] : *objects) {
                if (object->IsPlaying()) {
                    object->Stop();
                }
            }
        }
    }
    if (all || type == AudioConstants::MUSIC) {
        fadeOut(AudioConstants::MUSIC, AudioConfig::MUSIC_VOLUME, noFade);
    }
    if (all || type == AudioConstants::AMBIENCE) {
        fadeOut(AudioConstants::AMBIENCE, AudioConfig::AMBIENCE_VOLUME, noFade);
    }
    if (all || type == AudioConstants::VOICE) {
        for (auto& [name, object] : audioDict_[AudioConstants::VOICE]) {
            if (object->IsPlaying()) {
                object->Stop();
            }
        }
    }
}

void AudioManager::fadeOut(const std::string& type, double fromVolume, bool noFade) {
    for (auto& [name, object] : audioDict_[type]) {
        if (!object->IsPlaying()) {
            continue;
        }
        if (noFade) {
            object->Stop();
            continue;
        }
        object->Fade(fromVolume, 0, FADE_DURATION);
        // One pending stop per object: a second fade-out begun halfway through the first would
        // otherwise be cut off by the first one's stop, halfway through its own fade.
        cancelDelayedStop(*object);
        // Held weakly, so a waiting stop does not keep a disposed object alive; if the object is
        // gone, the task does nothing.
        std::weak_ptr<AudioObject> weak = object;
        delayedStops_[object.get()] =
            platform::MainLoop::instance().callAfter(static_cast<double>(FADE_DURATION), [this, weak] {
                if (auto held = weak.lock()) {
                    // The task has run, so its entry goes before the stop and no later cancel uses
                    // a spent handle.
                    delayedStops_.erase(held.get());
                    stopTypeMusic(*held);
                }
            });
    }
}

void AudioManager::cancelDelayedStop(const AudioObject& object) {
    // Has to run before an object is let go, as the key is its bare address. Without a pending
    // stop it does nothing.
    auto it = delayedStops_.find(&object);
    if (it != delayedStops_.end()) {
        platform::MainLoop::instance().cancel(it->second);
        delayedStops_.erase(it);
    }
}

void AudioManager::stopTypeMusic(AudioObject& object) {
    object.Stop();
}

// --- muting and volumes

bool AudioManager::IsMuted(const std::string& type) const {
    if (type == AudioConstants::SOUND || type == AudioConstants::SOUND_LOOP) {
        return soundMute_;
    }
    if (type == AudioConstants::MUSIC) {
        return musicMute_;
    }
    if (type == AudioConstants::AMBIENCE) {
        return ambienceMute_;
    }
    if (type == AudioConstants::VOICE) {
        return voiceMute_;
    }
    // Reached for ALL and unknown types. mute_ is not the sum of the group flags: after Mute(ALL)
    // and UnMute(MUSIC) it is false, though sounds, ambience and voice are still muted.
    return mute_;
}

void AudioManager::Mute(const std::string& type) {
    if (type == AudioConstants::ALL) {
        mute_ = true;
    }
    for (Group group : groupsOf(type)) {
        // The group flag is kept besides muting the objects, because trigger reads it for sounds
        // started later.
        muteFlag(group) = true;
        for (Table* objects : tablesOf(group)) {
            for (auto& [name, object] : *objects) {
                object->Mute();
            }
        }
    }
}

void AudioManager::UnMute(const std::string& type) {
    // Cleared whichever type is named, since not everything is muted any more.
    mute_ = false;
    for (Group group : groupsOf(type)) {
        muteFlag(group) = false;
        for (Table* objects : tablesOf(group)) {
            for (auto& [name, object] : *objects) {
                object->UnMute();
            }
        }
    }
}

double AudioManager::GetVolume(const std::string& type) const {
    const auto groups = groupsOf(type);
    // ALL covers four volumes and an unknown type has none, so both give -1, which no stored
    // volume can be.
    if (type == AudioConstants::ALL || groups.empty()) {
        return -1;
    }
    return groups_[groups.front()].volume;
}

void AudioManager::SetVolume(double volume, const std::string& type) {
    // Out-of-range values are pulled in: 1.5 becomes 1 and -0.2 becomes 0. The group keeps the
    // result for later starts, and objects already made get it at once.
    const double v = std::clamp(volume, 0.0, 1.0);
    for (Group group : groupsOf(type)) {
        groups_[group].volume = v;
        for (Table* objects : tablesOf(group)) {
            for (auto& [name, object] : *objects) {
                object->SetVolume(v);
            }
        }
    }
}

void AudioManager::RestoreSettings() {
    const auto& profile = playerProfile_;
    // Without a profile there are no choices to respect, so everything is unmuted.
    if (!profile) {
        for (const char* type : TYPES) {
            UnMute(type);
        }
        return;
    }
    // sound_on governs sounds, looping sounds and voice; music_on governs music and ambience. If
    // either is on, its UnMute clears mute_; with both off, mute_ stays as it was.
    for (const char* type : {AudioConstants::SOUND, AudioConstants::SOUND_LOOP, AudioConstants::VOICE}) {
        profile->sound_on != 0 ? UnMute(type) : Mute(type);
    }
    for (const char* type : {AudioConstants::MUSIC, AudioConstants::AMBIENCE}) {
        profile->music_on != 0 ? UnMute(type) : Mute(type);
    }
}

// --- the sweep

void AudioManager::disposeUnusedSounds() {
    const auto now = static_cast<std::int64_t>(platform::MainLoop::instance().now());
    bool anyObject = false;
    for (auto& [type, objects] : audioDict_) {
        for (auto it = objects.begin(); it != objects.end();) {
            anyObject = true;
            auto& object = it->second;
            // A sound goes only when its hold time has passed, it is silent and it has been used.
            // One created ahead of time and not yet played is therefore kept, however long it
            // waits.
            if (now > object->holdSoundTill && !object->IsPlaying() && object->UsedAtLeastOnce()) {
                // This reference keeps the object alive past the erase, so it can be disposed of
                // after both tables have let go of it. The name is erased first, while the
                // iterator still holds it; a later CreateAndPlay then loads the file anew.
                auto gone = object;
                cancelDelayedStop(*gone);
                audioCommunity_.erase(it->first);
                it = objects.erase(it);
                gone->dispose();
            } else {
                ++it;
            }
        }
    }
    // Sounds removed in this pass still count, so the timer stops one tick after the last one
    // goes. The next CreateAndPlay starts it again.
    if (!anyObject) {
        clearSoundTimer_.stop();
    }
}

} // namespace vess::audio
