#include "vess/audio/AudioHelper.h"

#include "backend/seams/IAudio.h"
#include "backend/seams/SeamRegistry.h"

namespace vess::audio {

namespace {

const char* const SOUND = "sound";
const char* const MUSIC = "music";
const char* const AMBIENCE = "ambience";
const char* const VOICE = "voice";

backend::seams::IAudio& audio() {
    return backend::seams::SeamRegistry::instance().get<backend::seams::IAudio>();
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
    audio().StopAll(SOUND, false);
}

void AudioHelper::clearVoice() {
    audio().StopAll(VOICE, false);
}

} // namespace vess::audio
