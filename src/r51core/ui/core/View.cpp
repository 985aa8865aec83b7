/*
 * Ties a set of shared screens to the view that shows them and answers whether a screen belongs to
 * it.
 */
#include "r51core/ui/core/View.h"

#include <algorithm>

#include "r51core/ui/core/Screen.h"

namespace r51core::ui {

View::View(std::vector<std::shared_ptr<Screen>> screens, std::shared_ptr<platform::MovieClip> transitionClip)
    : screens_(std::move(screens)), transitionClip_(std::move(transitionClip)) {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        (*it)->setOwnerView(this);
    }
}

// Compares addresses, so only the very same screen object counts.
bool View::lists(const Screen& screen) const {
    return std::any_of(screens_.begin(), screens_.end(), [&](const auto& s) { return s.get() == &screen; });
}

} // namespace r51core::ui
