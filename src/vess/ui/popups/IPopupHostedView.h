#pragma once

#include <memory>

namespace vess::ui::popups {

class VessPopup;

// A view that closes the popup holding it (the popup views) learns that popup when it becomes the
// popup's display. The link is weak: the popup owns its display, not the other way round.
class IPopupHostedView {
public:
    virtual ~IPopupHostedView() = default;
    virtual void setHostPopup(const std::weak_ptr<VessPopup>& popup) = 0;
};

} // namespace vess::ui::popups
