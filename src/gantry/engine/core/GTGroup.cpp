/*
 * Keeps strong references to member objects in joining order and takes the members down with the
 * group. GTObject::setOwningGroup and GTObject::destroy drive joining and leaving and maintain the
 * back link owningGroup_; addToGroup and removeFromGroup touch only the list. The destructor
 * clears the links that still point here, since members held elsewhere can outlive the group.
 */
#include "gantry/engine/core/GTGroup.h"

#include <algorithm>

#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& GTGroup::describeStatic() {
    return korvex::injection::describe<GTGroup>("com.gantry.core::GTGroup",
                                                [](auto& d) { d.template extends<GTObject>(); });
}

GTGroup::~GTGroup() {
    for (auto& item : items_) {
        if (item->owningGroup_ == this) {
            item->owningGroup_ = nullptr;
        }
    }
}

bool GTGroup::addToGroup(const std::shared_ptr<GTObject>& item) {
    items_.push_back(item);
    return true;
}

bool GTGroup::removeFromGroup(const GTObject* item) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& i) { return i.get() == item; });
    if (it == items_.end()) {
        return false;
    }
    items_.erase(it);
    return true;
}

std::shared_ptr<GTObject> GTGroup::getItem(std::int64_t index) const {
    if (index < 0 || index >= length()) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)];
}

void GTGroup::clear() {
    while (!items_.empty()) {
        // Popped before destroy, so the member's own removeFromGroup call finds nothing to erase.
        // The local pointer keeps the member alive until its destroy has returned.
        std::shared_ptr<GTObject> last = std::move(items_.back());
        items_.pop_back();
        last->destroy();
    }
}

void GTGroup::destroy() {
    std::shared_ptr<GTObject> keep = weak_from_this().lock();
    clear();
    GTObject::destroy();
}

} // namespace gantry
