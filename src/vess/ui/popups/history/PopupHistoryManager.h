#pragma once

#include <memory>
#include <vector>

#include "vess/ui/popups/history/HistoryItem.h"

namespace vess::ui::popups::history {

// The back history of a page holder: entries oldest first, the last standing for the page on
// screen.
class PopupHistoryManager {
public:
    using ItemPtr = std::shared_ptr<HistoryItem>;
    using History = std::vector<ItemPtr>;

    virtual ~PopupHistoryManager() = default;

    [[nodiscard]] const History& history() const { return history_; }

    // A new list of the same entries. Unless `preserveInstances`, every entry's page is disposed and
    // dropped first; the entries being shared, that strips this history too, page on screen included.
    [[nodiscard]] History copyHistory(bool preserveInstances = false);
    // The entry is `view`, or is of `subViewClass` with data equal to `viewData`. Without a class
    // only the page instance can match.
    [[nodiscard]] bool equals(const ItemPtr& item,
                              const std::shared_ptr<vess::ui::popups::PopupSubview>& view,
                              const PageData& viewData = {}, const SubviewClass& subViewClass = {}) const;
    // The oldest entry of the class.
    [[nodiscard]] ItemPtr findByClass(const SubviewClass& subViewClass) const;
    // Only the oldest entry of the class (of `view`'s class without one) is compared.
    [[nodiscard]] ItemPtr find(const std::shared_ptr<vess::ui::popups::PopupSubview>& view,
                               const PageData& viewData = {}, const SubviewClass& subViewClass = {}) const;
    // The position the first occurrence was taken from; -1 when absent, with `allInstances`, or
    // while frozen.
    int removeFromHistory(const ItemPtr& item, bool allInstances = false);
    // Appended; unless duplicates are allowed, an entry already listed moves to the end.
    void add(const ItemPtr& item);
    // A new entry at the front or the end, without any duplicate check; null while frozen.
    ItemPtr addExplicit(const std::shared_ptr<vess::ui::popups::PopupSubview>& view, PageData data = {},
                        SubviewClass viewClass = {}, bool addToFront = false);
    [[nodiscard]] ItemPtr getLastInHistory() const;
    // More than one entry: there is a page to go back to.
    [[nodiscard]] bool hasHistory() const { return history_.size() > 1; }
    void clearHistory(bool disposeViews = false);
    // The last entry, removed; null when empty or frozen.
    ItemPtr pop();

    // While set, nothing changes the list.
    bool frozen = false;
    bool allowDuplicates = false;

protected:
    [[nodiscard]] virtual bool dataEquals(const PageData& data0, const PageData& data1) const {
        return PageData::equal(data0, data1);
    }

private:
    static void stripPages(const History& entries);

    History history_;
};

} // namespace vess::ui::popups::history
