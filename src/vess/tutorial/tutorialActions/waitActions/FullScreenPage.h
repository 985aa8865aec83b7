#pragma once

#include <memory>

namespace vess::ui::popups {
class FullScreenPopupPageHolder;
class PopupSubview;
} // namespace vess::ui::popups

namespace vess::tutorial::tutorialActions::waitActions {

// What the popup waits look at: the first staged full-screen page holder, and the page it shows.
class FullScreenPage {
public:
    // Not being killed, unless `evenClosing`; null when none is staged.
    [[nodiscard]] static std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>
    stagedHolder(bool evenClosing = false);
    // The holder's current page; null for no holder, or a holder that has none yet.
    [[nodiscard]] static std::shared_ptr<vess::ui::popups::PopupSubview>
    pageOf(const std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>& holder);
};

} // namespace vess::tutorial::tutorialActions::waitActions
