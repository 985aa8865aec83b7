#pragma once

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups {

// The theatre page's base: until it is shown in a holder it stands in a holder of its own, without a header
// that pushes it down.
class T3PopupSubview : public PopupSubview {
public:
    explicit T3PopupSubview(ConstructionKey key);
};

} // namespace vess::ui::popups
