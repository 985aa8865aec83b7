/*
 * Tracks members by weak reference while each member holds the set strongly, so both sides must be
 * updated together. add and remove therefore pair every list change with noteInSet or noteOutOfSet
 * on the item. A null items_ marks the destroyed state, which remove, getItem and length tolerate
 * and add, contains and a second destroy reject.
 */
#include "gantry/engine/core/GTSet.h"

#include "gantry/engine/debug/Logger.h"
#include "korvex/injection/ClassDescriptor.h"
#include "korvex/injection/Injector.h"
#include "platform/core/Error.h"

namespace gantry {

namespace {
[[noreturn]] void destroyedSet() {
    throw platform::Error("Accessing destroy()'ed set.");
}
} // namespace

const korvex::injection::TypeDescription& GTSet::describeStatic() {
    return korvex::injection::describe<GTSet>("com.gantry.core::GTSet",
                                              [](auto& d) { d.template extends<GTObject>(); });
}

GTSet::GTSet() : items_(std::make_unique<std::vector<Member>>()) {}

// Needs a live items_. Compares addresses only, so the raw pointer is never followed, even when
// the member has expired.
std::vector<GTSet::Member>::const_iterator GTSet::find(const GTObject& item) const {
    return std::find_if(items_->begin(), items_->end(), [&](const Member& m) { return m.raw == &item; });
}

bool GTSet::add(const std::shared_ptr<GTObject>& item) {
    if (item.get() == this) {
        return false;
    }
    if (!items_) {
        destroyedSet();
    }
    if (find(*item) != items_->end()) {
        return false;
    }
    // The item is told first: if shared_from_this throws because no shared_ptr holds the set, the
    // list is still unchanged.
    item->noteInSet(std::static_pointer_cast<GTSet>(shared_from_this()));
    items_->push_back(Member{item.get(), item});
    return true;
}

bool GTSet::remove(GTObject& item) {
    if (&item == this) {
        return false;
    }
    if (!items_) {
        Logger::debug(korvex::injection::objectText(korvexDescription().qualifiedName), "remove",
                      "Removed item from dead GTSet.");
        item.noteOutOfSet(*this);
        return true;
    }
    auto it = find(item);
    if (it == items_->end()) {
        return false;
    }
    item.noteOutOfSet(*this);
    items_->erase(it);
    return true;
}

bool GTSet::contains(const GTObject& item) const {
    if (!items_) {
        destroyedSet();
    }
    return find(item) != items_->end();
}

std::shared_ptr<GTObject> GTSet::getItem(std::int64_t index) const {
    if (!items_ || index < 0 || index >= length()) {
        return nullptr;
    }
    return (*items_)[static_cast<std::size_t>(index)].ref.lock();
}

std::int64_t GTSet::length() const {
    return items_ ? static_cast<std::int64_t>(items_->size()) : 0;
}

void GTSet::clear() {
    // The members may hold the last references to this set, and destroying them releases those. A
    // member's destroy may also destroy the set, hence the repeated test of items_.
    std::shared_ptr<GTObject> keep = weak_from_this().lock();
    while (items_ && !items_->empty()) {
        std::shared_ptr<GTObject> last = items_->back().ref.lock();
        items_->pop_back();
        if (last) {
            last->destroy();
        }
    }
}

void GTSet::destroy() {
    if (!items_) {
        destroyedSet();
    }
    std::shared_ptr<GTObject> keep = weak_from_this().lock();
    // Leaves registry, sets and group before the list goes. Former members still list the set, and
    // their later remove calls take the branch for a null items_.
    GTObject::destroy();
    items_.reset();
}

} // namespace gantry
