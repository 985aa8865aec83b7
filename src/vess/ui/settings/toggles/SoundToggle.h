/*
 * Declares the audio switch bound to the profile's sound setting.
 */
#pragma once

#include "vess/ui/settings/toggles/AudioToggle.h"

namespace vess::ui::settings {

class SoundToggle : public AudioToggle {
public:
    explicit SoundToggle(ConstructionKey key);
};

} // namespace vess::ui::settings
