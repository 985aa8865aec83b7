#include "platform/media/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/DebugOutput.h"
#include "platform/media/Sound.h"

namespace platform::media {

namespace {

// SDL_mixer takes a plain function for its channel-finished report, called on its audio thread
// (and on the calling thread for a halt).
std::mutex finishedMutex;
AudioOutput::ChannelFinished finishedReport;

void onChannelFinished(int channel) {
    std::lock_guard lock(finishedMutex);
    if (finishedReport) {
        finishedReport(channel);
    }
}

// ALSA's library prints its own configuration errors to standard error while it looks for a card
// that is not there (eight lines on a machine without one), before SDL can report anything. The
// library is process-wide, and SDL loads the same one, so its printer can be quietened here; the
// missing device is reported once, as this program's own warning, when the dummy driver takes over.
extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return; // no ALSA here, so nothing of it to quieten
    }
    using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setPrinter = reinterpret_cast<int (*)(Printer)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setPrinter != nullptr) {
        setPrinter(&quietAlsaError);
    }
}

int frameBytes(Uint16 format, int channels) {
    return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
}

} // namespace

SdlAudioOutput::~SdlAudioOutput() {
    close();
}

bool SdlAudioOutput::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool SdlAudioOutput::open(int channels) {
    if (open_) {
        return true;
    }
    quietenAlsa();
    if (!openDevice()) {
        DebugOutput::write(TraceLevel::Warning,
                           std::string("Sound is off: no audio device opened (") + SDL_GetError() + ")");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openDevice()) {
            platform::trace(std::string("The dummy audio driver did not open either: ") + SDL_GetError());
            return false;
        }
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
    Mix_ChannelFinished(&onChannelFinished);
    open_ = true;
    return true;
}

void SdlAudioOutput::close() {
    if (!open_) {
        return;
    }
    // No reports of the halt: the mixer forgets its channels when the device closes.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    held_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudioOutput::setChannelFinished(ChannelFinished finished) {
    std::lock_guard lock(finishedMutex);
    finishedReport = std::move(finished);
}

bool SdlAudioOutput::decode(Sound& sound) {
    return open_ && sound.decode();
}

int SdlAudioOutput::play(const Sound& sound, double startMs, int loops, double volume, double pan) {
    if (!open_ || !sound.chunk_) {
        return -1;
    }
    auto* chunk = static_cast<Mix_Chunk*>(sound.chunk_.get());
    std::shared_ptr<void> offset;
    if (startMs > 0) {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const int frame = frameBytes(format, channels);
        const double frames = std::floor(startMs * frequency / 1000.0);
        const double skip = frames * frame;
        if (frame <= 0 || skip >= static_cast<double>(chunk->alen)) {
            return -1;
        }
        const auto skipBytes = static_cast<Uint32>(skip);
        Mix_Chunk* tail = Mix_QuickLoad_RAW(chunk->abuf + skipBytes, chunk->alen - skipBytes);
        if (tail == nullptr) {
            return -1;
        }
        offset = std::shared_ptr<void>(tail, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        chunk = tail;
    }
    const int repeats = loops <= 0 || loops >= 999999 ? -1 : loops - 1;
    // A free channel is chosen here, not by SDL, so that its volume and pan are set before the
    // audio thread mixes its first sample (a music fading in from 0 must not click in at full).
    int channel = -1;
    for (int c = 0, n = Mix_AllocateChannels(-1); c < n; ++c) {
        if (Mix_Playing(c) == 0) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        return -1;
    }
    setVolume(channel, volume);
    setPan(channel, pan);
    if (Mix_PlayChannel(channel, chunk, repeats) < 0) {
        return -1;
    }
    // The previous play of this channel has finished, so its chunks may go now.
    held_[channel] = Held{sound.chunk_, std::move(offset)};
    return channel;
}

void SdlAudioOutput::setVolume(int channel, double volume) {
    if (open_) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }
}

void SdlAudioOutput::setPan(int channel, double pan) {
    if (!open_) {
        return;
    }
    const double p = std::clamp(pan, -1.0, 1.0);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + p)));
    Mix_SetPanning(channel, left, right);
}

void SdlAudioOutput::stop(int channel) {
    if (open_) {
        Mix_HaltChannel(channel);
    }
}

} // namespace platform::media
