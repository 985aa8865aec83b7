/*
 * Declares the audio switch bound to the profile's music setting.
 */
#pragma once

#include "vess/ui/settings/toggles/AudioToggle.h"

namespace vess::ui::settings {

class MusicToggle : public AudioToggle {
public:
    explicit MusicToggle(ConstructionKey key);
};

} // namespace vess::ui::settings
