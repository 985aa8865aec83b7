/*
 * Holds a sound's compressed bytes, either handed over whole or fetched through the byte source,
 * and decodes them on request into a mixer chunk. load() wraps the caller's progress and
 * completion callbacks to update this object first, and the chunk is kept so that repeated
 * decode() calls do the work once.
 */
#include "platform/media/Sound.h"

#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::media {

std::shared_ptr<Sound> Sound::fromCompressedBytes(std::vector<std::uint8_t> bytes) {
    auto sound = std::make_shared<Sound>();
    sound->bytesLoaded_ = sound->bytesTotal_ = static_cast<double>(bytes.size());
    sound->bytes_ = std::move(bytes);
    sound->complete_ = true;
    return sound;
}

bool Sound::looksLikeSound(const std::vector<std::uint8_t>& b) noexcept {
    if (b.size() >= 3 && std::memcmp(b.data(), "ID3", 3) == 0) {
        return true;
    }
    if (b.size() >= 4 && (std::memcmp(b.data(), "OggS", 4) == 0 || std::memcmp(b.data(), "RIFF", 4) == 0)) {
        return true;
    }
    // The sync is eleven set bits: FF FB passes since FB & E0 is E0, while a JPEG's FF D8 gives C0
    // and fails.
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0; // MPEG frame sync
}

void Sound::load(net::HttpRequest request, net::HttpCallbacks callbacks) {
    url_ = request.url;
    bytes_.clear();
    complete_ = false;
    // Without this, decode() would return early and keep the previous sound's chunk.
    chunk_.reset();
    net::HttpCallbacks mine = callbacks;
    mine.onProgress = [this, cb = callbacks.onProgress](double loaded, double total) {
        bytesLoaded_ = loaded;
        bytesTotal_ = total;
        if (cb) {
            cb(loaded, total);
        }
    };
    // The lambda captures this, so the Sound must still exist when it runs.
    mine.onComplete = [this, cb = callbacks.onComplete](const net::HttpResponse& response) {
        bytes_.assign(response.body.begin(), response.body.end());
        bytesLoaded_ = bytesTotal_ = static_cast<double>(bytes_.size());
        complete_ = true;
        if (cb) {
            cb(response);
        }
    };
    source_.load(std::move(request), std::move(mine));
}

bool Sound::decode() {
    if (chunk_) {
        return true;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 while no device is open, and the loader needs the device's format to
    // convert the samples.
    if (bytes_.empty() || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (rw == nullptr) {
        return false;
    }
    // The 1 makes the mixer close the stream, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (chunk == nullptr) {
        return false;
    }
    chunk_ = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

} // namespace platform::media
