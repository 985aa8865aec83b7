#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/ByteSource.h"
#include "platform/net/HttpCallbacks.h"

namespace platform::media {

// A streaming sound: load() fetches the file and the object is usable from its "open" on, while
// bytes still arrive; or it is made from compressed bytes already in memory. Playing is the audio
// service's job (SoundMixer): it asks for the bytes (and decodes them with decode()).
class Sound {
public:
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Compressed sound data held in bytes (MP3, Ogg, WAV).
    [[nodiscard]] static std::shared_ptr<Sound> fromCompressedBytes(std::vector<std::uint8_t> bytes);
    // True when the bytes start like a sound file we can decode.
    [[nodiscard]] static bool looksLikeSound(const std::vector<std::uint8_t>& bytes) noexcept;

    // Callbacks are the HTTP client's; onComplete's response is not kept (bytes() holds the body).
    void load(net::HttpRequest request, net::HttpCallbacks callbacks);
    void close() { source_.close(); }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] double bytesLoaded() const { return bytesLoaded_; }
    [[nodiscard]] double bytesTotal() const { return bytesTotal_; }
    [[nodiscard]] bool isBuffering() const { return !complete_; }
    [[nodiscard]] const std::string& url() const { return url_; }

    // Decodes the bytes with SDL2_mixer when its audio device is open; false otherwise, or when the
    // bytes do not decode.
    bool decode();
    [[nodiscard]] bool decoded() const { return chunk_ != nullptr; }

private:
    friend class SdlAudioOutput; // plays the decoded chunk

    ByteSource source_;
    std::string url_;
    std::vector<std::uint8_t> bytes_;
    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    bool complete_ = false;
    std::shared_ptr<void> chunk_; // a Mix_Chunk, freed by its deleter
};

} // namespace platform::media
