#pragma once

#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

namespace vess::ui::popups {

// The small popups' background.
class SmallPopupBackground : public PopupBackground {
public:
    explicit SmallPopupBackground(ConstructionKey key);
};

} // namespace vess::ui::popups
