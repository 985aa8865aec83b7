#pragma once

namespace vess::audio {

// A volume (0..1) and a pan (-1 left .. 1 right), as a group holds them and a sound applies them.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

} // namespace vess::audio
