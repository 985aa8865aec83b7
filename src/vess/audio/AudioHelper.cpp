/*
 * Forwards each call to the one AudioManager with a fixed sound type. The type counts only when
 * the file is first created: a name the manager already holds plays as the type it was made with,
 * whichever shortcut is used.
 */
#include "vess/audio/AudioHelper.h"

#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"

namespace vess::audio {

namespace {

const char* const SOUND = AudioConstants::SOUND;
const char* const MUSIC = AudioConstants::MUSIC;
const char* const AMBIENCE = AudioConstants::AMBIENCE;
const char* const VOICE = AudioConstants::VOICE;

AudioManager& audio() {
    return AudioManager::instance();
}

} // namespace

void AudioHelper::createAndPlayAmbience(const std::string& filename) {
    audio().CreateAndPlay(filename, AMBIENCE);
}

void AudioHelper::createAndPlayMusic(const std::string& filename) {
    audio().CreateAndPlay(filename, MUSIC);
}

void AudioHelper::createAndPlaySound(const std::string& filename) {
    clearMusic();
    audio().CreateAndPlay(filename, SOUND);
}

void AudioHelper::createAndPlayVoice(const std::string& filename) {
    clearMusic();
    audio().CreateAndPlay(filename, VOICE);
}

void AudioHelper::clearAmbience() {
    audio().StopAll(AMBIENCE, true);
}

void AudioHelper::clearMusic() {
    audio().StopAll(MUSIC, true);
}

void AudioHelper::clearSound() {
    // The false changes nothing here: StopAll reads its fade flag for music and ambience, and
    // stops sounds and voices at once.
    audio().StopAll(SOUND, false);
}

void AudioHelper::clearVoice() {
    audio().StopAll(VOICE, false);
}

} // namespace vess::audio
