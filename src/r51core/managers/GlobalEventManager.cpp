/*
 * Forwards registrations to one dispatcher while keeping a parallel record per type, which only
 * the report reads. On top of that it joins initialization events: a wait is entered in the record
 * of each type still to come, and the bus's own listener strikes types off until the callback can
 * run. A type marked as happened is skipped by later waits.
 */
#include "r51core/managers/GlobalEventManager.h"

#include <algorithm>
#include <exception>

#include "platform/core/Error.h"

namespace r51core::managers {

// A handle entry lives while its registration does, an owner entry while the owner does.
bool GlobalEventManager::RecordEntry::live() const {
    return isHandle ? handle.active() : !alive.expired();
}

platform::ListenerHandle GlobalEventManager::addEventListener(const std::string& type,
                                                              std::function<void(platform::Event&)> listener,
                                                              bool useCapture, int priority) {
    platform::ListenerHandle handle =
        dispatcher_.addEventListener(type, std::move(listener), useCapture, priority);
    RecordEntry entry;
    entry.key.handleId = handle.id();
    entry.handle = handle;
    entry.isHandle = true;
    listeners_[type].push_back(std::move(entry));
    return handle;
}

void GlobalEventManager::removeEventListener(platform::ListenerHandle& handle) {
    platform::ListenerKey key;
    // The id is read before the handle is removed, because it is the key that finds the record
    // entries below.
    key.handleId = handle.id();
    handle.remove();
    for (auto& [type, entries] : listeners_) {
        std::erase_if(entries, [&](const RecordEntry& e) { return e.key == key; });
    }
}

void GlobalEventManager::record(const std::string& type, const platform::ListenerKey& key,
                                std::weak_ptr<const void> alive) {
    auto& entries = listeners_[type];
    // Dead entries go first, so a new owner is not taken for a gone one whose key compares equal.
    std::erase_if(entries, [](const RecordEntry& e) { return !e.live(); });
    for (const auto& e : entries) {
        if (e.key == key) {
            return; // a callable counts once per type however often it is added
        }
    }
    RecordEntry entry;
    entry.key = key;
    entry.alive = std::move(alive);
    entries.push_back(std::move(entry));
}

// Uses find rather than operator[], so forgetting an unknown type adds no empty list.
void GlobalEventManager::forget(const std::string& type, const platform::ListenerKey& key) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) {
        std::erase_if(it->second, [&](const RecordEntry& e) { return e.key == key; });
    }
}

std::string GlobalEventManager::getReport() const {
    std::string out = "==== un removed event listeners ====\n\n";
    for (const auto& [type, entries] : listeners_) {
        auto count =
            std::count_if(entries.begin(), entries.end(), [](const RecordEntry& e) { return e.live(); });
        if (count > 0) {
            out += type + "\t=>\t" + std::to_string(count) + "\n";
        }
    }
    out += "========================\n";
    return out;
}

void GlobalEventManager::dispatchInitializationEvent(platform::Event& event) {
    // The type is copied before listeners get the event, and the mark is set only after they have
    // run.
    std::string type = event.type();
    dispatcher_.dispatchEvent(event);
    initRecord_[type].happened = true;
}

void GlobalEventManager::waitOnInitializationEvents(const std::vector<std::string>& types,
                                                    std::function<void()> callBack) {
    auto join = std::make_shared<Process>(std::move(callBack));
    std::vector<std::string> pending;
    for (const auto& type : types) {
        auto it = initRecord_.find(type);
        if (it != initRecord_.end() && it->second.happened) {
            continue;
        }
        // The bus listens once per type, however many waits share it; the first wait creates the
        // record and adds the listener.
        if (it == initRecord_.end()) {
            it = initRecord_.emplace(type, InitRecord{}).first;
            dispatcher_.addEventListener(type, this, &GlobalEventManager::handleInitializationEvent);
        }
        // A type listed twice is entered twice in both lists, so they stay in step: for {"a", "a"}
        // the first pass strikes one "a" and the second runs the callback.
        it->second.waiting.push_back(join);
        pending.push_back(type);
    }
    if (pending.empty()) {
        join->callBack();
        return;
    }
    joins_.emplace(join.get(), Join{join, std::move(pending)});
}

void GlobalEventManager::handleInitializationEvent(platform::Event& event) {
    const std::string type = event.type();
    dispatcher_.removeEventListener(type, this, &GlobalEventManager::handleInitializationEvent);
    InitRecord& rec = initRecord_[type];
    // The list is moved out and the type marked before any callback runs, so a callback may wait
    // on this same type again: it runs at once and leaves the loop's list alone.
    std::vector<std::shared_ptr<Process>> waiting = std::move(rec.waiting);
    rec.waiting.clear();
    rec.happened = true;
    // A callback that throws must not strand the joins behind it: they are all advanced, and the
    // first error is raised afterwards.
    std::exception_ptr firstError;
    for (const auto& process : waiting) {
        try {
            auto it = joins_.find(process.get());
            if (it == joins_.end()) {
                throw platform::Error("Something wrong in _processDict in GlobalEventManager");
            }
            auto& pending = it->second.pending;
            // One pending type left means this event completes the join. With {"a", "b"}, "a"
            // shrinks the list to "b", and "b" then lands here.
            if (pending.size() == 1) {
                // The join is erased before its callback runs, so the callback may start new
                // waits; the local pointer keeps the process alive meanwhile.
                std::shared_ptr<Process> done = it->second.process;
                joins_.erase(it);
                done->callBack();
                continue;
            }
            auto pos = std::find(pending.begin(), pending.end(), type);
            if (pos == pending.end()) {
                throw platform::Error("Something wrong in arrEvents in GlobalEventManager");
            }
            pending.erase(pos);
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void GlobalEventManager::reset() {
    dispatcher_.removeAllEventListeners();
    listeners_.clear();
    initRecord_.clear();
    joins_.clear();
}

} // namespace r51core::managers
