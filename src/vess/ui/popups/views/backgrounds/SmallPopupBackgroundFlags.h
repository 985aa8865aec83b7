#pragma once

#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

namespace vess::ui::popups {

// The small popups' background with flags.
class SmallPopupBackgroundFlags : public PopupBackground {
public:
    explicit SmallPopupBackgroundFlags(ConstructionKey key);
};

} // namespace vess::ui::popups
