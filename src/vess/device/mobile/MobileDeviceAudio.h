#pragma once

#include "platform/core/Singleton.h"

namespace vess::device::mobile {

// The device's audio state (other music, a silenced ringer, headset, battery). It watches nothing
// and registers no receivers, so no other application ever counts as playing music and the audio
// events of the bus are never raised from here.
class MobileDeviceAudio : public platform::Singleton<MobileDeviceAudio, platform::ProcessReset::Scope::Start,
                                                     platform::NothingToReset> {
    friend Singleton;

public:
    void startPollingExternalSoundState() {}
    void startPollingDeviceSilencedState() {}
    [[nodiscard]] bool isExternalMusicPlaying() const { return false; }
    void initHeadsetPlug() {}
    void batteryStateRegisterReceiver() {}

private:
    MobileDeviceAudio() = default;
};

} // namespace vess::device::mobile
