#pragma once

#include <memory>

#include "vess/ui/base/WidgetClass.h"
#include "vess/ui/popups/history/PageData.h"

namespace vess::ui::popups {
class PopupSubview;
}

namespace vess::ui::popups::history {

using SubviewClass = vess::ui::WidgetClass<vess::ui::popups::PopupSubview>;

// One entry of a page history: the page itself, or only what it takes to make it again (its class
// and its data). Entries are shared: a copied history holds the same entries as its source.
class HistoryItem {
public:
    // Without a class, the class of `view`.
    explicit HistoryItem(std::shared_ptr<vess::ui::popups::PopupSubview> view, PageData data = {},
                         SubviewClass viewClass = {});

    PageData data;
    std::shared_ptr<vess::ui::popups::PopupSubview> view;
    SubviewClass viewClass;
};

} // namespace vess::ui::popups::history
