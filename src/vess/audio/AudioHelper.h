#pragma once

#include <string>

namespace vess::audio {

// Shortcuts that play a file on, or clear, one channel type of the audio manager; the island and
// scene code uses them for ambience and music. Files are asset ids (AudioPaths).
class AudioHelper {
public:
    static void createAndPlayAmbience(const std::string& filename);
    static void createAndPlayMusic(const std::string& filename);
    // Both end the music at once first.
    static void createAndPlaySound(const std::string& filename);
    static void createAndPlayVoice(const std::string& filename);
    // At once, without fading out.
    static void clearAmbience();
    static void clearMusic();
    // Sounds and looping sounds.
    static void clearSound();
    static void clearVoice();
};

} // namespace vess::audio
