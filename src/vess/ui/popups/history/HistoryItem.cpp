/*
 * Builds a history entry, settling its page class at once so that it outlasts the page.
 */
#include "vess/ui/popups/history/HistoryItem.h"

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups::history {

// The class is read from the member `view`, which must stay declared before `viewClass`.
HistoryItem::HistoryItem(std::shared_ptr<vess::ui::popups::PopupSubview> view_, PageData data_,
                         SubviewClass viewClass_)
    : data(std::move(data_)), view(std::move(view_)),
      viewClass(viewClass_ ? viewClass_ : SubviewClass::ofInstance(view.get())) {}

} // namespace vess::ui::popups::history
