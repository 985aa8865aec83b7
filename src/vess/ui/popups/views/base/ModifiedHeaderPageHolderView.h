#pragma once

#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::ui::popups {

// A page holder without title and close button whose page covers the whole content rectangle:
// the header and the paper do not push it down. The newspaper and the theatre page live in it.
class ModifiedHeaderPageHolderView : public PopupPageHolderView {
public:
    explicit ModifiedHeaderPageHolderView(ConstructionKey key) : PopupPageHolderView(key, false, false) {}

protected:
    [[nodiscard]] platform::Rectangle calculateSubViewArea() const override { return contentRect_; }
};

} // namespace vess::ui::popups
