#pragma once

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups {

// The newspaper page's base: until it is shown in a holder it stands in a holder of its own, without a header
// that pushes it down.
class NewspaperPopupSubview : public PopupSubview {
public:
    explicit NewspaperPopupSubview(ConstructionKey key);
};

} // namespace vess::ui::popups
