#pragma once

namespace vess::device {

// What the application's lifecycle changes in the subsystems that own the pause popup, the GPU
// rendering and the audio.
class IDeviceLifecycleHost {
public:
    virtual ~IDeviceLifecycleHost() = default;
    // The pause-popup manager's isGamePlaying, and hiding its popup.
    virtual void setGamePlaying(bool playing) = 0;
    virtual void hidePausePopup() = 0;
    // A GPU context existed, so one made again later needs its textures uploaded again; whether the
    // device restores them itself decides whether the re-upload is announced.
    virtual void prepareContextRebuild(bool isDeviceContextRestored) = 0;
    virtual void setRendering(bool running) = 0;
    // The audio manager: active for the game, muted, and restored to the player's settings.
    virtual void setAudioActive(bool active) = 0;
    virtual void muteAll() = 0;
    virtual void restoreAudioSettings() = 0;
    // Another application's music is playing.
    [[nodiscard]] virtual bool isExternalMusicPlaying() const = 0;
    // The device's audio focus (Android).
    virtual void setAudioFocus(bool gained) = 0;
};

} // namespace vess::device
