/*
 * Keeps an ordered list of shared entries and searches it by page instance or by class and data.
 * Every change to the list itself is refused while frozen. Taking an entry out does not dispose
 * its page; stripping does, and leaves the entry's class and data in place so that the page can be
 * made again.
 */
#include "vess/ui/popups/history/PopupHistoryManager.h"

#include <algorithm>

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups::history {

// Entries are never null here: add turns null away and addExplicit makes its own. A page already
// disposed, such as one held by two entries, is only let go.
void PopupHistoryManager::stripPages(const History& entries) {
    for (const auto& item : entries) {
        if (item->view && !item->view->isDisposed()) {
            item->view->dispose();
        }
        item->view.reset();
    }
}

PopupHistoryManager::History PopupHistoryManager::copyHistory(bool preserveInstances) {
    History copy = history_;
    if (!preserveInstances) {
        stripPages(copy);
    }
    return copy;
}

bool PopupHistoryManager::equals(const ItemPtr& item,
                                 const std::shared_ptr<vess::ui::popups::PopupSubview>& view,
                                 const PageData& viewData, const SubviewClass& subViewClass) const {
    if (!item) {
        return false;
    }
    if (view && item->view == view) {
        return true;
    }
    return subViewClass && item->viewClass == subViewClass && dataEquals(item->data, viewData);
}

PopupHistoryManager::ItemPtr PopupHistoryManager::findByClass(const SubviewClass& subViewClass) const {
    if (!subViewClass) {
        return nullptr;
    }
    for (const auto& item : history_) {
        if (item->viewClass == subViewClass) {
            return item;
        }
    }
    return nullptr;
}

PopupHistoryManager::ItemPtr
PopupHistoryManager::find(const std::shared_ptr<vess::ui::popups::PopupSubview>& view,
                          const PageData& viewData, const SubviewClass& subViewClass) const {
    // The class derived from `view` serves the lookup only. The caller's own class goes to equals,
    // so without one the oldest entry matches only by holding `view` itself, whatever the data.
    const SubviewClass cls = subViewClass ? subViewClass : SubviewClass::ofInstance(view.get());
    auto oldest = findByClass(cls);
    return equals(oldest, view, viewData, subViewClass) ? oldest : nullptr;
}

// With [a, b, a], removing a gives 0 and leaves [b, a]; with allInstances it leaves [b] and gives
// -1, which then does not mean absent.
int PopupHistoryManager::removeFromHistory(const ItemPtr& item, bool allInstances) {
    if (frozen) {
        return -1;
    }
    auto it = std::find(history_.begin(), history_.end(), item);
    if (it == history_.end()) {
        return -1;
    }
    const int at = static_cast<int>(it - history_.begin());
    if (allInstances) {
        history_.erase(std::remove(history_.begin(), history_.end(), item), history_.end());
        return -1;
    }
    history_.erase(it);
    return at;
}

void PopupHistoryManager::add(const ItemPtr& item) {
    if (frozen || !item) {
        return;
    }
    // Duplicates are judged by entry pointer, not by equals: adding a to [a, b] gives [b, a], but
    // two separate entries with the same class and data both stay.
    if (!allowDuplicates) {
        removeFromHistory(item);
    }
    history_.push_back(item);
}

PopupHistoryManager::ItemPtr
PopupHistoryManager::addExplicit(const std::shared_ptr<vess::ui::popups::PopupSubview>& view, PageData data,
                                 SubviewClass viewClass, bool addToFront) {
    if (frozen) {
        return nullptr;
    }
    auto item = std::make_shared<HistoryItem>(view, std::move(data), viewClass);
    if (addToFront) {
        history_.insert(history_.begin(), item);
    } else {
        history_.push_back(item);
    }
    return item;
}

PopupHistoryManager::ItemPtr PopupHistoryManager::getLastInHistory() const {
    return history_.empty() ? nullptr : history_.back();
}

void PopupHistoryManager::clearHistory(bool disposeViews) {
    if (frozen) {
        return;
    }
    if (disposeViews) {
        stripPages(history_);
    }
    history_.clear();
}

PopupHistoryManager::ItemPtr PopupHistoryManager::pop() {
    if (frozen || history_.empty()) {
        return nullptr;
    }
    // Copied before pop_back, which destroys the list's own pointer and could take the entry with
    // it.
    auto last = history_.back();
    history_.pop_back();
    return last;
}

} // namespace vess::ui::popups::history
