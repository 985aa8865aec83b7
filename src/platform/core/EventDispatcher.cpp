#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/MainLoop.h"

namespace platform {

namespace {
std::uint64_t nextHandleId() {
    static std::uint64_t id = 0;
    return ++id;
}
} // namespace

// Listener lists are copy-on-write: a dispatch takes a node's list by sharing it, and a
// registration made while it is shared copies it first, which gives the runtime's snapshot rule.
using ListenerList = std::vector<ListenerEntry>;

class ListenerTable;

namespace {
// Every table alive, so the listeners can be counted without a count kept at each change.
struct LiveTables {
    std::mutex mutex;
    std::unordered_set<const ListenerTable*> tables;
};
LiveTables& liveTables() {
    static auto* tables = new LiveTables; // never destroyed: tables die during static destruction too
    return *tables;
}
} // namespace

class ListenerTable {
public:
    ListenerTable() {
        std::lock_guard lock(liveTables().mutex);
        liveTables().tables.insert(this);
    }
    ~ListenerTable() {
        std::lock_guard lock(liveTables().mutex);
        liveTables().tables.erase(this);
    }
    ListenerTable(const ListenerTable&) = delete;
    ListenerTable& operator=(const ListenerTable&) = delete;

    [[nodiscard]] std::size_t size() const {
        std::size_t n = 0;
        for (const auto& [type, lists] : byType) {
            n += (lists.bubble ? lists.bubble->size() : 0) + (lists.capture ? lists.capture->size() : 0);
        }
        return n;
    }

    struct Lists {
        std::shared_ptr<ListenerList> bubble;
        std::shared_ptr<ListenerList> capture;
    };

    std::shared_ptr<ListenerList>& slot(const std::string& type, bool capture) {
        Lists& l = byType[type];
        return capture ? l.capture : l.bubble;
    }

    [[nodiscard]] std::shared_ptr<ListenerList> snapshot(const std::string& type, bool capture) const {
        auto it = byType.find(type);
        if (it == byType.end()) {
            return nullptr;
        }
        return capture ? it->second.capture : it->second.bubble;
    }

    static ListenerList& writable(std::shared_ptr<ListenerList>& list) {
        if (!list) {
            list = std::make_shared<ListenerList>();
        } else if (list.use_count() > 1) {
            list = std::make_shared<ListenerList>(*list);
        }
        return *list;
    }

    void remove(const std::string& type, bool capture, const ListenerKey& key) {
        auto it = byType.find(type);
        if (it == byType.end()) {
            return;
        }
        auto& list = capture ? it->second.capture : it->second.bubble;
        if (!list) {
            return;
        }
        auto found =
            std::find_if(list->begin(), list->end(), [&](const ListenerEntry& e) { return e.key == key; });
        if (found == list->end()) {
            return;
        }
        auto index = found - list->begin();
        ListenerList& w = writable(list);
        w.erase(w.begin() + index);
        if (w.empty()) {
            list.reset();
            if (!it->second.bubble && !it->second.capture) {
                byType.erase(it);
            }
        }
    }

    void dropDead(const std::string& type, bool capture) {
        auto it = byType.find(type);
        if (it == byType.end()) {
            return;
        }
        auto& list = capture ? it->second.capture : it->second.bubble;
        if (!list) {
            return;
        }
        ListenerList& w = writable(list);
        std::erase_if(w, [](const ListenerEntry& e) { return e.tracked && e.alive.expired(); });
    }

    std::unordered_map<std::string, Lists> byType;
    // Set when the dispatcher that owns the table is destroyed. A dispatch under way keeps the table
    // (and its lists) alive, so it can see this and call nobody else on the freed dispatcher.
    bool ownerGone = false;
    // Only named in the live counts' breakdown; not read once ownerGone is set.
    const EventDispatcher* owner = nullptr;
};

std::size_t LiveCounts::eventListeners() {
    std::lock_guard lock(liveTables().mutex);
    std::size_t n = 0;
    for (const ListenerTable* table : liveTables().tables) {
        n += table->size();
    }
    return n;
}

std::map<std::string, std::size_t> LiveCounts::eventListenersByHolder() {
    std::lock_guard lock(liveTables().mutex);
    std::map<std::string, std::size_t> out;
    for (const ListenerTable* table : liveTables().tables) {
        const std::string holder =
            table->ownerGone || table->owner == nullptr ? "(gone)" : demangle(typeid(*table->owner).name());
        for (const auto& [type, lists] : table->byType) {
            const std::size_t n =
                (lists.bubble ? lists.bubble->size() : 0) + (lists.capture ? lists.capture->size() : 0);
            if (n != 0) {
                out[holder + " " + type] += n;
            }
        }
    }
    return out;
}

void ListenerHandle::remove() {
    if (auto table = table_.lock()) {
        ListenerKey key;
        key.handleId = id_;
        table->remove(type_, capture_, key);
    }
    table_.reset();
}

bool ListenerHandle::active() const {
    auto table = table_.lock();
    if (!table) {
        return false;
    }
    auto list = table->snapshot(type_, capture_);
    return list && std::any_of(list->begin(), list->end(),
                               [&](const ListenerEntry& e) { return e.key.handleId == id_; });
}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    if (table_) {
        table_->ownerGone = true;
    }
}

ListenerTable& EventDispatcher::table() {
    if (!table_) {
        table_ = std::make_shared<ListenerTable>();
        table_->owner = this;
    }
    return *table_;
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type,
                                                 std::function<void(Event&)> listener, bool useCapture,
                                                 int priority) {
    ListenerEntry entry;
    entry.key.handleId = nextHandleId();
    entry.call = std::move(listener);
    entry.priority = priority;
    std::uint64_t id = entry.key.handleId;
    addEntry(type, useCapture, std::move(entry));
    return ListenerHandle(table_, type, useCapture, id);
}

void EventDispatcher::addEntry(const std::string& type, bool capture, ListenerEntry entry) {
    auto& slot = table().slot(type, capture);
    if (slot) {
        for (const auto& e : *slot) {
            if (e.key == entry.key) {
                return; // same listener for the same type and phase: nothing changes
            }
        }
    }
    ListenerList& list = ListenerTable::writable(slot);
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const ListenerEntry& e) { return e.priority < entry.priority; });
    list.insert(pos, std::move(entry));
}

void EventDispatcher::removeKey(const std::string& type, bool capture, const ListenerKey& key) {
    if (table_) {
        table_->remove(type, capture, key);
    }
}

void EventDispatcher::removeAllEventListeners() {
    if (table_) {
        table_->byType.clear();
    }
}

void EventDispatcher::removeEventListenersOfType(const std::string& type) {
    if (table_) {
        table_->byType.erase(type);
    }
}

bool EventDispatcher::hasOwnListener(const std::string& type, bool capture) const {
    if (!table_) {
        return false;
    }
    auto list = table_->snapshot(type, capture);
    return list && !list->empty();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return hasOwnListener(type, false) || hasOwnListener(type, true);
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    if (hasEventListener(type)) {
        return true;
    }
    std::vector<std::shared_ptr<EventDispatcher>> path;
    collectAncestors(path);
    return std::any_of(path.begin(), path.end(), [&](const auto& n) { return n->hasEventListener(type); });
}

void EventDispatcher::collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>&) const {}

void EventDispatcher::invokeAt(EventDispatcher& node, Event& event, bool capture) {
    if (!node.table_) {
        return;
    }
    std::shared_ptr<ListenerTable> keepTable = node.table_;
    std::shared_ptr<ListenerList> list = keepTable->snapshot(event.type(), capture);
    if (!list) {
        return;
    }
    event.currentTarget_ = &node;
    bool sawDead = false;
    for (const ListenerEntry& entry : *list) {
        if (keepTable->ownerGone) {
            break; // a listener destroyed this node: the rest of its listeners are not called on it
        }
        if (entry.tracked && entry.alive.expired()) {
            sawDead = true;
            continue;
        }
        // Keep a tracked owner alive for the call, so that it cannot vanish halfway through.
        std::shared_ptr<const void> pin = entry.tracked ? entry.alive.lock() : nullptr;
        if (entry.tracked && !pin) {
            sawDead = true;
            continue;
        }
        // The runtime reports a listener's error and goes on with the listeners after it: one
        // faulty listener must not cost the others their event, nor leave the event half dispatched.
        try {
            entry.call(event);
        } catch (...) {
            MainLoop::instance().reportUncaught("listener:" + event.type());
        }
        if (event.stoppedImmediate_) {
            break;
        }
    }
    if (sawDead && !keepTable->ownerGone) {
        keepTable->dropDead(event.type(), capture);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.target_ != nullptr) {
        // Re-dispatching an event that already travelled: the runtime sends a fresh clone.
        std::unique_ptr<Event> copy = event.clone();
        return dispatchEvent(*copy);
    }
    event.target_ = this;

    std::vector<std::shared_ptr<EventDispatcher>> path;
    collectAncestors(path);

    // A listener may destroy the target itself (a timer whose owner drops it on its last tick).
    // The dispatch then ends where it is: every later listener would see a freed target. A target
    // with no table and no ancestors has no listener that could.
    if (!table_ && !path.empty()) {
        table();
    }
    std::shared_ptr<const ListenerTable> self = table_;
    const auto targetGone = [&self] { return self && self->ownerGone; };

    if (!path.empty()) {
        event.phase_ = EventPhase::Capturing;
        for (auto it = path.rbegin(); it != path.rend() && !event.stopped_ && !targetGone(); ++it) {
            invokeAt(**it, event, true);
        }
    }
    if (!event.stopped_ && !targetGone()) {
        event.phase_ = EventPhase::AtTarget;
        invokeAt(*this, event, false);
    }
    if (event.bubbles_ && !path.empty()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto it = path.begin(); it != path.end() && !event.stopped_ && !targetGone(); ++it) {
            invokeAt(**it, event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !(event.cancelable_ && event.defaultPrevented_);
}

} // namespace platform
